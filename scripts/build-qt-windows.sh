#!/usr/bin/env bash
# Builds Qt for Windows (64-bit, MinGW-w64, shared, release) from Debian's own qt6-base source and
# installs it into a cache outside the repository, once per machine:
#   ~/.cache/zalvero/qt-6.4.2-mingw64         the installed Qt, complete only with its stamp
#   ~/.cache/zalvero/qt-6.4.2-mingw64-build   the source and the build; kept, so a build cut short
#                                             resumes where it stopped
# Prints the installed Qt's folder on its last line. Does nothing when the cache is complete and
# its key (source version, configure line, compiler version, toolchain) is the same.
#   build-qt-windows.sh --check   only says whether the cache is complete (exit 0) or why not (1)
#   ZALVERO_CACHE                 another cache folder than ~/.cache/zalvero
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
version=6.4.2+dfsg-10
cache="${ZALVERO_CACHE:-$HOME/.cache/zalvero}"
prefix="$cache/qt-6.4.2-mingw64"
work="$cache/qt-6.4.2-mingw64-build"
stamp="$prefix/zalvero-complete"

check=no
case "${1:-}" in
  "") ./scripts/install-packages.sh --windows-qt ;;
  --check) check=yes ;;
  *) echo "usage: scripts/build-qt-windows.sh [--check]" >&2; exit 2 ;;
esac

# -no-feature-directwrite3 beside -no-direct2d: else qwindows.dll keeps an undefined
# QWindowsDirectWriteFontDatabase. -no-feature-tabletevent: Debian's source has no wintab.
configure_args=(-qt-host-path /usr -xplatform win32-g++ -release -shared
  -nomake examples -nomake tests -no-opengl -no-feature-vulkan -no-direct2d
  -no-feature-directwrite3 -no-dbus -no-icu -no-openssl -schannel -no-feature-sql
  -no-feature-printsupport -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
  -no-feature-androiddeployqt -no-libjpeg -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre
  -qt-doubleconversion -no-pkg-config)
compiler="$(x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -n 1 || true)"
key="$( { echo "$version"; echo "${configure_args[*]}"; echo "$compiler";
          cat cmake/MinGWSharedToolchain.cmake; } | sha256sum | cut -d' ' -f1)"

# Complete: installed whole under this key, with what is added after the install.
complete() {
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ] && [ -f "$prefix/licenses/SOURCE.txt" ] &&
    [ -f "$prefix/translations/qtbase_de.qm" ]
}
if complete; then
  echo "$prefix"
  exit 0
fi
if [ "$check" = yes ]; then
  if [ ! -d "$prefix" ]; then
    echo "no Qt for Windows in $prefix"
  elif [ ! -f "$stamp" ]; then
    echo "the Qt for Windows in $prefix was cut short"
  elif [ "$(cat "$stamp")" = "$key" ]; then
    echo "the Qt for Windows in $prefix lacks its licences or German translation"
  else
    echo "the Qt for Windows in $prefix was built from another source, configure line or compiler"
  fi
  exit 1
fi

mkdir -p "$work"
# One build at a time per cache: a second caller waits, then finds it complete.
exec 9>"$work.lock"
if ! flock -n 9; then
  echo "Waiting for another build of Qt for Windows in $work ..."
  flock 9
fi
if complete; then
  echo "$prefix"
  exit 0
fi
# A cache made under another key is built anew: a half-finished install or a different Qt must
# never pass as this one.
if [ "$(cat "$work/key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$work/build" "$prefix"
fi
rm -f "$stamp"

src="$work/src/qt6-base-${version%-*}"
if [ ! -f "$work/src/unpacked" ]; then
  rm -rf "$work/src"
  mkdir -p "$work/src"
  echo "Fetching Debian's qt6-base $version source ..."
  # apt checks each file against the signed package lists; a damaged download stops here.
  if ! (cd "$work/src" && apt-get source -qq "qt6-base=$version" >../fetch.log 2>&1); then
    cat "$work/fetch.log" >&2
    echo "build-qt-windows.sh: could not fetch or unpack Debian's qt6-base $version source" \
         "(see above); nothing was installed." >&2
    exit 1
  fi
  [ -x "$src/configure" ] || { echo "build-qt-windows.sh: $src/configure missing" >&2; exit 1; }
  touch "$work/src/unpacked"
fi

# The toolchain is copied beside the build, so the installed Qt never points into a worktree.
cp cmake/MinGWSharedToolchain.cmake "$work/toolchain.cmake"
mkdir -p "$work/build"
if [ ! -f "$work/build/build.ninja" ] || [ "$(cat "$work/key" 2>/dev/null)" != "$key" ]; then
  echo "Configuring Qt for Windows ..."
  (cd "$work/build" && "$src/configure" -prefix "$prefix" "${configure_args[@]}" -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    echo "build-qt-windows.sh: configuring Qt failed; the whole log is $work/configure.log" >&2
    exit 1
  }
  echo "$key" >"$work/key"
fi
echo "Building Qt for Windows (resumable; about 25 to 70 minutes on two cores) ..."
cmake --build "$work/build" --parallel "${ZALVERO_JOBS:-2}"
cmake --install "$work/build" >"$work/install.log"
# What a package of programs linking this Qt must ship beside it: Qt's licence (LGPL-3.0), the
# terms of everything Debian's source holds (its copyright file) and where that exact source is.
mkdir -p "$prefix/licenses"
cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/LICENSES/GPL-3.0-only.txt" "$prefix/licenses/"
cp "$src/debian/copyright" "$prefix/licenses/debian-copyright.txt"
cp "$work/src/qt6-base_$version.dsc" "$prefix/licenses/"
# The German standard buttons ("Ja", "Nein") of the same Qt version, where Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_de.qm "$prefix/translations/"
{
  echo "Qt ${version%%+*} for Windows (x86_64, MinGW-w64), built from Debian's qt6-base $version"
  echo "source package, unchanged:"
  echo "  https://snapshot.debian.org/package/qt6-base/$version/"
  echo "  apt-get source qt6-base=$version   (Debian 12, bookworm)"
  echo "The source's files and their SHA-256 sums are in qt6-base_$version.dsc."
  echo
  echo "Compiler: $compiler"
  echo "configure ${configure_args[*]}"
} >"$prefix/licenses/SOURCE.txt"
echo "$key" >"$stamp"
cd "$repo"
echo "$prefix"
