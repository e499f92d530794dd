/*
 * Tests writing a number set as a tip line, reading that line back, and IsTipLine, which decides
 * which lines of a file hold tips.
 */
#include "common/Tip.h"

#include <gtest/gtest.h>

namespace zalvero {
namespace {

// Numbers come out sorted and padded to two digits, one blank apart; an empty set gives an empty
// line.
TEST(TipTest, WritesNumbersAscendingWithTwoDigits) {
  EXPECT_EQ(WriteTipLine(Tip{{49, 5, 1, 3, 2, 4}}), "01 02 03 04 05 49");
  NumberSet partial;
  for (int n : {17, 3, 40}) partial.Add(n);
  EXPECT_EQ(WriteTipLine(partial), "03 17 40");
  EXPECT_EQ(WriteTipLine(NumberSet{}), "");
}

TEST(TipTest, ReadsBackWhatItWrote) {
  const Tip tip{{3, 11, 17, 25, 38, 49}};
  EXPECT_EQ(ReadTipLine(WriteTipLine(tip)), tip);
}

// The first six two-character fields must each hold a number from 1 to 49, written with a leading
// blank or followed by a non-digit if need be; repeats and order are not checked. A seventh field
// rejects the line only when it holds a number from 1 to 49, so "07" rejects but "50" and "00" do
// not.
TEST(TipTest, IsTipLinePicksExactlyTheTips) {
  const struct {
    const char* name;
    const char* line;
    bool is_tip;
  } cases[] = {
      {"plain tip", "03 11 17 25 38 49", true},
      {"text after the tip", "03 11 17 25 38 49 - Favoriten", true},
      {"a digit in the seventh field", "03 11 17 25 38 49  3er + Zz", false},
      {"repeats are not tested", "05 05 05 05 05 05", true},
      {"order is not tested", "49 11 17 25 38 03", true},
      {"blanks instead of leading zeros", " 3  4  5  6  7  8", true},
      {"seventh number", "01 02 03 04 05 06 07", false},
      {"seventh field out of range", "01 02 03 04 05 06 50", true},
      {"seventh field of zeros", "01 02 03 04 05 06 00", true},
      {"only five numbers", "01 02 03 04 05", false},
      {"a zero field", "00 02 03 04 05 06", false},
      {"a number above 49", "01 02 03 04 05 50", false},
      {"date at the start", "12.03.04 05 06 07", false},
      {"point at character 6", "12 03.04 05 06 07", false},
      {"draw line", "09.10.1955  03 12 13 16 23 41 / 00", false},
      {"heading", "Normal-Tippliste vom 11.12.2024", false},
      {"count line", "Tippanzahl = 12 / Einsatz = 9,00 Euro", false},
      {"empty line", "", false},
      {"letters in a field", "01 02 03 04 05 x6", false},
      {"digit then letter still a number", "01 02 03 04 05 6x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTipLine(c.line), c.is_tip) << c.name;
}

}  // namespace
}  // namespace zalvero
