#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for the given number of seconds,
# one after the other, starting from its corpus in tests/fuzz/corpus/<target>/.
#
#   tests/fuzz/run-fuzzers.sh <seconds> [target...]
#
# The build goes to build-fuzz/ (or $DUELARK_FUZZ_BUILD_DIR). New inputs the fuzzer
# finds are kept in <build>/fuzz-work/<target>/corpus/, crashes, hangs and sanitizer
# reports in <build>/fuzz-work/<target>/findings/; the script fails if any were found.
set -euo pipefail

seconds=${1:?usage: run-fuzzers.sh <seconds> [target...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_ini fuzz_convertdate fuzz_fieldtext fuzz_langfile)
fi

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${DUELARK_FUZZ_BUILD_DIR:-$root/build-fuzz}

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUELARK_FUZZ=ON \
        -DDUELARK_BUILD_TESTS=OFF -DDUELARK_BUILD_BENCH=OFF
fi
cmake --build "$build" -j2 --target "${targets[@]}"

export LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
    work="$build/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/findings"
    echo "== $target: ${seconds}s"
    if ! "$build/tests/fuzz/$target" \
        -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$work/findings/" \
        "$work/corpus" "$root/tests/fuzz/corpus/$target"; then
        echo "== $target: failed, see $work/findings/"
        status=1
    fi
done
exit $status
