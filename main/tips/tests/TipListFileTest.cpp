/*
 * Checks the tip list the main program builds and the lines it is written as. MainProgramTipList
 * turns a heading, a day, a draw name, the tips and the options into heading, tips, options line
 * and footer. TipListLines lays that out with a stake and a decimal separator, and three helpers
 * propose file names.
 */
#include <gtest/gtest.h>

#include "common/GameSettings.h"
#include "main/tips/TipListFile.h"

namespace zalvero {
namespace {

constexpr Date kDecember11{11, 12, 2024};

// What the main program hands to the suite's writer; common/tests pins the bytes of such a list.
TEST(TipListFile, TheMainProgramsListHasDrawFileOptionsAndProduct) {
  // The repeated tip stays in the list as given.
  const std::vector<std::string> tips = {"03 11 17 25 38 49", "01 02 03 04 05 49",
                                         "03 11 17 25 38 49"};
  const struct {
    const char* name;
    TipList list;
    TipList expected;
  } cases[] = {
      {"normal tips",
       MainProgramTipList(kNormalHeading, kDecember11, "Samstag", tips, {false, true, 17}),
       {"Normal-Tippliste vom 11.12.2024", "Samstag", tips,
        "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 17", "Zalvero 7.70 Kestrum"}},
      {"minimal tips without a bank number",
       MainProgramTipList(kMinimalHeading, {1, 1, 2030}, "Mittwoch", tips, {true, false, 0}),
       {"Minimal-Tippliste vom 01.01.2030", "Mittwoch", tips,
        "Favoriten = Ja / Hochquoten = Nein / Bankzahl = Nein", "Zalvero 7.70 Kestrum"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.list, c.expected) << c.name;
}

TEST(TipListFile, CountOptionsAndSeparatorLines) {
  struct Case {
    const char* name;
    std::size_t tips;
    TipOptions options;
    const char* separator;
    const char* count_line;
    const char* options_line;
  };
  const Case cases[] = {
      {"twelve tips with the default options",
       12,
       {false, true, 17},
       ",",
       "Tippanzahl = 12 / Einsatz = 14,40 Euro",
       "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 17"},
      {"minimal tips",
       4,
       {true, false, 0},
       ",",
       "Tippanzahl = 4 / Einsatz = 4,80 Euro",
       "Favoriten = Ja / Hochquoten = Nein / Bankzahl = Nein"},
      {"a one-digit bank number, a point as separator",
       1,
       {false, false, 5},
       ".",
       "Tippanzahl = 1 / Einsatz = 1.20 Euro",
       "Favoriten = Nein / Hochquoten = Nein / Bankzahl = 5"},
      {"a long list",
       1000,
       {true, true, 49},
       ",",
       "Tippanzahl = 1000 / Einsatz = 1200,00 Euro",
       "Favoriten = Ja / Hochquoten = Ja / Bankzahl = 49"},
  };
  for (const Case& c : cases) {
    // The stake is kDefaultStakeCents, 1,20 per tip: 12 tips give 14,40, and 1000 tips give
    // 1200,00 with no thousands separator.
    const std::vector<std::string> lines = TipListLines(
        MainProgramTipList(kSystemHeading, kDecember11, "Mittwoch",
                           std::vector<std::string>(c.tips, "01 02 03 04 05 06"), c.options),
        kDefaultStakeCents, c.separator);
    // Ten fixed lines surround the tips: the heading, the draw name, a blank, the count, a blank,
    // then the tips, a blank, the options, a blank and two footer lines. So 12 tips make 22 lines,
    // and the options sit at index tips + 6.
    ASSERT_EQ(lines.size(), c.tips + 10) << c.name;
    EXPECT_EQ(lines[0], "System-Tippliste vom 11.12.2024") << c.name;
    // The draw name is followed by "slotto".
    EXPECT_EQ(lines[1], "für Mittwochslotto") << c.name;
    EXPECT_EQ(lines[3], c.count_line) << c.name;
    EXPECT_EQ(lines[c.tips + 6], c.options_line) << c.name;
  }
}

TEST(TipListFile, ProposedNames) {
  struct Case {
    std::string name;
    std::string expected;
  };
  // Normal and minimal names put day, month and year after a two-letter prefix. The system name
  // puts year, month and day first and keeps the definition's file name, space included.
  const Case cases[] = {
      {ProposedNormalName("Samstag", kDecember11), "sa-normaltipp-11-12-2024.txt"},
      {ProposedMinimalName("Mittwoch", {5, 3, 2025}), "mi-minimaltipp-05-03-2025.txt"},
      {ProposedSystemName("Samstag", kDecember11, "VEW 10.txt"), "sa-2024-12-11-sys-VEW 10.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
}  // namespace zalvero
