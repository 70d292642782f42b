#!/bin/sh
# The installed tessary-report.exe, run under Wine on a recorded Windows collector output, prints
# the same bytes as the Linux tessary-report on the same file, in every interface language.
#   report_matches_linux.sh <wine> <tessary-report.exe> <Linux tessary-report> <collector output>
set -u
wine=$1 windows_report=$2 linux_report=$3 input=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/tessary-report-wine.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
# Wine shows the build machine's root as drive Z:.
windows_input="Z:$(echo "$input" | tr / '\\')"
failures=0
for locale in en ru id cs de es fr it nl pl pt sv tr zh ja ko; do
    "$linux_report" --locale "$locale" --input "$input" >"$work/linux" || {
        echo "$locale: the Linux report failed"; failures=$((failures + 1)); continue; }
    # Wine now and then fails to start a program at all (see cmake/run_under_wine.sh).
    for attempt in 1 2 3; do
        "$wine" "$windows_report" --locale "$locale" --input "$windows_input" >"$work/windows" \
            2>"$work/errors" && break
        echo "$locale: attempt $attempt ended with status $?:"; cat "$work/errors"
    done
    if cmp -s "$work/linux" "$work/windows"; then
        echo "$locale: same $(wc -c <"$work/linux") bytes"
    else
        echo "$locale: the reports differ:"
        diff "$work/linux" "$work/windows" | head -20
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
