#!/usr/bin/env bash
# The main job on the bundled example: build the fastener catalog from its description file, run
# two queries on it, export it as CSV, dump it as text and browse it in its window; then make a
# hex-bolt part from its design table, build a family chapter of it, query the family, resolve
# two members into part files and show them; and tell where each file went.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# The command finds its library and resources from its own place.
# Settings of the demo's own (resolved parts go beside the catalog).
export QAXUserSettingsPath="${KELVORY_DEMO_DIR:-$build/demo}/settings"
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

echo
echo "== ui: the catalog window driven by $here/fasteners/browse.ui"
"$kelvory" ui "$catalog" "$here/fasteners/browse.ui"
echo
echo "== ui: the catalog workshop, a toolbar command and a contextual menu ($here/fasteners/workbench.ui)"
"$kelvory" ui "$catalog" "$here/fasteners/workbench.ui"

echo
echo "== part: a hex bolt whose parameters are the columns of $here/fasteners/hex-bolts.txt"
cp "$here/fasteners/hex-bolts.txt" "$out/"
"$kelvory" part "$out/hex-bolt.QAXPart" "$out/hex-bolts.txt"

echo
echo "== family: the chapter HexBolts from the part's design table"
"$kelvory" family "$out/hex-bolts.catalog" "$out/hex-bolt.QAXPart" HexBolts

echo
echo "== query: hex bolts of 10 mm and more, 40 long or more"
"$kelvory" query "$out/hex-bolts.catalog" HexBolts '((x."Diameter">=10) AND (x."Length">=40))'

echo
echo "== resolve: two members into part files"
"$kelvory" resolve "$out/hex-bolts.catalog" HexBolts HB-M10x40
"$kelvory" resolve "$out/hex-bolts.catalog" HexBolts HB-M12x60
echo "resolved parts:"
ls -l "$out/resolved"
