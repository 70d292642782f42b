#!/bin/sh
# The window's start-up against the least a Qt Quick program does to show a line of text, run in
# alternating pairs under one X server and one session bus, both with the software renderer, so
# that a busy machine slows both alike. Per pair: the time from starting the process to the
# program's ready frame (the inventory on screen) over the time to the reference's first frame,
# and the same for peak resident memory; then the CPU either uses while idle after its frame.
#   sh bench/startup_pairs.sh [BUILD_DIR] [PAIRS]     (default build/release, 20 pairs)
#   sh bench/startup_pairs.sh --summarize FILE        (pooled figures of earlier runs)
# STARTUP_PAIRS_RAW=FILE appends each pair's figures to FILE, for pooling runs.
# Uses the display in DISPLAY, else starts one with xvfb-run; needs dbus-run-session.
# Goals: time ratio <= 1.3, memory ratio <= 1.3, no CPU while idle.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
idle_seconds=2
ticks=$(getconf CLK_TCK)

# Reads pairs of figures ("ms peak_kB cpu_us idle_ticks" of the program, then of the reference, a
# pair a line) and prints the ratios with their spread, then the absolute figures.
summarize() {
    awk -v tick_ms=$((1000 / ticks)) \
        -v idle_s="$idle_seconds" '
        function sort(a, n,    i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        }
        function quantile(a, n, q,    p, k) {
            p = 1 + (n - 1) * q; k = int(p)
            return k >= n ? a[n] : a[k] + (p - k) * (a[k + 1] - a[k])
        }
        function summary(a, n, unit, format) {
            sort(a, n)
            return sprintf(format " (quartiles " format "–" format ", range " format "–" format ")%s",
                           quantile(a, n, 0.5), quantile(a, n, 0.25), quantile(a, n, 0.75), a[1], a[n], unit)
        }
        {
            n++
            time[n] = $1 / $5; memory[n] = $2 / $6; work[n] = $7 > 0 ? $3 / $7 : 0
            ms[n] = $1; ref_ms[n] = $5; mb[n] = $2 / 1024; ref_mb[n] = $6 / 1024
            cpu[n] = $3 / 1000; ref_cpu[n] = $7 / 1000
            idle += $4; ref_idle += $8
        }
        END {
            printf "ready frame / minimal first frame: %s over %d pairs (goal <= 1.3)\n", summary(time, n, "", "%.2f"), n
            printf "peak memory / minimal peak memory: %s (goal <= 1.3)\n", summary(memory, n, "", "%.2f")
            printf "CPU to ready / minimal CPU to first frame: %s (steadier than time on a busy machine)\n", summary(work, n, "", "%.2f")
            printf "CPU while idle after the frame: %d ms over %d × %d s (minimal %d ms; goal 0)\n", idle * tick_ms, n, idle_s, ref_idle * tick_ms
            printf "tessary: ready %s, peak %s, CPU to ready %s\n", summary(ms, n, " ms", "%.0f"), summary(mb, n, " MB", "%.1f"), summary(cpu, n, " ms", "%.1f")
            printf "minimal: first frame %s, peak %s, CPU to frame %s\n", summary(ref_ms, n, " ms", "%.0f"), summary(ref_mb, n, " MB", "%.1f"), summary(ref_cpu, n, " ms", "%.1f")
        }'
}

# Pooled figures of earlier runs (see STARTUP_PAIRS_RAW), summarised without running anything.
if [ "${1:-}" = --summarize ]; then
    [ -f "${2:-}" ] || { echo "usage: $0 --summarize FILE" >&2; exit 2; }
    summarize <"$2"
    exit
fi

build=${1:-$root/build/release}
pairs=${2:-20}
program=$build/app/tessary
reference=$build/bench/tessary_minimal_window
for file in "$program" "$reference"; do
    [ -x "$file" ] || { echo "$file is missing: build tessary, app and tessary_minimal_window" >&2; exit 1; }
done

if [ -z "${STARTUP_PAIRS_SESSION:-}" ]; then
    export STARTUP_PAIRS_SESSION=1
    if [ -n "${DISPLAY:-}" ]; then
        exec dbus-run-session -- sh "$0" "$build" "$pairs"
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- sh "$0" "$build" "$pairs"
fi

export QT_QUICK_BACKEND=software
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$root/bench/await_frame.sh"

# CPU time (user + system) of a process in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# run NAME COMMAND...: starts the command, waits for the frame it reports (at most 10 s), then
# stays for the idle interval and appends "ms peak_kB cpu_to_frame_us idle_ticks" to NAME. The CPU
# time to the frame is the one the process reports with it (all its threads, in microseconds);
# where it reports none, the clock ticks counted once the frame was seen.
run() {
    name=$1
    shift
    start=$(date +%s%3N)
    await_frame "$scratch/log" env MORVEK_DATA_DIR="$scratch/data" \
        QT_LOGGING_RULES="morvek.startup.info=true" "$@"
    frame=$(frame_field " frame at " " ms since the epoch")
    busy=$(cpu_ticks "$pid" 2>/dev/null || echo 0)
    cpu=$(frame_field ", CPU " " us")
    [ -n "$cpu" ] || cpu=$((busy * 1000000 / ticks))
    sleep "$idle_seconds"
    idle=$(($(cpu_ticks "$pid" 2>/dev/null || echo "$busy") - busy))
    peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    release_frame_pipe
    rm -rf "$scratch/data"
    [ -n "$frame" ] || { echo "$name: no frame reported"; cat "$scratch/log"; exit 1; }
    echo "$((frame - start)) ${peak:-0} $cpu $idle" >>"$scratch/$name"
}

pair=0
while [ "$pair" -lt "$pairs" ]; do
    pair=$((pair + 1))
    # The order alternates, so that neither always runs on a machine the other has just warmed.
    if [ $((pair % 2)) -eq 1 ]; then
        run tessary "$program"
        run minimal "$reference"
    else
        run minimal "$reference"
        run tessary "$program"
    fi
done

# Every pair's figures, for pooling runs: "ms peak_kB cpu_us idle_ticks" of each, side by side.
if [ -n "${STARTUP_PAIRS_RAW:-}" ]; then
    paste -d ' ' "$scratch/tessary" "$scratch/minimal" >>"$STARTUP_PAIRS_RAW"
fi

paste -d ' ' "$scratch/tessary" "$scratch/minimal" | summarize
