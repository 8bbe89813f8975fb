# Sourced by the scripts before they install or build anything: jobs, the number of build and
# test jobs at once, is DTWST2_JOBS, or the number of cores when it is unset or empty.
jobs=${DTWST2_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^0*[1-9][0-9]*$ ]]; then
    echo "$0: DTWST2_JOBS is '$jobs', not a whole number of at least 1" >&2
    exit 2
fi
