// What the programs compute from the draws of a hostile draw file: the main program's single check,
// and the tools' hit check and pair and triple counts. Nothing may index out of bounds, every hit
// is counted once, and each draw counts under all pairs and triples of its distinct numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/NumberSet.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "fuzz/FuzzSupport.h"
#include "main/checks/CheckAnalysis.h"
#include "tools/combinations/CombinationCounts.h"
#include "tools/hitcheck/HitCheck.h"

using namespace zalvero;

namespace {
std::uint64_t Sum(const auto& counters) {
  return std::accumulate(counters.begin(), counters.end(), std::uint64_t{0});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines = SplitLines({reinterpret_cast<const char*>(data), size});
  std::erase_if(lines, [](const std::string& line) { return !IsTakenDrawLine(line); });
  const int last = static_cast<int>(lines.size()) - 1;

  // The single check of a fixed tip, from the lowest class on.
  const NumberSet played = ReadTipLine("03 12 13 16 23 41").Numbers();
  const CheckRun run = RunCheck(lines, 0, last, played, 1);
  FUZZ_CHECK(Sum(run.counters) == run.hits.size());
  for (const CheckHit& hit : run.hits) FUZZ_CHECK(hit.draw >= 0 && hit.draw <= last);
  FUZZ_CHECK(HitEntries(lines, run).size() == std::max<std::size_t>(run.hits.size(), 1));
  FUZZ_CHECK(!TotalLines(run.counters, kSingleCheckPattern, {1, false}).empty());

  // The tools' hit check: every line's first 17 characters as a tip against the newest draw.
  if (!lines.empty()) {
    const DrawMarks marks = ReadDrawMarks(lines.back());
    FUZZ_CHECK(!marks.marks.Contains(marks.bonus));
    FUZZ_CHECK(marks.bonus == 0 || NumberSet::IsNumber(marks.bonus));
    const HitCheckResult checked = CheckTips(lines, marks.marks, marks.bonus, 1);
    FUZZ_CHECK(checked.hits.size() == std::max<std::uint64_t>(Sum(checked.counters), 1));
  }

  std::vector<PreparedDraw> draws;
  std::uint64_t pairs = 0;
  std::uint64_t triples = 0;
  for (const std::string& line : lines) {
    draws.push_back(PrepareDraw(line));
    const std::uint64_t k = static_cast<std::uint64_t>(draws.back().numbers.Count());
    FUZZ_CHECK(k <= 6);
    pairs += k * (k - 1) / 2;
    if (k >= 3) triples += k * (k - 1) * (k - 2) / 6;
  }
  if (draws.empty()) return 0;
  for (const auto kind : {CombinationKind::kPairs, CombinationKind::kTriples}) {
    const CombinationCounts counts = CountCombinations(draws, 0, last, kind);
    FUZZ_CHECK(counts.counts.size() == static_cast<std::size_t>(CombinationCount(kind)));
    FUZZ_CHECK(Sum(counts.counts) == (kind == CombinationKind::kPairs ? pairs : triples));
    const std::vector<std::int32_t> shown = ShownCombinations(counts, true);
    const std::vector<std::int32_t> sorted = SortedByCount(counts, shown);
    FUZZ_CHECK(sorted.size() == shown.size());
    for (std::int32_t index : sorted)
      FUZZ_CHECK(counts.counts[static_cast<std::size_t>(index)] > 0);
    if (!sorted.empty()) FUZZ_CHECK(!CombinationEntry(counts, sorted.back()).empty());
  }
  return 0;
}
