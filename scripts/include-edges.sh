#!/usr/bin/env bash
# Lists how often each top folder of src/ includes headers of another top folder, and fails (exit 1)
# on an include against the layers: two folders that include each other, a live folder that
# includes superseded/ (only editions/ and app/ may), or printing/form1 and printing/form2 including
# each other. The layers go one way: platform <- rates <- shell <- (returnfile, letters, assessment)
# <- corporate <- printing <- superseded <- editions <- app.
set -euo pipefail
cd "$(dirname "$0")/../src"
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for dir in */; do
  dir=${dir%/}
  grep -rhoE '^#include "[a-z_]+/' "$dir" 2>/dev/null | sed -E 's/^#include "([a-z_]+)\//\1/' \
    | { grep -vx "$dir" || true; } | sort | uniq -c | awk -v from="$dir" '{printf "%-11s -> %-11s %4d\n", from, $2, $1}'
done | tee "$edges"

faults=0
fault() {
  echo "include against the layers: $*" >&2
  faults=$((faults + 1))
}

while read -r a b; do
  fault "$a and $b include each other"
done < <(awk '{e[$1" "$3]=1} END{for (k in e) {split(k,a," "); if ((a[2]" "a[1]) in e && a[1]<a[2]) print a[1], a[2]}}' "$edges")

# Only the editions and the programs' main() may include superseded/.
while IFS= read -r hit; do
  fault "$hit"
done < <(grep -rnE '^#include "superseded/' --include='*.h' --include='*.cpp' . \
  | grep -vE '^\./(superseded|editions|app)/' | sed 's|^\./||' || true)

# The two forms' printers share through printing/, never through each other.
while IFS= read -r hit; do
  fault "$hit"
done < <({ grep -rnE '^#include "printing/form1/' printing/form2 || true
           grep -rnE '^#include "printing/form2/' printing/form1 || true; })

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layers" >&2
  exit 1
fi
echo "no include against the layers"
