/*
 * Checks the hit rules: how a played NumberSet scores against a Draw or a draw line, how hit
 * classes map to 1-based indexes and texts, how counts become padded total lines, and how a tip's
 * ratios and sum pick colour marks. A HitClass is written as matches, Zusatzzahl flag and
 * Superzahl flag, and trailing flags left out are false. Most tests run a table of cases in one
 * loop and tag each failure with the case's name or value.
 */
#include "common/HitRules.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zalvero {
namespace {

// Adds each listed number in turn, so a case can write a tip as a brace list.
NumberSet Set(std::initializer_list<int> numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

// Every draw gets the same date text, so cases differ only in the six numbers and the bonus.
Draw MakeDraw(std::array<int, 6> numbers, int bonus) { return Draw{"01.01.2000", numbers, bonus}; }

// Matches and bonus are scored apart: the bonus flag is set whenever the bonus is among the played
// numbers, even if that number was not counted as a match. Tip 1 to 6 against 4 5 6 7 8 9 with
// bonus 1 gives three matches (4, 5, 6) and the flag (from 1). A bonus or drawn field of 0 matches
// no mark.
TEST(HitRulesTest, EvaluatesMatchesAndTheBonusIndependently) {
  const NumberSet tip = Set({1, 2, 3, 4, 5, 6});
  const struct {
    const char* name;
    NumberSet played;
    Draw draw;
    HitClass expected;
  } cases[] = {
      {"three with the bonus", tip, MakeDraw({1, 2, 3, 10, 20, 30}, 4), {3, true}},
      {"bonus counted without its match", tip, MakeDraw({4, 5, 6, 7, 8, 9}, 1), {3, true}},
      {"bonus elsewhere", tip, MakeDraw({4, 5, 6, 7, 8, 9}, 40), {3, false}},
      {"no bonus drawn yet", tip, MakeDraw({1, 2, 7, 8, 9, 10}, 0), {2, false}},
      {"nothing at all", tip, MakeDraw({10, 11, 12, 13, 14, 15}, 16), {0, false}},
      {"six", tip, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {6, false}},
      {"eight marks reach six with the bonus",
       Set({1, 2, 3, 4, 5, 6, 7, 8}),
       MakeDraw({1, 2, 3, 4, 5, 6}, 8),
       {6, true}},
      {"damaged fields match nothing", tip, MakeDraw({0, 0, 1, 2, 0, 0}, 0), {2, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(EvaluateHit(c.played, c.draw), c.expected) << c.name;
}

// The Superzahl flag needs an S followed by a single digit equal to the player's, and it is set
// even with no match. A plain two-digit bonus is a Zusatzzahl and 00 is none. S12 and a lower-case
// s do not count, and on the earlier-dated line an S digit is ignored.
TEST(HitRulesTest, TheSuperzahlCountsOnlyWhenItIsThePlayers) {
  const NumberSet tip = Set({1, 2, 3, 4, 5, 6});
  const struct {
    const char* name;
    const char* line;
    int player;
    HitClass expected;
  } cases[] = {
      {"the player's Superzahl", "18.07.2026  01 02 10 20 30 40 / S6", 6, {2, false, true}},
      {"Superzahl 0", "18.07.2026  01 02 03 20 30 40 / S0", 0, {3, false, true}},
      {"another Superzahl", "18.07.2026  01 02 10 20 30 40 / S5", 6, {2, false, false}},
      {"no player's Superzahl", "18.07.2026  01 02 10 20 30 40 / S6", kNoSuperzahl, {2}},
      {"the file lacks the Superzahl", "18.07.2026  01 02 10 20 30 40 / 00", 0, {2}},
      {"no Superzahl before May 2013", "27.04.2013  01 02 10 20 30 40 / S6", 6, {2}},
      {"a Zusatzzahl is no Superzahl", "27.04.2013  01 02 10 20 30 40 / 06", 6, {2, true}},
      {"S12 is none", "18.07.2026  01 02 10 20 30 40 / S12", 1, {2}},
      {"lower-case s is none", "18.07.2026  01 02 10 20 30 40 / s6", 6, {2}},
      {"nothing matched", "18.07.2026  11 12 13 14 15 16 / S6", 6, {0, false, true}},
  };
  for (const auto& c : cases) {
    // The prepared line and the parsed draw record must score alike.
    EXPECT_EQ(EvaluateHit(tip, PrepareDraw(c.line), c.player), c.expected) << c.name;
    EXPECT_EQ(EvaluateHit(tip, ReadDrawLine(c.line), c.player), c.expected) << c.name;
  }
}

// Classes run by match count upwards, and within each count the order is plain, + Zz, + SZ, so
// index 8 is "3er + Zz". ClassAt and ClassIndex must undo each other over every index.
TEST(HitRulesTest, ClassOrderAndTexts) {
  const char* totals[kClassCount] = {
      " mal 1er", " mal 1er + Zz", " mal 1er + SZ", " mal 2er", " mal 2er + Zz", " mal 2er + SZ",
      " mal 3er", " mal 3er + Zz", " mal 3er + SZ", " mal 4er", " mal 4er + Zz", " mal 4er + SZ",
      " mal 5er", " mal 5er + Zz", " mal 5er + SZ", " mal 6er", " mal 6er + Zz", " mal 6er + SZ"};
  for (int index = 1; index <= kClassCount; ++index) {
    const HitClass hit = ClassAt(index);
    EXPECT_EQ(ClassIndex(hit), index);
    EXPECT_EQ(TotalText(hit), totals[index - 1]);
  }
  // HitText gives the class alone, without the " mal " prefix that TotalText adds.
  EXPECT_EQ(HitText({3, false}), "3er");
  EXPECT_EQ(HitText({3, true}), "3er + Zz");
  EXPECT_EQ(HitText({6, false, true}), "6er + SZ");
}

// The count gets leading zeros up to the pattern's width, so 12 with "000" is "012". A longer
// count is printed whole, even one beyond 32 bits.
TEST(HitRulesTest, TotalLinesPadToThePatternButNeverCut) {
  EXPECT_EQ(TotalLine(12, "000", {3, false}), "012 mal 3er");
  EXPECT_EQ(TotalLine(7, "0000", {2, true}), "0007 mal 2er + Zz");
  EXPECT_EQ(TotalLine(123456, "00000", {3, false}), "123456 mal 3er");
  EXPECT_EQ(TotalLine(0, "00000", {6, false}), "00000 mal 6er");
  EXPECT_EQ(TotalLine(5'000'000'000ULL, "000", {1, false}), "5000000000 mal 1er");
}

// For damaged, short, blank-bonus and Superzahl lines, preparing straight from the text must equal
// preparing the parsed Draw.
TEST(HitRulesTest, ADrawLineIsPreparedAsItsDrawRecord) {
  const char* lines[] = {
      "05.01.2002  01 02 03 04 05 06 / 07",
      "09.10.1955  03 12 13 16 23 41 / 00",
      "09.10.1955  03 12 13 16 23 41 /   ",
      "05.01.2002  xx 02 03 04 99 06 / 50",
      "05.01.2002  01 02 03",
      "15.03.2008  03 12 25 31 40 44 / 44",
      "18.07.2026  05 17 33 35 39 47 / S6",
      "18.07.2026  05 17 33 35 39 47 / S",
  };
  for (const char* line : lines) {
    const PreparedDraw prepared = PrepareDraw(line);
    const PreparedDraw expected = PrepareDraw(ReadDrawLine(line));
    EXPECT_EQ(prepared.numbers, expected.numbers) << line;
    EXPECT_EQ(prepared.bonus, expected.bonus) << line;
    EXPECT_EQ(prepared.superzahl, expected.superzahl) << line;
    EXPECT_LE(prepared.bonus.Count(), 1) << line;
  }
}

// TotalLines lists the nonzero counters in class order from the lowest class on, and gives "keine
// Treffer" when none remain. A lowest below 1 acts as 1. A 2er + SZ leads the list when the list
// starts at the 3er, keeps its place when it starts at the 2er, and is dropped from the 4er on.
TEST(HitRulesTest, TotalLinesFromTheLowestClassOn) {
  ClassCounters counters{};
  // Counters are 0-based while ClassIndex is 1-based.
  counters[ClassIndex({2, true}) - 1] = 4;
  counters[ClassIndex({3, false}) - 1] = 12;
  counters[ClassIndex({6, true}) - 1] = 1;
  ClassCounters superzahl = counters;
  superzahl[ClassIndex({2, false, true}) - 1] = 2;
  superzahl[ClassIndex({3, false, true}) - 1] = 5;
  superzahl[ClassIndex({6, false, true}) - 1] = 1;
  const struct {
    const char* name;
    ClassCounters counters;
    const char* pattern;
    int lowest;
    std::vector<std::string> lines;
  } cases[] = {
      {"all classes", counters, "000", 1, {"004 mal 2er + Zz", "012 mal 3er", "001 mal 6er + Zz"}},
      {"below the lowest class left out",
       counters,
       "00000",
       3,
       {"00012 mal 3er", "00001 mal 6er + Zz"}},
      {"nothing counted", {}, "0000", 1, {"keine Treffer"}},
      {"a lowest below 1er starts at 1er",
       counters,
       "0",
       0,
       {"4 mal 2er + Zz", "12 mal 3er", "1 mal 6er + Zz"}},
      {"from the 3er on the winning 2er + SZ comes first",
       superzahl,
       "00000",
       3,
       {"00002 mal 2er + SZ", "00012 mal 3er", "00005 mal 3er + SZ", "00001 mal 6er + Zz",
        "00001 mal 6er + SZ"}},
      {"from the 2er on it stands among the 2er",
       superzahl,
       "000",
       2,
       {"004 mal 2er + Zz", "002 mal 2er + SZ", "012 mal 3er", "005 mal 3er + SZ",
        "001 mal 6er + Zz", "001 mal 6er + SZ"}},
      {"from the 4er on it is left out", superzahl, "0", 4, {"1 mal 6er + Zz", "1 mal 6er + SZ"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TotalLines(c.counters, c.pattern, c.lowest), c.lines) << c.name;
  // Only a plain 2er is counted, so starting at the 3er leaves nothing.
  ClassCounters only_low{};
  only_low[ClassIndex({2, false}) - 1] = 3;
  EXPECT_EQ(TotalLines(only_low, "000", 3), std::vector<std::string>{"keine Treffer"});
}

// The 24 numbers form the outer ring of 1 to 49 laid out seven to a row: 1 to 7, 43 to 49, and the
// first and last number of each row between.
TEST(HitRulesTest, ExternalNumbersAreTheBorderOfTheGrid) {
  const NumberSet external =
      Set({1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 21, 22, 28, 29, 35, 36, 42, 43, 44, 45, 46, 47, 48, 49});
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(IsExternal(n), external.Contains(n)) << n;
}

// The texts count low:high, even:odd and external:internal. Low ends at 24, since 20 counts as low
// and 25 does not. RatioColour gives red for 6:0 and 0:6, yellow for 1:5, and green for 2:4 and
// 3:3.
TEST(HitRulesTest, ProfileTextsAndColourMarks) {
  const struct {
    NumberSet tip;
    const char* low;
    const char* even;
    const char* external;
    int sum;
    Rgb low_colour, even_colour, external_colour, sum_colour;
  } cases[] = {
      {Set({1, 2, 3, 4, 5, 6}), "6:0", "3:3", "6:0", 21, kColourRed, kColourGreen, kColourRed,
       kColourRed},
      {Set({9, 10, 25, 26, 40, 41}), "2:4", "3:3", "0:6", 151, kColourGreen, kColourGreen,
       kColourRed, kColourGreen},
      {Set({20, 30, 35, 40, 45, 49}), "1:5", "3:3", "3:3", 219, kColourYellow, kColourGreen,
       kColourGreen, kColourYellow},
  };
  for (const auto& c : cases) {
    const TipProfile p = ComputeTipProfile(c.tip);
    EXPECT_EQ(p.LowText(), c.low);
    EXPECT_EQ(p.EvenText(), c.even);
    EXPECT_EQ(p.ExternalText(), c.external);
    EXPECT_EQ(p.sum, c.sum);
    EXPECT_EQ(RatioColour(p.low), c.low_colour) << p.LowText();
    EXPECT_EQ(RatioColour(p.even), c.even_colour) << p.EvenText();
    EXPECT_EQ(RatioColour(p.external), c.external_colour) << p.ExternalText();
    EXPECT_EQ(SumColour(p.sum), c.sum_colour) << p.sum;
  }
}

// Each threshold is tested on both sides: up to 80 red, 81 to 100 yellow, 101 to 200 green, 201 to
// 220 yellow, from 221 red.
TEST(HitRulesTest, SumColourBoundaries) {
  const std::pair<int, Rgb> cases[] = {
      {80, kColourRed},    {81, kColourYellow},  {100, kColourYellow}, {101, kColourGreen},
      {200, kColourGreen}, {201, kColourYellow}, {220, kColourYellow}, {221, kColourRed}};
  for (const auto& [sum, colour] : cases) EXPECT_EQ(SumColour(sum), colour) << sum;
}

// With all 49 marks, 24 numbers each are low, even and external, and the sum is 1 + 2 + … + 49 =
// 1225.
TEST(HitRulesTest, ProfileOfManyNumbersCountsThemAll) {
  NumberSet all;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  const TipProfile p = ComputeTipProfile(all);
  EXPECT_EQ(p.LowText(), "24:25");
  EXPECT_EQ(p.EvenText(), "24:25");
  EXPECT_EQ(p.ExternalText(), "24:25");
  EXPECT_EQ(p.sum, 1225);
}

}  // namespace
}  // namespace zalvero
