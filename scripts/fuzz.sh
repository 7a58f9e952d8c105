#!/bin/sh
# Runs one fuzz target of build/fuzz for a while, seeded from the test
# fixtures its source names on its "// Seeds:" line. New inputs go to
# build/fuzz/corpus/TARGET, never into the fixtures.
#   scripts/fuzz.sh plandor2000_fuzz_design_files_fuzz 60
set -eu
target=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
case $target in
plandor2000_fuzz_*) program=designer ;;
xlq2001_fuzz_*) program=race_manager ;;
veramo_fuzz_*) program=track_planner ;;
*) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
source=$root/$program/fuzz/${target#*_fuzz_}.cpp
seeds=
for folder in $(sed -n 's|^// Seeds: ||p' "$source"); do
    [ -d "$root/$program/$folder" ] && seeds="$seeds $root/$program/$folder"
done
# Several targets write each input to a temporary file: a file system in
# memory spares the disk the many small writes and their syncs.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
corpus=$root/build/fuzz/corpus/$target
mkdir -p "$corpus"
# The font cache of the system keeps its allocations for the life of the
# process; scripts/lsan.supp names it.
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
exec "$root/build/fuzz/$program/$target" -max_total_time="$seconds" "$corpus" $seeds
