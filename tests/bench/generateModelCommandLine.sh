#!/usr/bin/env bash
# generate-model as a user runs it: each command line with its exit status and the first line
# of what it prints (standard output for help, standard error for a wrong line).
# usage: generateModelCommandLine.sh GENERATE_MODEL VERSION
set -euo pipefail
version=$2
usage='usage: generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] [--unused-points] [--counterpart-steps] [--refuse-hash K] [--scale K]'
source "$(dirname "$0")/expectCommandLine.sh"
program=$(absolute "$1")
cd "$scratch"

expectHelp
expect 0 "$usage" whole-board 10 1 --help
for option in --flavour --unused-points --counterpart-steps --refuse-hash --scale --families \
        --version --help; do
    if ! "$program" --help | grep -Eq -- "^  (-h, )?$option( |$)"; then
        report "generate-model --help: no line for $option"
    fi
done
expect 0 "generate-model $version" --version
expect 0 separated-squares --families

# pin-grid 10 1 reaches from y = -1000 to x = 1800: the largest scale is 2147483647 / 1800.
if ! "$program" pin-grid 10 1 --flavour kxb --unused-points --counterpart-steps \
        --refuse-hash 4294967295 --scale 1193046 | grep -q '"flavour":"kxb"'; then
    report "generate-model refuses a right command line with every option"
fi
if ! "$program" pin-grid 10 1 --scale 1193046 | grep -q '"x":2147482800,"y":-1193046000}'; then
    report "generate-model --scale 1193046 does not multiply the farthest point exactly"
fi
expect 2 'generate-model: --scale 1193047 puts coordinates outside the signed 32-bit range (at most 1193046 for this model)' \
    pin-grid 10 1 --scale 1193047
expect 2 'generate-model: --scale 100000000 puts coordinates outside the signed 32-bit range (at most 1193046 for this model)' \
    pin-grid 10 1 --scale 100000000
# No connections, no coordinate but 0: every scale fits.
expect 0 '{"components":[{"name":"U1","nets":[],"pairs":[],"points":[]},{"name":"J1","nets":[],"pairs":[],"points":[]}],"connections":[],"flavour":"fpga","model":"pin-grid-0-1","runs":[{"requests":{"U1":[{"isDiffOnly":false,"points":[]}]},"useCounterpartSteps":false,"useUnusedPoints":false}]}' \
    pin-grid 0 1 --scale 2147483647

expect 2 'generate-model: three arguments needed' whole-board 10
expect 2 'generate-model: three arguments needed' whole-board 10 1 7
expect 2 'generate-model: three arguments needed' whole-board 10 --unused-points
expect 2 "generate-model: option '--version' takes no other argument" --version 1
expect 2 "generate-model: option '--families' takes no other argument" whole-board 10 1 --families
expect 2 "generate-model: unknown family 'nope'" nope 10 1
expect 2 "generate-model: bad connection count 'ten' (expected a whole number)" whole-board ten 1
expect 2 'generate-model: connection count 1000001 is too large (at most 1000000)' whole-board 1000001 1
expect 2 'generate-model: seed 99999999999999999999999 is too large (at most 4294967295)' \
    whole-board 10 99999999999999999999999
expect 2 'generate-model: --scale 2147483648 is too large (at most 2147483647)' \
    whole-board 10 1 --scale 2147483648
expect 2 'generate-model: --scale 0 is too small (at least 1)' whole-board 10 1 --scale 0
expect 2 'generate-model: --scale needs a value' whole-board 10 1 --scale
expect 2 "generate-model: bad --scale '-5' (expected a whole number)" whole-board 10 1 --scale -5
expect 2 'generate-model: --refuse-hash 0 is too small (at least 1)' whole-board 10 1 --refuse-hash 0
expect 2 "generate-model: unknown flavour 'asic' (expected fpga or kxb)" whole-board 10 1 --flavour asic
expect 2 "generate-model: option '--version' takes no other argument" whole-board 10 1 --version

# An unknown option is named before the arguments are counted, and an option is given once.
expect 2 "generate-model: unknown option '--bogus'" whole-board 10 1 --bogus
expect 2 "generate-model: unknown option '--bogus'" --bogus
expect 2 "generate-model: unknown option '-5'" whole-board -5 1
expect 2 "generate-model: option '--scale' given twice" pin-grid 10 1 --scale 2 --scale 3
expect 2 "generate-model: option '--unused-points' given twice" \
    pin-grid 10 1 --unused-points --flavour kxb --unused-points
expect 2 "generate-model: option '--flavour' given twice" pin-grid 10 1 --flavour kxb --flavour kxb
expect 2 "generate-model: option '--families' given twice" --families --families

finish
