# Sourced by the start-up benchmarks.
#
# await_frame LOG COMMAND...: starts COMMAND in the background, its output going through a named
# pipe, and waits without polling for the line in which it reports a frame (" frame at N ms since
# the epoch"); the lines read until then are written to LOG. Sets pid to the process and
# frame_line to that line, or to nothing where the process ended or was stopped after 10 s
# without one. Reading a log file every few milliseconds instead started a process each time,
# taking the CPU from the very start-up being measured. Call release_frame_pipe once the process
# has been stopped.
await_frame() {
    log=$1
    fifo=$1.fifo
    shift
    rm -f "$fifo"
    mkfifo "$fifo"
    : >"$log"
    "$@" >"$fifo" 2>&1 &
    pid=$!
    # Stopping a process that never reports its frame ends its output, and so the reading below.
    # A sleep stopped early fails, and so stops nothing.
    (sleep 10 && kill "$pid") 2>/dev/null &
    watchdog=$!
    exec 3<"$fifo"
    frame_line=""
    while IFS= read -r line <&3; do
        printf '%s\n' "$line" >>"$log"
        case $line in
        *" frame at "*)
            frame_line=$line
            break
            ;;
        esac
    done
    pkill -P "$watchdog" sleep 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
}

# Closes the pipe, once its writer has been stopped (it could not write to a closed one).
release_frame_pipe() {
    exec 3<&-
}

# The field of frame_line that follows `before` and ends before `after`: frame_field " frame at "
# " ms" is the frame's time in milliseconds since the epoch.
frame_field() {
    rest=${frame_line#*"$1"}
    [ "$rest" != "$frame_line" ] || return 0
    printf '%s\n' "${rest%%"$2"*}"
}
