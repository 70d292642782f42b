#!/bin/sh
# The installed program on Wayland, natively (not through XWayland), under weston:
#  - with a seat (weston's X11 back end on a virtual X display, with its keyboard and pointer): the
#    window opens with the application id as its app_id, and weston's screenshooter shows it;
#  - without a seat (the headless back end): the program still starts, draws and runs.
# Usage: wayland_test.sh <installed tessary> <application id> <screenshot to write>
# Run under xvfb-run (the X11 back end needs a display).
set -eu
program=$1
app_id=$2
screenshot=$3
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do
        echo "--- $log" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts weston with the given back end on its own socket and waits for the socket.
start_weston() {
    name=$1
    shift
    weston --socket="$name" --idle-time=0 --use-pixman "$@" >"$work/weston-$name.log" 2>&1 &
    pids="$pids $!"
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$name" ] && return 0
        sleep 0.1
    done
    fail "weston ($*) did not start"
}

# Starts the program on the compositor `name` as a Wayland session starts it (an X display is there
# too, for XWayland), logging its Wayland requests, and waits until it has asked for a toplevel
# window and committed a drawn buffer to it, or has died.
start_program() {
    name=$1
    env -u QT_QPA_PLATFORM -u QT_IM_MODULE WAYLAND_DISPLAY="$name" XDG_SESSION_TYPE=wayland \
        WAYLAND_DEBUG=client MORVEK_DATA_DIR="$work/data" \
        "$program" >"$work/program-$name.log" 2>&1 &
    program_pid=$!
    pids="$pids $program_pid"
    for _ in $(seq 300); do
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended on $name"
        grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$work/program-$name.log" &&
            grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/program-$name.log" && return 0
        sleep 0.1
    done
    fail "the program drew no window on $name"
}

# With a seat. weston's debug protocol lets the screenshooter in.
start_weston seated --backend=x11-backend.so --width=1280 --height=800 --debug
start_program seated
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/program-seated.log" ||
    fail "app_id is not $app_id: $(grep -o 'set_app_id([^)]*)' "$work/program-seated.log")"
grep -q 'wl_registry@[0-9]*\.bind([0-9]*, "wl_seat"' "$work/program-seated.log" ||
    fail "the program did not see weston's seat"
sleep 2 # the first load's cards
(cd "$work" && WAYLAND_DISPLAY=seated weston-screenshooter) >"$work/screenshooter.log" 2>&1 ||
    fail "weston-screenshooter"
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "no screenshot"
cp "$shot" "$screenshot"
kill "$program_pid"

# Without a seat: the program must neither crash nor stop drawing.
start_weston seatless --backend=headless-backend.so --width=1280 --height=800
start_program seatless
if grep -q 'wl_registry@[0-9]*\.bind([0-9]*, "wl_seat"' "$work/program-seatless.log"; then
    fail "the headless compositor offered a seat: this case tests nothing"
fi
sleep 3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended without a seat"
echo "native Wayland: app_id $app_id, screenshot $screenshot, runs without a seat"
