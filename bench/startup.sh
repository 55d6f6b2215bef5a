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
# Programs of other builds (e.g. the one before a change) are started in the same rounds, so that
# they meet the same load:
#
#     bench/startup.sh [BUILD_FOLDER [OTHER_PROGRAM...]]        ROUNDS=5 by default
set -euo pipefail

build=$(realpath "${1:-build}")
others=()
for other in "${@:2}"; do others+=("$(realpath "$other")"); done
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

# The program is single-instance per executable path: each a copy of its own in a portable folder
# with its database, and one engine lock folder for all.
mkdir -p "$work/lock" "$work/runtime"
chmod 700 "$work/runtime"
export FIREBIRD_LOCK="$work/lock"
export XDG_RUNTIME_DIR="$work/runtime"
programs=("$build/r5VedevEdudu" "${others[@]}")
for index in "${!programs[@]}"; do
    [ -x "${programs[$index]}" ] || { echo "startup.sh: ${programs[$index]} is no program" >&2; exit 1; }
    mkdir -p "$work/program$index"
    cp "${programs[$index]}" "$work/program$index/r5VedevEdudu"
    "$build/bench/r5startupdatabase" "$work/program$index"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "startup.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

database=("$work"/program0/[Dd]ata/R5BTDB.FDB)
watch() { "$build/bench/r5startupwatch" "$1" "$rss_delay_ms" "${@:2}"; }
empty() { watch "$empty_title" "$build/bench/r5emptywindow"; }
floor() { watch "$empty_title" "$build/bench/r5emptywindow" --text --database "${database[0]}"; }
program() { watch "$program_title" "$work/program$1/r5VedevEdudu"; }
label() { if [ "$1" -gt 0 ]; then echo "program$1"; else echo program; fi; }
names=(empty floor)
starts=(empty floor)
for index in "${!programs[@]}"; do
    names+=("$(label "$index")")
    starts+=("program $index")
done

# A start of each that is not counted: the first start reads from disk what later ones find in memory.
for start in "${starts[@]}"; do $start >/dev/null; done

# One line a round, four numbers a start: wall ms, CPU ms at the mapping, CPU ms settled, kB.
: >"$work/rows"
for round in $(seq "$rounds"); do
    line=
    for start in "${starts[@]}"; do line+="$($start) "; done
    echo "$line" >>"$work/rows"
    echo "round $round of $rounds: $line" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$1" '{ print $c }' "$work/rows" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rows" | median; }

echo "Medians of $rounds rounds: CPU time of all threads to the mapped window and to the settled (usable)"
echo "window, wall time to the mapped window, resident memory ${rss_delay_ms} ms after mapping; and the"
echo "medians of the rounds' ratios against the floor"
printf '%-9s %9s %9s %9s %8s   %8s %8s %8s\n' "" "CPU map" "CPU use" "wall map" "RSS" "CPU map" "CPU use" "RSS"
for index in "${!names[@]}"; do
    base=$((index * 4))
    printf '%-9s %6.1f ms %6.1f ms %6.1f ms %5.1f MB   %7.2f× %7.2f× %7.2f×\n' "${names[$index]}" \
        "$(column_median $((base + 2)))" "$(column_median $((base + 3)))" "$(column_median $((base + 1)))" \
        "$(column_median $((base + 4)) | awk '{ print $1 / 1024 }')" \
        "$(ratio_median $((base + 2)) 6)" "$(ratio_median $((base + 3)) 7)" "$(ratio_median $((base + 4)) 8)"
done
for index in "${!programs[@]}"; do echo "$(label "$index"): ${programs[$index]}"; done
