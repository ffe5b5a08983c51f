#!/usr/bin/env bash
# Sets up a Debian 12 machine for Duelark and then builds and starts it (run)
# or builds it and runs every test (test). Installs only the packages missing.
#
#   scripts/setup.sh run     install what is missing, build, start the program
#   scripts/setup.sh test    install what is missing, build, run every test, then
#                            build the unit, widget and fuzz-corpus tests again with
#                            AddressSanitizer and UndefinedBehaviorSanitizer and run them
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${DUELARK_BUILD_DIR:-$here/build}
asan_build=${DUELARK_ASAN_BUILD_DIR:-$here/build-asan}
tsan_build=${DUELARK_TSAN_BUILD_DIR:-$here/build-tsan}

packages=(
    # compiler and build
    g++ cmake ninja-build pkg-config clang-format
    # Qt 6 and ICU
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev libqt6svg6
    # the translation tools, and Qt's own translations (buttons, the file dialog)
    qt6-l10n-tools qt6-translations-l10n
    qt6-charts-dev libqt6opengl6-dev libical-dev
    qt6-qpa-plugins libicu-dev
    # tests: headless X server, a tray for it, window tools, a session bus
    xvfb xauth trayer xdotool x11-utils dbus dbus-x11 python3
    # the benchmark of what the user sees: a window manager around the window
    openbox
    # end-to-end tests read the window through the accessibility bus
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-xlib imagemagick
    # a calendar reader for the exported calendar, and the sync engine of the
    # two-machine test
    python3-icalendar syncthing
    # the stand-in notification service of the end-to-end tests, and the font of
    # the picture it draws of a notification
    python3-dbus python3-gi fonts-dejavu-core
    # a dark desktop theme for the pictures of the window in dark colours
    qt6-gtk-platformtheme
    # desktop integration checks and the Debian package
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

case "$mode" in
run)
    exec "$build/src/app/duelark"
    ;;
test)
    (cd "$build" && ctest --output-on-failure --timeout 300 -j2)
    # The sanitizer run: only the test programs it runs, no program, benchmark or
    # end-to-end tests; the environment comes from the asan test preset.
    cmake --preset asan -B "$asan_build" -DDUELARK_BUILD_BENCH=OFF
    cmake --build "$asan_build" --target duelark_unit_tests
    ctest --preset asan --test-dir "$asan_build" -L '^(util|text|i18n|model|store|schedule|reminders|book|ui|fuzz)$'
    # The thread sanitizer run: the tests of the program's own threads only.
    cmake --preset tsan -B "$tsan_build" -DDUELARK_BUILD_BENCH=OFF
    cmake --build "$tsan_build" --target duelark_thread_tests
    ctest --preset tsan --test-dir "$tsan_build" -L '^threads$'
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
