#!/usr/bin/env bash
# The main job on the bundled example: load the library through the host and show what it registered.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
export QAXLibraryPath="$build/lib"
export QAXResourcePath="$here/../resources"
"$build/bin/kelvory" registry
