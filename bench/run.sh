#!/bin/sh
# Builds the benchmark in Release and runs it: first duelark-bench (the figures from
# inside the program), then bench/seen (what the user sees: the real window under Xvfb
# against the floor program).
#
#   bench/run.sh [--no-seen | --seen-only] [--sizes 1000,10000] [--rounds 7] [ARGS...]
#
# --sizes goes to both parts; --rounds only to bench/seen; other arguments go to
# duelark-bench.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
inside=1
seen=1
sizes=""
rounds=7
while [ $# -gt 0 ]; do
    case "$1" in
    --no-seen) seen=0 ;;
    --seen-only) inside=0 ;;
    --sizes) sizes="$2"; shift ;;
    --rounds) rounds="$2"; shift ;;
    *) break ;;
    esac
    shift
done
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUELARK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target duelark-bench duelark duelark-floor >/dev/null
if [ "$inside" = 1 ]; then
    "$build/bench/duelark-bench" ${sizes:+--sizes "$sizes"} "$@"
fi
if [ "$seen" = 1 ]; then
    /usr/bin/python3 "$top/bench/seen/seen.py" --duelark "$build/src/app/duelark" \
        --floor "$build/bench/floor/duelark-floor" --bench "$build/bench/duelark-bench" \
        --sizes "${sizes:-1000,10000}" --rounds "$rounds"
fi
