/*
 * Tests how numbers are read from fixed columns of a line and written back. ReadField takes a
 * 1-based position and a width, skips blanks and reads the digits that follow until any other
 * character, giving 0 when none come first; ReadNumber reads a whole string the same way.
 */
#include "common/Fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace zalvero {
namespace {

struct FieldCase {
  const char* name;
  std::string line;
  int position;
  int width;
  int expected;
};

TEST(FieldsTest, ReadsTheLeadingDecimalValueOfAField) {
  // "1234" at position 2 with width 2 reads "23". A field that runs past the end of the line reads
  // only what is there, so "01 5" at position 4 gives 5.
  const FieldCase cases[] = {
      {"two digits", "07 12", 1, 2, 7},
      {"leading zero", "09", 1, 2, 9},
      {"leading blank ignored", " 7x", 1, 2, 7},
      {"trailing blank ignored", "7 x", 1, 2, 7},
      {"blank between digits ignored", "19 5..", 1, 4, 195},
      {"stops at the first other character", "4a", 1, 2, 4},
      {"letter first reads 0", "a4", 1, 2, 0},
      {"sign is no digit", "-5", 1, 2, 0},
      {"empty field reads 0", "  ", 1, 2, 0},
      {"field beyond a short line reads 0", "01 02", 19, 2, 0},
      {"half a field at the end", "01 0", 4, 2, 0},
      {"half a field with a digit", "01 5", 4, 2, 5},
      {"only the field's own characters", "1234", 2, 2, 23},
      {"year of a draw line", "09.10.1955  03", 7, 4, 1955},
      {"NUL byte stops the number",
       std::string("1\0"
                   "2",
                   3),
       1, 3, 1},
      {"high byte stops the number",
       "\xe4"
       "5",
       1, 2, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadField(c.line, c.position, c.width), c.expected) << c.name;
}

// Overflow stops at the type's maximum instead of wrapping. Twenty-three nines give the int64
// maximum, and forty nines read by ReadField give the int maximum.
TEST(FieldsTest, HugeNumbersSaturateInsteadOfWrapping) {
  EXPECT_EQ(ReadNumber("99999999999999999999999"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(ReadNumber(" 1 2 3"), 123);
  EXPECT_EQ(ReadField(std::string(40, '9'), 1, 40), std::numeric_limits<int>::max());
}

TEST(FieldsTest, TwoDigitsKeepALeadingZero) {
  std::string out;
  AppendTwoDigits(out, 3);
  out += '|';
  AppendTwoDigits(out, 49);
  EXPECT_EQ(out, "03|49");
}

}  // namespace
}  // namespace zalvero
