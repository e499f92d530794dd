/*
 * Checks the chance arithmetic for 6-of-49 draws. ClassChance fractions are compared with
 * prize-table counts and must add up to one for every number of marks and bonus rule. ChanceTally
 * must weigh each chance by its number of comparisons. The remaining tests cover how a draw line
 * and the player's Superzahl choose the bonus rule, how expected counts are printed, and how
 * ExpectedBesideTotals lines its rows up with TotalLines.
 */
#include "common/Chance.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

constexpr std::uint64_t kAllDraws = 13983816;  // C(49, 6)

constexpr BonusRule kNone = BonusRule::kNone;
constexpr BonusRule kZz = BonusRule::kZusatzzahl;
constexpr BonusRule kSz = BonusRule::kSuperzahl;

// HitClass fields are matches, the Zusatzzahl and the Superzahl, in that order.
HitClass Plain(int matches) { return {matches, false, false}; }
HitClass WithZz(int matches) { return {matches, true, false}; }
HitClass WithSz(int matches) { return {matches, false, true}; }

long double Value(Fraction f) {
  return static_cast<long double>(f.numerator) / static_cast<long double>(f.denominator);
}

// Worked: a 3er is C(6,3)·C(43,3) = 20·12341 = 246820 ways. With a Zusatzzahl, 3/43 of them
// (17220) are 3er + Zz and 229600 stay plain. A 2er + SZ is C(6,2)·C(43,4) = 15·123410 = 1851150
// over ten times all draws.
TEST(ChanceTest, ClassChancesAreTheKnownCountsOutOfAllDraws) {
  // Six marks: the ways out of 13 983 816 draws as every prize table states them; the Zusatzzahl
  // splits m matches by (6 − m)/43, the Superzahl by 1/10.
  const struct {
    const char* name;
    int played;
    BonusRule rule;
    HitClass hit;
    std::uint64_t numerator, denominator;
  } cases[] = {
      {"3er without a bonus", 6, kNone, Plain(3), 246820, kAllDraws},
      {"4er", 6, kNone, Plain(4), 13545, kAllDraws},
      {"5er", 6, kNone, Plain(5), 258, kAllDraws},
      {"6er", 6, kNone, Plain(6), 1, kAllDraws},
      {"1er", 6, kNone, Plain(1), 5775588, kAllDraws},
      {"no Zusatzzahl, no + Zz", 6, kNone, WithZz(3), 0, 1},
      {"3er beside a Zusatzzahl", 6, kZz, Plain(3), 229600, kAllDraws},
      {"3er + Zz", 6, kZz, WithZz(3), 17220, kAllDraws},
      {"4er + Zz", 6, kZz, WithZz(4), 630, kAllDraws},
      {"5er beside a Zusatzzahl", 6, kZz, Plain(5), 252, kAllDraws},
      {"5er + Zz", 6, kZz, WithZz(5), 6, kAllDraws},
      {"6er + Zz cannot be: no mark is left", 6, kZz, WithZz(6), 0, 1},
      {"+ SZ beside a Zusatzzahl cannot be", 6, kZz, WithSz(3), 0, 1},
      {"6er + SZ", 6, kSz, WithSz(6), 1, 10 * kAllDraws},
      {"6er without the Superzahl", 6, kSz, Plain(6), 9, 10 * kAllDraws},
      {"2er + SZ", 6, kSz, WithSz(2), 1851150, 10 * kAllDraws},
      {"+ Zz in a Superzahl draw cannot be", 6, kSz, WithZz(3), 0, 1},
      // Other counts of marks, as the total check and damaged tip lines have them.
      {"one mark: 6 of 49", 1, kNone, Plain(1), 6, 49},
      {"one mark, the Zusatzzahl", 1, kZz, WithZz(0), 1, 49},
      {"seven marks, 6er + Zz", 7, kZz, WithZz(6), 7, 43 * kAllDraws},
      {"seven marks, 6er", 7, kZz, Plain(6), 7 * 42, 43 * kAllDraws},
      {"seven marks, 5er + Zz", 7, kZz, WithZz(5), 21 * 42 * 2, 43 * kAllDraws},
      {"all 49 marked: always 6er + Zz", 49, kZz, WithZz(6), 1, 1},
      {"all 49 marked: never a plain 6er", 49, kZz, Plain(6), 0, 1},
      {"five marks cannot reach 6er", 5, kNone, Plain(6), 0, 1},
      {"no marks, no matches", 0, kNone, Plain(0), 1, 1},
  };
  // Impossible classes are expected as 0/1, and each case is compared after Reduced, so the counts
  // can stay as the tables write them.
  for (const auto& c : cases)
    EXPECT_EQ(ClassChance(c.played, c.rule, c.hit), Reduced(c.numerator, c.denominator)) << c.name;
}

