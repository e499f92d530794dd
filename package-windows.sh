#!/usr/bin/env bash
# Zalvero for Windows (64-bit), cross-built on Linux against the Qt that
# scripts/build-qt-windows.sh makes once per machine (and makes here when it is missing):
#   dist/Zalvero-<version>-windows-x64.zip   a portable folder: the programs beside their data
#   dist/Zalvero-<version>-setup.exe         the installer (NSIS): Program Files, Start menu, and
#                                            each user's data in %APPDATA%\Zalvero
# Both appear together or not at all: everything is made in a scratch folder inside dist/ and moved
# into place at the end. Build folders: build-icons/ (the icons, drawn on this machine with the
# code that draws them in the windows) and build-windows-qt/, the one ./test.sh --windows tests.
set -euo pipefail
cd "$(dirname "$0")"
root="$PWD"
./scripts/install-packages.sh --windows
qt="$(./scripts/build-qt-windows.sh | tail -n 1)"
version="$(sed -n 's/^project(Zalvero VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
name="Zalvero-$version"

mkdir -p dist
scratch="$(mktemp -d "$root/dist/.making-$name.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package-windows.sh: $*; dist/ is left as it was." >&2
  exit 1
}
# A full disk or any other failed step: said so, and nothing half made reaches dist/.
trap 'echo "package-windows.sh: stopped at line $LINENO (see above); dist/ is left as it was." >&2' ERR

echo "Drawing the icons ..."
cmake -S . -B build-icons -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-icons --target program_icon >/dev/null
build=build-windows-qt
icons="$build/icons"
rm -rf "$icons"
mkdir -p "$icons"
for png in build-icons/packaging/icons/hicolor/16x16/apps/*.png; do
  icon="$(basename "$png" .png)"
  sizes=()
  for size in 16 32 48 64 128; do
    sizes+=("build-icons/packaging/icons/hicolor/${size}x${size}/apps/$icon.png")
  done
  # Full colour with alpha; the 256-pixel picture stays PNG inside the .ico, as Windows expects.
  icotool -c -b 32 -o "$icons/$icon.ico" "${sizes[@]}" \
    -r "build-icons/packaging/icons/hicolor/256x256/apps/$icon.png"
done

echo "Building the programs for Windows ..."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZALVERO_PROGRAMS_ONLY=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/MinGWSharedToolchain.cmake" \
  -DZALVERO_WINDOWS_ICONS="$root/$icons" >/dev/null
cmake --build "$build" --target programs

# The programs, each DLL they load (found by reading what each file imports) once, the plugins Qt
# loads by name, and its German translation.
programs="$scratch/programs"
mkdir -p "$programs"/{platforms,styles,tls,translations}
runtime_dirs=("$qt/bin"
  "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  /usr/x86_64-w64-mingw32/lib)
for exe in Dorvantis Morquell Sendravik Plovenna Wistrabel Ferunda Grastolin Download; do
  cp "$build/AppFolder/$exe.exe" "$programs/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$programs/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$programs/styles/"
cp "$qt/plugins/tls/qschannelbackend.dll" "$programs/tls/"
cp /usr/share/qt6/translations/qtbase_de.qm "$programs/translations/"
cp packaging/windows/qt.conf "$programs/"
queue=("$programs"/*.exe "$programs"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r dll; do
    [ -e "$programs/$dll" ] && continue
    for dir in "${runtime_dirs[@]}"; do
      if [ -f "$dir/$dll" ]; then
        cp "$dir/$dll" "$programs/"
        queue+=("$programs/$dll")
        break
      fi
    done
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
find "$programs" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# The licences: the suite's, its data's provenance and terms, Qt's with where its exact source is,
# and the MinGW runtime's.
docs="$scratch/docs"
mkdir -p "$docs/Qt" "$docs/MinGW"
cp LICENSE "$docs/LIZENZ.txt"
maintainer="$(sed -n 's/^set(ZALVERO_MAINTAINER "\(.*\)"$/\1/p' packaging/CMakeLists.txt)"
sed "s|@ZALVERO_MAINTAINER@|$maintainer|" packaging/copyright.in >"$docs/copyright.txt"
cp appfolder/PROVENANCE.md "$docs/"
cp "$qt"/licenses/* "$docs/Qt/"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$docs/MinGW/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$docs/MinGW/mingw-w64.txt"

# The portable folder: programs, data and licences in one, its own AppFolder.
portable="$scratch/$name"
cp -r "$programs" "$portable"
cmake -DSOURCE="$root/appfolder" -DTARGET="$portable" -P cmake/StageAppFolder.cmake
cp -r "$docs" "$portable/Lizenzen"
(cd "$scratch" && zip -q -r -9 -X "$name-windows-x64.zip" "$name") ||
  fail "the zip could not be written"

# The installed layout: programs in libexec\zalvero beside the shipped data in share\zalvero.
installed="$scratch/installed"
mkdir -p "$installed/libexec" "$installed/share/doc"
cp -r "$programs" "$installed/libexec/zalvero"
cmake -DSOURCE="$root/appfolder" -DTARGET="$installed/share/zalvero" -P cmake/StageAppFolder.cmake
cp -r "$docs" "$installed/share/doc/zalvero"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$installed" \
  -DICON="$root/$icons/zalvero.ico" -DOUTFILE="$scratch/$name-setup.exe" packaging/windows/Zalvero.nsi ||
  fail "the installer could not be made"

# Renames inside one folder: nothing more to write, so nothing left to fail half-way.
mv -f "$scratch/$name-windows-x64.zip" "$scratch/$name-setup.exe" dist/
ls -l "dist/$name-windows-x64.zip" "dist/$name-setup.exe"
