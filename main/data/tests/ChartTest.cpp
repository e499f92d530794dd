/*
 * Checks the chart code against worked pixels and texts. ComputeChartGeometry places the bars for
 * a bar count and a width. DrawChart turns values, their average, a width, a height and a draw
 * count into filled rectangles and caption texts. DrawStatisticChart does the same from
 * StatisticsTables and may give a message instead of bars. BarAt, ReadOutText and ReadOut turn a
 * pointer x into the text for the nearest bar. Each drawn bar is two rectangles, a black shadow
 * then its coloured face, so picture indices 2k and 2k+1 belong to bar k+1.
 */
#include "main/data/Chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Draw.h"

namespace zalvero {
namespace {

TEST(ChartTest, Geometry) {
  // Each case gives a bar count and a width with the expected pitch, the centre of the first bar
  // and the half width of a bar.
  struct Case {
    const char* name;
    int bars;
    int width;
    ChartGeometry expected;
  };
  // The pitches follow (width − 3) / (bars + 1) rounded half to even: 494 / 50 = 9.88 → 10, 125 /
  // 50 = 2.5 → 2, 175 / 50 = 3.5 → 4. The first centres fit (width − pitch · (bars + 1)) / 2 +
  // pitch cut toward zero: (497 − 500) / 2 + 10 = 8.5 → 8, and at width 81, −19 / 2 + 2 = −7.5 →
  // −7.
  const Case cases[] = {
      {"numbers at width 497", 49, 497, {10, 8, 3}},
      {"splits at width 497", 7, 497, {62, 62, 29}},
      {"sums at width 497", 26, 497, {18, 23, 7}},
      {"pitch 2.5 rounds down to even", 49, 128, {2, 16, 3}},
      {"pitch 3.5 rounds up to even", 49, 178, {4, -7, 3}},
      {"negative offset rounds toward zero", 49, 81, {2, -7, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComputeChartGeometry(c.bars, c.width), c.expected);
  }
}

TEST(ChartTest, BarsRiseFromTheLowestValue) {
  // Forty-seven bars of 60 lie between a lowest 50 and a highest 98, so the values span 48 and
  // height 100 leaves 96 pixels: two per unit.
  std::vector<std::int32_t> values(49, 60);
  values[0] = 50;   // lowest
  values[48] = 98;  // highest
  // The arguments are the values, the average 70, width 497, height 100, and 12 draws for the
  // caption.
  const ChartPicture picture = DrawChart(values, 70, 497, 100, 12);
  // Two rectangles for each of the 49 bars.
  ASSERT_EQ(picture.rectangles.size(), 98u);
  // Bar 1 at x = 8: only the shadow line and the coloured line at the base.
  EXPECT_EQ(picture.rectangles[0], (FilledRect{5, 97, 11, 97, kColourBlack}));
  // The coloured face sits one pixel left of its shadow and one pixel below it; 50 is not above
  // the average 70, so it is red.
  EXPECT_EQ(picture.rectangles[1], (FilledRect{4, 98, 10, 98, kColourRed}));
  // Bar 49 at x = 488: the full height 96.
  EXPECT_EQ(picture.rectangles[96], (FilledRect{485, 1, 491, 97, kColourBlack}));
  // 98 lies above 70, so this face is green, again shifted by (−1, +1) from its shadow.
  EXPECT_EQ(picture.rectangles[97], (FilledRect{484, 2, 490, 98, kColourGreen}));
  // 10 of 48 at scale 2: height 20.
  EXPECT_EQ(picture.rectangles[2].top, 100 - 20 - 3);
  EXPECT_EQ(picture.high, "Hoch = 98");
  EXPECT_EQ(picture.low, "Tief = 50");
  EXPECT_EQ(picture.average, "Durchschnitt = 70");
  EXPECT_EQ(picture.draws, "Ziehungen = 12");
  // An empty message goes with drawn bars; a message stands in place of them.
  EXPECT_TRUE(picture.message.empty());
}

TEST(ChartTest, HeightRoundsHalfToEven) {
  struct Case {
    const char* name;
    int height;  // scale (height − 4) / 2 for the values 0, 1, 2
    int middle_height;
  };
  // Values 0, 1 and 2 span 2. Height 9 leaves 5 pixels, 2.5 per unit, so value 1 gets 2.5 → 2.
  // Height 7 leaves 3 pixels, 1.5 per unit, and 1.5 → 2. Both halves go to the even 2.
  const Case cases[] = {{"2.5 to 2", 9, 2}, {"1.5 to 2", 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only bar 2 (value 1) is checked; its shadow is rectangle 2.
    const std::vector<std::int32_t> values = {0, 1, 2, 0, 0, 0, 0};
    const ChartPicture picture = DrawChart(values, 0, 497, c.height, 1);
    EXPECT_EQ(picture.rectangles[2].top, c.height - c.middle_height - 3);
  }
}

TEST(ChartTest, OnlyValuesAboveTheAverageAreGreen) {
  // With the average 5, the faces of bars 1, 2 and 3 are rectangles 1, 3 and 5.
  const std::vector<std::int32_t> values = {4, 5, 6, 0, 0, 0, 0};
  const ChartPicture picture = DrawChart(values, 5, 497, 100, 3);
  EXPECT_EQ(picture.rectangles[1].colour, kColourRed);
  EXPECT_EQ(picture.rectangles[3].colour, kColourRed);  // equal to the average
  EXPECT_EQ(picture.rectangles[5].colour, kColourGreen);
}

TEST(ChartTest, EqualValuesAndAnEmptyRangeStayAtTheBase) {
  const std::vector<std::string> no_draws;
  // No draw lines give all-zero tables, as ComputeStatistics declares.
  const StatisticsTables empty = ComputeStatistics(no_draws);
  struct Case {
    const char* name;
    ChartPicture picture;
    const char* high;
    const char* draws;
  };
  // With 26 equal values the lowest equals the highest, so there is no span and no bar can rise.
  const std::vector<std::int32_t> fives(26, 5);
  const Case cases[] = {
      {"all values equal", DrawChart(fives, 5, 497, 100, 30), "Hoch = 5", "Ziehungen = 30"},
      {"no draws", DrawStatisticChart(empty, Statistic::kLag, "Mittwoch", -1, 0, 497, 100),
       "Hoch = 0", "Ziehungen = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.picture.rectangles.empty());
    // Even indices are shadows with their base at 97, odd ones faces one pixel lower at 98. With
    // no span, every top equals its bottom.
    for (std::size_t k = 0; k < c.picture.rectangles.size(); ++k) {
      const FilledRect& r = c.picture.rectangles[k];
      EXPECT_EQ(r.top, r.bottom) << k;
      EXPECT_EQ(r.bottom, k % 2 == 0 ? 97 : 98) << k;
    }
    EXPECT_EQ(c.picture.high, c.high);
    EXPECT_EQ(c.picture.draws, c.draws);
  }
}

TEST(ChartTest, BonusMessageForTheEarlySaturdayDraws) {
  // One line with bonus 7, so the bonus table counts 7 once and each of the numbers 1 to 6 once.
  const std::vector<std::string> range = {WriteDrawLine(Draw{"06.01.2024", {1, 2, 3, 4, 5, 6}, 7})};
  const StatisticsTables tables = ComputeStatistics(range);
  struct Case {
    const char* name;
    Statistic statistic;
    const char* file;
    int end_index;
    bool message;
  };
  // Only a bonus chart of the Samstag file whose range ends at index 35 gives the message. Index
  // 36, the Mittwoch file or another statistic draw bars.
  const Case cases[] = {
      {"Saturday bonus ending at 35", Statistic::kBonus, "Samstag", 35, true},
      {"Saturday bonus ending at 36", Statistic::kBonus, "Samstag", 36, false},
      {"Wednesday bonus ending at 35", Statistic::kBonus, "Mittwoch", 35, false},
      {"Saturday frequency ending at 35", Statistic::kFrequency, "Samstag", 35, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChartPicture picture =
        DrawStatisticChart(tables, c.statistic, c.file, c.end_index, 4, 497, 100);
    // A message replaces every bar.
    EXPECT_EQ(picture.rectangles.empty(), c.message);
    EXPECT_EQ(picture.message, c.message ? kBonusMessage : "");
    // With the message nothing is shown, so Hoch reads 0. Otherwise the bonus 7, or each of the
    // numbers 1 to 6, was drawn once.
    EXPECT_EQ(picture.high, c.message ? "Hoch = 0" : "Hoch = 1");
    EXPECT_EQ(picture.low, "Tief = 0");
    EXPECT_EQ(picture.average, "Durchschnitt = 0");
    // The draw count passed in, 4, is shown as given although the tables hold one draw.
    EXPECT_EQ(picture.draws, "Ziehungen = 4");
  }
}

// Draws since 04.05.2013 carry a Superzahl ("S6") or a user's "00" where the Zusatzzahl stood; a
// bonus chart of such a range says there was none instead of drawing zeros.
TEST(ChartTest, BonusMessageForRangesWithoutAZusatzzahl) {
  struct Case {
    const char* name;
    std::vector<std::string> range;
    Statistic statistic;
    const char* message;
  };
  // The three kinds of bonus field: a Zusatzzahl 07, a Superzahl S6 and a 00.
  const std::string with_bonus = "27.04.2013  01 02 03 04 05 06 / 07";
  const std::string superzahl = "04.05.2013  11 12 13 14 15 16 / S6";
  const std::string zeros = "08.05.2013  21 22 23 24 25 26 / 00";
  // The message needs at least one draw and no Zusatzzahl among them; an empty range still draws
  // flat bars.
  const Case cases[] = {
      {"Superzahl draws only", {superzahl, superzahl}, Statistic::kBonus, kNoBonusMessage},
      {"a user's 00 only", {zeros}, Statistic::kBonus, kNoBonusMessage},
      {"one Zusatzzahl in the range", {with_bonus, superzahl}, Statistic::kBonus, ""},
      {"other statistics draw bars", {superzahl}, Statistic::kFrequency, ""},
      {"no draws at all", {}, Statistic::kBonus, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsTables tables = ComputeStatistics(c.range);
    const int count = static_cast<int>(c.range.size());
    const ChartPicture picture =
        DrawStatisticChart(tables, c.statistic, "Mittwoch", 100 + count, count, 497, 100);
    EXPECT_EQ(picture.message, c.message);
    EXPECT_EQ(picture.rectangles.empty(), *c.message != '\0');
    EXPECT_EQ(picture.draws, "Ziehungen = " + std::to_string(count));
  }
}

TEST(ChartTest, SuperzahlMessageForRangesWithoutASuperzahl) {
  struct Case {
    const char* name;
    std::vector<std::string> range;
    const char* file;
    int end_index;
    const char* message;
  };
  const std::string with_bonus = "27.04.2013  01 02 03 04 05 06 / 07";
  const std::string superzahl = "04.05.2013  11 12 13 14 15 16 / S6";
  const std::string zeros = "08.05.2013  21 22 23 24 25 26 / 00";
  // Unlike the bonus chart, an empty range gets the Superzahl message too. The early Saturday rule
  // does not touch the Superzahl chart.
  const Case cases[] = {
      {"Zusatzzahlen and a user's 00 only",
       {with_bonus, zeros},
       "Mittwoch",
       200,
       kSuperzahlMessage},
      {"no draws at all", {}, "Mittwoch", 200, kSuperzahlMessage},
      {"one Superzahl in the range", {with_bonus, superzahl, zeros}, "Mittwoch", 200, ""},
      {"not the bonus message of the early Saturdays", {superzahl}, "Samstag", 35, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsTables tables = ComputeStatistics(c.range);
    const int count = static_cast<int>(c.range.size());
    const ChartPicture picture =
        DrawStatisticChart(tables, Statistic::kSuperzahl, c.file, c.end_index, count, 497, 100);
    EXPECT_EQ(picture.message, c.message);
    // Ten digit bars of two rectangles each, unless the message stands.
    EXPECT_EQ(picture.rectangles.size(), *c.message != '\0' ? 0u : 20u);
    // Each case that draws bars holds exactly one Superzahl draw, so the highest digit count is 1.
    EXPECT_EQ(picture.high, *c.message != '\0' ? "Hoch = 0" : "Hoch = 1");
    // Bars count the draws that carry a Superzahl, and lblZiehungen says how many those are.
    EXPECT_EQ(picture.draws,
              "Ziehungen = " + std::to_string(count) + (*c.message != '\0' ? "" : " (1 mit SZ)"));
  }
}

TEST(ChartTest, SuperzahlBarsStandLikeTheOthers) {
  // Width 497: pitch 494 / 11 = 44.9 → 45, bars at 46, 91, …, 451, 21 pixels to either side.
  EXPECT_EQ(ComputeChartGeometry(10, 497), (ChartGeometry{45, 46, 21}));
  // These values run from 53 to 87, a span of 34, and each unit rises 96 / 34 pixels.
  const std::vector<std::int32_t> values = {72, 72, 67, 73, 53, 68, 68, 87, 64, 66};
  const ChartPicture picture = DrawChart(values, 69, 497, 100, 690);
  ASSERT_EQ(picture.rectangles.size(), 20u);
  // Bar 1, centred at 46 with half width 21, runs from 25 to 67. Its 72 lies 19 above the lowest,
  // giving 54 pixels, so its top is 97 − 54 = 43.
  EXPECT_EQ(picture.rectangles[0], (FilledRect{25, 43, 67, 97, kColourBlack}));  // 19·96/34 = 53.6
  EXPECT_EQ(picture.rectangles[1].colour, kColourGreen);
  // Bar 5 (53) stands at 46 + 4 · 45 = 226, so it runs from 205 to 247 and stays flat at the base.
  EXPECT_EQ(picture.rectangles[8], (FilledRect{205, 97, 247, 97, kColourBlack}));  // lowest
  // Bar 5's face is red, since 53 is below 69.
  EXPECT_EQ(picture.rectangles[9].colour, kColourRed);
  // Bar 8 (87) at 46 + 7 · 45 = 361 reaches the top row 1.
  EXPECT_EQ(picture.rectangles[14], (FilledRect{340, 1, 382, 97, kColourBlack}));  // highest
  EXPECT_EQ(picture.rectangles[11].colour, kColourRed);                            // 68 is below 69
  EXPECT_EQ(picture.average, "Durchschnitt = 69");
}

TEST(ChartTest, ReadOutNamesTheNearestBar) {
  // BarAt takes the pointer x, the bar count and the width, and gives a 1-based bar.
  struct Case {
    const char* name;
    int bars;
    int x;
    int expected;
  };
  // Width 497: number bars centred at 8, 18, …, 488; split bars at 62, 124, …, 434.
  const Case cases[] = {
      {"far left", 49, -20, 1},
      {"left edge", 49, 0, 1},
      {"right edge", 49, 496, 49},
      {"far right", 49, 900, 49},
      {"centre of bar 7", 49, 68, 7},
      {"nearer bar 7", 49, 72, 7},
      {"half way, to the even bar", 49, 73, 8},
      {"split far right", 7, 496, 7},
      {"split between 2 and 3", 7, 94, 2},
      {"sum right edge", 26, 496, 26},
      {"Superzahl left edge", 10, 0, 1},
      {"between the digits 6 and 7, nearer 7", 10, 340, 8},
      {"Superzahl right edge", 10, 496, 10},
  };
  // Pointers left of the first bar or right of the last take that bar. At 73, half way between bar
  // 7 at 68 and bar 8 at 78, the tie goes to the even bar 8. At 340 the Superzahl bars 7 (at 316)
  // and 8 (at 361) lie 24 and 21 away, so bar 8, the digit 7, wins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BarAt(c.x, c.bars, 497), c.expected);
  }
}

TEST(ChartTest, ReadOutTexts) {
  // Bar numbers map to labels: number bar 7 is Zahl 07 with two digits; split bar 3 is exactly 2
  // of 6, so 2 / 4; digit-sum bar 9 spans 101 to 110; Superzahl bar 7 is the digit 6.
  EXPECT_EQ(ReadOutText(Statistic::kLag, 7, 112), "Zahl 07 = 112");
  EXPECT_EQ(ReadOutText(Statistic::kLowHigh, 3, 95), "2 / 4 = 95");
  EXPECT_EQ(ReadOutText(Statistic::kDigitSum, 9, 80), "101 bis 110 = 80");
  EXPECT_EQ(ReadOutText(Statistic::kSuperzahl, 7, 71), "Superzahl 6 = 71");
  EXPECT_EQ(ReadOutText(Statistic::kSuperzahl, 1, 0), "Superzahl 0 = 0");

  const std::vector<std::string> range = {WriteDrawLine(Draw{"06.01.2024", {1, 2, 3, 4, 5, 6}, 7})};
  const StatisticsTables tables = ComputeStatistics(range);
  // Pointer 0 falls on bar 1, the number 1, drawn once in the single line.
  EXPECT_EQ(ReadOut(tables, Statistic::kFrequency, 0, 497), "Zahl 01 = 1");
  // Pointer 496 falls on the last even/odd bar, six even numbers. The numbers 1 to 6 hold three
  // even ones, so no draw counts there.
  EXPECT_EQ(ReadOut(tables, Statistic::kEvenOdd, 496, 497), "6 / 0 = 0");
  const std::vector<std::string> superzahl = {"04.05.2013  11 12 13 14 15 16 / S9",
                                              "08.05.2013  11 12 13 14 15 16 / S3"};
  // Digit 9 came once, and one draw with a Superzahl, the S3 line, followed it.
  EXPECT_EQ(ReadOut(ComputeStatistics(superzahl), Statistic::kSuperzahl, 496, 497),
            "Superzahl 9 = 1, Rückstand 1");
  // Digit 0 never came, so its lag is every Superzahl draw of the range: 2.
  EXPECT_EQ(ReadOut(ComputeStatistics(superzahl), Statistic::kSuperzahl, 0, 497),
            "Superzahl 0 = 0, Rückstand 2");
}

}  // namespace
}  // namespace zalvero
