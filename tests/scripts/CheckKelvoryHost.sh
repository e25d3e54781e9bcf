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
grep -q 'kelvory registry' "$work/out" || fail "--help: no registry line"

for args in "" "bogus" "registry extra" "build one" "export one" "dump a b c" "query a b" \
  "query a b c d"; do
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
"$kelvory" query "$work/fasteners.catalog" Bolts 'x."Diameter">=4mm' >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "query of a missing chapter: not exit 1"
"$kelvory" export "$work/fasteners.catalog" "$work/export.csv" 2>"$work/err" ||
  fail "export: exit $?: $(cat "$work/err")"
head -1 "$work/export.csv" | grep -q '^ObjectPath;ObjectType;' || fail "export: first header row"
"$kelvory" dump "$work/fasteners.catalog" "$work/dump.txt" 2>"$work/err" ||
  fail "dump: exit $?: $(cat "$work/err")"
grep -q 'Description Name: M4x12' "$work/dump.txt" || fail "dump: no description M4x12"
"$kelvory" export "$work/none.catalog" "$work/none.csv" 2>/dev/null
[ $? -eq 1 ] || fail "export of a missing catalog: not exit 1"
"$kelvory" build "$work/none.csv" "$work/none.catalog" 2>/dev/null
[ $? -eq 1 ] || fail "build from a missing file: not exit 1"
[ ! -e "$work/none.catalog" ] || fail "build from a missing file left a catalog"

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
