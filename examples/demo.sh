#!/usr/bin/env bash
# The main job on the bundled example: build the fastener catalog from its description file, run
# two queries on it, export it as CSV and dump it as text, and tell where each file went.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# The command finds its library and resources from its own place.
kelvory="$build/bin/kelvory"
out="${KELVORY_DEMO_DIR:-$build/demo}"
rm -rf "$out"
mkdir -p "$out"
# The descriptions name their part documents relative to the catalog: build beside them.
cp "$here/fasteners/fasteners.csv" "$out/"
cd "$out"
catalog="$out/fasteners.catalog"

echo "== build: $here/fasteners/fasteners.csv"
"$kelvory" build "$out/fasteners.csv" "$catalog"
echo "catalog: $catalog"
echo "report:  $out/fasteners.report"

echo
echo "== query: screws of 4 mm and more (chapter Screws)"
"$kelvory" query "$catalog" Screws 'x."Diameter">=4mm'

echo
echo "== query: coated parts below the root chapter"
"$kelvory" query "$catalog" Fasteners 'x."Coated"==true' --below

echo
"$kelvory" export "$catalog" "$out/fasteners-export.csv"
echo "== export: $out/fasteners-export.csv"
"$kelvory" dump "$catalog" "$out/fasteners-dump.txt"
echo "== dump:   $out/fasteners-dump.txt"
