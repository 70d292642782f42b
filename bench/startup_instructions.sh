#!/bin/sh
# The start-up in instructions, which a busy machine does not change: the program and the minimal
# window each run under callgrind until their first ready frame, and the instructions each thread
# executed until then are printed, the UI thread's first. Threads run one at a time under
# valgrind, so what runs side by side shows as the threads' separate figures, not as time saved.
#   sh bench/startup_instructions.sh [BUILD_DIR]      (default build/release)
# Needs valgrind and dbus-run-session; uses the display in DISPLAY, else starts one with xvfb-run.
# Runs differ by about 0.3 %; a change is worth keeping beyond that.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
program=$build/app/tessary
reference=$build/bench/tessary_minimal_window
for file in "$program" "$reference"; do
    [ -x "$file" ] || { echo "$file is missing: build tessary, app and tessary_minimal_window" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "valgrind not found (apt-get install valgrind)" >&2; exit 1; }

if [ -z "${STARTUP_INSTRUCTIONS_SESSION:-}" ]; then
    export STARTUP_INSTRUCTIONS_SESSION=1
    if [ -n "${DISPLAY:-}" ]; then
        exec dbus-run-session -- sh "$0" "$build"
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- sh "$0" "$build"
fi

export QT_QUICK_BACKEND=software
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# count NAME COMMAND...: runs the command under callgrind until it reports its frame, then prints
# each thread's instructions (the UI thread first) and which frame was the ready one.
count() {
    name=$1
    shift
    : >"$scratch/log"
    # Threads take turns fairly, so that the first load ends before the views are built, as it
    # does on a real machine; otherwise the ready frame comes later and costs more.
    MORVEK_DATA_DIR=$scratch/data QT_LOGGING_RULES="morvek.startup.info=true" \
        valgrind --tool=callgrind --fair-sched=yes --separate-threads=yes --dump-instr=no \
        --callgrind-out-file="$scratch/$name.out" "$@" >"$scratch/log" 2>&1 &
    pid=$!
    i=0
    while ! grep -q " frame at " "$scratch/log" && [ "$i" -lt 6000 ]; do
        sleep 0.01
        i=$((i + 1))
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$scratch/data"
    grep -q " frame at " "$scratch/log" || { echo "$name: no frame reported"; cat "$scratch/log"; exit 1; }
    frame=$(sed -n 's/.* frame at [0-9]* ms since the epoch\(, frame [0-9]*\)\{0,1\}.*/\1/p' "$scratch/log")
    printf '%s%s:' "$name" "$frame"
    for part in "$scratch/$name.out"-*; do
        callgrind_annotate "$part" 2>/dev/null |
            awk '/PROGRAM TOTALS/ { gsub(/,/, "", $1); printf " %.1f M", $1 / 1e6; exit }'
    done
    echo " (threads in the order they started)"
}

count tessary "$program"
count minimal "$reference"
