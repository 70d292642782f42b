#!/bin/sh
# Configures and builds the fuzz build folder (clang, sanitizers), then fuzzes the collector output
# parser for SECONDS (default 60). Further arguments go to libFuzzer unchanged.
#
#   sh fuzz/run.sh [SECONDS] [libFuzzer options...]
#
# The seeds are copied into fuzz/corpus-work/corpus, which keeps what earlier runs found; crashing
# inputs land in fuzz/corpus-work/artifacts. The seed corpus itself is never written to.

set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=$root/build/fuzz
work=$root/fuzz/corpus-work

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTESSARY_BUILD_FUZZERS=ON \
    -DTESSARY_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target tessary_parse_specs_fuzz

mkdir -p "$work/corpus" "$work/artifacts"
cp "$root"/fuzz/corpus/* "$work/corpus/"

# Without this, undefined behaviour is reported without the stack that led to it.
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export UBSAN_OPTIONS

exec "$build/fuzz/tessary_parse_specs_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -dict="$root/fuzz/collector_json.dict" -artifact_prefix="$work/artifacts/" "$@" \
    "$work/corpus"
