#!/usr/bin/env bash
# Sets up, builds and runs every test: the format check, the full build with warnings as errors,
# clang-tidy over every source, then every test again (windows included, offscreen) under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a minute.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" "$root/build" -DWARNINGS_AS_ERRORS=ON
"$root/scripts/check-format.sh"
(cd "$root/build" && ctest --output-on-failure -j"$(nproc)")
"$root/scripts/tidy.sh" "$root/build"

# The Debian package: its dependencies read from the binaries, its menu entries valid, and both
# batch runners run from the unpacked package on the examples it ships.
"$root/scripts/package.sh" "$root/build"
deb=$(ls "$root"/build/trelo-zolva_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6; do
  [[ $depends == *"$library"* ]] || { echo "package does not depend on $library" >&2; exit 1; }
done
unpacked="$root/build/package-root"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
examples="$unpacked/usr/share/trelo-zolva/examples"
# Every example that the README and the man pages name is installed.
for name in $(grep -ho -e 'examples/[A-Za-z0-9_]*\.[a-z]*' -e '@EXAMPLES_DIR@/[A-Za-z0-9_]*\.[a-z]*' \
  "$root/README.md" "$root"/packaging/*.1.in | sed 's|.*/||' | sort -u); do
  [[ -f $examples/$name ]] || { echo "the package lacks the example $name" >&2; exit 1; }
done
"$unpacked/usr/bin/trelo-batch" --seed 1 "$examples/Treloinput.txt"
"$unpacked/usr/bin/trelo-batch" --seed 1 --csv "$examples/Flowers.csv" --inputs 1-4 \
  --outputs setosa-virginica --holdout 0.3 --validation 0.15 --early-stop 10 \
  "$examples/Treloinput.txt"
"$unpacked/usr/bin/zolva-batch" --seed 1 "$examples/ZolvaInput.txt"

"$root/scripts/setup.sh" "$root/build-sanitize" -DWARNINGS_AS_ERRORS=ON -DWITH_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug \
  "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Qt's and fontconfig's caches live until exit by design: leaks are not checked in the windows.
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$(nproc)")

"$root/scripts/fuzz.sh" 60 "$root/build-fuzz"
