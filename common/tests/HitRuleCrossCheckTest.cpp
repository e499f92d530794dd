// The three ways the suite counts hits quickly, held against an independent count over the shipped
// history, without and with a player's Superzahl: the main program's checks, the hit check tool and
// the tools' analysis list exactly the hits counted here, in the right class, and total them in
// the class order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    "05 17 33 35 39 47",  // the draw of 18.07.2026
};

// The class of a tip against a draw line, counted field by field from the line's text.
struct Counted {
  int matches = 0;
  const char* suffix = "";  // "", " + Zz" or " + SZ"
};

int Field(const std::string& line, std::size_t at) {
  if (line.size() < at + 2 || line[at] < '0' || line[at] > '9' || line[at + 1] < '0' ||
      line[at + 1] > '9')
    return 0;
  return (line[at] - '0') * 10 + (line[at + 1] - '0');
}

Counted Count(const std::vector<int>& tip, const std::string& line, int player) {
  const auto played = [&](int n) { return std::find(tip.begin(), tip.end(), n) != tip.end(); };
  Counted counted;
  for (std::size_t at = 12; at <= 27; at += 3)
    if (played(Field(line, at))) ++counted.matches;
  if (played(Field(line, 32))) counted.suffix = " + Zz";
  // "dd.mm.yyyy": the Superzahl rules from 04.05.2013 on.
  const int date = std::stoi(line.substr(6, 4)) * 10000 + std::stoi(line.substr(3, 2)) * 100 +
                   std::stoi(line.substr(0, 2));
  const bool one_digit = line.size() == 34 || line[34] < '0' || line[34] > '9';
  if (date >= 20130504 && line.size() >= 34 && line[32] == 'S' && line[33] - '0' == player &&
      one_digit)
    counted.suffix = " + SZ";
  return counted;
}

std::vector<int> TipNumbers(const std::string& tip) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at < 18; at += 3)
    if (std::find(numbers.begin(), numbers.end(), Field(tip, at)) == numbers.end())
      numbers.push_back(Field(tip, at));
  return numbers;
}

bool Listed(const Counted& c, int lowest) {
  return c.matches >= 1 && (c.matches >= lowest ||
                            (lowest == 3 && c.matches == 2 && std::string(c.suffix) == " + SZ"));
}

std::string ClassText(const Counted& c) { return std::to_string(c.matches) + "er" + c.suffix; }

// The totals in the order 1er, 1er + Zz, 1er + SZ, 2er, …, 6er + SZ.
std::vector<std::string> Totals(const std::map<std::string, int>& counts, int digits) {
  std::vector<std::string> lines;
  for (int m = 1; m <= 6; ++m) {
    for (const char* suffix : {"", " + Zz", " + SZ"}) {
      const auto found = counts.find(std::to_string(m) + "er" + suffix);
      if (found == counts.end()) continue;
      std::string count = std::to_string(found->second);
      count.insert(0, static_cast<std::size_t>(std::max(0, digits - int(count.size()))), '0');
      lines.push_back(count + " mal " + found->first);
    }
  }
  if (lines.empty()) lines.emplace_back("keine Treffer");
  return lines;
}

class HitRuleCrossCheck : public ::testing::TestWithParam<int> {};

TEST_P(HitRuleCrossCheck, ChecksListAndCountAsCountedHere) {
  const int player = GetParam();
  std::vector<std::vector<int>> played;
  for (const std::string& tip : kTipLines) played.push_back(TipNumbers(tip));
  // The total check takes any number of marks.
  played.emplace_back();
  for (int n = 1; n <= 49; ++n) played.back().push_back(n);
  played.emplace_back();
  for (int n = 2; n <= 49; n += 5) played.back().push_back(n);
  const std::vector<std::string>& lines = History();
  ASSERT_GT(lines.size(), 3000u);
  const int last = static_cast<int>(lines.size()) - 1;
  for (const std::vector<int>& numbers : played) {
    NumberSet marks;
    for (int n : numbers) marks.Add(n);
    for (const int lowest : {1, 3, 4}) {
      const CheckRun run = RunCheck(lines, 0, last, marks, lowest, player);
      std::vector<std::string> expected;
      std::map<std::string, int> counts;
      for (const std::string& line : lines) {
        const Counted c = Count(numbers, line, player);
        if (!Listed(c, lowest)) continue;
        expected.push_back(line + "  " + ClassText(c));
        ++counts[ClassText(c)];
      }
      if (expected.empty()) expected.emplace_back("keine Treffer");
      const std::string name = WriteTipLine(marks) + " from " + std::to_string(lowest);
      EXPECT_EQ(HitEntries(lines, run), expected) << name;
      EXPECT_EQ(TotalLines(run.counters, "0000", lowest), Totals(counts, 4)) << name;
    }
  }
}

