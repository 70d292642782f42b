#!/bin/sh
# Start-up of the built program on a virtual X display: the time from starting the process to
# the first frame of the ready view (the inventory on screen), and the peak resident memory.
#   sh bench/startup.sh [BUILD_DIR] [RUNS]        (default build/release, 10 runs)
# Needs xvfb-run. Goals: ready under 600 ms (median), peak resident memory under 100 MB.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
program=$build/app/tessary
[ -x "$program" ] || { echo "$program is missing: build the tessary and app targets" >&2; exit 1; }

if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    exec env STARTUP_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24" sh "$0" "$build" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$root/bench/await_frame.sh"
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    start=$(date +%s%3N)
    await_frame "$scratch/log" env MORVEK_DATA_DIR="$scratch/data" \
        QT_LOGGING_RULES="morvek.startup.info=true" "$program"
    ready=$(frame_field "ready frame at " " ms")
    peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    release_frame_pipe
    [ -n "$ready" ] || { echo "run $i: no ready frame"; cat "$scratch/log"; exit 1; }
    echo "$((ready - start)) ${peak:-0}" >>"$scratch/results"
    rm -rf "$scratch/data"
done

sort -n "$scratch/results" | awk -v runs="$runs" '
    { ms[NR] = $1; if ($2 > peak) peak = $2 }
    END {
        median = (runs % 2) ? ms[(runs + 1) / 2] : (ms[runs / 2] + ms[runs / 2 + 1]) / 2
        printf "ready view: median %d ms over %d runs (min %d, max %d; goal < 600 ms)\n", median, runs, ms[1], ms[runs]
        printf "peak resident memory: %.1f MB (goal < 100 MB)\n", peak / 1024
    }'
