#!/bin/sh
# CTest's emulator for the cross build: runs one Windows test program under Wine and passes its
# output on through a file. Wine's server and desktop processes, started by whichever test needs
# them first, keep that test's output open; were it CTest's pipe, CTest would wait for them to
# end before calling the test done.
#   run_under_wine.sh <wine> <program.exe> [arguments...]
set -u
wine=$1
shift
log=$(mktemp "${TMPDIR:-/tmp}/tessary-wine-test.XXXXXX") || exit 1
"$wine" "$@" >"$log" 2>&1
status=$?
cat "$log"
rm -f "$log"
exit "$status"
