#!/usr/bin/env bash
# Installs what is missing, builds Zalvero and runs every test offscreen with ctest.
#   ./test.sh              Release build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in build-asan/;
#                          any error or leak fails its test
set -euo pipefail
cd "$(dirname "$0")"
build=build
options=(-DCMAKE_BUILD_TYPE=Release)
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DZALVERO_SANITIZE=ON)
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ;;
  *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac
./scripts/install-packages.sh
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
