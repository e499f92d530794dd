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
#   install-packages.sh --windows-qt  only what scripts/build-qt-windows.sh needs, with a deb-src
#                                    entry for Debian's own mirror
set -euo pipefail
# libssl3 and ca-certificates: Qt's TLS backend for the download program's https address.
packages=(g++ cmake ninja-build pkg-config
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core libssl3 ca-certificates)
case "${1:-}" in
  --programs) ;;
  --format) packages=(clang-format) ;;
  --package) packages=(lintian appstream) ;;
  # dpkg-dev: apt-get source unpacks with dpkg-source; perl: Qt 6.4's syncqt.pl; the host Qt
  # gives moc, rcc and uic to the cross build.
  --windows-qt) packages=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev perl xz-utils
                          qt6-base-dev qt6-base-dev-tools qt6-translations-l10n) ;;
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
# With Qt for Windows (scripts/build-qt-windows.sh) it also runs the window tests under Wine,
# which want a German locale (locales) and Wine's own fonts (fonts-wine, only recommended);
# ./package-windows.sh makes the installer with NSIS, the zip with zip and the icons with icoutils.
if [ "${1:-}" = "--windows" ]; then
  packages+=(g++-mingw-w64-x86-64-posix wine64 googletest fonts-wine locales nsis zip icoutils)
fi
# Debian's source of qt6-base comes from the mirror the machine already uses for its packages.
sources_added=no
if [ "${1:-}" = "--windows-qt" ] && ! grep -rqs '^\(Types:.*\)\?deb-src' /etc/apt/sources.list \
     /etc/apt/sources.list.d/; then
  mirror="$(grep -hs '^URIs:.*debian$' /etc/apt/sources.list.d/*.sources | head -n 1 | cut -d' ' -f2)"
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
    "${mirror:-http://deb.debian.org/debian}" "$suite" \
    /usr/share/keyrings/debian-archive-keyring.gpg |
    $sudo tee /etc/apt/sources.list.d/zalvero-deb-src.sources >/dev/null
  sources_added=yes
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -eq 0 ]; then
  [ "$sources_added" = yes ] && $sudo apt-get update -qq
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
