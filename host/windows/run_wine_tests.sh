#!/bin/sh
# Cross-builds the Win32 host with MinGW-w64 and runs its tests under Wine on a virtual display,
# in a throw-away Wine prefix. Installs nothing: needs g++-mingw-w64-x86-64-posix, wine64 and
# xvfb (xvfb-run), plus cmake and ninja.
#   host/windows/run_wine_tests.sh [build folder]   (default: build/windows)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/windows}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac

wine=$(command -v wine64 || command -v wine || true)
[ -n "$wine" ] || { [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64; } || true
[ -n "$wine" ] || { echo "wine64 not found (apt-get install wine64)" >&2; exit 1; }
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    { echo "x86_64-w64-mingw32-g++-posix not found (apt-get install g++-mingw-w64-x86-64-posix)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run not found (apt-get install xvfb)" >&2; exit 1; }

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tessary-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix's wineserver outlives its clients for a few seconds; stop it before removing it.
cleanup() {
    WINEPREFIX=$WINEPREFIX "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT INT TERM

generator=
command -v ninja >/dev/null && generator="-G Ninja"
# shellcheck disable=SC2086
cmake -S "$here" -B "$build" $generator -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build" --parallel

# Wine opens windows, so everything runs on one virtual display that is large enough for a
# 1280 × 720 window at 150 %.
xvfb-run -a -s "-screen 0 2560x1600x24" sh -c '
    set -e
    "$1" wineboot -i >/dev/null 2>&1
    "$2" -w
    status=0
    ctest --test-dir "$3" --output-on-failure --parallel "$(nproc)" || status=$?
    "$2" -k 2>/dev/null || true
    exit $status
' run_wine_tests "$wine" "$wineserver" "$build"
