#!/usr/bin/env bash
# Installs what is missing, builds Zalvero and runs every test offscreen with ctest.
#   ./test.sh              Release build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in build-asan/;
#                          any error or leak fails its test
#   ./test.sh --windows    the Qt-free logic libraries and their GoogleTest programs cross-built
#                          for Windows with MinGW-w64 in build-windows/, each run under Wine
set -euo pipefail
cd "$(dirname "$0")"
build=build
options=(-DCMAKE_BUILD_TYPE=Release -DZALVERO_PROGRAMS_ONLY=OFF)
packages=()
case "${1:-}" in
  "") ;;
  --sanitize)
    build=build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DZALVERO_SANITIZE=ON)
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    ;;
  --windows)
    build=build-windows
    options=(-DCMAKE_BUILD_TYPE=Release -DZALVERO_LOGIC_ONLY=ON
             -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGWToolchain.cmake")
    packages=(--windows)
    ;;
  *) echo "usage: ./test.sh [--sanitize | --windows]" >&2; exit 2 ;;
esac
./scripts/install-packages.sh "${packages[@]}"
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
if [ "$build" = build-windows ]; then
  # A Wine of its own, made now and thrown away at the end, so that no earlier run's files or
  # settings take part. Setting it up prints noise that says nothing unless it fails.
  WINEPREFIX="$(mktemp -d)"
  export WINEPREFIX WINEDEBUG=-all
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  if ! /usr/lib/wine/wine64 wineboot --init >"$build/wineboot.log" 2>&1; then
    cat "$build/wineboot.log" >&2
    exit 1
  fi
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
