#!/usr/bin/env bash
# Runs every fuzz target of a build folder for SECONDS each, starting from the
# seed corpora in fuzz/corpus/ (copied, so new inputs stay out of the tree), and
# prints each target's executions per second. Exits non-zero when a target
# finds a crash or a failed property; the input is kept in WORK/<target>/.
#   fuzz/run.sh [BUILD_DIR] [SECONDS] [WORK_DIR]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build-fuzz}"
seconds="${2:-20}"
work="${3:-$build/fuzz-work}"

status=0
printf '%-22s %10s %12s  %s\n' target exec/s runs result
for exe in "$build"/fuzz_*; do
    [ -x "$exe" ] || continue
    name="$(basename "$exe")"
    target="${name#fuzz_}"
    # The corpus stays from earlier runs; findings are this run's only.
    rm -rf "$work/$target/artifacts"
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp -n "$here/corpus/$target"/* "$work/$target/corpus/" 2>/dev/null || true
    log="$work/$target/log.txt"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$exe" "$work/$target/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" >"$log" 2>&1
    rc=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)"
    speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n1)"
    if [ $rc -eq 0 ]; then
        result="no finding"
    else
        result="FOUND (exit $rc): $(ls "$work/$target/artifacts" | head -n1); see $log"
        grep -m3 -E 'ERROR|property failed|runtime error' "$log" | sed 's/^/    /'
        status=1
    fi
    printf '%-22s %10s %12s  %s\n' "$target" "${speed:-?}" "${runs:-?}" "$result"
done
exit $status
