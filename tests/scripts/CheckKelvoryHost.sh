#!/usr/bin/env bash
# The kelvory host: its subcommands, exit codes and messages.
set -uo pipefail
kelvory=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$*" >&2
  status=1
}

out=$("$kelvory" registry 2>"$work/err")
[ $? -eq 0 ] || fail "registry: exit $?"
grep -q '^  QAXICatalogVisu {8D3DE40F-DA07-0000-0280-030BF0000000}$' <<<"$out" || fail "registry: no QAXICatalogVisu line"
grep -q '^  catalog_csv: \(.*, \)\?QAXIExportTypeManager (by name)$' <<<"$out" || fail "registry: no catalog_csv line"
[ ! -s "$work/err" ] || fail "registry: wrote to stderr"

"$kelvory" --help >"$work/out" 2>&1 || fail "--help: exit $?"
for text in 'kelvory registry' 'kelvory build DESCRIPTION_FILE CATALOG_PATH' \
  'kelvory query CATALOG_PATH CHAPTER QUERY \[--below\]' 'exit codes: 0 done, 1' 'README.md' \
  'Writing' 'Queries'; do
  grep -q "$text" "$work/out" || fail "--help: no \"$text\""
done
for command in build query export dump registry; do
  "$kelvory" $command --help >"$work/out" 2>&1 || fail "$command --help: exit $?"
  grep -q "^usage: kelvory $command" "$work/out" || fail "$command --help: no usage line"
  grep -q 'exit codes:' "$work/out" || fail "$command --help: no exit codes"
  grep -q 'README.md' "$work/out" || fail "$command --help: does not say where to read more"
done

for args in "" "bogus" "registry extra" "build one" "export one" "dump a b c" "query a b" \
  "query a b c d" "part one" "family one" "family a b c d" "resolve one" "resolve a b c d"; do
  # shellcheck disable=SC2086
  "$kelvory" $args >/dev/null 2>"$work/err"
  rc=$?
  [ $rc -eq 2 ] || fail "'$args': exit $rc, not 2"
  grep -q 'usage' "$work/err" || fail "'$args': no usage on stderr"
done

# The bundled example, built, queried, exported and dumped.
cp "$example" "$work/fasteners.csv"
(cd "$work" && "$kelvory" build fasteners.csv "$work/fasteners.catalog") 2>"$work/err" ||
  fail "build: exit $?: $(cat "$work/err")"
[ -f "$work/fasteners.catalog" ] || fail "build: no catalog"
[ -f "$work/fasteners.report" ] || fail "build: no report beside the catalog"
out=$("$kelvory" query "$work/fasteners.catalog" Screws 'x."Diameter">=4mm' 2>"$work/err")
[ $? -eq 0 ] || fail "query: exit $?: $(cat "$work/err")"
[ "$(head -1 <<<"$out")" = "$(printf 'Name\tLabel\tDiameter\tLength\tGrade\tMass\tCoated')" ] ||
  fail "query: header line: $(head -1 <<<"$out")"
[ "$(tail -n +2 <<<"$out" | cut -f1 | tr '\n' ' ')" = "M4x12 M5x16 M6x20 M8x30 " ] ||
  fail "query: selected: $out"
grep -q "^M4x12	M4 x 12	4 mm	12 mm	8	" <<<"$out" || fail "query: value texts: $out"
out=$("$kelvory" query "$work/fasteners.catalog" Fasteners 'x."Diameter">=0.5cm' --below)
[ "$(tail -n +2 <<<"$out" | cut -f1 | tr '\n' ' ')" = "M5x16 M6x20 M8x30 N5 N6 W5 W6 " ] ||
  fail "query --below: selected: $out"
"$kelvory" query "$work/fasteners.catalog" Screws 'x."Diameter" >>= 4' >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "query of an invalid text: not exit 1"
"$kelvory" query "$work/fasteners.catalog" Screws 'x."Grade"!8' >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "query with a stray character: not exit 1"
grep -q 'unexpected character "!" at 10$' "$work/err" ||
  fail "query: the refusal lacks its detail: $(cat "$work/err")"
grep -q '^           \^$' "$work/err" || fail "query: no caret under the fault: $(cat "$work/err")"
"$kelvory" query "$work/fasteners.catalog" Bolts 'x."Diameter">=4mm' >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "query of a missing chapter: not exit 1"
grep -q 'no chapter "Bolts"; its chapters: Fasteners, Screws, Nuts, Washers$' "$work/err" ||
  fail "query of a missing chapter: the chapters are not listed: $(cat "$work/err")"
