/*
 * Tests the fixed layout of one draw line: a dotted date, two spaces, six two-digit numbers, " / "
 * and a two-character bonus field, 34 characters in all. IsTakenDrawLine decides by the year alone
 * which lines are draws, ReadDrawLine reads each field at its column and gives zero where a field
 * is unreadable, and WriteDrawLine must give the same line back. The bonus field holds a
 * Zusatzzahl before the Superzahl rules begin and "S" with one digit from then on; the shipped
 * files and hostile bytes drive the same functions end to end.
 */
#include "common/Draw.h"

#include <gtest/gtest.h>

#include <string>

#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

// Years from 1955 through 2055 are taken, whether or not the day exists, while a line without the
// two-digit day and month is not.
TEST(DrawTest, LinesAreTakenByTheirYearAlone) {
  const struct {
    const char* line;
    bool taken;
  } cases[] = {
      {"09.10.1955  03 12 13 16 23 41 / 00", true},
      {"01.01.2055  01 02 03 04 05 06 / 07", true},
      {"31.12.1954  01 02 03 04 05 06 / 07", false},
      {"01.01.2056  01 02 03 04 05 06 / 07", false},
      {"31.02.2000", true},  // a date that does not exist still has a year
      {"", false},
      {"Ziehungen vom Samstag", false},
      {"1.1.2000  01 02 03 04 05 06 / 07", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTakenDrawLine(c.line), c.taken) << c.line;
}

// Anything after the bonus field is ignored.
TEST(DrawTest, ReadsNumbersAndBonusAtTheirColumns) {
  const Draw draw = ReadDrawLine("17.06.1956  05 19 25 38 41 46 / 24 trailing text");
  EXPECT_EQ(draw.date, "17.06.1956");
  EXPECT_EQ(draw.numbers, (std::array<int, 6>{5, 19, 25, 38, 41, 46}));
  EXPECT_EQ(draw.bonus, 24);
}

// An unreadable number reads as zero and zeros are left out of Numbers(), so this line counts only
// 12 and 13.
TEST(DrawTest, DamagedFieldsReadZeroAndMatchNothing) {
  const Draw early = ReadDrawLine("09.10.1955  03 12 13 16 23 41 / 00");
  EXPECT_EQ(early.bonus, 0);
  const Draw damaged = ReadDrawLine("01.01.2000  xx 12 13");
  EXPECT_EQ(damaged.numbers, (std::array<int, 6>{0, 12, 13, 0, 0, 0}));
  EXPECT_EQ(damaged.Numbers().Count(), 2);
}

// Writing and reading back must agree, so a draw survives a round trip through its line unchanged.
TEST(DrawTest, WritesExactlyThirtyFourCharacters) {
  const Draw draw{"14.05.2011", {1, 9, 10, 33, 48, 49}, 7};
  const std::string line = WriteDrawLine(draw);
  EXPECT_EQ(line, "14.05.2011  01 09 10 33 48 49 / 07");
  EXPECT_EQ(line.size(), kDrawLineLength);
  EXPECT_EQ(ReadDrawLine(line), draw);
}

// The static_assert requires HasSuperzahlRules to work at compile time. Whole dates are compared,
// not day and month, so 01.01.2014 follows the rules; a date the calendar lacks, an empty text or
// an ISO form never does.
TEST(DrawTest, TheSuperzahlRulesStartOnTheFourthOfMay2013) {
  static_assert(HasSuperzahlRules(kFirstSuperzahlDraw));
  const struct {
    const char* date;
    bool superzahl;
  } cases[] = {
      {"27.04.2013", false},  // the last Saturday with a Zusatzzahl
      {"01.05.2013", false},  // the last Wednesday with one
      {"03.05.2013", false}, {"04.05.2013", true},  {"08.05.2013", true},
      {"01.01.2014", true},  // an earlier day and month in a later year
      {"31.12.2012", false}, {"18.07.2026", true},  {"31.02.2020", false},  // no calendar date
      {"", false},           {"2026-07-18", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasSuperzahlRules(c.date), c.superzahl) << c.date;
}

// A Superzahl is read only when the line is dated on or after the rules start and the bonus field
// holds an upper-case "S" and exactly one digit at its own column; anything else, including a
// two-digit field, gives none.
TEST(DrawTest, TheSuperzahlIsTheDigitAfterSInTheBonusField) {
  const struct {
    const char* line;
    std::optional<int> superzahl;
  } cases[] = {
      {"18.07.2026  05 17 33 35 39 47 / S6", 6},
      {"04.05.2013  01 02 03 04 05 06 / S0", 0},
      {"04.05.2013  01 02 03 04 05 06 / S9 Kommentar", 9},
      {"18.07.2026  05 17 33 35 39 47 / 00", std::nullopt},  // a user's own line without it
      {"01.05.2013  01 02 03 04 05 06 / S6", std::nullopt},  // before the Superzahl rules
      {"31.02.2020  01 02 03 04 05 06 / S6", std::nullopt},
      {"18.07.2026  05 17 33 35 39 47 / S", std::nullopt},
      {"18.07.2026  05 17 33 35 39 47 / Sx", std::nullopt},
      {"18.07.2026  05 17 33 35 39 47 / S12", std::nullopt},
      {"18.07.2026  05 17 33 35 39 47 / s6", std::nullopt},
      {"18.07.2026  05 17 33 35 39 47 /  S6", std::nullopt},  // the field is at its column only
      {"18.07.2026  05 17 33 35 39 47 / 06", std::nullopt},
      {"18.07.2026", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadSuperzahl(c.line), c.superzahl) << c.line;
    EXPECT_EQ(ReadDrawLine(c.line).superzahl, c.superzahl) << c.line;
  }
  // A reader that knows no Superzahl still sees no Zusatzzahl.
  EXPECT_EQ(ReadDrawLine("18.07.2026  05 17 33 35 39 47 / S6").bonus, 0);
}

// Draw is given as date, numbers, Zusatzzahl, Superzahl. A Superzahl of 0 to 9 is written as "S"
// and its digit; without one the Zusatzzahl fills the field.
TEST(DrawTest, TheBonusFieldIsWrittenAsSuperzahlOrZusatzzahl) {
  const struct {
    Draw draw;
    const char* line;
  } cases[] = {
      {{"25.07.2026", {1, 2, 3, 4, 5, 6}, 0, 7}, "25.07.2026  01 02 03 04 05 06 / S7"},
      {{"25.07.2026", {1, 2, 3, 4, 5, 6}, 0, 0}, "25.07.2026  01 02 03 04 05 06 / S0"},
      {{"25.07.2026", {1, 2, 3, 4, 5, 6}, 0, std::nullopt}, "25.07.2026  01 02 03 04 05 06 / 00"},
      {{"27.04.2013", {1, 2, 3, 4, 5, 6}, 49, std::nullopt}, "27.04.2013  01 02 03 04 05 06 / 49"},
  };
  for (const auto& c : cases) {
    const std::string line = WriteDrawLine(c.draw);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(line.size(), kDrawLineLength);
    EXPECT_EQ(ReadDrawLine(line), c.draw) << c.line;
  }
  // No digit, no "S": the line keeps its length and reads as a draw without a Superzahl.
  EXPECT_EQ(WriteDrawLine({"25.07.2026", {1, 2, 3, 4, 5, 6}, 0, 10}),
            "25.07.2026  01 02 03 04 05 06 / 00");
}

// The counts and first lines pin the shipped files' contents, and every line must write back byte
// for byte, hold six non-zero numbers and carry a Superzahl exactly when its date falls under the
// rules.
TEST(DrawTest, EveryShippedDrawReadsBackToItsOwnLine) {
  const struct {
    const char* file;
    std::size_t count;
    const char* first;
    std::size_t superzahlen;
  } files[] = {{"Samstag.txt", 3693, "09.10.1955  03 12 13 16 23 41 / 00", 690},
               {"Mittwoch.txt", 2852, "04.06.1986", 690}};
  for (const auto& f : files) {
    const auto lines = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/" + f.file);
    ASSERT_TRUE(lines) << f.file;
    EXPECT_EQ(lines->size(), f.count) << f.file;
    EXPECT_EQ(lines->front().rfind(f.first, 0), 0u) << f.file;
    std::size_t superzahlen = 0;
    for (const auto& line : *lines) {
      ASSERT_EQ(WriteDrawLine(ReadDrawLine(line)), line);
      const Draw draw = ReadDrawLine(line);
      EXPECT_EQ(draw.Numbers().Count(), 6) << line;
      // Every draw since the Zusatzzahl ended carries its Superzahl, and no older one does.
      EXPECT_EQ(draw.superzahl.has_value(), HasSuperzahlRules(draw.date)) << line;
      if (draw.superzahl) ++superzahlen;
    }
    EXPECT_EQ(superzahlen, f.superzahlen) << f.file;
  }
}

// A final line break adds no draw, and the header and blank lines are skipped; a missing file
// gives an empty result.
TEST(DrawTest, AFileEndingWithOrWithoutABreakLoadsTheSameDraws) {
  testing::TempFolder folder;
  const std::string body =
      "Lottozahlen\r\n09.10.1955  03 12 13 16 23 41 / 00\r\n\r\n16.10.1955  03 12 18 30 32 49 / 00";
  const auto with = ReadDrawFile(folder.Write("a.txt", body + "\r\n"));
  const auto without = ReadDrawFile(folder.Write("b.txt", body));
  ASSERT_TRUE(with && without);
  EXPECT_EQ(*with, *without);
  EXPECT_EQ(with->size(), 2u);
  EXPECT_FALSE(ReadDrawFile(folder / "fehlt.txt"));
}

// Binary junk, NUL bytes and endless lines must read as skipped lines or as zeros, never crash.
TEST(DrawTest, HostileBytesAreReadWithoutHarm) {
  // A fixed, repeatable run of bytes, so any failure can be reproduced.
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
  const std::string lines[] = {
      junk,
      std::string(100000, '9'),
      "01.01.2000" + std::string(100000, '\0'),
      std::string("01.01.2000  01 02\0 03 04 05 / 0", 32),
      "01.01.2000  \xff\xfe 02 03 04 05 06 / 07",
  };
  for (const auto& line : lines) {
    const Draw draw = ReadDrawLine(line);
    for (int n : draw.numbers) EXPECT_GE(n, 0);
    // The written line may be longer than a normal one for such input, but no more than twice its
    // length.
    EXPECT_LE(WriteDrawLine(draw).size(), 2 * kDrawLineLength);
    (void)IsTakenDrawLine(line);
    (void)IsTipLine(line);
  }
}

}  // namespace
}  // namespace zalvero
