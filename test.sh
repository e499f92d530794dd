#!/usr/bin/env bash
# Installs what is missing, builds Zalvero and runs every test offscreen with ctest.
#   ./test.sh              Release build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer build in build-asan/;
#                          any error or leak fails its test
#   ./test.sh --windows    the suite cross-built for Windows with MinGW-w64, every test run under
#                          Wine: with the Qt for Windows scripts/build-qt-windows.sh caches, the
#                          whole suite with its window tests in build-windows-qt/; without it
#                          only the Qt-free logic and its GoogleTest programs, in build-windows/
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
    packages=(--windows)
    if qt_reason="$(./scripts/build-qt-windows.sh --check)"; then
      qt="$qt_reason"
      build=build-windows-qt
      options=(-DCMAKE_BUILD_TYPE=Release -DZALVERO_PROGRAMS_ONLY=OFF
               -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
               -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/MinGWSharedToolchain.cmake")
    else
      echo "Windows window tests skipped: $qt_reason (scripts/build-qt-windows.sh builds it," \
           "25 to 70 minutes); only the Qt-free logic runs under Wine."
      build=build-windows
      options=(-DCMAKE_BUILD_TYPE=Release -DZALVERO_LOGIC_ONLY=ON
               -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGWToolchain.cmake")
    fi
    ;;
  *) echo "usage: ./test.sh [--sanitize | --windows]" >&2; exit 2 ;;
esac
./scripts/install-packages.sh "${packages[@]}"
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build"
if [ "${1:-}" = --windows ]; then
  # A Wine of its own, made now and thrown away at the end, so that no earlier run's files or
  # settings take part. Setting it up prints noise that says nothing unless it fails.
  WINEPREFIX="$(mktemp -d)"
  export WINEPREFIX WINEDEBUG=-all
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  if [ -n "${qt:-}" ]; then
    # German regional settings for the windows (the decimal comma, umlauts in file names): Wine
    # takes them from the Linux locale, which a fresh machine may not have generated.
    mkdir -p "$WINEPREFIX/locale"
    localedef -i de_DE -f UTF-8 "$WINEPREFIX/locale/de_DE.UTF-8" 2>/dev/null ||
      [ -f "$WINEPREFIX/locale/de_DE.UTF-8/LC_CTYPE" ]
    export LOCPATH="$WINEPREFIX/locale" LC_ALL=de_DE.UTF-8
  fi
  if ! /usr/lib/wine/wine64 wineboot --init >"$build/wineboot.log" 2>&1; then
    cat "$build/wineboot.log" >&2
    exit 1
  fi
  if [ -n "${qt:-}" ]; then
    # The programs find Qt's and MinGW's DLLs on Wine's PATH. Wine hands a program no QT_*
    # variable, only WINEQT_* renamed; the tests pass -platform offscreen themselves. Without a
    # console QtTest writes to the debugger, so its output is forced to stderr.
    gcc_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    export WINEPATH="Z:$qt/bin;Z:$gcc_runtime;Z:/usr/x86_64-w64-mingw32/lib"
    export WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu WINEQT_FORCE_STDERR_LOGGING=1
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  fi
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
