#!/usr/bin/env bash
# Fails when the shared library exports anything of its own beyond the host interfaces and the
# two factory functions.
set -euo pipefail
library=$1

exported=$(nm -D --defined-only -C "$library" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }')
allowed='^(dtwst2::(data::(IConnectionPoint|IConnection|IComponent|IDataModel)|clientCommunication::(ISwapChecker|IDetailInfoFeeder|INotifications|IConfigurator)|IDetwistEngine|factories::IObjectFactory)::|(vtable|typeinfo|typeinfo name) for dtwst2::(data::(IConnectionPoint|IConnection|IComponent|IDataModel)|clientCommunication::(ISwapChecker|IDetailInfoFeeder|INotifications|IConfigurator)|IDetwistEngine|factories::IObjectFactory)$|dtwst2::factories::get(Standard|KXB)Factory\(\)$)'

unexpected=$(printf '%s\n' "$exported" | grep -E 'dtwst2|geometry|utilities' | grep -v -E "$allowed" || true)
if [ -n "$unexpected" ]; then
    echo "the library exports internals:"
    printf '%s\n' "$unexpected"
    exit 1
fi
echo "exports are the host interfaces only"
