#!/bin/sh
# CTest's emulator for the cross build: runs one Windows test program under Wine and passes its
# output on through a file. Wine's server and desktop processes, started by whichever test needs
# them first, keep that test's output open; were it CTest's pipe, CTest would wait for them to
# end before calling the test done.
#   run_under_wine.sh <wine> <program.exe> [arguments...]
#
# Now and then Wine fails to start a program at all: it ends at once with status 1 and without a
# line of the program's output (Wine's error says "failed to map the shared user data": something
# already lay at the address Wine needs; about 1 start in 3,000 on a busy machine). Every test
# program prints "[ RUN  ] <case>" before its first check, so a failed run without that line is
# tried again (three times in all); a program that reached its cases and failed is never run again.
set -u
wine=$1
shift
log=$(mktemp "${TMPDIR:-/tmp}/tessary-wine-test.XXXXXX") || exit 1
attempt=1
while :; do
    "$wine" "$@" >"$log" 2>&1
    status=$?
    if [ "$status" -eq 0 ] || grep -q '^\[ RUN  \]' "$log" || [ "$attempt" -eq 3 ]; then
        break
    fi
    echo "run_under_wine.sh: Wine did not start $1 (status $status, attempt $attempt)" >&2
    cat "$log" >&2
    attempt=$((attempt + 1))
    sleep 1
done
cat "$log"
rm -f "$log"
[ "$status" -eq 0 ] || echo "run_under_wine.sh: $1 ended with status $status" >&2
exit "$status"
