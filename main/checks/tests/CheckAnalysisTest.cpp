/*
 * Tests the check analysis and its result file. RunCheck compares the played numbers with each
 * draw line of an index range and yields hits, counters and expected counts, which HitEntries and
 * TotalLines turn into listed text. Each draw line holds a date, six numbers and, after a slash, a
 * Zusatzzahl, an S-marked Superzahl or 00. The file tests build lines with CheckResultLines, write
 * them with WriteCheckResultFile and compare the bytes read back.
 */
#include <gtest/gtest.h>

#include "common/Tip.h"
#include "common/testing/TempFolder.h"
#include "main/checks/CheckAnalysis.h"
#include "main/checks/CheckResultFile.h"

namespace zalvero {
namespace {

NumberSet SetOf(std::initializer_list<int> numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

// Every number of the 6 aus 49 field, so any drawn number and any real bonus number is played.
NumberSet AllNumbers() {
  NumberSet all;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  return all;
}

const NumberSet kTip = SetOf({1, 2, 3, 4, 5, 6});

// One draw line checked alone: the played marks, the lowest class listed, and the class text
// expected after the draw.
struct HitCase {
  const char* name;
  const char* draw;
  NumberSet played;
  int lowest;
  const char* entry;  // empty when the draw is not listed
};

class RunCheckHits : public ::testing::TestWithParam<HitCase> {};

// A single line checked over the range 0..0 gives exactly one entry: the draw, two spaces and its
// class, or "keine Treffer" when nothing reaches the lowest class.
TEST_P(RunCheckHits, ListsTheDrawWithItsClass) {
  const HitCase& c = GetParam();
  const std::vector<std::string> lines = {c.draw};
  const CheckRun run = RunCheck(lines, 0, 0, c.played, c.lowest);
  const std::vector<std::string> entries = HitEntries(lines, run);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], *c.entry ? std::string(c.draw) + "  " + c.entry : "keine Treffer");
}

// Among the cases, the 1955 line shows that 00 matches nothing even with all 49 played, and the
// damaged line counts only 02 03 04 06 plus the bonus 01, giving 4er + Zz.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunCheckHits,
    ::testing::Values(
        HitCase{"ThreeWithBonus", "05.01.2002  01 02 03 10 20 30 / 04", kTip, 3, "3er + Zz"},
        HitCase{"ThreeOtherSideWithBonus", "05.01.2002  04 05 06 07 08 09 / 01", kTip, 3,
                "3er + Zz"},
        HitCase{"ThreeWithoutBonus", "05.01.2002  04 05 06 07 08 09 / 40", kTip, 3, "3er"},
        HitCase{"TwoWithBonusBelowTheSingleCheck", "05.01.2002  01 02 10 20 30 40 / 03", kTip, 3,
                ""},
        HitCase{"TwoWithBonusInTheTotalCheck", "05.01.2002  01 02 10 20 30 40 / 03", kTip, 2,
                "2er + Zz"},
        HitCase{"SixOfSix", "05.01.2002  01 02 03 04 05 06 / 07", kTip, 3, "6er"},
        HitCase{"EightNumbersReachSixWithBonus", "05.01.2002  01 02 03 04 05 06 / 08",
                SetOf({1, 2, 3, 4, 5, 6, 7, 8}), 3, "6er + Zz"},
        HitCase{"BonusFieldBeforeTheBonusExistedMatchesNothing",
                "09.10.1955  01 02 03 04 05 06 / 00", AllNumbers(), 1, "6er"},
        HitCase{"OneNumberDrawn", "05.01.2002  07 12 20 30 40 41 / 08", SetOf({7}), 1, "1er"},
        HitCase{"OneNumberOnlyAsBonus", "05.01.2002  06 12 20 30 40 41 / 07", SetOf({7}), 1, ""},
        HitCase{"DamagedFieldsMatchNothing", "05.01.2002  xx 02 03 04 99 06 / 01", kTip, 1,
                "4er + Zz"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tip of the single check's example: 4er + Zz once, 3er twice, and a 2er + Zz not listed.
const std::vector<std::string> kDraws = {
    "05.01.2002  03 11 17 25 40 41 / 38",  // 4er + Zz
    "12.01.2002  03 11 17 33 34 35 / 01",  // 3er
    "19.01.2002  03 11 20 21 22 23 / 17",  // 2er + Zz
    "26.01.2002  01 02 04 05 06 07 / 08",  // nothing
    "02.02.2002  11 17 38 40 41 42 / 43",  // 3er
};
// Against this tip the first draw has 03 11 17 25 and the bonus 38, a 4er + Zz; the third has only
// 03 11 with the bonus 17, a 2er + Zz.
const NumberSet kExampleTip = SetOf({3, 11, 17, 25, 38, 49});

// Hits keep line order with their index and class; totals run from the lowest class up, pad each
// count to the pattern's width and leave out classes never hit, so lowering the class to 2 puts
// the 2er + Zz first.
TEST(RunCheck, TotalsInClassOrderAndLastHitLast) {
  const CheckRun run = RunCheck(kDraws, 0, 4, kExampleTip, 3);
  EXPECT_EQ(run.hits, (std::vector<CheckHit>{{0, {4, true}}, {1, {3, false}}, {4, {3, false}}}));
  EXPECT_EQ(TotalLines(run.counters, "000", 3),
            (std::vector<std::string>{"002 mal 3er", "001 mal 4er + Zz"}));
  EXPECT_EQ(TotalLines(RunCheck(kDraws, 0, 4, kExampleTip, 2).counters, "0000", 2),
            (std::vector<std::string>{"0001 mal 2er + Zz", "0002 mal 3er", "0001 mal 4er + Zz"}));
}

// Both rules in one range: the Zusatzzahl until April 2013, the Superzahl since May 2013.
const std::vector<std::string> kAcross2013 = {
    "27.04.2013  03 11 20 21 22 23 / 17",  // 2er + Zz: never listed from the 3er on
    "04.05.2013  03 11 20 21 22 23 / S6",  // 2er + SZ
    "08.05.2013  03 11 17 21 22 23 / S6",  // 3er + SZ
    "11.05.2013  03 11 17 21 22 23 / S5",  // 3er, another Superzahl
    "15.05.2013  03 11 17 25 38 49 / S6",  // 6er + SZ
    "18.05.2013  03 11 20 21 22 23 / 00",  // 2er, the file lacks the Superzahl
    "20.04.2013  03 11 17 25 40 41 / 38",  // 4er + Zz
    "01.01.2005  03 11 20 21 22 23 / S6",  // 2er: no Superzahl before May 2013
};

// With Superzahl 6 from the 3er on, the 04.05 line counts as 2er + SZ and is listed, while the
// plain 2er lines stay out; with Superzahl 5 that line falls to a plain 2er and the 11.05 line
// becomes the 3er + SZ.
TEST(RunCheck, ThePlayersSuperzahlGivesItsOwnClasses) {
  const struct {
    const char* name;
    int player;
    int lowest;
    std::vector<std::string> totals;
  } cases[] = {
      {"from the 3er on",
       6,
       3,
       {"001 mal 2er + SZ", "001 mal 3er", "001 mal 3er + SZ", "001 mal 4er + Zz",
        "001 mal 6er + SZ"}},
      {"from the 2er on",
       6,
       2,
       {"002 mal 2er", "001 mal 2er + Zz", "001 mal 2er + SZ", "001 mal 3er", "001 mal 3er + SZ",
        "001 mal 4er + Zz", "001 mal 6er + SZ"}},
      {"from the 4er on", 6, 4, {"001 mal 4er + Zz", "001 mal 6er + SZ"}},
      {"another Superzahl",
       5,
       3,
       {"001 mal 3er", "001 mal 3er + SZ", "001 mal 4er + Zz", "001 mal 6er"}},
      {"no Superzahl given", kNoSuperzahl, 3, {"002 mal 3er", "001 mal 4er + Zz", "001 mal 6er"}},
  };
  const int last = static_cast<int>(kAcross2013.size()) - 1;
  for (const auto& c : cases) {
    const CheckRun run = RunCheck(kAcross2013, 0, last, kExampleTip, c.lowest, c.player);
    EXPECT_EQ(TotalLines(run.counters, "000", c.lowest), c.totals) << c.name;
  }
  // The 27.04 2er + Zz is not listed, so the first hit entry is the 04.05 line.
  const CheckRun run = RunCheck(kAcross2013, 0, last, kExampleTip, 3, 6);
  EXPECT_EQ(HitEntries(kAcross2013, run)[0], "04.05.2013  03 11 20 21 22 23 / S6  2er + SZ");
}

// A first index after the last finds nothing, an index range wider than the list covers it all,
// and -1 to -1 covers no draw.
TEST(RunCheck, RangesThatHoldNoDrawFindNothing) {
  struct Case {
    const char* name;
    int first;
    int last;
    std::size_t hits;
  };
  const Case cases[] = {
      {"whole list", 0, 4, 3},       {"one draw", 4, 4, 1},       {"first after last", 3, 1, 0},
      {"beyond the end", -1, 99, 3}, {"no selection", -1, -1, 0},
  };
  for (const Case& c : cases) {
    const CheckRun run = RunCheck(kDraws, c.first, c.last, kExampleTip, 3);
    EXPECT_EQ(run.hits.size(), c.hits) << c.name;
  }
  // An empty list still yields one "keine Treffer" line in the totals and in the hits.
  const CheckRun none = RunCheck({}, 0, -1, kExampleTip, 1);
  EXPECT_EQ(TotalLines(none.counters, "000", 1), std::vector<std::string>{"keine Treffer"});
  EXPECT_EQ(HitEntries({}, none), std::vector<std::string>{"keine Treffer"});
}

// Expected counts add up each draw's chance under its own rule. In "every rule" the plain 3er gets
// the whole 246 820 from the 1956 draw without a bonus and from the 2026 draw lacking its
// Superzahl, 229 600 from the Zusatzzahl draw, and nine tenths of 246 820 from the Superzahl draw:
// 2.9 × 246 820 + 229 600. The six likewise sums 1 + 1 + 0.9 + 1 = 3.9.
TEST(RunCheck, ChanceIsExpectedOverTheSameDrawsByEachDrawsRule) {
  // Out of 13 983 816 draws a tip of six has 246 820 ways to a 3er: 229 600 plain and 17 220 with
  // the Zusatzzahl where there is one; under the Superzahl a tenth of them with it.
  const std::vector<std::string> lines = {
      "10.06.1956  10 14 16 23 40 46 / 00", "17.06.1956  05 19 25 38 41 46 / 24",
      "18.07.2026  05 17 33 35 39 47 / S6", "25.07.2026  05 17 33 35 39 47 / 00"};
  constexpr long double kAll = 13983816;
  // For seven marks a 3er takes 35 choices of three marks times 11 480 choices of three of the
  // other 42. The bonus is then one of the 43 undrawn numbers, 4 of them marks, so 4/43 of those
  // ways go to 3er + Zz and 39/43 to the plain 3er.
  const struct {
    const char* name;
    int first, last, player;
    NumberSet played;
    long double three, three_zz, three_sz, six;
  } cases[] = {
      {"every rule", 0, 3, 6, kTip, (246820 * 2.9L + 229600) / kAll, 17220 / kAll, 24682 / kAll,
       3.9L / kAll},
      {"no Superzahl of the player's", 0, 3, kNoSuperzahl, kTip, (246820 * 3 + 229600) / kAll,
       17220 / kAll, 0, 4 / kAll},
      {"only the Zusatzzahl draw", 1, 1, 6, kTip, 229600 / kAll, 17220 / kAll, 0, 1 / kAll},
      {"seven marks", 1, 1, 6, SetOf({1, 2, 3, 4, 5, 6, 7}), 35 * 11480 * 39.0L / 43 / kAll,
       35 * 11480 * 4.0L / 43 / kAll, 0, 7 * 42.0L / 43 / kAll},
  };
  for (const auto& c : cases) {
    const ExpectedCounts expected =
        RunCheck(lines, c.first, c.last, c.played, 3, c.player).expected;
    const long double wanted[] = {c.three, c.three_zz, c.three_sz, c.six};
    const HitClass hits[] = {{3}, {3, true}, {3, false, true}, {6}};
    // ClassIndex counts from 1, so the expected value of a class sits one place lower.
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(static_cast<double>(expected[ClassIndex(hits[k]) - 1]),
                  static_cast<double>(wanted[k]), 1e-15)
          << c.name << ", " << HitText(hits[k]);
  }
  // A reversed range checks no draw and leaves every expected count value-initialized.
  EXPECT_EQ(RunCheck(lines, 2, 1, kTip, 3).expected, ExpectedCounts{}) << "no draws";
}

// A count wider than the pattern is printed in full, as 10300 against "0000", rather than cut or
// wrapped.
TEST(RunCheck, CountersDoNotWrap) {
  const std::vector<std::string> lines(10'300, "05.01.2002  01 02 03 10 20 30 / 40");
  EXPECT_EQ(TotalLines(RunCheck(lines, 0, 299, kTip, 3).counters, "000", 3),
            std::vector<std::string>{"300 mal 3er"});
  EXPECT_EQ(TotalLines(RunCheck(lines, 0, 10'299, kTip, 3).counters, "0000", 3),
            std::vector<std::string>{"10300 mal 3er"});
}

// With every number played, each bonus is a mark, so every draw reaches 6er + Zz.
TEST(RunCheck, AllNumbersListEveryDrawAsSixWithBonus) {
  const std::vector<std::string> lines = {"05.01.2002  01 02 03 04 05 06 / 07",
                                          "12.01.2002  10 20 30 40 41 49 / 01"};
  const CheckRun run = RunCheck(lines, 0, 1, AllNumbers(), 3);
  EXPECT_EQ(TotalLines(run.counters, "0000", 3), std::vector<std::string>{"0002 mal 6er + Zz"});
  EXPECT_EQ(HitEntries(lines, run)[1], "12.01.2002  10 20 30 40 41 49 / 01  6er + Zz");
}

// Text after the bonus field stays in the entry. The literal is split after \xFC because a hex
// escape would otherwise take the following "c" as one more digit.
TEST(RunCheck, TextAfterTheDrawLineStaysInTheEntry) {
  const std::vector<std::string> lines = {
      "05.01.2002  01 02 03 04 05 06 / 07 Gl\xFC"
      "ck"};
  EXPECT_EQ(HitEntries(lines, RunCheck(lines, 0, 0, kTip, 3))[0],
            "05.01.2002  01 02 03 04 05 06 / 07 Gl\u00FCck  6er");
}

// A finished single check result whose profile, range and hits match the example tip.
CheckResult Example() {
  CheckResult result;
  result.numbers = "03 11 17 25 38 49";
  result.profile = {"3:3", "1:5", "3:3", "143"};
  result.draw_file = "Samstag";
  result.first_date = "05.01.2002";
  result.last_date = "02.02.2002";
  result.totals = {"002 mal 3er", "001 mal 4er + Zz"};
  result.hits = {"05.01.2002  03 11 17 25 40 41 / 38  4er + Zz",
                 "12.01.2002  03 11 17 33 34 35 / 01  3er"};
  return result;
}

// The file separates lines with CR LF, heads each section with "--- ", leaves a blank line between
// sections, spells the draw file out as "Samstagslotto" and ends with no line break after the last
// line.
TEST(CheckResultFile, SingleCheckLayoutByteForByte) {
  testing::TempFolder folder;
  const auto path = folder / "sa-pruefen-03 11 17 25 38 49.txt";
  ASSERT_TRUE(WriteCheckResultFile(path, CheckResultLines(Example())));
  EXPECT_EQ(testing::TempFolder::Read(path),
            "--- Tipp\r\n03 11 17 25 38 49\r\n\r\n"
            "--- Statistik\r\nTief/Hoch 3:3\r\nGerade/Ungerade 1:5\r\nExtern/Intern 3:3\r\n"
            "Quersumme 143\r\n\r\n"
            "--- Datenbank\r\nSamstagslotto\r\nvom 05.01.2002\r\nbis 02.02.2002\r\n\r\n"
            "--- Gesamtergebnis\r\n002 mal 3er\r\n001 mal 4er + Zz\r\n\r\n"
            "--- Einzelergebnisse\r\n05.01.2002  03 11 17 25 40 41 / 38  4er + Zz\r\n"
            "12.01.2002  03 11 17 33 34 35 / 01  3er\r\n\r\n"
            "Zalvero 7.70 Kestrum\r\n\xA9 2026 Zalvero-Entwicklung");
}

// Seven numbers take 7 × 2 digits and 6 spaces, 20 characters. A lowest class puts "ab 3er"
// between the draw file and the first date, and no line of the total result reads as a tip, while
// the single result holds exactly one tip line.
TEST(CheckResultFile, OnlyTheTipOfASingleCheckReadsAsATip) {
  CheckResult total = Example();
  total.numbers = WriteTipLine(SetOf({3, 7, 11, 17, 25, 38, 49}));
  total.lowest_class = "3er";
  const std::vector<std::string> lines = CheckResultLines(total);
  EXPECT_EQ(lines[1].size(), 20u);
  EXPECT_EQ(lines[10], "Samstagslotto");
  EXPECT_EQ(lines[11], "ab 3er");
  EXPECT_EQ(lines[12], "vom 05.01.2002");
  for (const std::string& line : lines) EXPECT_FALSE(IsTipLine(line)) << line;

  int tips = 0;
  for (const std::string& line : CheckResultLines(Example())) tips += IsTipLine(line);
  EXPECT_EQ(tips, 1);
}

// Names start with the weekday's first two letters in lower case; the single check adds the tip,
// the total check the date as day, month and year.
TEST(CheckResultFile, ProposedNames) {
  EXPECT_EQ(ProposedCheckName("Samstag", "03 11 17 25 38 49"), "sa-pruefen-03 11 17 25 38 49.txt");
  EXPECT_EQ(ProposedTotalCheckName("Mittwoch", Date{11, 12, 2024}),
            "mi-pruefen-total-11-12-2024.txt");
}

}  // namespace
}  // namespace zalvero
