#!/bin/sh
# Times tessary-report and the Linux collector with hyperfine. Builds nothing: pass the build
# folder that holds tessary/report/tessary-report (default build/bench).
#
#   sh bench/run_hyperfine.sh [BUILD_DIR]
#
# Goals: report end-to-end median under 25 ms, collector alone under 15 ms.

set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
case $build in
/*) ;;
*) build=$(pwd)/$build ;;
esac

report=$build/tessary/report/tessary-report
collector=$root/tessary/src/logic/collectors/morvek_tessary.sh
saved=$root/tessary/tests/data/windows_desktop.json
results=$build/hyperfine.json
markdown=$build/hyperfine.md

if [ ! -x "$report" ]; then
    echo "$report is missing; build the tessary-report target in $build first" >&2
    exit 1
fi
command -v hyperfine >/dev/null 2>&1 || {
    echo "hyperfine is not installed" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM

# hyperfine splits each command like a shell would, so quote paths that may hold spaces.
quote() {
    printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"
}

# Every command is one program with arguments, so no shell is started between runs (-N); a failed
# run stops the measurement instead of timing an error path.
hyperfine -N --warmup 3 --min-runs 20 \
    --export-json "$results" --export-markdown "$markdown" \
    -n 'report end-to-end' "$(quote "$report")" \
    -n 'report --input' "$(quote "$report") --input $(quote "$saved")" \
    -n 'collector alone' "/bin/sh $(quote "$collector") $(quote "$scratch/out.json")"

# Medians in ms, next to their goals (no goal for the saved-input run: it is the baseline that
# separates the collector's share from the program's own).
awk '
/"command":/ { name = $0; sub(/^[^:]*: *"/, "", name); sub(/",? *$/, "", name) }
/"median":/ {
    value = $0; sub(/^[^:]*: */, "", value); sub(/,.*$/, "", value)
    ms = value * 1000
    goal = name ~ /end-to-end/ ? 25 : name ~ /collector/ ? 15 : 0
    if (goal > 0)
        printf "%-20s median %7.2f ms  (goal < %d ms: %s)\n", name, ms, goal, ms < goal ? "met" : "MISSED"
    else
        printf "%-20s median %7.2f ms\n", name, ms
}' "$results"
echo "Tables: $markdown"
