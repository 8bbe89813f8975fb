#!/usr/bin/env bash
# scriptsCommandLine.sh SOURCE DETWIST: the scripts' command lines as a user meets them, run from
# a copy of scripts/ whose setup and cmake are stand-ins, so that nothing is installed or
# built. scripts/demo prints its usage at once, hands every argument to detwist from the
# caller's folder (the example model when none is named) and says when it builds; every script
# refuses a wrong DTWST2_JOBS before setup and builds with the jobs it gives.
set -euo pipefail
source=$1 detwist=$(realpath "$2")
unset DTWST2_JOBS

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree caller=$scratch/caller bin=$scratch/bin
mkdir -p "$tree/scripts" "$tree/examples" "$caller" "$bin"
cp "$source"/scripts/{demo,test,fuzz,bench,jobs.sh} "$tree/scripts/"
cp "$source/examples/fpga-bank.json" "$tree/examples/"
cp "$source/examples/fpga-bank.json" "$caller/mine.json"
echo '{' >"$caller/broken.json"

# The stand-ins write what they are asked to STAND_IN_LOG; cmake --build prints a line of build
# log and puts detwist and the bench programs in place, or fails when STAND_IN_BUILD_FAILS is
# set.
export STAND_IN_LOG=$scratch/log DETWIST=$detwist BENCH_PROGRAM=$bin/bench-program PATH=$bin:$PATH
echo 'echo setup >>"$STAND_IN_LOG"' >"$tree/scripts/setup"
cat >"$bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$STAND_IN_LOG"
[ "$1" = --build ] || exit 0
[ -z "${STAND_IN_BUILD_FAILS:-}" ] || { echo "host/main.cpp:1: error: broken"; exit 1; }
echo "[1/1] Linking the stand-ins"
mkdir -p "$2/host" "$2/bench" && ln -sf "$DETWIST" "$2/host/detwist"
for program in statistics_bench run_bench optimal-figure scale-figure results-table; do
    ln -sf "$BENCH_PROGRAM" "$2/bench/$program"
done
EOF
# A bench program prints a line of its own on standard output; a benchmark also writes its
# JSON, of a Google Benchmark library built as STAND_IN_LIBRARY, and warns when it is debug.
cat >"$bin/bench-program" <<'EOF'
#!/usr/bin/env bash
echo "$(basename "$0") prints this"
for argument in "$@"; do
    case $argument in
        --benchmark_out=*)
            [ "$STAND_IN_LIBRARY" = release ] ||
                echo "***WARNING*** Library was built as DEBUG. Timings may be affected." >&2
            echo "{\"context\": {\"library_build_type\": \"$STAND_IN_LIBRARY\"}}" \
                >"${argument#*=}" ;;
    esac
done
EOF
chmod +x "$bin/cmake" "$bin/bench-program"

failures=0
fail() {
    echo "$*"
    failures=$((failures + 1))
}

# run SCRIPT ARGUMENT...: runs the copy's SCRIPT from the caller's folder into status, out and
# err, with a fresh stand-in log.
run() {
    local script=$1
    shift
    : >"$STAND_IN_LOG"
    status=0
    (cd "$caller" && "$tree/scripts/$script" "$@") >"$scratch/out" 2>"$scratch/err" || status=$?
    out=$(cat "$scratch/out") err=$(cat "$scratch/err")
}

usage='usage: scripts/demo [--trace] [MODEL.json]'
for arguments in '--help' '-h' '--trace --help' 'a.json b.json -h'; do
    read -r -a words <<<"$arguments"
    run demo "${words[@]}"
    if [ "$status" -ne 0 ] || [ "$(head -n 1 <<<"$out")" != "$usage" ] || [ -n "$err" ] ||
            [ -s "$STAND_IN_LOG" ]; then
        fail "scripts/demo $arguments: status $status, first line '$(head -n 1 <<<"$out")'," \
             "asked: $(paste -s -d ';' "$STAND_IN_LOG"); expected the usage at once"
    fi
done

