/*
 * Tests the entry of one draw. NextDrawDate proposes the date a week after the newest, and
 * CheckEntry and CheckSuperzahlEntry name the first field to correct. MakeEntryDraw and
 * MakeSuperzahlEntryDraw build the draw that WriteDrawLine turns into a line. EnterDraw writes
 * that line into the file after comparing the file with the lines the window showed. Each file
 * test runs in its own TempFolder.
 */
#include "main/data/DrawEntry.h"

#include <gtest/gtest.h>

#include "common/Draw.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

using testing::TempFolder;

// As the window enters a draw: against the lines it loaded from the file.
bool Enter(const std::filesystem::path& file, std::string_view line) {
  // An unreadable or missing file counts as showing no lines, so EnterDraw then judges against an
  // empty list.
  const auto shown = ReadDrawFile(file);
  return EnterDraw(file, shown.value_or(std::vector<std::string>{}), line) == EntryResult::kWritten;
}

TEST(DrawEntryTest, NextDrawIsAWeekLater) {
  const struct {
    const char* name;
    const char* newest;
    std::optional<std::string> next;
  } cases[] = {
      {"within a month", "07.05.2011", "14.05.2011"},
      {"across a year end", "27.12.2011", "03.01.2012"},
      {"into a leap day", "22.02.2012", "29.02.2012"},
      {"past february of a common year", "25.02.2011", "04.03.2011"},
      {"no calendar date", "31.02.2011", std::nullopt},
      {"damaged text", "xx.05.2011", std::nullopt},
      {"empty", "", std::nullopt},
  };
  // Valid dates move seven days across the end of a month or a year and onto a leap day. A date
  // the calendar lacks, damaged digits or an empty text give no next date.
  for (const auto& c : cases) EXPECT_EQ(NextDrawDate(c.newest), c.next) << c.name;
}

TEST(DrawEntryTest, CheckFindsTheFieldToCorrect) {
  using P = EntryProblem;
  const struct {
    const char* name;
    std::array<std::int64_t, 7> fields;
    EntryCheck check;
  } cases[] = {
      {"a valid draw", {49, 3, 17, 8, 22, 5, 11}, {}},
      {"an empty field reads 0", {1, 2, 0, 4, 5, 6, 7}, {P::kOutOfRange, 3}},
      {"above 49", {1, 2, 3, 4, 5, 6, 50}, {P::kOutOfRange, 7}},
      {"the first bad field in field order", {1, 99, 3, 0, 5, 6, 7}, {P::kOutOfRange, 2}},
      {"range before duplicates", {5, 5, 3, 4, 0, 6, 7}, {P::kOutOfRange, 5}},
      {"the later field of a pair", {1, 2, 3, 4, 2, 6, 7}, {P::kDuplicate, 5}},
      {"the first pair found from the left", {9, 8, 8, 9, 5, 6, 7}, {P::kDuplicate, 3}},
      {"the bonus number counts too", {1, 2, 3, 4, 5, 6, 4}, {P::kDuplicate, 7}},
      {"the bounds are allowed", {1, 49, 2, 48, 3, 47, 4}, {}},
  };
  // Fields are numbered 1 to 7 in entry order. Every field is checked against 1..49 before any
  // pair is sought, so {5, 5, 3, 4, 0, …} reports the 0 at field 5, not the pair at fields 1 and
  // 2. Of a pair the later field is named, and field 7 takes part in the pair search.
  for (const auto& c : cases) EXPECT_EQ(CheckEntry(c.fields), c.check) << c.name;
}

TEST(DrawEntryTest, TheNumbersAreSortedIntoALineOfThirtyFourCharacters) {
  // The six numbers are sorted, but the seventh stays the bonus number: 11 ends the line although
  // it is smaller than 17.
  const Draw draw = MakeEntryDraw("14.05.2011", {49, 3, 17, 8, 22, 5, 11});
  const std::string line = WriteDrawLine(draw);
  EXPECT_EQ(line, "14.05.2011  03 05 08 17 22 49 / 11");
  EXPECT_EQ(line.size(), kDrawLineLength);
  // Reading the line back gives the same draw.
  EXPECT_EQ(ReadDrawLine(line), draw);
}

