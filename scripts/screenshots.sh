#!/usr/bin/env bash
# Renders every window of both programs, after a sample session, into docs/screenshots/.
# Needs a build (scripts/setup.sh); runs offscreen, so no display is needed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
cd "$root/examples"
QT_QPA_PLATFORM=offscreen "$root/build/bin/trelo" --screenshots "$out"
QT_QPA_PLATFORM=offscreen "$root/build/bin/zolva" --screenshots "$out"
ls "$out"
