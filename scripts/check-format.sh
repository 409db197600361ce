#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format makes of it (settings in .clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' '*.inl' | xargs clang-format --dry-run --Werror
