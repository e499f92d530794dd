/*
 * Tests the system definition file: which lines are rows, how the description, rows and size are
 * parsed, reading either line end, listing a folder's definition files, naming and restating
 * hit-table pages, putting marked numbers onto the positions, and GenerateSystemNumbers under the
 * high-quota and favourite options.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "common/testing/FileAttributes.h"
#include "common/testing/TempFolder.h"
#include "main/tips/SystemFile.h"

namespace zalvero {
namespace {

namespace fs = std::filesystem;

NumberSet SetOf(const std::vector<int>& numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

TEST(SystemFile, RowsAreLinesWithSixFieldsFromOneTo49) {
  struct Case {
    const char* name;
    const char* line;
    bool row;
  };
  const Case cases[] = {
      {"ascending", "01 02 03 04 05 07", true},
      {"text after the row", "01 02 03 04 05 06 Kommentar", true},
      {"any order, repeats", "07 01 01 02 03 49", true},
      {"single digits", " 1  2  3  4  5  6", true},
      {"position 00", "00 02 03 04 05 06", false},
      {"position 50", "01 02 03 04 05 50", false},
      {"five fields", "01 02 03 04 05", false},
      {"comment", "; Reihen des Systems", false},
      {"empty", "", false},
  };
  // Rows take six fields from 1 to 49 in any order, with repeats and trailing text allowed.
  for (const Case& c : cases) EXPECT_EQ(IsSystemRow(c.line), c.row) << c.name;
}

TEST(SystemFile, TheFirstLineDescribesTheRowsFollowAndNIsTheGreatestPosition) {
  const SystemDefinition system = ParseSystem({
      "01 02 03 04 05 06",  // a description, whatever it holds
      "01 02 03 04 05 07 und mehr",
      "",
      "; Kommentar",
      "00 01 02 03 04 05",
      "09 01 02 03 04 05",
  });
  // The first line is always the description, even when it reads like a row; of the rest, the line
  // with 00 is not a row.
  EXPECT_EQ(system.description, "01 02 03 04 05 06");
  ASSERT_EQ(system.rows.size(), 2u);
  EXPECT_EQ(system.rows[0].Text(), "01 02 03 04 05 07");
  EXPECT_EQ(system.rows[1].positions, (std::array<std::uint8_t, 6>{9, 1, 2, 3, 4, 5}));
  // The size is the greatest position, 9, not the number of rows.
  EXPECT_EQ(system.size, 9);

  const SystemDefinition only_description = ParseSystem({"Garantie"});
  EXPECT_TRUE(only_description.rows.empty());
  // Without rows the size is 0.
  EXPECT_EQ(only_description.size, 0);
  EXPECT_EQ(ParseSystem({}).size, 0);
}

TEST(SystemFile, ReadsWindows1252WithEitherLineEnd) {
  testing::TempFolder folder;
  const auto crlf = folder.Write("a.txt", "3er f\xFCr 4\r\n01 02 03 04 05 06\r\n01 02 03 04 05 08");
  const auto lf = folder.Write("b.txt", "3er f\xFCr 4\n01 02 03 04 05 06\n01 02 03 04 05 08\n");
  for (const auto& path : {crlf, lf}) {
    const auto system = ReadSystemFile(path);
    ASSERT_TRUE(system.has_value());
    // The Windows-1252 byte comes back as the expected UTF-8 character, and a last line without a
    // line break still counts.
    EXPECT_EQ(system->description, "3er f\u00FCr 4");
    EXPECT_EQ(system->rows.size(), 2u);
    EXPECT_EQ(system->size, 8);
  }
  EXPECT_FALSE(ReadSystemFile(folder / "fehlt.txt").has_value());
}

TEST(SystemFile, ListsTheTextFilesOfTheFolderSortedByName) {
  testing::TempFolder folder;
  for (const char* name :
       {"b.txt", "A.txt", "C.TXT", "a2.txt", "Tabelle.htm", ".hidden.txt", "Übersicht.txt"})
    folder.Write(name, "x");
#ifdef _WIN32
  // Hidden there by its attribute, not by the dot.
  ASSERT_TRUE(testing::SetAttributes(folder / ".hidden.txt", FILE_ATTRIBUTE_HIDDEN));
#endif
  fs::create_directories(folder / "Ordner.txt");
  // Only regular .txt files count, extension matched in any case; the hidden file and the folder
  // named Ordner.txt are left out, names sorted regardless of case with Übersicht last.
  EXPECT_EQ(ListSystemFiles(folder.Path()),
            (std::vector<fs::path>{"A.txt", "a2.txt", "b.txt", "C.TXT", u8"Übersicht.txt"}));
  EXPECT_TRUE(ListSystemFiles(folder / "fehlt").empty());
}

TEST(SystemFile, TheHitTableHasTheNameOfTheDefinition) {
  EXPECT_EQ(HitTableName("A.txt"), fs::path("A.htm"));
  EXPECT_EQ(HitTableName("VEW 010.txt"), fs::path("VEW 010.htm"));
}

TEST(SystemFile, AHitTablePageStatesTheStakeInForce) {
  const std::string head = "<h1>Treffertabelle VEW 007</h1>\r\n<p><b>Vollsystem</b> mit 7 Zahlen ";
  const std::string tail = ".</p>\r\n<p>Garantie: f\xFCr alle</p>\r\n";
  const std::string page =
      head + "in 7 Tippreihen, Einsatz 8,40 Euro je Ziehung (1,20 Euro je Tippreihe)" + tail;
  const struct {
    std::string page;
    std::int64_t cents_per_tip;
    std::optional<std::string> restated;
  } cases[] = {
      {page, 75,
       head + "in 7 Tippreihen, Einsatz 5,25 Euro je Ziehung (0,75 Euro je Tippreihe)" + tail},
      {page, 1000,
       head + "in 7 Tippreihen, Einsatz 70,00 Euro je Ziehung (10,00 Euro je Tippreihe)" + tail},
      {page, 120, std::nullopt},  // already so
      {head + tail, 75, std::nullopt},
  };
  // The stake is restated to 7 rows times the new price: 75 cents give 5,25 Euro, 1000 give 70,00.
  // Nothing is returned when it already reads 1,20 or the sentence is missing.
  for (const auto& c : cases) EXPECT_EQ(PageWithStake(c.page, c.cents_per_tip), c.restated);
}

TEST(SystemFile, BuildSystemTipsPutsTheAscendingMarksOnThePositions) {
  const SystemDefinition system = ParseSystem({"", "01 02 03 04 05 07", "07 06 05 04 03 02"});
  const NumberSet marks = SetOf({47, 3, 8, 15, 22, 30, 41});
  // Sorted, the marks are 3 8 15 22 30 41 47, so position 1 takes 3 and position 7 takes 47; each
  // row keeps its own field order.
  EXPECT_EQ(BuildSystemTips(system, marks),
            (std::vector<std::string>{"03 08 15 22 30 47", "47 41 30 22 15 08"}));
  // Six marks cannot fill a system whose greatest position is 7, so no tips come out.
  EXPECT_TRUE(BuildSystemTips(system, SetOf({1, 2, 3, 4, 5, 6})).empty());
  EXPECT_TRUE(BuildSystemTips(ParseSystem({"leer"}), NumberSet()).empty());
}

// One parameter set for GenerateSystemNumbers: the system size and which of the two options are
// on.
struct GenerationCase {
  const char* name;
  int size;
  bool favourites;
  bool high_quota;
};

class GenerateSystemNumbersTest : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(GenerateSystemNumbersTest, DrawsDistinctNumbersUnderTheOptions) {
  const GenerationCase& c = GetParam();
  FavouriteList favourites{};
  std::iota(favourites.begin(), favourites.end(), 1);  // 1 … 24, low-quota numbers among them
  const NumberSet favourite_set = SetOf({favourites.begin(), favourites.end()});
  const NumberSet high = SetOf({kHighQuotaNumbers.begin(), kHighQuotaNumbers.end()});
  const NumberSet low = SetOf({kLowQuotaNumbers.begin(), kLowQuotaNumbers.end()});
  // The expected count of leading high-quota numbers: size 10 gives 4, 12 gives 5, 30 and 49 reach
  // the cap of 11, 0 clamps to 0.
  const int high_positions = c.high_quota ? std::clamp(c.size / 2 - 1, 0, 11) : 0;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    const std::vector<int> numbers = GenerateSystemNumbers(
        random, c.size, TipOptions{c.favourites, c.high_quota, 0}, favourites);
    ASSERT_EQ(static_cast<int>(numbers.size()), c.size);
    const NumberSet set = SetOf(numbers);
    ASSERT_EQ(set.Count(), c.size) << "distinct";
    for (int p = 1; p <= c.size; ++p) {
      const int n = numbers[static_cast<std::size_t>(p - 1)];
      if (p <= high_positions) {
        EXPECT_TRUE(high.Contains(n)) << p;
      }
      // With high quota on, the test expects no low-quota number before position 39.
      if (c.high_quota && p < 39) {
        EXPECT_FALSE(low.Contains(n)) << p;
      }
    }
    // Favourites fill the positions up to 24 as long as admissible ones are left.
    if (c.favourites && c.size <= 12) {
      for (int p = high_positions + 1; p <= c.size; ++p)
        EXPECT_TRUE(favourite_set.Contains(numbers[static_cast<std::size_t>(p - 1)])) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenerateSystemNumbersTest,
    ::testing::Values(GenerationCase{"TenWithHighQuota", 10, false, true},
                      GenerationCase{"SevenWithoutOptions", 7, false, false},
                      GenerationCase{"TwelveWithFavourites", 12, true, false},
                      GenerationCase{"TwelveWithBoth", 12, true, true},
                      // Both options run out of admissible favourites: the rest come from 1..49.
                      GenerationCase{"ThirtyWithBoth", 30, true, true},
                      GenerationCase{"AllNumbersWithBoth", 49, true, true},
                      GenerationCase{"NoSystem", 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateSystemNumbers, EndsWithFavouritesThatRepeatOrLieOutside) {
  FavouriteList favourites{};
  favourites.fill(7);
  favourites[0] = 0;
  favourites[1] = 60;
  Random random(3);
  const std::vector<int> numbers =
      GenerateSystemNumbers(random, 20, TipOptions{true, false, 0}, favourites);
  // Of the favourites only 7 is usable, since 0 and 60 lie outside 1..49 and the rest repeat it;
  // it comes first and the other 19 numbers still come out distinct.
  EXPECT_EQ(SetOf(numbers).Count(), 20);
  EXPECT_EQ(numbers.front(), 7);
}

}  // namespace
}  // namespace zalvero
