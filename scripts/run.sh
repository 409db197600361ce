#!/usr/bin/env bash
# Sets up, builds and starts a program on its shipped sample:  scripts/run.sh trelo|zolva
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-trelo}
case "$program" in
  trelo) sample=Treloinput.txt ;;
  zolva) sample=ZolvaInput.txt ;;
  *) echo "usage: scripts/run.sh trelo|zolva" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" "$root/build"
bin="$root/build/bin"
cd "$root/examples"  # "Load samples" / "Load Sample" read the sample from the current folder
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin/$program" "$sample"
fi
echo "No display found: running $program-batch on examples/$sample instead." >&2
exec "$bin/$program-batch" --seed 1 "$sample"
