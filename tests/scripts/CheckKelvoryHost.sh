#!/usr/bin/env bash
# The kelvory host: its subcommands, exit codes and messages.
set -uo pipefail
kelvory=$1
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

for args in "" "bogus" "registry extra"; do
  # shellcheck disable=SC2086
  "$kelvory" $args >/dev/null 2>"$work/err"
  rc=$?
  [ $rc -eq 2 ] || fail "'$args': exit $rc, not 2"
  grep -q 'usage' "$work/err" || fail "'$args': no usage on stderr"
done

# A host whose lib directory lacks the library, with nothing on the library path.
mkdir -p "$work/bin"
cp "$kelvory" "$work/bin/kelvory"
QAXLibraryPath="$work/none" "$work/bin/kelvory" registry >/dev/null 2>"$work/err"
rc=$?
[ $rc -eq 1 ] || fail "missing library: exit $rc, not 1"
grep -q 'QAXKelvory' "$work/err" || fail "missing library: the message does not name it"
exit $status
