#!/usr/bin/env bash
# Installs the Debian packages a build needs, asking nothing; updates the package lists only when
# something is missing.
#   install-packages.sh              what ./test.sh needs: the programs, the tests, the benchmarks
#                                    and the Debian package
#   install-packages.sh --programs   only what ./run.sh needs to build and start the programs
#   install-packages.sh --format     clang-format, for scripts/check-format.sh
#   install-packages.sh --package    lintian and appstream, to judge the Debian package
#   install-packages.sh --fuzz | --bench | --windows   the fuzzers, the start-up benchmark, the
#                                    Windows cross build, each beside what ./test.sh needs
set -euo pipefail
# libssl3 and ca-certificates: Qt's TLS backend for the download program's https address.
packages=(g++ cmake ninja-build pkg-config
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core libssl3 ca-certificates)
case "${1:-}" in
  --programs) ;;
  --format) packages=(clang-format) ;;
  --package) packages=(lintian appstream) ;;
  *)
    # qt6-svg-dev: the SVG program icons; dpkg-dev and file: dpkg-shlibdeps, which finds the
    # Debian package's dependencies, and the ELF test cpack makes before it strips the programs.
    packages+=(qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev dpkg-dev file)
    ;;
esac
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