TEST(ChanceTest, EveryCountOfMarksAndEveryRuleShareOutTheWholeChance) {
  // The least common denominator of all chances: C(49, 6) · 43 · 10.
  constexpr std::uint64_t kCommon = kAllDraws * 430;
  // For every number of marks from 0 to 49 and each rule, all 21 hit classes, possible or not,
  // must share out kCommon exactly; the ASSERT also proves that each denominator divides it.
  for (int played = 0; played <= 49; ++played) {
    for (BonusRule rule : {kNone, kZz, kSz}) {
      std::uint64_t total = 0;
      for (int matches = 0; matches <= 6; ++matches) {
        for (HitClass hit : {Plain(matches), WithZz(matches), WithSz(matches)}) {
          const Fraction chance = ClassChance(played, rule, hit);
          ASSERT_EQ(kCommon % chance.denominator, 0u) << played;
          total += chance.numerator * (kCommon / chance.denominator);
        }
      }
      EXPECT_EQ(total, kCommon) << played << " marks, rule " << static_cast<int>(rule);
    }
  }
}

// The bonus after the slash decides. A number gives kZusatzzahl and 00 gives kNone. An S value
// gives kSuperzahl only when the player has a Superzahl at all, whether or not it matches.
TEST(ChanceTest, TheDrawLineDecidesTheBonusRule) {
  const struct {
    const char* name;
    const char* line;
    int player;
    BonusRule rule;
  } cases[] = {
      {"a Zusatzzahl", "17.06.1956  05 19 25 38 41 46 / 24", 6, kZz},
      {"before the Zusatzzahl", "10.06.1956  10 14 16 23 40 46 / 00", 6, kNone},
      {"a Superzahl and the player's", "18.07.2026  05 17 33 35 39 47 / S6", 3, kSz},
      {"a Superzahl, the player without", "18.07.2026  05 17 33 35 39 47 / S6", kNoSuperzahl,
       kNone},
      {"the file lacks the Superzahl", "18.07.2026  05 17 33 35 39 47 / 00", 3, kNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BonusRuleOf(PrepareDraw(c.line), c.player), c.rule) << c.name;
}

TEST(ChanceTest, TheTallyWeighsEachChanceByItsComparisons) {
  ChanceTally one;
  one.Add(6, kNone);
  const ExpectedCounts single = one.Expected();
  // ClassIndex is one-based, hence the - 1 when indexing ExpectedCounts.
  EXPECT_EQ(single[ClassIndex(Plain(3)) - 1], 246820.0L / kAllDraws);
  EXPECT_EQ(single[ClassIndex(WithZz(3)) - 1], 0.0L);

  // Two tips over three draws with a Zusatzzahl and two with the player's Superzahl, and one tip of
  // seven numbers over one draw without a bonus.
  ChanceTally mixed;
  // The third argument is the number of comparisons, tips times draws, by which each chance is
  // weighted.
  mixed.Add(6, kZz, 2 * 3);
  mixed.Add(6, kSz, 2 * 2);
  mixed.Add(7, kNone, 1);
  const ExpectedCounts expected = mixed.Expected();
  // Traced: a plain 3er gets 6 Zusatzzahl comparisons at 229600, 4 Superzahl comparisons at nine
  // tenths of 246820, and the seven-number tip at C(7,3)·C(42,3) = 35·11480. A plain 6er gets 6 +
  // 4·0.9 + 7 over all draws.
  const struct {
    HitClass hit;
    long double value;
  } cases[] = {
      {Plain(3), (6 * 229600.0L + 4 * 0.9L * 246820 + 35 * 11480) / kAllDraws},
      {WithZz(3), 6 * 17220.0L / kAllDraws},
      {WithSz(3), 4 * 24682.0L / kAllDraws},
      {WithSz(2), 4 * 185115.0L / kAllDraws},
      {Plain(6), (6 + 4 * 0.9L + 7) / kAllDraws},
  };
  // Compared as a ratio, so the 1e-15 tolerance is relative to each value.
  for (const auto& c : cases)
    EXPECT_NEAR(static_cast<double>(expected[ClassIndex(c.hit) - 1] / c.value), 1.0, 1e-15)
        << HitText(c.hit);
  // Six marks with a Zusatzzahl never give a 6er + Zz, and the seven-mark tip was added without a
  // bonus, so this class stays zero.
  EXPECT_EQ(expected[ClassIndex(WithZz(6)) - 1], 0.0L);
  EXPECT_EQ(Value(ClassChance(7, kNone, Plain(3))), 35 * 11480.0L / kAllDraws)
      << "C(7,3)·C(42,3) ways";
}

// Two significant digits, but never fewer than one decimal: 10.4123 keeps 10,4 rather than 10, and
// 1234.56 gives 1234,6. Rounding up carries, as 0.0999 becomes 0,10 and 9.96 becomes 10,0.
TEST(ChanceTest, ExpectedValuesKeepTwoSignificantDigitsAndADecimal) {
  const struct {
    long double value;
    const char* separator;
    const char* text;
  } cases[] = {
      {10.4123L, ",", "10,4"},
      {0.5512L, ",", "0,55"},
      {0.01104L, ",", "0,011"},
      {0.0000431L, ",", "0,000043"},
      {5.37L, ",", "5,4"},
      {1234.56L, ",", "1234,6"},
      {0.0999L, ",", "0,10"},
      {9.96L, ",", "10,0"},
      {10.4123L, ".", "10.4"},
      {246820.0L / kAllDraws, ",", "0,018"},
      {1.0L / (10 * kAllDraws), ",", "0,0000000072"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatExpected(c.value, c.separator), c.text) << static_cast<double>(c.value);
}

// ExpectedBesideTotals gives one row beside each TotalLines row, plus a separate list of classes
// that have an expectation but no hit.
TEST(ChanceTest, WhatChanceExpectsPairsRowForRowWithTheTotals) {
  ExpectedCounts expected{};
  expected[ClassIndex(Plain(2)) - 1] = 25.1L;
  expected[ClassIndex(WithSz(2)) - 1] = 2.6L;
  expected[ClassIndex(Plain(3)) - 1] = 10.4L;
  expected[ClassIndex(WithZz(3)) - 1] = 0.79L;
  expected[ClassIndex(Plain(6)) - 1] = 0.000043L;
  const auto hit = [](std::initializer_list<HitClass> classes) {
    ClassCounters counters{};
    for (const HitClass c : classes) counters[ClassIndex(c) - 1] = 12;
    return counters;
  };
  // In the third case a 2er is hit but lies below lowest 3, so it gets no row. With nothing hit,
  // the single row sums the listed classes as Treffer; with nothing reachable it reads keine
  // Treffer.
  const struct {
    const char* name;
    ExpectedCounts expected;
    ClassCounters counters;
    int lowest;
    std::vector<std::string> rows;
    std::vector<std::string> unhit;
  } cases[] = {
      {"some hit",
       expected,
       hit({Plain(3), WithZz(3)}),
       3,
       {"10,4 mal 3er", "0,79 mal 3er + Zz"},
       {"2,6 mal 2er + SZ", "0,000043 mal 6er"}},
      {"a lower class only where it is listed",
       expected,
       hit({Plain(2), Plain(6)}),
       2,
       {"25,1 mal 2er", "0,000043 mal 6er"},
       {"2,6 mal 2er + SZ", "10,4 mal 3er", "0,79 mal 3er + Zz"}},
      {"an unlisted hit makes no row",
       expected,
       hit({Plain(2), Plain(6)}),
       3,
       {"0,000043 mal 6er"},
       {"2,6 mal 2er + SZ", "10,4 mal 3er", "0,79 mal 3er + Zz"}},
      {"none hit: the listed classes together",
       expected,
       ClassCounters{},
       6,
       {"0,000043 Treffer"},
       {"0,000043 mal 6er"}},
      {"every reachable class hit",
       expected,
       hit({Plain(2), WithSz(2), Plain(3), WithZz(3), Plain(6)}),
       2,
       {"25,1 mal 2er", "2,6 mal 2er + SZ", "10,4 mal 3er", "0,79 mal 3er + Zz",
        "0,000043 mal 6er"},
       {}},
      {"nothing reachable", ExpectedCounts{}, ClassCounters{}, 3, {"keine Treffer"}, {}},
  };
  for (const auto& c : cases) {
    const ExpectedBeside beside = ExpectedBesideTotals(c.expected, c.counters, c.lowest, ",");
    EXPECT_EQ(beside.rows, c.rows) << c.name;
    EXPECT_EQ(beside.unhit, c.unhit) << c.name;
    // Row for row: each row names the class of the totals row beside it.
    const std::vector<std::string> totals = TotalLines(c.counters, "000", c.lowest);
    ASSERT_EQ(beside.rows.size(), totals.size()) << c.name;
    for (std::size_t row = 0; row < totals.size(); ++row) {
      // Totals rows without " mal " name no class and are skipped.
      const std::size_t at = totals[row].find(" mal ");
      if (at != std::string::npos)
        EXPECT_TRUE(beside.rows[row].ends_with(totals[row].substr(at))) << c.name << row;
    }
  }
  // The separator is used as given, here a point.
  EXPECT_EQ(ExpectedBesideTotals(expected, ClassCounters{}, 6, ".").rows,
            std::vector<std::string>{"0.000043 Treffer"});
  // UnhitLine joins the entries with a semicolon after a fixed German prefix and gives an empty
  // line for an empty list.
  EXPECT_EQ(UnhitLine({"0,067 mal 5er", "0,0013 mal 6er"}),
            "Nicht getroffen, Zufall erwartet: 0,067 mal 5er; 0,0013 mal 6er");
  EXPECT_EQ(UnhitLine({}), "");
}

}  // namespace
}  // namespace zalvero
