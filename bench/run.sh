#!/bin/sh
# Builds the benchmark in Release and runs it; extra arguments go to duelark-bench.
set -e
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUELARK_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target duelark-bench >/dev/null
exec "$build/bench/duelark-bench" "$@"
