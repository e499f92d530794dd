/*
 * Checks the helpers that the CSV and HTML exports share. These cover file names built from the
 * draw file's name, the statistic or the years of a range, and the export kind. They also cover
 * the split of one draw into low, even and external counts with the sum of its six numbers, and
 * the CR LF joining of output lines.
 */
#include "main/export/ExportCommon.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

// The prefix is the first two letters of the draw file in lower case. The statistic's name is
// written with ae and ue for its umlauts, and the kind picks .htm or .csv.
TEST(ExportCommonTest, StatisticNamesArePrefixAndSuffix) {
  const struct {
    const char* draw_file;
    Statistic statistic;
    ExportKind kind;
    const char* name;
  } cases[] = {
      {"Samstag", Statistic::kFrequency, ExportKind::kHtml, "sa-haeufigkeit.htm"},
      {"Mittwoch", Statistic::kLag, ExportKind::kCsv, "mi-rueckstand.csv"},
      {"Samstag", Statistic::kBonus, ExportKind::kCsv, "sa-zusatzzahl.csv"},
      {"Samstag", Statistic::kLowHigh, ExportKind::kHtml, "sa-tiefhoch.htm"},
      {"Mittwoch", Statistic::kEvenOdd, ExportKind::kHtml, "mi-geradeungerade.htm"},
      {"Samstag", Statistic::kExternal, ExportKind::kCsv, "sa-externintern.csv"},
      {"Mittwoch", Statistic::kDigitSum, ExportKind::kHtml, "mi-quersumme.htm"},
      {"Samstag", Statistic::kSuperzahl, ExportKind::kHtml, "sa-superzahl.htm"},
      {"Mittwoch", Statistic::kSuperzahl, ExportKind::kCsv, "mi-superzahl.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StatisticFileName(c.draw_file, c.statistic, c.kind), c.name);
}

// A range inside one year names that year alone, even for a single draw. Two different years are
// joined with a hyphen, and YearPart shows this on its own.
TEST(ExportCommonTest, DrawsNamesCarryOneYearOrTwo) {
  const struct {
    const char* name;
    const char* draw_file;
    const char* start;
    const char* end;
    ExportKind kind;
    const char* file_name;
  } cases[] = {
      {"two years", "Samstag", "04.01.2003", "25.12.2004", ExportKind::kHtml, "sa2003-2004.htm"},
      {"within one year", "Mittwoch", "07.01.2004", "29.12.2004", ExportKind::kHtml, "mi2004.htm"},
      {"one draw", "Samstag", "17.06.1956", "17.06.1956", ExportKind::kCsv, "sa1956.csv"},
      {"the whole file", "Samstag", "09.10.1955", "18.07.2026", ExportKind::kCsv,
       "sa1955-2026.csv"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DrawsFileName(c.draw_file, c.start, c.end, c.kind), c.file_name) << c.name;
  EXPECT_EQ(YearPart("01.01.2003", "31.12.2004"), "2003-2004");
}

// Borders traced: 24 is low and 25 high, giving one low number, and 24, 42 and 48 are even. The
// sum is 24 + 25 + 42 + 43 + 48 + 49 = 231. The damaged field drops out of every count, leaving
// low 5 and sum 1 + 3 + 4 + 5 + 6 = 19.
TEST(ExportCommonTest, SplitCountsClassesAndSumsTheSixNumbers) {
  const struct {
    const char* name;
    const char* line;
    int low, even, external, sum;
  } cases[] = {
      {"all low, even and external", "05.01.2002  02 04 06 08 14 22 / 07", 6, 6, 6, 56},
      {"all high, odd and internal", "05.01.2002  25 27 31 33 39 41 / 01", 0, 0, 0, 196},
      {"the borders", "05.01.2002  24 25 42 43 48 49 / 00", 1, 3, 4, 231},
      {"a damaged field counts for nothing", "05.01.2002  01 xx 03 04 05 06 / 07", 5, 2, 5, 19},
  };
  for (const auto& c : cases) {
    const DrawSplit split = SplitOf(ReadDrawLine(c.line));
    EXPECT_EQ(split.low, c.low) << c.name;
    EXPECT_EQ(split.even, c.even) << c.name;
    EXPECT_EQ(split.external, c.external) << c.name;
    EXPECT_EQ(split.sum, c.sum) << c.name;
  }
}

// An empty line still gets its CR LF, and an empty list gives no bytes at all.
TEST(ExportCommonTest, EveryLineEndsWithCrLfTheLastOneToo) {
  EXPECT_EQ(ExportBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(ExportBytes({}), "");
}

}  // namespace
}  // namespace zalvero
