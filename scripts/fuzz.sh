#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into BUILD_DIR, then runs each for SECONDS from a seed corpus (examples/ and fuzz/corpus/).
#   scripts/fuzz.sh [SECONDS [BUILD_DIR]]
# A crash, a sanitizer report, a hang (10 s on one input) or more than 2 GB of memory stops the
# script with the input kept as BUILD_DIR/crash-* (or leak-, timeout-, oom-): make it a regression
# test in tests/, then fix the reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${2:-"$root/build-fuzz"}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWITH_GUI=OFF -DWITH_BENCHMARKS=OFF -DWITH_FUZZERS=ON
cmake --build "$build" -j"$(nproc)" --target fuzzers

# Each target's seeds.
seeds() {
  case $1 in
    condition_file) echo "$root"/examples/Treloinput.txt ;;
    problem_file) echo "$root"/examples/Zolva*.txt ;;
    *) echo "$root"/fuzz/corpus/"$1"/* ;;
  esac
}
for target in condition_file network_file problem_file formula data_table; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2046 # one word per seed file
  cp $(seeds "$target") "$corpus"/
  echo "Fuzzing $target for $seconds s"
  UBSAN_OPTIONS=print_stacktrace=1 "$build/bin/fuzz_$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
done
