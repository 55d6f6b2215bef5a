#!/usr/bin/env bash
# Start-up benchmark: the program against an empty Qt Widgets window, started alternately under a
# private Xvfb. Each start is timed from the command to the mapping of its main window; its resident
# memory is read 2 s later. The program starts from a portable folder of its own whose database was
# made beforehand, so every timed start is a later start (no first-run notice).
#
#     bench/startup.sh [BUILD_FOLDER]        ROUNDS=5 by default
set -euo pipefail

build=$(realpath "${1:-build}")
rounds=${ROUNDS:-5}
rss_delay_ms=2000
empty_title="Empty window"
program_title="[r5VedevEdudu v"

for tool in r5VedevEdudu bench/r5emptywindow bench/r5startupwatch bench/r5startupdatabase; do
    if [ ! -x "$build/$tool" ]; then
        echo "startup.sh: $build/$tool is missing; build first (make build)" >&2
        exit 1
    fi
done
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is missing (tools/setup.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The program is single-instance per executable path: a copy of its own, with its own engine lock folder.
mkdir -p "$work/program" "$work/lock" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/r5VedevEdudu" "$work/program/"
export FIREBIRD_LOCK="$work/lock"
export XDG_RUNTIME_DIR="$work/runtime"
"$build/bench/r5startupdatabase" "$work/program"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

empty() { "$build/bench/r5startupwatch" "$empty_title" "$rss_delay_ms" "$build/bench/r5emptywindow"; }
program() { "$build/bench/r5startupwatch" "$program_title" "$rss_delay_ms" "$work/program/r5VedevEdudu"; }

# A start of each that is not counted: the first start reads from disk what later ones find in memory.
empty >/dev/null
program >/dev/null

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-6s %12s %12s %12s %12s %8s %8s\n' round "empty ms" "program ms" "empty MB" "program MB" "time ×" "RSS ×"
: >"$work/rows"
for round in $(seq "$rounds"); do
    read -r empty_ms empty_kb < <(empty)
    read -r program_ms program_kb < <(program)
    echo "$empty_ms $program_ms $empty_kb $program_kb" >>"$work/rows"
    awk -v r="$round" -v em="$empty_ms" -v pm="$program_ms" -v ek="$empty_kb" -v pk="$program_kb" 'BEGIN {
        printf "%-6s %12.1f %12.1f %12.1f %12.1f %8.2f %8.2f\n", r, em, pm, ek / 1024, pk / 1024, pm / em, pk / ek }'
done

printf '%-6s %12.1f %12.1f %12.1f %12.1f %8.2f %8.2f\n' median \
    "$(awk '{ print $1 }' "$work/rows" | median)" "$(awk '{ print $2 }' "$work/rows" | median)" \
    "$(awk '{ print $3 / 1024 }' "$work/rows" | median)" "$(awk '{ print $4 / 1024 }' "$work/rows" | median)" \
    "$(awk '{ print $2 / $1 }' "$work/rows" | median)" "$(awk '{ print $4 / $3 }' "$work/rows" | median)"
echo "(ratios: median of the rounds' ratios; time from the command to the mapped window, RSS ${rss_delay_ms} ms later)"
