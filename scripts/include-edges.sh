#!/usr/bin/env bash
# Lists how often each top folder of src/ includes headers of another top folder, and names any two
# folders that include each other. The layers go one way: platform <- rates <- shell <- (returnfile,
# letters, assessment) <- corporate <- printing <- editions <- app.
set -euo pipefail
cd "$(dirname "$0")/../src"
for dir in */; do
  dir=${dir%/}
  grep -rhoE '^#include "[a-z_]+/' "$dir" 2>/dev/null | sed -E 's/^#include "([a-z_]+)\//\1/' \
    | { grep -vx "$dir" || true; } | sort | uniq -c | awk -v from="$dir" '{printf "%-11s -> %-11s %4d\n", from, $2, $1}'
done | tee /tmp/varno-include-edges.$$
awk '{e[$1" "$3]=1} END{n=0; for (k in e) {split(k,a," "); if ((a[2]" "a[1]) in e && a[1]<a[2]) {print "both ways: " a[1] " <-> " a[2]; n++}} if (n==0) print "no two folders include each other"}' /tmp/varno-include-edges.$$
rm -f /tmp/varno-include-edges.$$
