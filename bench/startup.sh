#!/usr/bin/env bash
# Start-up benchmark: the program against two yardsticks of our own, started in turn under a
# private Xvfb: an empty Qt Widgets window ("empty"), and the floor under any such program ("floor"):
# a window with one line of text that opens the same database with the embedded engine once it is
# drawn, as the program does. The program starts from a portable folder of its own whose database
# was made beforehand, so every timed start is a later start (no first-run notice).
#
# For each start (bench/startup_watch.cpp): the CPU time of all its threads from the command to
# the mapping of its window, and to the moment it has settled (everything built, database open,
# repainted), and its resident memory 2 s after the mapping. CPU time is the measure: wall time on
# a shared machine swings from round to round, CPU time hardly. The ratios are the medians of the
# rounds' ratios against the floor.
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
watch() { "$build/bench/r5startupwatch" "$1" "$rss_delay_ms" "${@:2}"; }
empty() { watch "$empty_title" "$build/bench/r5emptywindow"; }
floor() { watch "$empty_title" "$build/bench/r5emptywindow" --text --database "${database[0]}"; }
program() { watch "$program_title" "$work/program/r5VedevEdudu"; }
names=(empty floor program)

# A start of each that is not counted: the first start reads from disk what later ones find in memory.
for name in "${names[@]}"; do "$name" >/dev/null; done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() { printf '%-7s %7s %7s %7s   %7s %7s %7s   %7s %7s %7s   %6s %6s %6s\n' "$@"; }

echo "CPU time of all threads to the mapped window and to the settled (usable) window (ms), wall time to"
echo "the mapped window (ms), resident memory ${rss_delay_ms} ms after mapping (MB)"
printf '%-7s %-23s   %-23s   %-23s   %-20s\n' "" "CPU to mapped" "CPU to usable" "wall to mapped" "RSS"
row round empty floor program empty floor program empty floor program empty floor program
# One line a round: for each of empty, floor and program its wall ms, CPU ms mapped, CPU ms settled, kB.
: >"$work/rows"
for round in $(seq "$rounds"); do
    line=
    for name in "${names[@]}"; do line+="$("$name") "; done
    echo "$line" >>"$work/rows"
    read -r -a v <<<"$line"
    row "$round" "${v[1]}" "${v[5]}" "${v[9]}" "${v[2]}" "${v[6]}" "${v[10]}" "${v[0]}" "${v[4]}" "${v[8]}" \
        $(awk -v a="${v[3]}" -v b="${v[7]}" -v c="${v[11]}" 'BEGIN { printf "%.1f %.1f %.1f", a / 1024, b / 1024, c / 1024 }')
done

column_median() { awk -v c="$1" '{ print $c }' "$work/rows" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rows" | median; }
# Awk's columns of a row: empty 1-4, floor 5-8, program 9-12 (wall, CPU mapped, CPU settled, kB).
row median $(for c in 2 6 10 3 7 11 1 5 9; do column_median $c; done) \
    $(for c in 4 8 12; do column_median $c | awk '{ printf "%.1f ", $1 / 1024 }'; done)
echo
echo "Against the floor (median of the rounds' ratios):"
printf '%-9s %8s %8s %8s\n' "" "CPU map" "CPU use" "RSS"
for pair in "empty 0" "program 8"; do
    read -r name offset <<<"$pair"
    printf '%-9s %7.2f× %7.2f× %7.2f×\n' "$name" "$(ratio_median $((offset + 2)) 6)" \
        "$(ratio_median $((offset + 3)) 7)" "$(ratio_median $((offset + 4)) 8)"
done
