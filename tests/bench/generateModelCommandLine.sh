#!/usr/bin/env bash
# generate-model as a user runs it: each command line with its exit status and the first line
# of what it prints (standard output for help, standard error for a wrong line).
set -euo pipefail
generate=$1
usage='usage: generate-model FAMILY CONNECTIONS SEED [--flavour fpga|kxb] [--unused-points] [--counterpart-steps] [--refuse-hash K] [--scale K]'

failures=0
# expect STATUS FIRST-LINE ARGUMENT...
expect() {
    local status=$1 line=$2
    shift 2
    local out err actual=0
    out=$(mktemp) err=$(mktemp)
    "$generate" "$@" >"$out" 2>"$err" || actual=$?
    local printed
    if [ "$status" -eq 0 ]; then printed=$(head -n 1 "$out"); else printed=$(head -n 1 "$err"); fi
    if [ "$actual" -ne "$status" ] || [ "$printed" != "$line" ]; then
        echo "generate-model $*: status $actual, first line '$printed'"
        echo "  expected status $status, first line '$line'"
        failures=$((failures + 1))
    fi
    if [ "$status" -eq 2 ] && [ "$(sed -n 2p "$err")" != "$usage" ]; then
        echo "generate-model $*: no usage after the fault"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

expect 0 "$usage" --help
expect 0 "$usage" -h
expect 0 "$usage" whole-board 10 1 --help
if ! "$generate" pin-grid 10 1 --flavour kxb --unused-points --counterpart-steps \
        --refuse-hash 4294967295 --scale 2147483647 | grep -q '"flavour":"kxb"'; then
    echo "generate-model refuses a right command line with every option"
    failures=$((failures + 1))
fi
expect 2 'generate-model: three arguments needed' whole-board 10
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
expect 2 "generate-model: unknown option '--bogus'" whole-board 10 1 --bogus

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "every command line answers as expected"
