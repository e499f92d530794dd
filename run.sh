#!/usr/bin/env bash
# Installs what is missing, builds Zalvero (Release) and starts the main program with the shipped data.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
exec ./build/AppFolder/Dorvantis
