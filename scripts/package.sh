#!/usr/bin/env bash
# Sets up, builds and packs the Debian package into the build folder:
#   scripts/package.sh [BUILD_DIR [extra cmake arguments...]]
# Prints the package's path on the last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
shift || true

"$root/scripts/setup.sh" "$build" "$@"
rm -f "$build"/trelo-zolva_*.deb  # one package in the folder: the one built now
(cd "$build" && cpack -G DEB)
ls "$build"/trelo-zolva_*.deb
