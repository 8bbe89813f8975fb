#!/usr/bin/env bash
# Fails unless every name the shared library exports is one of its host interfaces' (members,
# virtual tables, type information) or one of the two factory functions, and both factory
# functions are there: no internal class and nothing of Boost or of the standard library.
set -euo pipefail
library=$1

interfaces='dtwst2::(data::(IConnectionPoint|IConnection|IComponent|IDataModel)|clientCommunication::(ISwapChecker|IDetailInfoFeeder|INotifications|IConfigurator)|IDetwistEngine|factories::IObjectFactory)'
factories='dtwst2::factories::get(Standard|KXB)Factory\(\)'
allowed="^(${interfaces}::|(vtable|typeinfo|typeinfo name) for ${interfaces}\$|${factories}\$)"

exported=$(nm -D --defined-only -C "$library" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }')
unexpected=$(printf '%s\n' "$exported" | grep -v -E "$allowed" || true)
if [ -n "$unexpected" ]; then
    echo "the library exports more than the host interfaces:"
    printf '%s\n' "$unexpected"
    exit 1
fi
for factory in getStandardFactory getKXBFactory; do
    if ! printf '%s\n' "$exported" | grep -q -x -F "dtwst2::factories::$factory()"; then
        echo "the library does not export dtwst2::factories::$factory()"
        exit 1
    fi
done
echo "exports are the host interfaces and the factory functions only"
