#!/bin/sh
# host-example: runs the README's host program, built beside this script, and compares what it
# prints with the output the README shows for it, byte for byte: a file keeps the trailing line
# feeds that a command substitution would drop.
here=$(dirname "$0")
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT
"$here/host-example-program" >"$output"
status=$?
cat "$output"
if [ "$status" -ne 0 ]; then
    echo "host-example: the README's host program exited with status $status"
    exit "$status"
fi
if ! cmp -s "$here/hostExample.expected" "$output"; then
    diff -u "$here/hostExample.expected" "$output"
    echo "host-example: its output (+) differs from the one README.md shows (-)"
    exit 1
fi
