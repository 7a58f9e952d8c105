#!/usr/bin/env bash
# ./run.sh PROGRAM [ARGS]: installs what is missing, builds a release build
# incrementally and starts plandor2000, xlq2001 or veramo with the arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

if [ $# -lt 1 ]; then
  echo "usage: ./run.sh plandor2000|xlq2001|veramo [ARGS]" >&2
  exit 2
fi
program="$1"
shift
case "$program" in
  plandor2000) dir=designer ;;
  xlq2001) dir=race_manager ;;
  veramo) dir=track_planner ;;
  *) echo "unknown program: $program (plandor2000, xlq2001 or veramo)" >&2; exit 2 ;;
esac

scripts/install-deps.sh
build="$here/build/release"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSLOT_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target "$program"
exec "$build/$dir/$program" "$@"