TEST(DrawEntryTest, FieldSevenTakesTheSuperzahlAsOneDigit) {
  const struct {
    const char* text;
    std::optional<int> superzahl;
  } cases[] = {
      {"7", 7},
      {"0", 0},
      {"9", 9},
      {"", std::nullopt},
      {"07", std::nullopt},
      {"10", std::nullopt},
      {" 7", std::nullopt},
      {"S", std::nullopt},
      {"x", std::nullopt},
  };
  // Only a single character 0 to 9 is a Superzahl. Two digits, a leading blank, a letter or
  // nothing give none.
  for (const auto& c : cases) EXPECT_EQ(ParseSuperzahl(c.text), c.superzahl) << c.text;
}

TEST(DrawEntryTest, TheSuperzahlIsCheckedApartFromTheSixNumbers) {
  using P = EntryProblem;
  const struct {
    const char* name;
    std::array<std::int64_t, 6> numbers;
    std::optional<int> superzahl;
    EntryCheck check;
  } cases[] = {
      {"a valid draw", {49, 3, 17, 8, 22, 5}, 7, {}},
      {"the Superzahl may equal a number", {1, 2, 3, 4, 5, 6}, 6, {}},
      {"the Superzahl may be 0", {1, 2, 3, 4, 5, 6}, 0, {}},
      {"no Superzahl", {1, 2, 3, 4, 5, 6}, std::nullopt, {P::kNoSuperzahl, 7}},
      {"a Superzahl above 9", {1, 2, 3, 4, 5, 6}, 10, {P::kNoSuperzahl, 7}},
      {"a number out of range first", {1, 2, 50, 4, 5, 6}, std::nullopt, {P::kOutOfRange, 3}},
      {"no Superzahl before a double", {1, 2, 3, 4, 2, 6}, std::nullopt, {P::kNoSuperzahl, 7}},
      {"a double among the six", {1, 2, 3, 4, 2, 6}, 1, {P::kDuplicate, 5}},
  };
  // The checks run in this order: the six numbers' range, then a missing or too large Superzahl,
  // then pairs among the six. A pair is therefore only reported once field 7 holds a digit, and
  // the Superzahl never counts in the pair search.
  for (const auto& c : cases)
    EXPECT_EQ(CheckSuperzahlEntry(c.numbers, c.superzahl), c.check) << c.name;
}

TEST(DrawEntryTest, ASuperzahlDrawIsWrittenWithSAndItsDigit) {
  // The numbers go in descending and come out ascending, and the Superzahl is written as S with
  // its digit.
  const Draw draw = MakeSuperzahlEntryDraw("25.07.2026", {6, 5, 4, 3, 2, 1}, 7);
  const std::string line = WriteDrawLine(draw);
  EXPECT_EQ(line, "25.07.2026  01 02 03 04 05 06 / S7");
  EXPECT_EQ(ReadDrawLine(line), draw);
  // A Superzahl line reads back with bonus 0.
  EXPECT_EQ(ReadDrawLine(line).bonus, 0);
}

TEST(DrawEntryTest, AppendingStartsANewLineAndEndsWithoutABreak) {
  const std::string line = "14.05.2011  03 05 08 17 22 49 / 11";
  const struct {
    const char* name;
    std::string before;
  } cases[] = {
      {"without a final break", "07.05.2011  01 02 03 04 05 06 / 07"},
      {"with a final break an empty line stands between", "07.05.2011  01 02 03 04 05 06 / 07\r\n"},
      {"an empty file", ""},
  };
  // Each append puts CR LF before the new line and none after it. A file already ending in CR LF
  // therefore gets an empty line, and an empty file starts with CR LF.
  for (const auto& c : cases) {
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", c.before);
    ASSERT_TRUE(Enter(file, line)) << c.name;
    EXPECT_EQ(TempFolder::Read(file), c.before + "\r\n" + line) << c.name;
    std::size_t files = 0;
    // Counting the folder entries shows that the write left the draw file alone in the folder.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      ++files;
    EXPECT_EQ(files, 1u) << c.name;  // no temporary file left
  }
}

// A draw file kept elsewhere and linked into the folder stays linked; the draw reaches the file.
TEST(DrawEntryTest, AppendingThroughALinkKeepsTheLink) {
#ifdef _WIN32
  GTEST_SKIP() << "MinGW's std::filesystem neither makes nor sees symbolic links on Windows";
#endif
  TempFolder folder;
  const auto real = folder.Write("Daten/Samstag.txt", "07.05.2011  01 02 03 04 05 06 / 07");
  const auto link = folder / "Samstag.txt";
  // The draw file lives in Daten, and Samstag.txt in the folder is a symbolic link to it.
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(Enter(link, "14.05.2011  03 05 08 17 22 49 / 11"));
  // After the append the link is still a link, and the new line is in its target.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempFolder::Read(real),
            "07.05.2011  01 02 03 04 05 06 / 07\r\n14.05.2011  03 05 08 17 22 49 / 11");
}

