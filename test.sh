#!/usr/bin/env bash
# ./test.sh: installs what is missing, checks the source lists and the
# formatting, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors) and runs every test headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

scripts/install-deps.sh

# Every source file is named in the build and formatted as .clang-format says.
scripts/check-sources.sh
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

build="$here/build/test"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSLOT_SANITIZE=ON -DSLOT_WERROR=ON >/dev/null
cmake --build "$build"

# Headless: the tests neither need nor touch the user's display.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 300
