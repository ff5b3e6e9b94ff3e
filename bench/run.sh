#!/usr/bin/env bash
# Builds Quorvane (installing what is missing, as scripts/build.sh does) and runs its benchmarks,
# printing medians, and what the animations cost on an X server.
#   bash bench/run.sh [scanned deck folder]
#   bash bench/run.sh --animations     (only what the animations cost on an X server)
# Always measures the generated Velloran deck; a folder of scanned card pictures (0.jpg .. 77.jpg,
# anywhere) adds the same measurements for a real scanned deck.
set -euo pipefail

scanned=""
animations_only=false
if [ "${1:-}" = "--animations" ]; then
    animations_only=true
    shift
fi
if [ $# -gt 1 ]; then
    echo "usage: bash bench/run.sh [--animations | scanned deck folder]" >&2
    exit 2
elif [ $# -eq 1 ]; then
    if [ ! -f "$1/0.jpg" ]; then
        echo "bench/run.sh: $1 is no deck folder (it holds no 0.jpg)" >&2
        exit 2
    fi
    scanned=$(realpath "$1") # taken before the change of folder below
fi

cd "$(dirname "$0")/.."
echo "== building (scripts/build.sh)"
bash scripts/build.sh -DQUORVANE_BENCH=ON >/dev/null
build=build
runs=21
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
timeit() { # prints milliseconds of one run of the command
    local s e
    s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N)
    echo $(( (e - s) / 1000 ))e-3 | awk '{printf "%.2f\n", $1}'
}

# The animations as a desktop's X server receives them: the program on a private Xvfb, the CPU of
# both read from /proc. The machine may be busy with other work: CPU time, not wall time, counts.
display() { # screen size, scale factor
    local fd pid d
    fd=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fd" 2>/dev/null &
    pid=$!
    for _ in $(seq 200); do [ -s "$fd" ] && break; sleep 0.05; done
    d=$(head -1 "$fd")
    rm -f "$fd"
    DISPLAY=":$d" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$2" \
        $build/bench/bench_display "$build/bin/Pics/Velloran" "$pid" 10 2>/dev/null ||
        echo "bench_display failed"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
echo "== the animations on an X server of 1280x1024 (Xvfb): CPU of the program and the server"
display 1280x1024 1
echo "== the same on a HiDPI screen of 2560x1600 at scale 2"
display 2560x1600 2
if $animations_only; then exit 0; fi

echo "== start-up to the first painted table ($runs runs each)"
startup() { $build/bench/bench_startup "$1" "$(date +%s%N)" 2>/dev/null; }
for _ in $(seq $runs); do startup quorvane; startup minimal; done >/dev/null # warm the caches
# The two alternate, so that other work on the machine weighs on both alike.
qs=$(mktemp)
ms=$(mktemp)
for _ in $(seq $runs); do startup quorvane >>"$qs"; startup minimal >>"$ms"; done
q=$(median <"$qs")
m=$(median <"$ms")
rm -f "$qs" "$ms"
echo "quorvane: median $q ms; minimal Qt window: median $m ms; ratio $(awk "BEGIN {printf \"%.2f\", $q/$m}")"
peak() { /usr/bin/time -f "%M" $build/bench/bench_startup "$1" 2>&1 >/dev/null | tail -1; }
pq=$(for _ in $(seq 5); do peak quorvane; done | median)
pm=$(for _ in $(seq 5); do peak minimal; done | median)
echo "peak memory at start-up (maximum resident set): quorvane $pq KiB; minimal Qt window $pm KiB; ratio $(awk "BEGIN {printf \"%.2f\", $pq/$pm}")"

# djpeg's own start costs as much as a small decode: it is measured on a one-pixel picture and
# taken off.
tiny=$(mktemp --suffix=.jpg)
trap 'rm -f "$tiny"' EXIT
printf 'P6\n1 1\n255\n\377\377\377' | cjpeg >"$tiny"
b=$(for _ in $(seq 31); do timeit djpeg -rgb -outfile /dev/null "$tiny"; done | median)

measure() { # deck name, deck folder
    local card=$2/0.jpg d
    echo "== JPEG decoding of the $1 deck's $card"
    $build/bench/bench_pictures "$card" 31
    d=$(for _ in $(seq 31); do timeit djpeg -rgb -outfile /dev/null "$card"; done | median)
    echo "djpeg: median $d ms per run, $b ms for a one-pixel picture: decode about $(awk "BEGIN {printf \"%.2f\", $d-$b}") ms"
    echo "== the table at work with the $1 deck"
    $build/bench/bench_table "$2" 11
    echo "== a click on a face-up card to its meaning window painted, with the $1 deck"
    $build/bench/bench_meaning "$2" 31
    echo "== opening a saved 79-position reading with the $1 deck, beside decoding its 79 pictures"
    $build/bench/bench_reading "$2" 11
    echo "== reports with the $1 deck: report pictures, the page, the PDF and the Writer document"
    $build/bench/bench_reports "$2"
}

if [ -x $build/bench/bench_help ]; then
    echo "== searching the help files of every language"
    $build/bench/bench_help 5
fi

echo "== the journal of readings: Ctrl+J to the list, and typing in its search field"
$build/bench/bench_journal 1000 10000 5

measure generated "$build/bin/Pics/Velloran"
if [ -n "$scanned" ]; then measure scanned "$scanned"; fi

# The scanned deck when there is one (real scans cost more to decode than drawn pictures).
echo "== importing a deck of 78 scans 2000 pixels high, beside decoding and encoding them once"
$build/bench/bench_import "${scanned:-$build/bin/Pics/Velloran}" 5
