#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source in BUILD_DIR's
# compile_commands.json, one process per core; any finding fails it.
#   scripts/tidy.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
# Generated sources (Qt's moc files in BUILD_DIR) are left out.
run-clang-tidy -p "$build" -j"$(nproc)" -quiet "$root/(platform|shared|trelo|zolva|tests|bench|fuzz)/"
