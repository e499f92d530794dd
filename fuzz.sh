#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan + UBSan) and runs each one for SECONDS
# (default 60). Exits non-zero when any target finds a crash, leak, timeout or out-of-memory; the
# input that did it is kept in build-fuzz/findings/. Not part of ./test.sh.
#   ./fuzz.sh [SECONDS [TARGET...]]    e.g. ./fuzz.sh 600 fuzz_settings
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || { echo "usage: ./fuzz.sh [SECONDS [TARGET...]]" >&2; exit 2; }
shift $(( $# > 0 ? 1 : 0 ))
only=" $* "

./scripts/install-packages.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DZALVERO_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzzers

# The file readers write a scratch file per input; in memory that is ten times faster than on disk.
# A target that crashes leaves its scratch folder, so all of them live in one that goes at the end.
base=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then base=/dev/shm; fi
scratch=$(mktemp -d "$base/zalvero-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p build-fuzz/findings
failed=()
ran=0
while read -r name; do
  [ -n "$name" ] || continue
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || continue
  # New inputs go to the working corpus in the build folder; the seeds in fuzz/ stay as committed.
  corpus=build-fuzz/corpus/$name
  mkdir -p "$corpus"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="build-fuzz/findings/$name-")
  if [ -f "fuzz/$name.dict" ]; then args+=(-dict="fuzz/$name.dict"); fi
  log=build-fuzz/$name.log
  echo "== $name: ${seconds} s"
  ran=$((ran + 1))
  if build-fuzz/fuzz/"$name" "${args[@]}" "$corpus" "fuzz/seeds/$name" >"$log" 2>&1; then
    grep -E '^(Done|stat::new_units_added|stat::peak_rss_mb)' "$log" | tr -s ' \n' ' ' || true
    echo
  else
    failed+=("$name")
    tail -n 60 "$log"
  fi
done <build-fuzz/fuzz/fuzzers.txt

if [ "$ran" -eq 0 ]; then
  echo "no such target:$only(see build-fuzz/fuzz/fuzzers.txt)" >&2
  exit 2
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]} (inputs in build-fuzz/findings/, logs in build-fuzz/)" >&2
  exit 1
fi
echo "$ran fuzz targets ran ${seconds} s each without a finding"
