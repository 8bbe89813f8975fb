#!/usr/bin/env bash
# leakTest.sh DETWIST GENERATE_MODEL WORST_LAYOUT_MODEL EXAMPLES
# The host under valgrind over every example and a dozen generated models of every layout,
# both flavours, the unused-point pass, counterpart steps and cancelled runs: valgrind must
# report no leak and no error, and the host must succeed.
set -euo pipefail
detwist=$1 generate=$2 worst=$3 examples=$4

models=$(mktemp -d)
trap 'rm -rf "$models"' EXIT

"$generate" separated-squares 300 2 >"$models/separated-squares.json"
"$generate" overlapping-clouds 300 2 --flavour kxb >"$models/overlapping-clouds-kxb.json"
"$generate" pin-grid 300 2 --unused-points >"$models/pin-grid-unused.json"
"$generate" facing-rows 300 2 --flavour kxb --counterpart-steps >"$models/facing-rows-kxb.json"
"$generate" unused-pins 300 2 --unused-points --counterpart-steps >"$models/unused-pins.json"
"$generate" unused-pins 300 3 --flavour kxb --unused-points >"$models/unused-pins-kxb.json"
"$generate" differential-pairs 300 2 --unused-points --counterpart-steps >"$models/pairs.json"
"$generate" differential-pairs 300 3 --flavour kxb --unused-points >"$models/pairs-kxb.json"
"$generate" whole-board 1000 2 --flavour kxb >"$models/whole-board-kxb.json"
"$worst" collinear 300 2 >"$models/collinear.json"
"$worst" coincident 300 2 --flavour kxb --cancel-after 40 >"$models/coincident-cancelled.json"
"$worst" shared-far-end 300 2 --cancel-after 3 >"$models/shared-far-end-cancelled.json"

status=0
for model in "$examples"/*.json "$models"/*.json; do
    if valgrind -q --leak-check=full --error-exitcode=1 "$detwist" --trace "$model" >/dev/null; then
        echo "$(basename "$model"): no leak, no error"
    else
        echo "$(basename "$model"): FAILED under valgrind"
        status=1
    fi
done
exit $status
