#!/usr/bin/env bash
# Builds Release, runs every benchmark and prints each measurement beside its baseline, then the
# start-up time and memory of every program beside an empty Qt window (bench/startup.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-packages.sh --bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target common_bench main_bench toolkit_bench largefile_bench combinations_bench \
  checks_bench memory_bench empty_window program_icon Dorvantis Morquell Sendravik Plovenna Wistrabel Ferunda \
  Grastolin Download
export QT_QPA_PLATFORM=offscreen
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for b in build/bench/common_bench build/bench/main_bench build/bench/toolkit_bench \
         build/bench/largefile_bench build/bench/combinations_bench build/bench/checks_bench; do
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_format=csv 2>/dev/null | grep '_median' >>"$results"
done
# name,iterations,real_time,cpu_time,...
awk -F, '
  { gsub(/"/, "", $1); sub(/_median$/, "", $1); t[$1] = $3; unit[$1] = $5; order[++n] = $1 }
  END {
    printf "%-34s %12s\n", "benchmark (median of 5)", "real time"
    for (i = 1; i <= n; i++) printf "%-34s %10.1f %s\n", order[i], t[order[i]], unit[order[i]]
    printf "\nload and compute / read lines       %6.2f   (target <= 2.0)\n", \
      t["BM_LoadAndCompute"] / t["BM_Baseline_ReadLines"]
    printf "slowest chance test (40 draws)      %6.1f ms (target <= 100: shown with the chart)\n", \
      t["BM_FrequencyTest/40"]
    printf "main window / empty window          %6.2f   (target <= 1.5)\n", \
      t["BM_MainWindowShown"] / t["BM_Baseline_EmptyWindowShown"]
    printf "tool analysis shown / matching loop %6.2f   (target <= 3.0)\n", \
      t["BM_AnalyseTipListShown"] / t["BM_Baseline_MatchingLoop"]
    printf "total check shown / check loop      %6.2f   (target <= 3.0)\n", \
      t["BM_AnalyseTotalShown"] / t["BM_Baseline_CheckLoop"]
    printf "3er guarantee check / enumeration   %6.2f   (target <= 10.0)\n", \
      t["BM_CheckThreeMatchGuarantee"] / t["BM_Baseline_EnumerateDraws"]
    printf "draw file 1M lines / 250k lines     %6.2f   (linear: about 4)\n", \
      t["BM_ReadDrawFile/1000000"] / t["BM_ReadDrawFile/250000"]
    printf "triples shown / count and format    %6.2f   (target <= 3.0)\n", \
      t["BM_GrastolinTriplesShown"] / t["BM_Baseline_CountAndFormat"]
    printf "sorted QListWidget / triples shown  %6.2f   (times faster)\n", \
      t["BM_NaiveSortedListWidget"] / t["BM_GrastolinTriplesShown"]
  }' "$results"

# Peak resident memory of the largest accepted inputs, each in a child process, beside the same
# rows held compactly (ratio), and the time of each.
echo
echo "peak memory (median of 3)            time   peak MB  compact MB  ratio"
build/bench/memory_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | grep '_median' |
  awk -F, '
    { gsub(/"/, "", $1); sub(/_median$/, "", $1); sub(/\/iterations:1\/manual_time/, "", $1)
      printf "%-34s %7.1f s %9.1f %11.1f %6.2f\n", $1, $3 / 1000, $(NF - 1), $(NF - 2), $NF }'

bench/startup.sh build
