/*
 * Tests the tip analysis without widgets. Draw and tip lines are prepared, compared over an
 * inclusive range of draws, and turned into the texts the tool window lists. The listed hits, the
 * class totals, the chance expectation, the listing limit, the progress reports and the percentage
 * caption are each checked against hand-worked numbers.
 */
#include "toolkit/ToolAnalysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zalvero {
namespace {

// Runs the analysis the way a tool window does and gives back what its two lists would show.
struct Shown {
  // One entry per hit, in the order AnalyseTips returns them: draw by draw, and within a draw tip
  // by tip.
  std::vector<std::string> hits;
  // One entry per class that was hit, or the single entry "keine Treffer" when none was.
  std::vector<std::string> totals;
};

// The range is inclusive, so first equal to last compares one draw.
Shown Analyse(const std::vector<std::string>& draw_lines, int first, int last,
              const std::vector<std::string>& tip_lines) {
  std::vector<PreparedDraw> draws;
  for (const auto& line : draw_lines) draws.push_back(PrepareDraw(line));
  std::vector<NumberSet> tips;
  for (const auto& line : tip_lines) tips.push_back(PrepareToolTip(line));
  // This four-argument call uses the defaults for the player's Superzahl, the progress callback
  // and the listing limit.
  const ToolAnalysisResult result = AnalyseTips(draws, first, last, tips);
  Shown shown;
  for (const ToolHit& hit : result.hits)
    shown.hits.push_back(HitEntryText(draw_lines[static_cast<std::size_t>(hit.draw)], hit));
  shown.totals = TotalsEntries(result.counters);
  return shown;
}

constexpr char kDrawA[] = "05.01.2002  01 02 03 04 05 06 / 07";
constexpr char kDrawB[] = "12.01.2002  10 20 30 40 41 49 / 01";
// Before the Zusatzzahl existed its field holds no number.
constexpr char kEarlyDraw[] = "09.10.1955  03 12 13 16 23 41 /   ";

// Each case gives its draw lines, inclusive range and tip lines, and the exact hit entries and
// totals expected. For example, tip "01 02 03 07 11 12" against kDrawA matches 01, 02 and 03 and
// also holds the bonus 07, so it is "3er + Zz". In the grouped case, tip 2 against kDrawB matches
// 10 20 30 40 41 and holds 01, which gives "5er + Zz (2)".
TEST(ToolAnalysisTest, ListsAndCountsTheHitsOfEveryTipInEveryDraw) {
  const struct {
    const char* name;
    std::vector<std::string> draws;
    int first;
    int last;
    std::vector<std::string> tips;
    std::vector<std::string> hits;
    std::vector<std::string> totals;
  } cases[] = {
      {"three matches",
       {kDrawA},
       0,
       0,
       {"01 02 03 10 11 12"},
       {"05.01.2002  01 02 03 04 05 06 / 07  3er (1)"},
       {"00001 mal 3er"}},
      {"three matches and the bonus",
       {kDrawA},
       0,
       0,
       {"01 02 03 07 11 12"},
       {"05.01.2002  01 02 03 04 05 06 / 07  3er + Zz (1)"},
       {"00001 mal 3er + Zz"}},
      {"two matches and the bonus are no hit",
       {kDrawA},
       0,
       0,
       {"01 02 07 10 11 12"},
       {},
       {"keine Treffer"}},
      {"six matches",
       {kDrawA},
       0,
       0,
       {"01 02 03 04 05 06"},
       {"05.01.2002  01 02 03 04 05 06 / 07  6er (1)"},
       {"00001 mal 6er"}},
      // A damaged line whose bonus repeats a drawn number: six matches still count as 6er alone.
      {"six matches never with the bonus",
       {"05.01.2002  01 02 03 04 05 06 / 06"},
       0,
       0,
       {"01 02 03 04 05 06"},
       {"05.01.2002  01 02 03 04 05 06 / 06  6er (1)"},
       {"00001 mal 6er"}},
      {"no bonus before 1956",
       {kEarlyDraw},
       0,
       0,
       {"03 12 13 16 23 41"},
       {"09.10.1955  03 12 13 16 23 41 /     6er (1)"},
       {"00001 mal 6er"}},
      {"identical tips count each under its number",
       {kDrawA},
       0,
       0,
       {"01 02 03 04 10 11", "01 02 03 04 10 11"},
       {"05.01.2002  01 02 03 04 05 06 / 07  4er (1)",
        "05.01.2002  01 02 03 04 05 06 / 07  4er (2)"},
       {"00002 mal 4er"}},
      {"grouped by draw, then by tip",
       {kDrawA, kDrawB},
       0,
       1,
       {"01 02 03 40 41 49", "01 10 20 30 40 41"},
       {"05.01.2002  01 02 03 04 05 06 / 07  3er (1)",
        "12.01.2002  10 20 30 40 41 49 / 01  3er + Zz (1)",
        "12.01.2002  10 20 30 40 41 49 / 01  5er + Zz (2)"},
       {"00001 mal 3er", "00001 mal 3er + Zz", "00001 mal 5er + Zz"}},
      {"only the draws of the range",
       {kDrawA, kDrawB},
       1,
       1,
       {"01 02 03 40 41 49"},
       {"12.01.2002  10 20 30 40 41 49 / 01  3er + Zz (1)"},
       {"00001 mal 3er + Zz"}},
      {"an empty tip list", {kDrawA}, 0, 0, {}, {}, {"keine Treffer"}},
      // "05" written six times is one played number, not a 6er.
      {"a number written twice matches once",
       {kDrawA},
       0,
       0,
       {"05 05 05 05 05 05"},
       {},
       {"keine Treffer"}},
      {"text after the draw stays in the entry",
       {"05.01.2002  01 02 03 04 05 06 / 07 Notiz"},
       0,
       0,
       {"01 02 03 10 11 12"},
       {"05.01.2002  01 02 03 04 05 06 / 07 Notiz  3er (1)"},
       {"00001 mal 3er"}},
  };
  // The case name goes with each failure, so a broken row can be named among the twelve.
  for (const auto& c : cases) {
    const Shown shown = Analyse(c.draws, c.first, c.last, c.tips);
    EXPECT_EQ(shown.hits, c.hits) << c.name;
    EXPECT_EQ(shown.totals, c.totals) << c.name;
  }
}

// Draws 1 to 3 are compared. The first and last lines lie outside the range and must add nothing
// to the expectation.
TEST(ToolAnalysisTest, ChanceIsExpectedOfEveryTipAgainstEveryDrawOfTheRange) {
  const std::vector<std::string> draw_lines = {kEarlyDraw, "17.06.1956  05 19 25 38 41 46 / 24",
                                               "18.07.2026  05 17 33 35 39 47 / S6",
                                               "25.07.2026  05 17 33 35 39 47 / 00", kDrawA};
  std::vector<PreparedDraw> draws;
  for (const auto& line : draw_lines) draws.push_back(PrepareDraw(line));
  // A number written twice is played once: the second tip holds five numbers.
  std::vector<NumberSet> tips;
  for (const char* line : {"01 02 03 04 05 06", "01 01 02 03 04 05", "07 08 09 10 11 12"})
    tips.push_back(PrepareToolTip(line));

  // Both states of the player setting are run, a Superzahl of 6 and none.
  for (int player : {6, kNoSuperzahl}) {
    const ExpectedCounts expected = AnalyseTips(draws, 1, 3, tips, player).expected;
    // The plain sum over every comparison the analysis makes.
    ChanceTally each;
    for (int d = 1; d <= 3; ++d)
      for (const NumberSet& tip : tips) each.Add(tip.Count(), BonusRuleOf(draws[d], player));
    const ExpectedCounts wanted = each.Expected();
    // Classes are numbered from 1, so vector slot k belongs to ClassAt(k + 1).
    for (std::size_t k = 0; k < expected.size(); ++k)
      EXPECT_NEAR(static_cast<double>(expected[k]), static_cast<double>(wanted[k]), 1e-15)
          << HitText(ClassAt(static_cast<int>(k) + 1)) << ", Superzahl " << player;
  }
  // Two tips of six with a tenth of 246 820 ways, the tip of five with a tenth of C(5,3)·C(44,3).
  EXPECT_NEAR(static_cast<double>(
                  AnalyseTips(draws, 1, 3, tips, 6).expected[ClassIndex({3, false, true}) - 1]),
              (2 * 24682 + 13244) / 13983816.0, 1e-15);
  // With no tips, every expected count is zero.
  EXPECT_EQ(AnalyseTips(draws, 1, 3, {}, 6).expected, ExpectedCounts{}) << "no tips";
}

// Every tip shares three numbers with kDrawA and none of them holds 07, so each of the nine
// comparisons is a plain 3er.
TEST(ToolAnalysisTest, ListsUpToItsLimitAndCountsEveryHit) {
  // Three tips, each a 3er in each of three draws: nine hits, in draw order.
  const std::vector<PreparedDraw> draws(3, PrepareDraw(kDrawA));
  std::vector<NumberSet> tips;
  for (const char* line : {"01 02 03 10 11 12", "04 05 06 10 11 12", "01 03 05 10 11 12"})
    tips.push_back(PrepareToolTip(line));
  const struct {
    const char* name;
    std::size_t limit;
    std::uint64_t unlisted;
  } cases[] = {
      {"limit above the hits", 10, 0},
      {"limit at the hits", 9, 0},
      {"one hit beyond", 8, 1},
      {"most beyond", 2, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The arguments after the tips are the Superzahl, an empty progress callback and the limit on
    // listed hits.
    const ToolAnalysisResult result = AnalyseTips(draws, 0, 2, tips, kNoSuperzahl, {}, c.limit);
    ASSERT_EQ(result.hits.size(), 9 - c.unlisted);
    EXPECT_EQ(result.unlisted, c.unlisted);
    // The last listed hit is the one found at that place in the full list.
    const std::size_t last = result.hits.size() - 1;
    // Hits run draw-major, so listed hit i is draw i / 3 and tip i % 3 + 1. With limit 2, last is
    // 1: draw 0, tip 2.
    EXPECT_EQ(result.hits.back().draw, static_cast<int>(last / 3));
    EXPECT_EQ(result.hits.back().tip_number, static_cast<int>(last % 3) + 1);
    // The counters still hold all nine hits, whatever the limit cuts from the list.
    EXPECT_EQ(TotalsEntries(result.counters), std::vector<std::string>{"00009 mal 3er"});
  }
  // Thousands are grouped with dots, and a count of one takes the singular "weiterer".
  EXPECT_EQ(UnlistedHitsText(60521750), "… und 60.521.750 weitere Treffer");
  EXPECT_EQ(UnlistedHitsText(1), "… und 1 weiterer Treffer");
  EXPECT_EQ(UnlistedHitsText(1000), "… und 1.000 weitere Treffer");
}

// The callback gets each finished draw's offset from the first draw of the range, not its index:
// draws 1 to 3 report 0, 1 and 2. It does so even with no tips.
TEST(ToolAnalysisTest, ReportsEachFinishedDrawOfTheRange) {
  const std::vector<PreparedDraw> draws(5, PrepareDraw(kDrawA));
  std::vector<int> offsets;
  AnalyseTips(draws, 1, 3, {}, kNoSuperzahl, [&](int offset) { offsets.push_back(offset); });
  EXPECT_EQ(offsets, (std::vector<int>{0, 1, 2}));
}

// Entries follow class order, not the order the counters were set. Counts are zero-padded to five
// digits, and wider counts are printed in full.
TEST(ToolAnalysisTest, TotalsKeepTheClassOrderAndNeverWrap) {
  ClassCounters counters{};
  counters[ClassIndex({6, false}) - 1] = 123456;  // more digits than the pattern
  counters[ClassIndex({3, false}) - 1] = 12;
  counters[ClassIndex({4, true}) - 1] = 4294967296ULL;  // beyond 16 and 32 bits
  EXPECT_EQ(
      TotalsEntries(counters),
      (std::vector<std::string>{"00012 mal 3er", "4294967296 mal 4er + Zz", "123456 mal 6er"}));
}

// The percentage is offset / count · 100 rounded half up: 1/8 is 12.5 and gives 13, 1/3 gives 33,
// and 3692/3693 is 99.97 and gives 100.
TEST(ToolAnalysisTest, ProgressIsRoundedAndStartsAtZero) {
  const struct {
    const char* name;
    int offset;
    int count;
    int percent;
  } cases[] = {
      {"one draw", 0, 1, 0},
      {"last of four", 3, 4, 75},
      {"a half rounds up", 1, 8, 13},
      {"just below a half", 1, 3, 33},
      {"the last of the whole history rounds to 100", 3692, 3693, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgressPercent(c.offset, c.count), c.percent) << c.name;
  EXPECT_EQ(ProgressCaption(37), "Analyse läuft...37%");
}

}  // namespace
}  // namespace zalvero
