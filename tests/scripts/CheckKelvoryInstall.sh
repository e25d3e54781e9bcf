#!/usr/bin/env bash
# The installed package, as a new user meets it: installed into a fresh prefix, the kelvory
# command builds, queries and exports the bundled example from another directory with neither
# QAXResourcePath nor QAXLibraryPath set, its resources and libraries found from where they were
# installed, never from the sources or the build tree; and a program of its own, built with
# find_package(QAXKelvory), reads the catalog.
#   CheckKelvoryInstall.sh BUILD_DIR SOURCE_DIR [COMPILER_FLAGS]
set -uo pipefail
build=$1
source=$2
flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "$*" >&2
  status=1
}
unset QAXResourcePath QAXLibraryPath

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; exit 1; }
kelvory="$prefix/bin/kelvory"
[ -x "$kelvory" ] || { echo "no kelvory installed" >&2; exit 1; }
[ -f "$prefix/share/doc/Kelvory/README.md" ] || fail "the README the help names is not installed"
# Nothing installed names the sources' resources.
if grep -rqs --binary-files=text "$source/resources" "$prefix/lib" "$prefix/bin"; then
  fail "an installed file names the source tree's resources"
fi

mkdir "$work/user"
cp "$source/examples/fasteners/fasteners.csv" "$work/user/"
cd "$work/user" || exit 1
"$kelvory" build fasteners.csv fasteners.catalog 2>"$work/err" ||
  fail "installed build: exit $?: $(cat "$work/err")"
[ -f fasteners.catalog ] && [ -f fasteners.report ] || fail "installed build: no catalog or report"
out=$("$kelvory" query fasteners.catalog Screws 'x."Diameter">=4mm' 2>"$work/err") ||
  fail "installed query: $(cat "$work/err")"
[ "$(tail -n +2 <<<"$out" | cut -f1 | tr '\n' ' ')" = "M4x12 M5x16 M6x20 M8x30 " ] ||
  fail "installed query: selected: $out"
"$kelvory" export fasteners.catalog fasteners-export.csv 2>"$work/err" ||
  fail "installed export: $(cat "$work/err")"
head -1 fasteners-export.csv | grep -q '^ObjectPath;ObjectType;' || fail "installed export: header"
"$kelvory" registry >/dev/null 2>"$work/err" || fail "installed registry: $(cat "$work/err")"

# A consumer of find_package(QAXKelvory), built and run against the prefix.
cmake -S "$source/examples/consumer" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 ||
  { cat "$work/consumer.log" >&2; exit 1; }
out=$("$work/consumer/catalog-chapters" fasteners.catalog 2>"$work/err") ||
  fail "consumer: exit $?: $(cat "$work/err")"
[ "$out" = "$(printf 'Fasteners\t3\nScrews\t5\nNuts\t4\nWashers\t3')" ] || fail "consumer: $out"
exit $status
