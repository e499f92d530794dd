// What the programs compute from the draws of a hostile draw file: the main program's single check,
// and the tools' hit check, analysis and pair and triple counts. Nothing may index out of bounds,
// every hit listed is the hit rule's answer and every hit the rule finds is listed, the counters
// count exactly the listed hits, and each draw counts under all pairs and triples of its distinct
// numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/HitRules.h"
#include "common/NumberSet.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "fuzz/FuzzSupport.h"
#include "main/checks/CheckAnalysis.h"
#include "toolkit/ToolAnalysis.h"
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
  // A player's Superzahl, so that the "+ SZ" classes are reached by Superzahl draws.
  constexpr int kPlayer = 6;
  const CheckRun run = RunCheck(lines, 0, last, played, 1, kPlayer);
  ClassCounters listed{};
  std::size_t next = 0;
  for (int i = 0; i <= last; ++i) {
    const HitClass hit =
        EvaluateHit(played, ReadDrawLine(lines[static_cast<std::size_t>(i)]), kPlayer);
    if (hit.matches < 1) continue;
    FUZZ_CHECK(!(hit.bonus && hit.superzahl));
    FUZZ_CHECK(next < run.hits.size() && run.hits[next] == (CheckHit{i, hit}));
    ++next;
    CountHit(listed, hit);
  }
  FUZZ_CHECK(next == run.hits.size());
  FUZZ_CHECK(run.counters == listed);
  FUZZ_CHECK(HitEntries(lines, run).size() == std::max<std::size_t>(run.hits.size(), 1));
  FUZZ_CHECK(!TotalLines(run.counters, kSingleCheckPattern, 1).empty());

  // The tools' hit check: every line's first 17 characters as a tip against the newest draw.
  if (!lines.empty()) {
    const DrawMarks marks = ReadDrawMarks(lines.back());
    FUZZ_CHECK(!marks.marks.Contains(marks.bonus));
    FUZZ_CHECK(marks.bonus == 0 || NumberSet::IsNumber(marks.bonus));
    const PreparedDraw drawn = PrepareDraw(marks.marks, marks.bonus, marks.superzahl);
    const HitCheckResult checked = CheckTips(ToTipRows(lines), drawn, 1, kPlayer);
    std::vector<std::string> expected;
    ClassCounters counted{};
    for (std::size_t p = 0; p < lines.size(); ++p) {
      const HitClass hit = EvaluateHit(ReadTipLine(lines[p]).Numbers(), drawn, kPlayer);
      if (hit.matches < 1) continue;
      expected.push_back(lines[p].substr(0, kTipLineLength) + "  " + HitText(hit) + " (" +
                         std::to_string(p + 1) + ")");
      CountHit(counted, hit);
    }
    if (expected.empty()) expected.emplace_back(kNoHits);
    FUZZ_CHECK(checked.hits == expected);
    FUZZ_CHECK(checked.counters == counted);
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

  // The tools' analysis: the fixed tip and the first lines read as tips against every draw, each
  // hit the rule's answer as the tools show it.
  std::vector<NumberSet> tips = {played};
  for (std::size_t k = 0; k < std::min<std::size_t>(lines.size(), 16); ++k)
    tips.push_back(PrepareToolTip(lines[k]));
  const ToolAnalysisResult analysed = AnalyseTips(draws, 0, last, tips, kPlayer);
  ClassCounters tool_counted{};
  std::size_t tool_next = 0;
  for (int i = 0; i <= last; ++i) {
    const Draw draw = ReadDrawLine(lines[static_cast<std::size_t>(i)]);
    for (std::size_t t = 0; t < tips.size(); ++t) {
      const HitClass hit = ToolClass(EvaluateHit(tips[t], draw, kPlayer));
      if (!IsListed(hit, kToolLowestMatches)) continue;
      const ToolHit expected{i, static_cast<std::int32_t>(t + 1),
                             static_cast<std::int8_t>(hit.matches), hit.bonus, hit.superzahl};
      FUZZ_CHECK(tool_next < analysed.hits.size() && analysed.hits[tool_next] == expected);
      ++tool_next;
      CountHit(tool_counted, hit);
    }
  }
  FUZZ_CHECK(tool_next == analysed.hits.size());
  FUZZ_CHECK(analysed.counters == tool_counted);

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
