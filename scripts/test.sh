#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build, then the engines' tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

"$root/scripts/setup.sh" "$root/build-sanitize" -DWITH_GUI=OFF -DWITH_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
(cd "$root/build-sanitize" && ctest --output-on-failure -j"$(nproc)")
