#!/usr/bin/env bash
# stressTest.sh DETWIST GENERATE_MODEL WORST_LAYOUT_MODEL STRESS_RUN
# The host on a whole board of 100,000 connections, on a whole board and facing rows of 10,000
# connections in nanometres (coordinates up to about 10^9), and on each worst layout at 10,000
# connections in both flavours, each within the default stack of 8 MiB, and a collinear layout
# that the search divides one point per level within the 1 MiB stack a host thread may have.
# Every run must end normally; one line per run gives its time and peak memory. Last, the host
# counts the crossings of 93,000 wires that all cross, more pairs than 32 bits hold.
set -euo pipefail
detwist=$1 generate=$2 worst=$3 run=$4

models=$(mktemp -d)
trap 'rm -rf "$models"' EXIT
status=0

runWithin8MiB() {
    "$run" 8192 "$detwist" "$1" || status=1
}

"$generate" whole-board 100000 1 >"$models/whole-board-100000.json"
runWithin8MiB "$models/whole-board-100000.json"

# Scaled so that the largest coordinate comes to about 10^9: 24,550 and 999,900 before.
"$generate" whole-board 10000 1 --scale 40000 >"$models/whole-board-10000-nm.json"
runWithin8MiB "$models/whole-board-10000-nm.json"
"$generate" facing-rows 10000 1 --scale 1000 >"$models/facing-rows-10000-nm.json"
runWithin8MiB "$models/facing-rows-10000-nm.json"

for layout in collinear coincident shared-far-end; do
    for flavour in fpga kxb; do
        model=$models/$layout-$flavour-10000.json
        "$worst" "$layout" 10000 1 --flavour "$flavour" >"$model"
        runWithin8MiB "$model"
    done
done
"$worst" collinear 3000 1 >"$models/collinear-fpga-3000.json"
"$run" 1024 "$detwist" "$models/collinear-fpga-3000.json" || status=1

# Wire i runs from (i, 0) to (92,999 - i, 1): every pair crosses, 93,000 * 92,999 / 2 of them.
wires=93000
awk -v wires=$wires '
function row(component, prefix, y,    i) {
    printf "{\"name\": \"%s\", \"points\": [", component
    for (i = 0; i < wires; i++) printf "%s{\"name\": \"%s%d\", \"x\": %d, \"y\": %d}", (i ? ", " : ""), prefix, i, i, y
    printf "]}"
}
BEGIN {
    printf "{\"components\": ["
    row("U", "A", 0)
    printf ", "
    row("J", "B", 1)
    printf "], \"connections\": ["
    for (i = 0; i < wires; i++) printf "%s[[\"U\", \"A%d\"], [\"J\", \"B%d\"]]", (i ? ", " : ""), i, wires - 1 - i
    printf "]}\n"
}' >"$models/crossing-wires-$wires.json"
start=$EPOCHREALTIME
statistics=$("$detwist" --trace "$models/crossing-wires-$wires.json") || status=1
awk -v model="crossing-wires-$wires.json" -v statistics="$statistics" -v start="$start" \
    -v end="$EPOCHREALTIME" 'BEGIN { printf "%s: %s, %.2f s\n", model, statistics, end - start }'
if [ "${statistics##*crossings=}" != 4324453500 ]; then
    echo "the crossings of $wires wires that all cross are not 4324453500"
    status=1
fi
exit $status
