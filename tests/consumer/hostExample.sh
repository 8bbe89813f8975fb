#!/bin/sh
# host-example: runs the README's host program, built beside this script, and compares what it
# prints with the output the README shows for it.
here=$(dirname "$0")
output=$("$here/host-example-program")
status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
    echo "host-example: the README's host program exited with status $status"
    exit "$status"
fi
if ! printf '%s\n' "$output" | diff -u "$here/hostExample.expected" -; then
    echo "host-example: its output (+) differs from the one README.md shows (-)"
    exit 1
fi
