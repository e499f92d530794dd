/*
 * Checks the hit-check functions without a window. Tip lines are turned into rows by ToTipRows, a
 * draw is built by PrepareDraw, and CheckTips returns the listed hits, the totals per class, the
 * raw counters and the counts chance expects. Draw lines from the files are turned into marks and
 * a bonus-list entry by ReadDrawMarks and BonusEntry. Every case runs against the same six drawn
 * numbers, kDrawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/hitcheck/HitCheck.h"

namespace zalvero {
namespace {

NumberSet Numbers(std::initializer_list<int> numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

const NumberSet kDrawn = Numbers({3, 12, 25, 31, 40, 44});

TEST(HitCheckTest, TipsReachingTheMinimumAreListedAndTotalledByClass) {
  // Each tip's position in the hit list is its position in the given tips. Totals are ordered by
  // class, from 4er to 6er, whatever the order of the tips. A bonus of 0 counts no Zusatzzahl, and
  // a number written twice counts once.
  const struct {
    const char* name;
    std::vector<std::string> tips;
    int bonus;
    int minimum;
    std::vector<std::string> hits;
    std::vector<std::string> totals;
  } cases[] = {
      {"3er with bonus, under its position",
       {"01 02 04 05 06 07", "03 12 25 33 41 47"},
       47,
       3,
       {"03 12 25 33 41 47  3er + Zz (2)"},
       {"0001 mal 3er + Zz"}},
      {"below the minimum nothing, also with the bonus",
       {"03 12 20 21 22 47"},
       47,
       3,
       {"keine Treffer"},
       {"keine Treffer"}},
      {"from 1er on, the bonus counts also for one match",
       {"03 20 21 22 23 47", "03 12 20 21 22 23", "01 02 04 05 06 07"},
       47,
       1,
       {"03 20 21 22 23 47  1er + Zz (1)", "03 12 20 21 22 23  2er (2)"},
       {"0001 mal 1er + Zz", "0001 mal 2er"}},
      {"totals in class order, whatever the order of the tips",
       {"03 12 25 31 40 44", "03 12 25 31 40 47", "03 12 25 31 01 02", "03 12 25 31 01 47"},
       47,
       4,
       {"03 12 25 31 40 44  6er (1)", "03 12 25 31 40 47  5er + Zz (2)",
        "03 12 25 31 01 02  4er (3)", "03 12 25 31 01 47  4er + Zz (4)"},
       {"0001 mal 4er", "0001 mal 4er + Zz", "0001 mal 5er + Zz", "0001 mal 6er"}},
      {"a draw without bonus number counts none",
       {"03 12 25 33 41 47"},
       0,
       3,
       {"03 12 25 33 41 47  3er (1)"},
       {"0001 mal 3er"}},
      {"a number written twice matches once",
       {"03 03 03 12 12 25"},
       0,
       3,
       {"03 03 03 12 12 25  3er (1)"},
       {"0001 mal 3er"}},
      {"text after the tip is not shown",
       {"03 12 25 33 41 47  alt"},
       0,
       3,
       {"03 12 25 33 41 47  3er (1)"},
       {"0001 mal 3er"}},
      {"an empty list", {}, 47, 1, {"keine Treffer"}, {"keine Treffer"}},
  };
  for (const auto& c : cases) {
    // Every case goes through the same pipeline, and each result is compared with the case's
    // expected hits and totals.
    const HitCheckResult result =
        CheckTips(ToTipRows(c.tips), PrepareDraw(kDrawn, c.bonus), c.minimum);
    EXPECT_EQ(result.hits, c.hits) << c.name;
    EXPECT_EQ(result.totals, c.totals) << c.name;
  }
}

TEST(HitCheckTest, TheSuperzahlCountsWhenItIsThePlayers) {
  const std::vector<std::string> tips = {"03 12 01 02 04 05", "03 12 25 01 02 04",
                                         "03 12 25 31 40 44", "01 02 04 05 06 07"};
  // The Superzahl counts only when the drawn one equals the player's. A 2er + SZ is listed when
  // the minimum is 3er, but not when it is 4er. Tips keep their positions, here (2) and (3), even
  // when the first tip drops out.
  const struct {
    const char* name;
    int draw_superzahl;
    int player;
    int minimum;
    std::vector<std::string> hits;
    std::vector<std::string> totals;
  } cases[] = {
      {"the player's Superzahl drawn: 2er + SZ wins beside the 3er",
       6,
       6,
       3,
       {"03 12 01 02 04 05  2er + SZ (1)", "03 12 25 01 02 04  3er + SZ (2)",
        "03 12 25 31 40 44  6er + SZ (3)"},
       {"0001 mal 2er + SZ", "0001 mal 3er + SZ", "0001 mal 6er + SZ"}},
      {"another Superzahl drawn",
       5,
       6,
       3,
       {"03 12 25 01 02 04  3er (2)", "03 12 25 31 40 44  6er (3)"},
       {"0001 mal 3er", "0001 mal 6er"}},
      {"no player's Superzahl",
       6,
       kNoSuperzahl,
       3,
       {"03 12 25 01 02 04  3er (2)", "03 12 25 31 40 44  6er (3)"},
       {"0001 mal 3er", "0001 mal 6er"}},
      {"from the 4er on no 2er + SZ",
       6,
       6,
       4,
       {"03 12 25 31 40 44  6er + SZ (3)"},
       {"0001 mal 6er + SZ"}},
      {"from the 2er on the 2er + SZ in its place",
       6,
       6,
       2,
       {"03 12 01 02 04 05  2er + SZ (1)", "03 12 25 01 02 04  3er + SZ (2)",
        "03 12 25 31 40 44  6er + SZ (3)"},
       {"0001 mal 2er + SZ", "0001 mal 3er + SZ", "0001 mal 6er + SZ"}},
  };
  for (const auto& c : cases) {
    const HitCheckResult result =
        CheckTips(ToTipRows(tips), PrepareDraw(kDrawn, 0, c.draw_superzahl), c.minimum, c.player);
    EXPECT_EQ(result.hits, c.hits) << c.name;
    EXPECT_EQ(result.totals, c.totals) << c.name;
  }
}

TEST(HitCheckTest, ChanceIsExpectedOfEveryTipAgainstTheOneDraw) {
  const std::vector<std::string> three(3, "01 02 03 04 05 06");
  // Expected counts are the ways a random draw of six from 49 gives the class, divided by all
  // 13983816 draws. For example, a plain 3er on a six-number tip is C(6,3) × C(43,3) = 20 × 12341
  // = 246820. With bonus 47, a 3er + Zz is 20 × C(42,2) = 17220. A 2er + SZ is C(6,2) × C(43,4) /
  // 10 = 185115. A five-number tip gives a 3er in C(5,3) × C(44,3) = 10 × 13244 ways.
  const struct {
    const char* name;
    std::vector<std::string> tips;
    int bonus, draw_superzahl, player;
    HitClass hit;
    long double ways;  // out of 13 983 816
  } cases[] = {
      {"three tips beside a Zusatzzahl", three, 47, kNoSuperzahl, 6, {3, true}, 3 * 17220},
      {"and their plain 3er", three, 47, kNoSuperzahl, 6, {3}, 3 * 229600},
      {"no bonus at all", three, 0, kNoSuperzahl, 6, {3}, 3 * 246820},
      {"the player's Superzahl possible", {"01 02 03 04 05 06"}, 0, 5, 6, {2, false, true}, 185115},
      {"no Superzahl of the player's", {"01 02 03 04 05 06"}, 0, 5, kNoSuperzahl, {3}, 246820},
      {"a tip of five numbers", {"03 03 12 25 31 40"}, 0, kNoSuperzahl, 6, {3}, 10 * 13244},
      {"no tips", {}, 47, kNoSuperzahl, 6, {3}, 0},
  };
  for (const auto& c : cases) {
    const HitCheckResult result =
        CheckTips(ToTipRows(c.tips), PrepareDraw(kDrawn, c.bonus, c.draw_superzahl), 3, c.player);
    // expected and counters are indexed by ClassIndex − 1, because class indices start at 1.
    EXPECT_NEAR(static_cast<double>(result.expected[ClassIndex(c.hit) - 1]),
                static_cast<double>(c.ways / 13983816), 1e-15)
        << c.name;
  }
}

// Totals pad the count to four digits ("0013") and grow beyond that ("12345"). Each tip still
// appears in the hit list with its position, and the counters hold the plain number.
TEST(HitCheckTest, CountsWidenBeyondTheirFourDigits) {
  const struct {
    std::size_t tips;
    const char* total;
  } cases[] = {{13, "0013 mal 3er"}, {12345, "12345 mal 3er"}};
  for (const auto& c : cases) {
    const std::vector<std::string> tips(c.tips, "03 12 25 01 02 05");
    const HitCheckResult result = CheckTips(ToTipRows(tips), PrepareDraw(kDrawn, 47), 3);
    EXPECT_EQ(result.totals, std::vector<std::string>{c.total});
    EXPECT_EQ(result.hits.size(), c.tips);
    EXPECT_EQ(result.hits.back(), "03 12 25 01 02 05  3er (" + std::to_string(c.tips) + ")");
    EXPECT_EQ(result.counters[ClassIndex({3, false}) - 1], c.tips);
  }
}

TEST(HitCheckTest, DrawLinesGiveSixMarksAndTheBonus) {
  const struct {
    const char* name;
    const char* line;
    NumberSet marks;
    int bonus;
    int superzahl;
    const char* entry;  // shown in the bonus list
  } cases[] = {
      {"a whole draw", "15.03.2008  03 12 25 31 40 44 / 47", kDrawn, 47, kNoSuperzahl, "47"},
      {"before the bonus number existed", "09.10.1955  03 12 25 31 40 44 /   ", kDrawn, 0,
       kNoSuperzahl, "keine"},
      {"a damaged line naming its bonus among the six", "15.03.2008  03 12 25 31 40 44 / 44",
       Numbers({3, 12, 25, 31, 40}), 44, kNoSuperzahl, "44"},
      {"a draw with its Superzahl", "18.07.2026  03 12 25 31 40 44 / S0", kDrawn, 0, 0, "SZ 0"},
      {"a recent draw whose file lacks the Superzahl", "18.07.2026  03 12 25 31 40 44 / 00", kDrawn,
       0, kNoSuperzahl, "keine"},
  };
  // BonusEntry gives an index into these 60 entries, so the chosen combo item can be set straight
  // from a draw.
  const std::vector<std::string> entries = BonusEntries();
  ASSERT_EQ(entries.size(), 60u);
  for (const auto& c : cases) {
    // "/ " followed by blanks gives no bonus. A bonus that repeats one of the six is dropped from
    // the marks, leaving five. "S0" gives Superzahl 0, which is distinct from kNoSuperzahl. "00"
    // counts as neither a bonus nor a Superzahl.
    const DrawMarks draw = ReadDrawMarks(c.line);
    EXPECT_EQ(draw.marks, c.marks) << c.name;
    EXPECT_EQ(draw.bonus, c.bonus) << c.name;
    EXPECT_EQ(draw.superzahl, c.superzahl) << c.name;
    EXPECT_EQ(entries[static_cast<std::size_t>(BonusEntry(draw))], c.entry) << c.name;
  }
}

}  // namespace
}  // namespace zalvero
