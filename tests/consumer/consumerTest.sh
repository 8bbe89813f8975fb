#!/usr/bin/env bash
# consumerTest.sh BUILD: installs the library of the build directory BUILD into a
# temporary prefix and checks what a host project gets: the library with its soname, installed
# files that name neither the source tree nor the build tree, and a package that a host project
# finds and builds against: it uncrosses two wires, and computes with the points through every
# name the installed headers declare. Then the same host project adds the
# source tree with add_subdirectory, in the Release configuration with warnings as errors: it
# must build the libraries and no program of the tree, and install nothing of it. Both builds
# take the jobs of scripts/jobs.sh (DTWST2_JOBS).
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
source "$source/scripts/jobs.sh"
consumer=$source/tests/consumer
programs=(uncross-two-wires measure-points host-example)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
soname=$(readelf -d "$prefix/lib/libdtwst2.so.2" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
if [ "$soname" != libdtwst2.so.2 ]; then
    echo "the installed library's soname is '$soname', not libdtwst2.so.2"
    exit 1
fi
if grep -r -l -F -e "$source" -e "$build" "$prefix"; then
    echo "the installed files above name the source tree or the build tree"
    exit 1
fi

installed=$scratch/installed
cmake -S "$consumer" -B "$installed" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$installed" -j "$jobs" >/dev/null
for program in "${programs[@]}"; do
    printf "installed package, %s: " "$program"
    "$installed/$program"
done

subdirectory=$scratch/subdirectory
cmake -S "$consumer" -B "$subdirectory" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDTWST2_SOURCE="$source" -DDTWST2_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$subdirectory" -j "$jobs" >/dev/null
treePrograms=$(find "$subdirectory/dtwst2" -type f -perm -u+x ! -name '*.so*')
if [ -n "$treePrograms" ]; then
    echo "added as a subdirectory, the tree built programs of its own:"
    printf '%s\n' "$treePrograms"
    exit 1
fi
# The host project installs nothing of its own, and the tree it added keeps out of its install.
cmake --install "$subdirectory" --prefix "$scratch/host-prefix" >/dev/null
if [ -n "$(find "$scratch/host-prefix" -type f 2>/dev/null)" ]; then
    echo "added as a subdirectory, the tree installed files into the host project's prefix:"
    find "$scratch/host-prefix" -type f
    exit 1
fi
for program in "${programs[@]}"; do
    printf "source tree as a subdirectory, %s: " "$program"
    "$subdirectory/$program"
done
