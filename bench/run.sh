#!/usr/bin/env bash
# Runs Quorvane's benchmarks against a build in build/ and prints medians.
#   bash bench/run.sh [deck folder]
# The deck folder defaults to the generated Velloran deck; the 1909 scans in
# ../shared/bench-data/rws-1909 give the cost of a real scanned deck.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
deck=${1:-$build/bin/Pics/Velloran}
card=$deck/0.jpg
runs=21
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
timeit() { # prints milliseconds of one run of the command
    local s e
    s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N)
    echo $(( (e - s) / 1000 ))e-3 | awk '{printf "%.2f\n", $1}'
}

echo "== start-up to the first painted table ($runs runs each)"
startup() { $build/bench/bench_startup "$1" "$(date +%s%N)" 2>/dev/null; }
for i in $(seq $runs); do startup quorvane; startup minimal; done >/dev/null # warm the caches
q=$(for i in $(seq $runs); do startup quorvane; done | median)
m=$(for i in $(seq $runs); do startup minimal; done | median)
echo "quorvane: median $q ms; minimal Qt window: median $m ms; ratio $(awk "BEGIN {printf \"%.2f\", $q/$m}")"
/usr/bin/time -f "peak memory at start-up (maximum resident set): %M KiB" $build/bench/bench_startup quorvane 2>&1 >/dev/null | tail -1

echo "== JPEG decoding of $card"
$build/bench/bench_pictures "$card" 31
# djpeg: whole runs minus the runs on a one-pixel picture (the process itself).
tiny=$(mktemp --suffix=.jpg)
convert -size 1x1 xc:white "$tiny"
d=$(for i in $(seq 31); do timeit djpeg -rgb -outfile /dev/null "$card"; done | median)
b=$(for i in $(seq 31); do timeit djpeg -rgb -outfile /dev/null "$tiny"; done | median)
echo "djpeg: median $d ms per run, $b ms for a one-pixel picture: decode about $(awk "BEGIN {printf \"%.2f\", $d-$b}") ms"
rm -f "$tiny"

echo "== the table at work"
$build/bench/bench_table "$deck" 11