for script in demo test fuzz bench; do
    # CMake's builds take at most 2147483647 jobs; CTest reads a larger number as another one.
    for value in abc 0 00 -1 1.5 ' 4' '4 ' 2147483648 02147483648 4294967297 \
            99999999999999999999; do
        DTWST2_JOBS=$value run "$script"
        expected="$tree/scripts/$script: DTWST2_JOBS is '$value', not a whole number from 1 to 2147483647"
        if [ "$status" -ne 2 ] || [ "$err" != "$expected" ] || [ -s "$STAND_IN_LOG" ]; then
            fail "DTWST2_JOBS='$value' scripts/$script: status $status, '$err'," \
                 "asked: $(paste -s -d ';' "$STAND_IN_LOG"); expected status 2, '$expected'"
        fi
    done
done

# The first run builds and says so; detwist is in place after it.
building='building detwist (first run only, about a minute) ...'
run demo
if [ "$status" -ne 0 ] || [ "$err" != "$building" ]; then
    fail "scripts/demo, first run: status $status, standard error '$err'; expected '$building'"
fi

# Every command line answers as detwist answers it from the caller's folder, the example model
# added when none is named; detwist is there, so nothing more is said.
example=$tree/examples/fpga-bank.json
while IFS='|' read -r arguments detwistArguments; do
    read -r -a words <<<"$arguments"
    read -r -a detwistWords <<<"$detwistArguments"
    run demo ${words[@]+"${words[@]}"}
    expected=0
    (cd "$caller" && "$detwist" "${detwistWords[@]}") >"$scratch/expected-out" \
        2>"$scratch/expected-err" || expected=$?
    if [ "$status" -ne "$expected" ] || [ "$out" != "$(cat "$scratch/expected-out")" ] ||
            [ "$err" != "$(cat "$scratch/expected-err")" ]; then
        fail "scripts/demo $arguments: status $status, standard error '$err';" \
             "expected what detwist $detwistArguments answers (status $expected)"
    fi
done <<EOF
|$example
--trace|--trace $example
mine.json|mine.json
--trace mine.json|--trace mine.json
broken.json|broken.json
missing.json|missing.json
a.json b.json|a.json b.json
mine.json --trace|mine.json --trace
--bogus|--bogus $example
EOF

STAND_IN_BUILD_FAILS=1 run demo
if [ "$status" -ne 1 ] || [ "$err" != 'host/main.cpp:1: error: broken' ]; then
    fail "scripts/demo, a failing build: status $status, standard error '$err';" \
         "expected status 1 and what the build printed"
fi

# The jobs every build takes: the cores when unset or empty, else DTWST2_JOBS as given.
while IFS='|' read -r value jobs; do
    if [ "$value" = unset ]; then
        run demo mine.json
    else
        DTWST2_JOBS=$value run demo mine.json
    fi
    if ! grep -q -- "^cmake --build .* -j $jobs " "$STAND_IN_LOG"; then
        fail "DTWST2_JOBS $value, scripts/demo: built with" \
             "'$(grep -- --build "$STAND_IN_LOG")'; expected -j $jobs"
    fi
done <<EOF
unset|$(nproc)
|$(nproc)
3|3
007|007
2147483647|2147483647
0000000000002147483647|0000000000002147483647
EOF

# scripts/bench: standard output holds the tables alone, the lines results-table writes; the
# build, the programs' own lines and the note on the benchmark library's DEBUG warning, only
# when the library says so, go to standard error. It builds generate-model and profile-run too.
tables='results-table prints this'
note="== note: 'Library was built as DEBUG' above is said of the packaged Google Benchmark library, which only times the runs; the code timed is build/release, optimised (RelWithDebInfo)"
while IFS='|' read -r arguments library notes; do
    read -r -a words <<<"$arguments"
    STAND_IN_LIBRARY=$library run bench ${words[@]+"${words[@]}"}
    said=ok
    for line in '[1/1] Linking the stand-ins' 'statistics_bench prints this' \
            'run_bench prints this'; do
        grep -Fxq -- "$line" <<<"$err" || said="no '$line'"
    done
    [ "$(grep -Fxc -- "$note" <<<"$err")" = "$notes" ] || said="the note not $notes times"
    grep -q -- '--build .* generate-model profile-run' "$STAND_IN_LOG" ||
        said="generate-model and profile-run not built"
    if [ "$status" -ne 0 ] || [ "$out" != "$tables" ] || [ "$said" != ok ]; then
        fail "scripts/bench $arguments, library $library: status $status, standard output" \
             "'$out', standard error: $said; expected status 0 and only '$tables'"
    fi
done <<EOF
--quick|debug|1
|debug|1
--quick|release|0
EOF

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "every command line answers as expected"
