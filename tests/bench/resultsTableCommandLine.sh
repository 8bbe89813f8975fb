#!/usr/bin/env bash
# results-table as a user runs it: the tables of small inputs, missing and empty inputs, and
# each kind of damaged input refused with its path and place.
# usage: resultsTableCommandLine.sh RESULTS_TABLE
set -euo pipefail
source "$(dirname "$0")/expectCommandLine.sh"
program=$(absolute "$1")
usage='usage: results-table STATISTICS.json RUN.json OPTIMAL.jsonl [SCALE.jsonl]'
cd "$scratch"

cat >statistics.json <<'END'
{"context": {}, "benchmarks": [
  {"name": "statistics/pin-grid/100", "run_type": "iteration", "real_time": 0.02,
   "time_unit": "ms", "crossings": 2512.0, "length": 195194.0},
  {"name": "allPairs/pin-grid/100", "real_time": 80000, "time_unit": "ns", "crossings": 2512.0}
]}
END
cat >run.json <<'END'
{"context": {}, "benchmarks": [
  {"name": "run/fpga/pin-grid/100/real_time", "real_time": 0.4, "time_unit": "ms",
   "result": 1.0, "peakBytes": 43400.0, "crossingsBefore": 2512.0, "crossingsAfter": 3.0,
   "lengthBefore": 195194.0, "lengthAfter": 121326.0},
  {"name": "run/fpga/pin-grid/1000/real_time", "real_time": 12.0, "time_unit": "ms",
   "result": 0.0, "peakBytes": 1048576.0, "crossingsBefore": 25000.0, "crossingsAfter": 30.0,
   "lengthBefore": 1950000.0, "lengthAfter": 1213000.0}
]}
END
cat >optimal.jsonl <<'END'
{"family":"pin-grid","connections":100,"lengthBefore":195194.0,"crossingsBefore":2512,"optimalLength":121312.0,"optimalCrossings":10,"solverSeconds":0.0008}
END
cat >scale.jsonl <<'END'
{"family":"pin-grid","connections":100,"factor":1000,"plain":{"result":true,"lengthBefore":195194.0,"lengthAfter":121326.0,"crossingsBefore":2512,"crossingsAfter":3},"scaled":{"result":false,"lengthBefore":195194000.0,"lengthAfter":121327400.0,"crossingsBefore":2512,"crossingsAfter":4}}
END
inputs=(statistics.json run.json optimal.jsonl scale.jsonl)
: >empty.json

# expectRows ARGUMENT...: exit 0 and every row of the tables of the inputs above.
expectRows() {
    local printed
    printed=$("$program" "$@" 2>/dev/null) || report "results-table $*: status $?"
    local row
    while IFS= read -r row; do
        if ! grep -Fxq -- "$row" <<<"$printed"; then
            report "results-table $*: no row '$row'"
        fi
    done
}