TEST(DrawEntryTest, AppendingTwiceReloadsAsTheSameDraws) {
  TempFolder folder;
  const auto file = folder.Write("Mittwoch.txt", "02.01.2002  07 08 09 10 11 12 / 13");
  // Each Enter rereads the file, so the second entry is judged against the file the first one
  // wrote.
  ASSERT_TRUE(Enter(file, "09.01.2002  13 14 15 16 17 18 / 19"));
  ASSERT_TRUE(Enter(file, "16.01.2002  01 02 03 04 05 06 / 07"));
  const std::vector<std::string> expected = {"02.01.2002  07 08 09 10 11 12 / 13",
                                             "09.01.2002  13 14 15 16 17 18 / 19",
                                             "16.01.2002  01 02 03 04 05 06 / 07"};
  EXPECT_EQ(ReadDrawFile(file), expected);
}

// The window loaded the file, so a file gone since is no file to start anew.
TEST(DrawEntryTest, AMissingFileIsNotCreated) {
  TempFolder folder;
  EXPECT_EQ(EnterDraw(folder / "Samstag.txt", {}, "14.05.2011  03 05 08 17 22 49 / 11"),
            EntryResult::kNotWritten);
  // With the file absent, EnterDraw returns kNotWritten and does not create it.
  EXPECT_FALSE(std::filesystem::exists(folder / "Samstag.txt"));
}

// The file decides, not the window: what another program wrote since the window loaded it is never
// overwritten, a date is never entered twice, and dates stay ascending.
TEST(DrawEntryTest, TheEntryJudgesTheFileAsItIsNow) {
  const std::string a = "06.06.2026  01 02 03 04 05 06 / S1";
  const std::string b = "13.06.2026  07 08 09 10 11 12 / S2";
  const std::string c = "20.06.2026  13 14 15 16 17 18 / S3";
  const std::string future = "13.06.2036  19 20 21 22 23 24 / S4";
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> shown;
    std::string line;
    EntryResult result;
    std::string after;  // the file afterwards
  } cases[] = {
      {"the next draw",
       a + "\r\n" + b,
       {a, b},
       c,
       EntryResult::kWritten,
       a + "\r\n" + b + "\r\n" + c},
      {"a missing draw goes in before the later one",
       a + "\r\n" + c,
       {a, c},
       b,
       EntryResult::kWritten,
       a + "\r\n" + b + "\r\n" + c},
      {"before a line dated in the future",
       a + "\r\n" + future,
       {a, future},
       b,
       EntryResult::kWritten,
       a + "\r\n" + b + "\r\n" + future},
      {"a missing draw in an LF file keeps LF",
       a + "\n" + c + "\n",
       {a, c},
       b,
       EntryResult::kWritten,
       a + "\n" + b + "\n" + c + "\n"},
      {"another program appended since",
       a + "\r\n" + b,
       {a},
       "13.06.2026  01 02 03 04 05 06 / S0",
       EntryResult::kFileChanged,
       a + "\r\n" + b},
      {"another program changed a line",
       a + "\r\n" + c,
       {a, b},
       c,
       EntryResult::kFileChanged,
       a + "\r\n" + c},
      {"a date already in the file",
       a + "\r\n" + b,
       {a, b},
       "13.06.2026  01 02 03 04 05 06 / S0",
       EntryResult::kDateTaken,
       a + "\r\n" + b},
  };
  // kWritten puts the line before the first later date, even one in the future, and follows the
  // file's own breaks: LF stays LF, and a final break stays final. kFileChanged comes when the
  // shown lines differ from the file, whether it gained a line or one was changed. kDateTaken
  // comes when a line of that date exists. Whenever the entry is refused, the file keeps its
  // bytes.
  for (const auto& t : cases) {
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", t.file);
    EXPECT_EQ(EnterDraw(file, t.shown, t.line), t.result) << t.name;
    EXPECT_EQ(TempFolder::Read(file), t.after) << t.name;
  }
}

TEST(DrawEntryTest, AReadOnlyFileStaysAsItWas) {
  TempFolder folder;
  const std::string before = "07.05.2011  01 02 03 04 05 06 / 07";
  const auto file = folder.Write("Samstag.txt", before);
  // Taking away the owner's write permission makes the write fail.
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(Enter(file, "14.05.2011  03 05 08 17 22 49 / 11"));
  EXPECT_EQ(TempFolder::Read(file), before);
}

}  // namespace
}  // namespace zalvero
