#!/usr/bin/env bash
# Fails unless the shared library exports exactly what its installed headers declare: the
# members, virtual tables and type information of the host interfaces and of the model classes
# a host reaches through them, the two factory functions and the geometry functions. No other
# internal name and nothing of Boost or of the standard library; every declared function there.
set -euo pipefail
library=$1

model='data::(IConnectionPoint|IConnection|IComponent|IDataModel|CConnectionPointBase|CPairConnectionPoint|CConnection|CompareByIdentity)'
callbacks='clientCommunication::(ISwapChecker|IDetailInfoFeeder|INotifications|IConfigurator)'
classes="dtwst2::(${model}|${callbacks}|IDetwistEngine|factories::IObjectFactory)"
functions=(
    'dtwst2::factories::getStandardFactory()'
    'dtwst2::factories::getKXBFactory()'
    'geometry::operator<<(std::ostream&, geometry::Point const&)'
    'geometry::roundToInt(double)'
    'geometry::toDouble(int)'
    'geometry::square(int)'
    'geometry::distance(geometry::Point const&, geometry::Point const&)'
    'geometry::alwaysTrue()'
    'geometry::truncateToInt(double)'
    'geometry::sqrtOrZero(double)'
)
allowed="^(${classes}::|(vtable|typeinfo|typeinfo name) for ${classes}\$)"

exported=$(nm -D --defined-only -C "$library" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }')
unexpected=$(printf '%s\n' "$exported" | grep -v -E "$allowed" |
             grep -v -x -F -f <(printf '%s\n' "${functions[@]}") || true)
if [ -n "$unexpected" ]; then
    echo "the library exports more than its installed headers declare:"
    printf '%s\n' "$unexpected"
    exit 1
fi
for function in "${functions[@]}"; do
    # A here-string, not a pipe: grep -q may end first and the writer then fails on SIGPIPE.
    if ! grep -q -x -F -e "$function" <<<"$exported"; then
        echo "the library does not export $function"
        exit 1
    fi
done
echo "exports are what the installed headers declare"