expectRows "${inputs[@]}" <<'END'
| pin-grid | 100 | 2,512 | 195,194 | 0.020 | 0.080 | 4 |
| pin-grid | 100 | fpga | true | 0.4 | 0.04 | 2,512 → 3 | 195,194 → 121,326 | 1.0001 | 10 | 0.8 | 0.5 |
| pin-grid | 1,000 | fpga | false | 12.0 | 1.00 | 25,000 → 30 | 1,950,000 → 1,213,000 |  |  |  |  |
The last four columns are empty for the models that optimal.jsonl holds no figure of.
| family | run | 100 → 1,000 | faster than n² |
| pin-grid | fpga | 30 | no |
| pin-grid | 100 | 195,194 | 121,312 | 2,512 | 10 | 0.8 |
| pin-grid | 100 | 1,000 | true / false | 2,512 → 3 | 2,512 → 4 | 121,326 | 121,327.4 | 1.0000 |
END
# Only the growth columns that some run measured, and the step of a run that the others
# measured left empty; every count and length whole, and a large ratio without an exponent.
cat >growth.json <<'END'
{"benchmarks": [
  {"name": "statistics/pin-grid/100", "real_time": 0.02, "time_unit": "ms", "crossings": 2512,
   "length": 9223372036854775807},
  {"name": "allPairs/pin-grid/100", "real_time": 50, "time_unit": "ms", "crossings": 2512},
  {"name": "run/fpga/pin-grid/100", "real_time": 1, "time_unit": "ms", "result": 1,
   "peakBytes": 0, "crossingsBefore": 9007199254740993, "crossingsAfter": 0,
   "lengthBefore": 4611686018427387904.0, "lengthAfter": 1},
  {"name": "run/fpga/pin-grid/1000", "real_time": 10, "time_unit": "ms", "result": 1,
   "peakBytes": 0, "crossingsBefore": 0, "crossingsAfter": 0, "lengthBefore": 0, "lengthAfter": 0},
  {"name": "run/fpga/pin-grid/10000", "real_time": 2000, "time_unit": "ms", "result": 1,
   "peakBytes": 0, "crossingsBefore": 0, "crossingsAfter": 0, "lengthBefore": 0, "lengthAfter": 0},
  {"name": "run/kxb/pin-grid/100", "real_time": 1, "time_unit": "ms", "result": 1,
   "peakBytes": 0, "crossingsBefore": 0, "crossingsAfter": 0, "lengthBefore": 0, "lengthAfter": 0},
  {"name": "run/kxb/pin-grid/1000", "real_time": 20, "time_unit": "ms", "result": 1,
   "peakBytes": 0, "crossingsBefore": 0, "crossingsAfter": 0, "lengthBefore": 0, "lengthAfter": 0}
]}
END
expectRows growth.json growth.json empty.json <<'END'
| pin-grid | 100 | 2,512 | 9,223,372,036,854,775,807 | 0.020 | 50.000 | 2,500 |
| pin-grid | 100 | fpga | true | 1.0 | 0.00 | 9,007,199,254,740,993 → 0 | 4,611,686,018,427,387,904 → 1 |  |  |  |  |
| family | run | 100 → 1,000 | 1,000 → 10,000 | faster than n² |
| pin-grid | fpga | 10 | 200 | yes |
| pin-grid | kxb | 20 |  | no |
END

expectHelp
expect 0 '## Statistics: the model'"'"'s count against testing all pairs' "${inputs[@]}"
expect 2 'results-table: three or four files needed' statistics.json run.json
expect 2 'results-table: three or four files needed' "${inputs[@]}" more.jsonl

# An entry of a family or benchmark that no bench program has, and a second entry of a model,
# is left out of the tables and said.
cat >left-out.json <<'END'
{"benchmarks": [
  {"name": "run/fpga/pin-grid/100/real_time", "real_time": 0.4, "time_unit": "ms",
   "result": 1, "peakBytes": 43400, "crossingsBefore": 2512, "crossingsAfter": 3,
   "lengthBefore": 195194, "lengthAfter": 121326},
  {"name": "run/asic/pin-grid/100"}, {"name": "run/fpga/no-such-family/100"},
  {"name": "run/fpga/pin-grid/0100"}, {"name": "run/fpga/pin-grid/100/real_time_mean"},
  {"name": "run/fpga/pin-grid/100"}
]}
END
{
    cat optimal.jsonl
    echo '{"family":"no-such-family","connections":100}'
    cat optimal.jsonl
} >left-out.jsonl
sed 's/"family":"pin-grid"/"family":"no-such-family"/' scale.jsonl >left-out-scale.jsonl
while IFS='|' read -r said arguments; do
    read -r -a words <<<"$arguments"
    status=0
    "$program" "${words[@]}" >"$scratch/tables" 2>"$scratch/said" || status=$?
    if [ "$status" -ne 0 ] || ! grep -Fxq -- "results-table: $said (left out)" "$scratch/said" ||
            grep -q 'no-such-family\|asic' "$scratch/tables"; then
        report "results-table $arguments: status $status, said '$(cat "$scratch/said")'" \
            "  expected status 0, 'results-table: $said (left out)' and no table row of it"
    fi
