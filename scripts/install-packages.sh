#!/usr/bin/env bash
# Installs the Debian packages the build needs (with --fuzz also those of the fuzzers, with --bench
# those of the start-up benchmark, with --windows those of the Windows cross build), asking nothing;
# updates the package lists only when something is missing.
set -euo pipefail
# libssl3 and ca-certificates: Qt's TLS backend for the download program's https address.
# qt6-svg-dev: the SVG program icon; dpkg-dev: dpkg-shlibdeps, which finds the Debian package's
# dependencies.
packages=(g++ cmake ninja-build pkg-config
          qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-dejavu-core libssl3
          ca-certificates libgtest-dev libgmock-dev libbenchmark-dev clang-format dpkg-dev)
# ./fuzz.sh needs clang and its libFuzzer runtime as well.
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev); fi
# bench/startup.sh starts each program under a virtual X server and watches for its window.
if [ "${1:-}" = "--bench" ]; then packages+=(xvfb xdotool); fi
# ./test.sh --windows: the MinGW-w64 cross compiler with POSIX threads (std::thread), Wine to run
# what it builds, and GoogleTest's sources to build it for Windows.
if [ "${1:-}" = "--windows" ]; then packages+=(g++-mingw-w64-x86-64-posix wine64 googletest); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
