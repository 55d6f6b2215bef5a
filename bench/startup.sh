#!/usr/bin/env bash
# Start-up benchmark: the program against an empty Qt Widgets window, started alternately under a
# private Xvfb. Each start is timed from the command to the mapping of its main window; its resident
# memory is read 2 s later. The program starts from a portable folder of its own whose database was
# made beforehand, so every timed start is a later start (no first-run notice).
#
# Two more yardsticks show the floor under any such program: the empty window with one line of
# text ("text"), and that window opening the same database with the embedded engine once it is
# drawn, as the program does ("text+db").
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

database=("$work"/program/[Dd]ata/R5BTDB.FDB)
empty() { "$build/bench/r5startupwatch" "$empty_title" "$rss_delay_ms" "$build/bench/r5emptywindow"; }
text() { "$build/bench/r5startupwatch" "$empty_title" "$rss_delay_ms" "$build/bench/r5emptywindow" --text; }
text_db() {
    "$build/bench/r5startupwatch" "$empty_title" "$rss_delay_ms" "$build/bench/r5emptywindow" --text \
        --database "${database[0]}"
}
program() { "$build/bench/r5startupwatch" "$program_title" "$rss_delay_ms" "$work/program/r5VedevEdudu"; }

# A start of each that is not counted: the first start reads from disk what later ones find in memory.
empty >/dev/null
text >/dev/null
text_db >/dev/null
program >/dev/null

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() { printf '%-7s %8s %8s %8s %8s   %8s %8s %8s %8s\n' "$@"; }

echo "Time from the command to the mapped window (ms), and resident memory ${rss_delay_ms} ms later (MB)"
row round empty text text+db program empty text text+db program
: >"$work/rows"
for round in $(seq "$rounds"); do
    # Columns: the four times, then the four sizes in kB.
    read -r empty_ms empty_kb < <(empty)
    read -r text_ms text_kb < <(text)
    read -r text_db_ms text_db_kb < <(text_db)
    read -r program_ms program_kb < <(program)
    echo "$empty_ms $text_ms $text_db_ms $program_ms $empty_kb $text_kb $text_db_kb $program_kb" >>"$work/rows"
    row "$round" "$empty_ms" "$text_ms" "$text_db_ms" "$program_ms" \
        $(awk -v a="$empty_kb" -v b="$text_kb" -v c="$text_db_kb" -v d="$program_kb" \
            'BEGIN { printf "%.1f %.1f %.1f %.1f", a / 1024, b / 1024, c / 1024, d / 1024 }')
done

column_median() { awk -v c="$1" '{ print $c }' "$work/rows" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rows" | median; }
row median $(for c in 1 2 3 4; do column_median $c; done) \
    $(for c in 5 6 7 8; do column_median $c | awk '{ printf "%.1f ", $1 / 1024 }'; done)
echo
echo "Against the empty window (median of the rounds' ratios):"
printf '%-9s %8s %8s\n' "" "time ×" "RSS ×"
for pair in "text 2 6" "text+db 3 7" "program 4 8"; do
    read -r name time_column rss_column <<<"$pair"
    printf '%-9s %8.2f %8.2f\n' "$name" "$(ratio_median "$time_column" 1)" "$(ratio_median "$rss_column" 5)"
done
