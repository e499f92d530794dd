// The three ways the suite counts hits quickly, held against the hit rule over the shipped history:
// the main program's checks, the hit check tool and the tools' analysis list exactly the hits
// EvaluateHit finds, and count exactly what they list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/HitRules.h"
#include "common/Tip.h"
#include "main/checks/CheckAnalysis.h"
#include "toolkit/ToolAnalysis.h"
#include "tools/hitcheck/HitCheck.h"

namespace zalvero {
namespace {

const std::vector<std::string>& History() {
  static const std::vector<std::string> lines =
      ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt")
          .value_or(std::vector<std::string>{});
  return lines;
}

const std::vector<std::string> kTipLines = {
    "05 10 18 21 29 34",  // the draw of 05.02.1994: a 6er
    "05 10 18 21 29 06",  // five of it and its bonus: a 5er + Zz
    "03 12 13 16 23 41",  // the first draw, before the bonus existed
    "03 11 17 25 38 49",  // the single check's example
    "01 02 03 04 05 06",  // the lowest row
    "07 07 21 22 35 49",  // a number written twice
};

ClassCounters CountsOf(const std::vector<HitClass>& listed) {
  ClassCounters counters{};
  for (const HitClass hit : listed) CountHit(counters, hit);
  return counters;
}

TEST(HitRuleCrossCheck, TheHistoryIsThere) { ASSERT_GT(History().size(), 3000u); }

TEST(HitRuleCrossCheck, ChecksListAndCountTheRulesHits) {
  std::vector<NumberSet> played;
  for (const std::string& tip : kTipLines) played.push_back(ReadTipLine(tip).Numbers());
  // The total check takes any number of marks.
  NumberSet all;
  NumberSet ten;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  for (int n = 2; n <= 49; n += 5) ten.Add(n);
  played.push_back(all);
  played.push_back(ten);
  const std::vector<std::string>& lines = History();
  const int last = static_cast<int>(lines.size()) - 1;
  for (const NumberSet marks : played) {
    for (const int lowest : {1, 3}) {
      const CheckRun run = RunCheck(lines, 0, last, marks, lowest);
      std::vector<CheckHit> expected;
      for (int i = 0; i <= last; ++i) {
        const HitClass hit = EvaluateHit(marks, ReadDrawLine(lines[static_cast<std::size_t>(i)]));
        if (hit.matches >= lowest) expected.push_back({i, hit});
      }
      EXPECT_EQ(run.hits, expected) << WriteTipLine(marks) << " from " << lowest;
      std::vector<HitClass> listed;
      for (const CheckHit& hit : run.hits) listed.push_back(hit.hit);
      EXPECT_EQ(run.counters, CountsOf(listed)) << WriteTipLine(marks) << " from " << lowest;
    }
  }
}

TEST(HitRuleCrossCheck, HitCheckListsAndCountsTheRulesHits) {
  for (const std::string& line : History()) {
    const Draw draw = ReadDrawLine(line);
    const DrawMarks marks = ReadDrawMarks(line);
    const HitCheckResult result = CheckTips(kTipLines, marks.marks, marks.bonus, 1);
    std::vector<std::string> expected;
    std::vector<HitClass> listed;
    for (std::size_t p = 0; p < kTipLines.size(); ++p) {
      const HitClass hit = EvaluateHit(ReadTipLine(kTipLines[p]).Numbers(), draw);
      if (hit.matches < 1) continue;
      expected.push_back(kTipLines[p] + "  " + HitText(hit) + " (" + std::to_string(p + 1) + ")");
      listed.push_back(hit);
    }
    if (expected.empty()) expected.emplace_back(kNoHits);
    ASSERT_EQ(result.hits, expected) << line;
    ASSERT_EQ(result.counters, CountsOf(listed)) << line;
  }
}

TEST(HitRuleCrossCheck, ToolAnalysisListsAndCountsTheRulesHitsAsTheToolsShowThem) {
  const std::vector<std::string>& lines = History();
  std::vector<PreparedDraw> draws;
  for (const std::string& line : lines) draws.push_back(PrepareDraw(line));
  std::vector<NumberSet> tips;
  for (const std::string& tip : kTipLines) tips.push_back(PrepareToolTip(tip));
  const int last = static_cast<int>(lines.size()) - 1;
  const ToolAnalysisResult result = AnalyseTips(draws, 0, last, tips);

  std::vector<ToolHit> expected;
  for (int i = 0; i <= last; ++i) {
    const Draw draw = ReadDrawLine(lines[static_cast<std::size_t>(i)]);
    for (std::size_t t = 0; t < tips.size(); ++t) {
      const HitClass hit = ToolClass(EvaluateHit(tips[t], draw));
      if (hit.matches < kToolLowestMatches) continue;
      expected.push_back(
          {i, static_cast<std::int32_t>(t + 1), static_cast<std::int8_t>(hit.matches), hit.bonus});
    }
  }
  EXPECT_EQ(result.hits, expected);
  std::vector<HitClass> listed;
  for (const ToolHit& hit : result.hits) listed.push_back({hit.matches, hit.bonus});
  EXPECT_EQ(result.counters, CountsOf(listed));
  // Every class the tips reach in this history shows up, so no class is counted under another.
  for (const HitClass hit :
       {HitClass{3, false}, HitClass{3, true}, HitClass{5, true}, HitClass{6, false}})
    EXPECT_GT(result.counters[static_cast<std::size_t>(ClassIndex(hit) - 1)], 0u) << HitText(hit);
}

}  // namespace
}  // namespace zalvero
