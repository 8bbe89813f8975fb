# Sourced by the scripts before they install or build anything: jobs, the number of build and
# test jobs at once, is DTWST2_JOBS, or the number of cores when it is unset or empty. CMake's
# builds take at most 2147483647 jobs, and CTest reads a larger number as another one.
jobs=${DTWST2_JOBS:-$(nproc)}
mostJobs=2147483647
digits=${jobs#"${jobs%%[!0]*}"}
if ! [[ $jobs =~ ^0*[1-9][0-9]*$ ]] || [ ${#digits} -gt ${#mostJobs} ] ||
        [ $((10#$digits)) -gt $mostJobs ]; then
    echo "$0: DTWST2_JOBS is '$jobs', not a whole number from 1 to $mostJobs" >&2
    exit 2
fi