done <<'END'
left-out.json: benchmarks[1]: 'run/asic/pin-grid/100' is no benchmark of statistics_bench or run_bench|empty.json left-out.json optimal.jsonl
left-out.json: benchmarks[2]: unknown family 'no-such-family'|empty.json left-out.json optimal.jsonl
left-out.json: benchmarks[3]: 'run/fpga/pin-grid/0100' is no benchmark of statistics_bench or run_bench|empty.json left-out.json optimal.jsonl
left-out.json: benchmarks[4]: 'run/fpga/pin-grid/100/real_time_mean' is no benchmark of statistics_bench or run_bench|empty.json left-out.json optimal.jsonl
left-out.json: benchmarks[5]: a second entry of run/fpga/pin-grid/100, after left-out.json: benchmarks[0]|empty.json left-out.json optimal.jsonl
left-out.jsonl: line 2: unknown family 'no-such-family'|empty.json run.json left-out.jsonl
left-out.jsonl: line 3: a second entry of pin-grid/100, after left-out.jsonl: line 1|empty.json run.json left-out.jsonl
left-out-scale.jsonl: line 1: unknown family 'no-such-family'|empty.json run.json optimal.jsonl left-out-scale.jsonl
END

# A missing file is said and its tables left out, and so are those of an empty one, as a
# benchmark program that matched no benchmark leaves its output; without any table it fails.
expect 0 '## Runs with an allow-all checker' empty.json run.json optimal.jsonl
expect 0 '## Runs with an allow-all checker' missing.json run.json optimal.jsonl
if ! "$program" missing.json run.json optimal.jsonl 2>&1 >/dev/null |
        grep -Fxq 'results-table: missing.json: No such file or directory (its tables are left out)'; then
    report "results-table: a missing file is not said"
fi
expect 1 'results-table: none of the files holds a benchmark or figure of the bench programs' \
    empty.json empty.json empty.json
expect 1 'results-table: a.json: No such file or directory (its tables are left out)' \
    a.json b.json c.jsonl d.jsonl
if [ "$("$program" a.json b.json c.jsonl d.jsonl 2>&1 | tail -n 1)" != \
        'results-table: none of the files holds a benchmark or figure of the bench programs' ]; then
    report "results-table: no inputs at all, and no failure said"
fi

# damaged POSITION CONTENT FAULT: the input at POSITION (1 to 4) replaced by a file of that
# content, bad.json or bad.jsonl, refused with "results-table: bad.json: FAULT..." and exit 1.
damaged() {
    local position=$1 content=$2 fault=$3
    local arguments=("${inputs[@]}")
    local name=bad.json
    if [ "$position" -gt 2 ]; then name=bad.jsonl; fi
    printf '%s' "$content" >"$name"
    arguments[position - 1]=$name
    expectStart 1 "results-table: $name: $fault" "${arguments[@]}"
}
damaged 2 "$(head -c 150 run.json)" 'not JSON: parse error at line 3, column '
damaged 1 '{"benchmarks": [] ' 'not JSON: parse error at line 1, column 19: '
damaged 3 "$(cat optimal.jsonl)"$'\n{"family":"pin-grid","conn' 'line 2: not JSON: parse error'
damaged 1 '[]' 'not an object'
damaged 1 '{"context": {}}' "no 'benchmarks'"
damaged 2 '{"benchmarks": {}}' "'benchmarks' is not an array"
damaged 2 '{"benchmarks": [7]}' 'benchmarks[0]: not an object'
damaged 2 '{"benchmarks": [{"name": 7}]}' "benchmarks[0]: 'name' is not a text"
damaged 2 '{"benchmarks": [{"name": "run/kxb/pin-grid/100", "result": 1}]}' \
    "benchmarks[0]: no 'real_time'"
