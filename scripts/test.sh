#!/usr/bin/env bash
# Sets up, builds and runs every test: the format check, the full build with warnings as errors,
# then every test again (windows included, offscreen) under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" "$root/build" -DWARNINGS_AS_ERRORS=ON
"$root/scripts/check-format.sh"
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")

"$root/scripts/setup.sh" "$root/build-sanitize" -DWARNINGS_AS_ERRORS=ON -DWITH_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Qt's and fontconfig's caches live until exit by design: leaks are not checked in the windows.
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)")