TEST_P(HitRuleCrossCheck, HitCheckListsAndCountsAsCountedHere) {
  const int player = GetParam();
  for (const std::string& line : History()) {
    const DrawMarks marks = ReadDrawMarks(line);
    for (const int lowest : {1, 3}) {
      const HitCheckResult result =
          CheckTips(ToTipRows(kTipLines), PrepareDraw(marks.marks, marks.bonus, marks.superzahl),
                    lowest, player);
      std::vector<std::string> expected;
      std::map<std::string, int> counts;
      for (std::size_t p = 0; p < kTipLines.size(); ++p) {
        const Counted c = Count(TipNumbers(kTipLines[p]), line, player);
        if (!Listed(c, lowest)) continue;
        expected.push_back(kTipLines[p] + "  " + ClassText(c) + " (" + std::to_string(p + 1) + ")");
        ++counts[ClassText(c)];
      }
      if (expected.empty()) expected.emplace_back("keine Treffer");
      ASSERT_EQ(result.hits, expected) << line;
      ASSERT_EQ(result.totals, Totals(counts, 4)) << line;
    }
  }
}

TEST_P(HitRuleCrossCheck, ToolAnalysisListsAndCountsAsCountedHere) {
  const int player = GetParam();
  const std::vector<std::string>& lines = History();
  std::vector<PreparedDraw> draws;
  for (const std::string& line : lines) draws.push_back(PrepareDraw(line));
  std::vector<NumberSet> tips;
  for (const std::string& tip : kTipLines) tips.push_back(PrepareToolTip(tip));
  const int last = static_cast<int>(lines.size()) - 1;
  const ToolAnalysisResult result = AnalyseTips(draws, 0, last, tips, player);

  std::vector<std::string> expected;
  std::map<std::string, int> counts;
  for (const std::string& line : lines) {
    for (std::size_t t = 0; t < kTipLines.size(); ++t) {
      Counted c = Count(TipNumbers(kTipLines[t]), line, player);
      // The tools show six matches with the Zusatzzahl as a plain 6er.
      if (c.matches == 6 && std::string(c.suffix) == " + Zz") c.suffix = "";
      if (!Listed(c, 3)) continue;
      expected.push_back(line + "  " + ClassText(c) + " (" + std::to_string(t + 1) + ")");
      ++counts[ClassText(c)];
    }
  }
  std::vector<std::string> shown;
  for (const ToolHit& hit : result.hits)
    shown.push_back(HitEntryText(lines[static_cast<std::size_t>(hit.draw)], hit));
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(TotalsEntries(result.counters), Totals(counts, 5));
  // The history reaches the classes that matter, so none is counted under another.
  for (const char* reached : {"3er", "3er + Zz", "5er + Zz", "6er"})
    EXPECT_GT(counts[reached], 0) << reached;
  if (player != kNoSuperzahl) {
    for (const char* reached : {"2er + SZ", "3er + SZ", "6er + SZ"})
      EXPECT_GT(counts[reached], 0) << reached;
  }
}

// Without a player's Superzahl, and with the Superzahl of the draw of 18.07.2026.
INSTANTIATE_TEST_SUITE_P(PlayersSuperzahl, HitRuleCrossCheck, ::testing::Values(kNoSuperzahl, 6),
                         [](const auto& info) {
                           return info.param == kNoSuperzahl ? std::string("None")
                                                             : "Digit" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zalvero
