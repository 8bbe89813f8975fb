# Sourced by the command-line tests of the bench programs. Each runs a program as a user does
# and compares its exit status and the first line it prints: standard output for status 0,
# standard error else. A refused command line, status 2, must print the usage next.
# Set program (the path) and usage (the first line of its usage) before each expect.

failures=0

# report LINE...: one failure.
report() {
    printf '%s\n' "$@"
    failures=$((failures + 1))
}

# The path of a program given relative to the folder the test started in, and a scratch
# folder to run in, from which no path of the tree is near; removed at the end.
absolute() {
    echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# compare exact|start STATUS LINE ARGUMENT...
compare() {
    local how=$1 status=$2 line=$3
    shift 3
    local out err actual=0
    out=$(mktemp) err=$(mktemp)
    "$program" "$@" >"$out" 2>"$err" || actual=$?
    local printed
    if [ "$actual" -eq 0 ]; then printed=$(head -n 1 "$out"); else printed=$(head -n 1 "$err"); fi
    local shown=$printed
    if [ "$how" = start ]; then shown=${printed:0:${#line}}; fi
    if [ "$actual" -ne "$status" ] || [ "$shown" != "$line" ]; then
        report "$(basename "$program") $*: status $actual, first line '$printed'" \
            "  expected status $status, first line '$line'"
    fi
    if [ "$status" -eq 2 ] && [ "$(sed -n 2p "$err")" != "$usage" ]; then
        report "$(basename "$program") $*: no usage after the fault"
    fi
    rm -f "$out" "$err"
}

# expect STATUS FIRST-LINE ARGUMENT...
expect() {
    compare exact "$@"
}

# expectStart STATUS START-OF-FIRST-LINE ARGUMENT...: for lines that end in what a library
# says, such as the reason of a JSON parser.
expectStart() {
    compare start "$@"
}

# Every program answers --help and -h with its usage on standard output.
expectHelp() {
    expect 0 "$usage" --help
    expect 0 "$usage" -h
}

finish() {
    if [ "$failures" -ne 0 ]; then
        exit 1
    fi
    echo "every command line answers as expected"
}
