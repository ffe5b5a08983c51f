#!/usr/bin/env bash
# Builds the Debian package from a fresh release build.
#
#   packaging/build-deb.sh [build-folder]     (default: build-deb/)
#
# Needs the build packages of scripts/setup.sh plus dpkg-dev and file, which
# work out the package's library dependencies.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build-deb}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDUELARK_BUILD_TESTS=OFF -DDUELARK_BUILD_BENCH=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -1 "$build"/duelark_*.deb
