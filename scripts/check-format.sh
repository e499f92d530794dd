#!/usr/bin/env bash
# Fails when a C++ file is not as clang-format (.clang-format) writes it.
#   scripts/check-format.sh          every tracked C++ file
#   scripts/check-format.sh BASE     only the C++ files changed since the commit BASE
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh --format
if [ $# -gt 0 ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "Not formatted; run: clang-format -i <file>" >&2
  exit 1
fi
