#!/bin/sh
# Times tessary-report with hyperfine, alone and against reading the same facts with cat and df.
# Builds nothing: pass the build folder that holds tessary/report/tessary-report (default
# build/bench).
#
#   sh bench/run_hyperfine.sh [BUILD_DIR]
#
# Goals: report end-to-end median under 25 ms, and at most 1.0 x the time of cat and df.

set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
case $build in
/*) ;;
*) build=$(pwd)/$build ;;
esac

report=$build/tessary/report/tessary-report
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

# hyperfine splits each command like a shell would, so quote paths that may hold spaces.
quote() {
    printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"
}

# Every command is one program with arguments, so no shell is started between runs (-N); a failed
# run stops the measurement instead of timing an error path.
hyperfine -N --warmup 3 --min-runs 20 \
    --export-json "$results" --export-markdown "$markdown" \
    -n 'report end-to-end' "$(quote "$report") --locale en" \
    -n 'cat and df' "sh -c 'cat /etc/os-release /proc/cpuinfo /proc/meminfo; df -P -B1'" \
    -n 'report --input' "$(quote "$report") --locale en --input $(quote "$saved")"

# Medians in ms, next to their goals (no goal for the saved-input run: it is the baseline that
# separates the collector's share from the program's own).
awk '
/"command":/ { name = $0; sub(/^[^:]*: *"/, "", name); sub(/",? *$/, "", name) }
/"median":/ {
    value = $0; sub(/^[^:]*: */, "", value); sub(/,.*$/, "", value)
    ms[name] = value * 1000
    printf "%-20s median %7.2f ms\n", name, ms[name]
}
END {
    report = ms["report end-to-end"]; tools = ms["cat and df"]
    printf "report end-to-end: goal < 25 ms: %s\n", report < 25 ? "met" : "MISSED"
    printf "report / (cat and df): %.2f x (goal <= 1.0: %s)\n", report / tools, report <= tools ? "met" : "MISSED"
}' "$results"
echo "Tables: $markdown"
