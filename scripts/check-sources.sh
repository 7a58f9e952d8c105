#!/usr/bin/env bash
# Fails when a source file in git is named neither in its folder's
# sources.cmake nor in its CMakeLists.txt, or when a sources.cmake names a
# file that is not there: the build names its files.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
status=0
for dir in common designer race_manager track_planner; do
  list="$dir/sources.cmake"
  while read -r f; do
    rel="${f#"$dir"/}"
    case "$rel" in main.cpp | tests/fixtures/*) continue ;; esac
    if ! grep -qxF "  $rel" "$list" && ! grep -qE "[ (]${rel//./\\.}([ )]|$)" "$dir/CMakeLists.txt"; then
      echo "$list does not name $rel" >&2
      status=1
    fi
  done < <(git ls-files --cached --others --exclude-standard -- "$dir/*.cpp" "$dir/*.h")
  while read -r rel; do
    if [ ! -f "$dir/$rel" ]; then
      echo "$list names $rel, which is not there" >&2
      status=1
    fi
  done < <(grep -E '^  [^ ]+\.(cpp|h)$' "$list" | sed 's/^  //')
done
exit $status
