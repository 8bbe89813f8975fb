#!/usr/bin/env bash
# profile-run, optimal-figure, scale-figure and record-trace-digests as a user runs them: the
# help, each wrong command line with its fault, and what profile-run prints.
# usage: programsCommandLine.sh PROFILE_RUN OPTIMAL_FIGURE SCALE_FIGURE RECORD_TRACE_DIGESTS
set -euo pipefail
source "$(dirname "$0")/expectCommandLine.sh"
profileRun=$(absolute "$1")
optimalFigure=$(absolute "$2")
scaleFigure=$(absolute "$3")
recordTraceDigests=$(absolute "$4")
cd "$scratch"

program=$profileRun
usage='usage: profile-run FAMILY CONNECTIONS fpga|kxb [--unused-points] [SEED]'
expectHelp
expect 0 "$usage" pin-grid 10 fpga --help
expect 2 'profile-run: three arguments needed' pin-grid 10
expect 2 'profile-run: three arguments needed' pin-grid 10 --unused-points
expect 2 "profile-run: unknown option '--bogus'" --bogus
expect 2 "profile-run: option '--unused-points' given twice" \
    pin-grid 100 fpga --unused-points --unused-points
expect 2 "profile-run: unknown family 'nope'" nope 10 fpga
expect 2 "profile-run: bad connection count 'ten' (expected a whole number)" pin-grid ten fpga
expect 2 'profile-run: connection count 1000001 is too large (at most 1000000)' pin-grid 1000001 fpga
expect 2 "profile-run: unknown flavour 'asic' (expected fpga or kxb)" pin-grid 10 asic
expect 2 "profile-run: unknown option '--bogus'" pin-grid 10 fpga --bogus
expect 2 "profile-run: unknown option '-5'" pin-grid 10 fpga -5
expect 2 'profile-run: seed 4294967296 is too large (at most 4294967295)' pin-grid 10 fpga 4294967296
expect 2 "profile-run: more than one seed: '5', '07'" pin-grid 10 kxb 5 --unused-points 07
# Lengths above a million print as whole numbers, not as 1.2e+07.
for line in "pin-grid 1000 fpga" "pin-grid 1000 kxb --unused-points 3" "whole-board 0 fpga"; do
    # shellcheck disable=SC2086
    printed=$("$program" $line)
    if ! [[ $printed =~ ^result\ (true|false)\ length\ [0-9]+\ crossings\ [0-9]+$ ]]; then
        report "profile-run $line: printed '$printed'"
    fi
done

program=$optimalFigure
usage='usage: optimal-figure CONNECTIONS...'
expectHelp
expect 2 'optimal-figure: no connection count given'
expect 2 'optimal-figure: connection count 0 is too small (at least 1)' 10 0
expect 2 "optimal-figure: bad connection count '-5' (expected a whole number)" -5
expect 2 "optimal-figure: bad connection count '1e3' (expected a whole number)" 1e3

program=$scaleFigure
usage='usage: scale-figure CONNECTIONS'
expectHelp
expect 2 'scale-figure: one argument needed'
expect 2 'scale-figure: one argument needed' 10 20
expect 2 'scale-figure: connection count 0 is too small (at least 1)' 0
expect 2 "scale-figure: bad connection count 'ten' (expected a whole number)" ten
# The facing row of n pins 100 apart ends at 100 (n - 1), beyond 2^31 / 1000 from n = 21,476.
expect 2 'scale-figure: at 21476 connections the facing-rows model multiplied by 1000 has coordinates outside the signed 32-bit range' \
    21476

program=$recordTraceDigests
usage='usage: record-trace-digests DETWIST EXAMPLES_DIR WORK_DIR'
expectHelp
expect 2 'record-trace-digests: three arguments needed' detwist examples
expect 1 'record-trace-digests: no-examples: No such file or directory' \
    detwist no-examples .

finish