# Valid queries that select nothing, and say why.
while IFS='|' read -r query warning; do
  out=$("$kelvory" query "$work/fasteners.catalog" Screws "$query" 2>"$work/err")
  [ $? -eq 0 ] || fail "query '$query': not exit 0"
  [ "$out" = "$(printf 'Name\tLabel\tDiameter\tLength\tGrade\tMass\tCoated')" ] ||
    fail "query '$query': selected: $out"
  grep -qx "kelvory: warning: $warning" "$work/err" ||
    fail "query '$query': warning: $(cat "$work/err")"
done <<'QUERIES'
x."Nope"==4|no keyword "Nope" in chapter "Screws"
x."Diameter"==5kg|Diameter is a length, 5kg is a mass
5 kg<=x."Diameter"|Diameter is a length, 5 kg is a mass
QUERIES
"$kelvory" query "$work/fasteners.catalog" Fasteners 'x."Weight">1' --below >/dev/null \
  2>"$work/err" || fail "query --below of a missing keyword: not exit 0"
grep -qx 'kelvory: warning: no keyword "Weight" in the end chapters below "Fasteners"' \
  "$work/err" || fail "query --below of a missing keyword: $(cat "$work/err")"
"$kelvory" query "$work/fasteners.catalog" Screws 'x."Diameter">=4mm' >/dev/null 2>"$work/err"
[ ! -s "$work/err" ] || fail "a query that fits its chapter warned: $(cat "$work/err")"
# Every cell as its description's value text: the chapters below with their own keywords, each
# kind of keyword, a unit that is not the storage unit, a description without values.
expected=$(printf '%s' 'Name	Label	Diameter	Length	Grade	Mass	Coated	Width	Outer diameter	Thickness
M3x10	M3 x 10	3 mm	10 mm	8	0.70000	true			
M4x12	M4 x 12	4 mm	12 mm	8	1.40000	true			
M5x16	M5 x 16	5 mm	16 mm	8	2.90000	false			
M6x20	M6 x 20	6 mm	20 mm	10	5.10000	false			
M8x30	M8 x 30	8 mm	30 mm	10	13.20000	true			
N3	Nut M3	3 mm		8	0.40000	true	5.5 mm		
N4	Nut M4	4 mm		8	0.80000	true	7 mm		
N5	Nut M5	5 mm		8	1.20000	false	8 mm		
N6	Nut M6	6 mm		10	2.50000	false	10 mm		
W3	Washer 3.2	3.2 mm			0.10000	false		7 mm	0.5 mm
W5	Washer 5.3	5.3 mm			0.50000	false		10 mm	1 mm
W6	Washer 6.4	6.4 mm			1.10000	true		12 mm	1.6 mm')
out=$("$kelvory" query "$work/fasteners.catalog" Fasteners 'x."Mass">0' --below 2>"$work/err")
[ "$out" = "$expected" ] || fail "query --below: cells: $out"
printf 'ENDCHAPTER;Bolts\nKeywords;Size;Length;Note;Count;Ratio;Flag\nTypes;cm;in;String;Integer;Real;Boolean\nB1;1.5;2;"tab\there";3;0.25;TRUE\nB2;;;;;;\nB3;-0.001;1e3;"";-7;1e-7;FALSE\nB4;;;;;1e80;\nB5;-3;999999;;0;-2.5;\nB6;1000000;-0;;;-0;\nB7;0.5;123456;;;12345.678915;\nB8;-0;1e-5;;;-1e-5;\nB9;;;"d\303\251j\303\240\t\342\202\254";;;\nEND\n' >"$work/kinds.csv"
"$kelvory" build "$work/kinds.csv" "$work/kinds.catalog" 2>"$work/err" ||
  fail "kinds: build: $(cat "$work/err")"
expected=$(printf '%s' 'Name	Size	Length	Note	Count	Ratio	Flag
B1	1.5 cm	2 in	tab here	3	0.25000	true
B2						
B3	-0.001 cm	1000 in		-7	0.00000	false
B4					100000000000000000026609864708367276537402401181200809098131977453489758916313088.00000	
B5	-3 cm	999999 in		0	-2.50000	
B6	1e+06 cm	0 in			-0.00000	
B7	0.5 cm	123456 in			12345.67892	
B8	0 cm	1e-05 in			-0.00001	
B9			déjà €			')
out=$("$kelvory" query "$work/kinds.catalog" Bolts 'true' 2>"$work/err")
[ "$out" = "$expected" ] || fail "query: cells of each kind: $out"
# Texts longer than the cells' copy buffer, with a tab and a non-ASCII letter past it.
long=$(printf 'x%.0s' $(seq 1 66))
printf 'ENDCHAPTER;Notes\nKeywords;Note\nTypes;String\nN1;"%s\tend"\nN2;"%s\303\251\tend"\nEND\n' \
  "$long" "${long:0:64}" >"$work/long.csv"
"$kelvory" build "$work/long.csv" "$work/long.catalog" 2>"$work/err" ||
  fail "long texts: build: $(cat "$work/err")"
expected=$(printf 'Name\tNote\nN1\t%s end\nN2\t%s\303\251 end' "$long" "${long:0:64}")
out=$("$kelvory" query "$work/long.catalog" Notes 'true' 2>"$work/err")
[ "$out" = "$expected" ] || fail "query: long cells: $out"
"$kelvory" export "$work/fasteners.catalog" "$work/export.csv" 2>"$work/err" ||
  fail "export: exit $?: $(cat "$work/err")"
head -1 "$work/export.csv" | grep -q '^ObjectPath;ObjectType;' || fail "export: first header row"
"$kelvory" dump "$work/fasteners.catalog" "$work/dump.txt" 2>"$work/err" ||
  fail "dump: exit $?: $(cat "$work/err")"
grep -q 'Description Name: M4x12' "$work/dump.txt" || fail "dump: no description M4x12"

# The catalog window driven by the bundled script, against its golden snapshots; a script line
# that cannot be read, an unknown action or a path that names no widget ends the run with its
# line number.
examples=$(dirname "$example")
golden=$(dirname "$0")/../data/golden/ui/fasteners-browse.txt
"$kelvory" ui "$work/fasteners.catalog" "$examples/browse.ui" >"$work/ui.txt" 2>"$work/err" ||
  fail "ui: exit $?: $(cat "$work/err")"
diff -u "$golden" "$work/ui.txt" >"$work/ui.diff" || fail "ui: snapshots differ: $(cat "$work/ui.diff")"
# The workshop: its toolbars after a chapter is activated, a toolbar command and a menu item.
"$kelvory" ui "$work/fasteners.catalog" "$examples/workbench.ui" >"$work/ui.txt" 2>"$work/err" ||
  fail "ui workbench: exit $?: $(cat "$work/err")"
diff -u "${golden%browse.txt}workbench.txt" "$work/ui.txt" >"$work/ui.diff" ||
  fail "ui workbench: snapshots differ: $(cat "$work/ui.diff")"
"$kelvory" ui "$work/fasteners.catalog" >"$work/ui.txt" 2>"$work/err" || fail "ui alone: exit $?"
grep -q '^QAXCatalogWindow "catalogWindow"' "$work/ui.txt" || fail "ui alone: no window snapshot"
while IFS='|' read -r script message; do
  printf '%b' "$script" | "$kelvory" ui "$work/fasteners.catalog" - >/dev/null 2>"$work/err"
  rc=$?
  [ $rc -eq 1 ] || fail "ui script '$script': exit $rc, not 1"
  grep -qF -- "$message" "$work/err" || fail "ui script '$script': $(cat "$work/err")"
done <<'SCRIPTS'
# fine\nBogus x|-:2: unknown action Bogus
Press catalogWindow/nothing|-:1: no widget at catalogWindow/nothing
TypeText catalogWindow "open|-:1: a text is not closed
SelectLines catalogWindow a,b|-:1: argument 2 is not a list of line numbers
Press|-:1: Press takes 1 argument, not 0
ContextClick catalogWindow NoSuchPart|-:1: no description named NoSuchPart
SCRIPTS
for args in "ui" "ui a b c"; do
  # shellcheck disable=SC2086
  "$kelvory" $args >/dev/null 2>"$work/err"
  [ $? -eq 2 ] || fail "'$args': not exit 2"
done
"$kelvory" ui "$work/none.catalog" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "ui of a missing catalog: not exit 1"
"$kelvory" export "$work/none.catalog" "$work/none.csv" 2>/dev/null
[ $? -eq 1 ] || fail "export of a missing catalog: not exit 1"
"$kelvory" build "$work/none.csv" "$work/none.catalog" 2>/dev/null
[ $? -eq 1 ] || fail "build from a missing file: not exit 1"
[ ! -e "$work/none.catalog" ] || fail "build from a missing file left a catalog"

# A part from a design table, its family chapter, and two members resolved into part files.
printf 'PartNumber;Size\nB-1;10\nB-2;12\n' >"$work/bolts.txt"
"$kelvory" part "$work/bolt.QAXPart" "$work/bolts.txt" >/dev/null 2>"$work/err" ||
  fail "part: exit $?: $(cat "$work/err")"
out=$("$kelvory" family "$work/bolts.catalog" "$work/bolt.QAXPart" Bolts 2>"$work/err")
[ "$out" = "Bolts: 2 members" ] || fail "family: $out $(cat "$work/err")"
out=$(QAXUserSettingsPath="$work/settings" "$kelvory" resolve "$work/bolts.catalog" Bolts 2>"$work/err")
[ "$out" = "$(printf 'B-1\t%s\nB-2\t%s' "$work/resolved/B-1.QAXPart" "$work/resolved/B-2.QAXPart")" ] ||
  fail "resolve: $out $(cat "$work/err")"
QAXUserSettingsPath="$work/settings" "$kelvory" resolve "$work/bolts.catalog" Bolts B-9 >/dev/null 2>&1
[ $? -eq 1 ] || fail "resolve of a missing member: not exit 1"
"$kelvory" family "$work/bolts.catalog" "$work/bolts.txt" Nuts >/dev/null 2>&1
[ $? -eq 1 ] || fail "family of a file that is no part: not exit 1"

# Outputs that are the input, however named, or a directory: refused before anything is written.
catalog="$work/fasteners.catalog"
cp "$catalog" "$work/kept.catalog"
ln -s "$catalog" "$work/link.catalog"
ln "$catalog" "$work/hard.catalog"
mkdir "$work/empty"
for command in dump export; do
  for out in "$catalog" "$work/./fasteners.catalog" "$work/link.catalog" "$work/hard.catalog"; do
    "$kelvory" $command "$catalog" "$out" >/dev/null 2>"$work/err"
    [ $? -eq 1 ] || fail "$command onto the catalog ($out): not exit 1"
    grep -q "is the catalog .* itself; nothing is written" "$work/err" ||
      fail "$command onto the catalog ($out): $(cat "$work/err")"
  done
  "$kelvory" $command "$catalog" "$work/empty" >/dev/null 2>"$work/err"
  [ $? -eq 1 ] || fail "$command into a directory: not exit 1"
  grep -q "empty is a directory; nothing is written" "$work/err" ||
    fail "$command into a directory: $(cat "$work/err")"
  [ -d "$work/empty" ] || fail "$command replaced a directory"
done
cmp -s "$catalog" "$work/kept.catalog" || fail "an output path that is the catalog changed it"
mkdir "$work/dir.catalog" "$work/taken.report"
cp "$example" "$work/again.csv"
for target in again.csv dir.catalog taken.catalog; do
  "$kelvory" build "$work/again.csv" "$work/$target" >/dev/null 2>"$work/err"
  [ $? -eq 1 ] || fail "build onto $target: not exit 1"
  grep -q "; the catalog is not built$" "$work/err" || fail "build onto $target: $(cat "$work/err")"
done
cmp -s "$example" "$work/again.csv" || fail "a build onto its description file changed it"
[ -d "$work/dir.catalog" ] && [ -d "$work/taken.report" ] || fail "a build replaced a directory"

# FIFOs, devices and sockets are refused at once, and left as they are.
mkfifo "$work/pipe"
for args in "build $work/pipe $work/p.catalog" "dump $catalog $work/pipe" \
  "export $catalog $work/pipe" "dump $catalog /dev/null" "build $work/again.csv $work/pipe.catalog"; do
  [ "$args" = "build $work/again.csv $work/pipe.catalog" ] && mkfifo "$work/pipe.report"
  # shellcheck disable=SC2086
  timeout 20 "$kelvory" $args >/dev/null 2>"$work/err"
  rc=$?
  [ $rc -eq 1 ] || fail "'$args': exit $rc, not 1"
  grep -q "is not a regular file" "$work/err" || fail "'$args': $(cat "$work/err")"
done
[ -p "$work/pipe" ] && [ -p "$work/pipe.report" ] || fail "a FIFO was replaced"

# Line ends of a carriage return alone; a file that makes no chapter.
printf 'ENDCHAPTER;Bolts\rKeywords;Size\rTypes;Integer\r\rM6;6\rM8;8\rEND\r' >"$work/cr.csv"
"$kelvory" build "$work/cr.csv" "$work/cr.catalog" 2>"$work/err" || fail "CR file: $(cat "$work/err")"
out=$("$kelvory" query "$work/cr.catalog" Bolts 'x."Size">0' 2>&1)
[ "$(tail -n +2 <<<"$out" | cut -f1 | tr '\n' ' ')" = "M6 M8 " ] || fail "CR file: rows: $out"
printf "\r\r\n\n,,\n" >"$work/blank.csv"
"$kelvory" build "$work/blank.csv" "$work/blank.catalog" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "a file of blank lines: not exit 1"
grep -q "blank.csv: The description file makes no chapter" "$work/err" ||
  fail "a file of blank lines: $(cat "$work/err")"
[ ! -e "$work/blank.catalog" ] || fail "a file of blank lines left a catalog"

# A failed build tells its first error with its line, and names the report only when it wrote one.
printf 'ENDCHAPTER;Bolts\nKeywords;Size\nTypes;mm\nM6;6\nM8;eight\nEND\n' >"$work/bad.csv"
"$kelvory" build "$work/bad.csv" "$work/bad.catalog" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "a bad value: not exit 1"
grep -qx "kelvory: $work/bad.csv, line 5: The value of keyword Size of description 2 is not a number of the keyword's magnitude." "$work/err" ||
  fail "a bad value: first error: $(cat "$work/err")"
grep -qx "kelvory: the catalog is not built; see the report $work/bad.report" "$work/err" ||
  fail "a bad value: the report is not named: $(cat "$work/err")"
head -1 "$work/bad.report" | grep -qiv 'built\|success' || fail "a failed report starts as a success"
echo "an old report" >"$work/old.report"
touch "$work/notadir"
for target in "$work/none/bad.catalog" "$work/notadir/bad.catalog"; do
  "$kelvory" build "$work/bad.csv" "$target" >/dev/null 2>"$work/err"
  [ $? -eq 1 ] || fail "build to $target: not exit 1"
  ! grep -q "see the report" "$work/err" || fail "build to $target names a report: $(cat "$work/err")"
done
printf 'ENDCHAPTER;Bolts\nKeywords;Size\nTypes;mm\nM6;1e3\nEND\n' >"$work/exp.csv"
"$kelvory" build "$work/exp.csv" "$work/exp.catalog" 2>"$work/err" || fail "exponent: $(cat "$work/err")"
"$kelvory" query "$work/exp.catalog" Bolts 'x."Size"==1m' | grep -q "^M6	1000 mm$" ||
  fail "exponent: 1e3 in mm is not 1000 mm"

# Progress on a terminal only, and gone when the build ends.
{
  echo "ENDCHAPTER;Bulk"
  echo "Keywords;Size;Label"
  echo "Types;mm;String"
  seq 1 1500 | sed 's/.*/R&;&;label &/'
  echo "END"
} >"$work/bulk.csv"
"$kelvory" build "$work/bulk.csv" "$work/bulk.catalog" 2>"$work/err" || fail "bulk: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "progress shown off a terminal: $(head -c 200 "$work/err")"
if command -v script >/dev/null; then
  rm -f "$work/bulk.catalog"
  start=$(date +%s%N)
  script -qfec "'$kelvory' build '$work/bulk.csv' '$work/bulk.catalog'" /dev/null >"$work/tty" 2>&1
  elapsed=$((($(date +%s%N) - start) / 1000000))
  # A build of less than half a second ends before the first update is due.
  if [ "$elapsed" -ge 500 ]; then
    grep -aq 'kelvory: [0-9]* rows read' "$work/tty" ||
      fail "no progress on a terminal: $(head -c 300 "$work/tty")"
  fi
  [ -f "$work/bulk.catalog" ] || fail "bulk build on a terminal: no catalog"
  [ "$(grep -ao 'rows read' "$work/tty" | wc -l)" -lt 200 ] || fail "progress shown too often"
fi

# A host whose lib directory lacks the library, with nothing on the library path: the platform
# library beside it, and no catalog library.
mkdir -p "$work/bin" "$work/lib"
cp "$kelvory" "$work/bin/kelvory"
cp "$(dirname "$kelvory")/../lib/libQAXPlatform.so" "$work/lib/"
LD_LIBRARY_PATH="$work/lib" QAXLibraryPath="$work/none" "$work/bin/kelvory" registry >/dev/null \
  2>"$work/err"
rc=$?
[ $rc -eq 1 ] || fail "missing library: exit $rc, not 1"
grep -q 'QAXKelvory' "$work/err" || fail "missing library: the message does not name it"
exit $status
