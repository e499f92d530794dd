#!/usr/bin/env bash
# Installs what is missing, builds the eight programs and their data (Release) and starts the main
# program. Tests, benchmarks and the package are left to ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh --programs
if [ -f build/CMakeCache.txt ]; then
  # A build folder ./test.sh made keeps its settings; only the programs are built either way.
  cmake -S . -B build >/dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZALVERO_PROGRAMS_ONLY=ON >/dev/null
fi
echo "Building the programs (build/AppFolder) ..."
cmake --build build --target programs
exec ./build/AppFolder/Dorvantis
