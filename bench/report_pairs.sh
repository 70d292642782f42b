#!/bin/sh
# tessary-report against the C floor (report_floor.c: the same kernel files read, every mounted
# device's size asked, nothing else), pair by pair: the CPU time of each run as perf counts it
# (task-clock, in microseconds, the run's child processes included), the two taking turns and the
# order alternating from pair to pair, so that a change in the machine's load meets both.
# Builds nothing: pass the build folder that holds the tessary-report and tessary_report_floor
# targets (default build/bench).
#
#   sh bench/report_pairs.sh [BUILD_DIR] [PAIRS] [steady|first]
#
# steady (the default): the history already holds this machine as it is, so a run reads it and
# writes nothing. first: each run starts with no history and writes it.
# Goal: the median of the pairs' ratios at most 1.5.

set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
pairs=${2:-40}
history=${3:-steady}
report=$build/tessary/report/tessary-report
floor=$build/bench/tessary_report_floor

for program in "$report" "$floor"; do
    if [ ! -x "$program" ]; then
        echo "$program is missing; build the tessary-report and tessary_report_floor targets" >&2
        exit 1
    fi
done
command -v perf >/dev/null 2>&1 || {
    echo "perf is not installed" >&2
    exit 1
}
case $history in
steady | first) ;;
*)
    echo "the third argument is steady or first, not $history" >&2
    exit 2
    ;;
esac

# Nothing of the user's own is read or written: every folder the command may use is a new one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache" MORVEK_DATA_DIR="$work/steady"
mkdir -p "$HOME"
"$report" --locale en >/dev/null

# The CPU microseconds of one run of the command given.
cpu() {
    perf stat -x, -e task-clock -o "$work/stat" -- "$@" >/dev/null 2>&1
    awk -F, '$3 ~ /^task-clock/ { printf "%d\n", $1 * 1000 }' "$work/stat"
}

run_report() {
    if [ "$history" = first ]; then
        MORVEK_DATA_DIR=$(mktemp -d "$work/first.XXXXXX") cpu "$report" --locale en
    else
        cpu "$report" --locale en
    fi
}

i=0
: >"$work/pairs"
while [ "$i" -lt "$pairs" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        a=$(run_report)
        b=$(cpu "$floor")
    else
        b=$(cpu "$floor")
        a=$(run_report)
    fi
    echo "$a $b" >>"$work/pairs"
    i=$((i + 1))
done

# Median and quartiles of a column of numbers.
spread() {
    sort -g | awk '{ v[NR] = $1 } END {
        printf "%.2f (%.2f-%.2f)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)]
    }'
}
ratio=$(awk '{ printf "%.4f\n", $1 / $2 }' "$work/pairs" | spread)
report_ms=$(awk '{ printf "%.3f\n", $1 / 1000 }' "$work/pairs" | spread)
floor_ms=$(awk '{ printf "%.3f\n", $2 / 1000 }' "$work/pairs" | spread)
echo "tessary-report ($history history) / C floor, CPU, $pairs pairs: $ratio (goal <= 1.5)"
echo "CPU ms: tessary-report $report_ms, C floor $floor_ms (median, quartiles)"