damaged 1 '{"benchmarks": [{"name": "statistics/pin-grid/100", "real_time": "0.02", "crossings": 1, "length": 2}]}' \
    "benchmarks[0]: 'real_time' is not a number"
damaged 1 '{"benchmarks": [{"name": "statistics/pin-grid/100", "real_time": 2, "time_unit": "hours", "crossings": 1, "length": 2}]}' \
    "benchmarks[0]: unknown time_unit 'hours'"
damaged 3 '[1]' 'line 1: not an object'
damaged 3 '{"family":"pin-grid","connections":-100}' "line 1: 'connections' is not a whole number"
damaged 3 '{"family":"pin-grid","connections":100}' "line 1: no 'solverSeconds'"
damaged 4 '{"family":"pin-grid","connections":100,"factor":1000,"plain":3,"scaled":{}}' \
    'line 1: plain: not an object'
damaged 4 '{"family":"pin-grid","connections":100,"factor":1000,"plain":{"result":"yes","lengthAfter":1,"crossingsBefore":1,"crossingsAfter":1},"scaled":{"result":true,"lengthAfter":1}}' \
    "line 1: plain: 'result' is no result"
# Every fault of the parser, by its place; and each number that no run gives: a count or a
# length that is negative, fractional or beyond 2^63 - 1, a factor of 0, a negative time and a
# result other than true, false, 1 or 0.
damaged 3 '{"family":"pin-grid","connections":100,"lengthBefore":1e400}' \
    "line 1: number overflow parsing '1e400' at line 1, column 55"
damaged 2 $'{"benchmarks": [\n  {"name": "run/fpga/pin-grid/100", "real_time": -1e400}]}' \
    "number overflow parsing '-1e400' at line 2, column 50"
whole='not a whole number from 0 to 9223372036854775807'
while IFS='|' read -r position from to fault; do
    damaged "$position" "$(sed "s/$from/$to/" "${inputs[position - 1]}")" "$fault"
done <<END
3|"crossingsBefore":2512|"crossingsBefore":-5|line 1: 'crossingsBefore' is $whole: -5
3|"crossingsBefore":2512|"crossingsBefore":2.5|line 1: 'crossingsBefore' is $whole: 2.5
3|"lengthBefore":195194.0|"lengthBefore":1e300|line 1: 'lengthBefore' is $whole: 1e+300
3|"optimalLength":121312.0|"optimalLength":9223372036854775808|line 1: 'optimalLength' is $whole: 9223372036854775808
3|"optimalLength":121312.0|"optimalLength":9223372036854775808.0|line 1: 'optimalLength' is $whole: 9.223372036854776e+18
3|"optimalCrossings":10|"optimalCrossings":"10"|line 1: 'optimalCrossings' is $whole: "10"
3|"solverSeconds":0.0008|"solverSeconds":-0.0008|line 1: 'solverSeconds' is not a number of at least 0: -0.0008
2|"peakBytes": 43400.0|"peakBytes": 43400.5|benchmarks[0]: 'peakBytes' is $whole: 43400.5
2|"result": 1.0|"result": 2|benchmarks[0]: 'result' is no result (true, false, 1 or 0): 2
4|"factor":1000|"factor":0|line 1: 'factor' is not a whole number from 1 to 9223372036854775807: 0
4|"crossingsAfter":4|"crossingsAfter":-4|line 1: scaled: 'crossingsAfter' is $whole: -4
END

printf '{"benchmarks": []}\0{' >nul.json
expect 1 'results-table: nul.json: not JSON: a NUL byte at offset 18' nul.json run.json optimal.jsonl
mkdir folder.json
expect 1 'results-table: folder.json: cannot be read' folder.json run.json optimal.jsonl

finish
