/*
 * Tests writing and reading tool tip lists. WriteToolTipList lays out title, game line, tip count
 * with stake, the tips and a footer, in Windows-1252 with CRLF breaks. ReadTipListFile takes back
 * only the lines that are tips.
 */
#include "toolkit/ToolTipListFile.h"

#include <gtest/gtest.h>

#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

// The third tip repeats the second, which shows that duplicates are written and read back as
// given.
const ToolTipList kList{"3er Garantie-System vom 05.03.2008",
                        "Samstag",
                        {"01 02 03 04 05 06", "07 08 09 10 11 12", "07 08 09 10 11 12"},
                        "Sendravik 1.11"};

TEST(ToolTipListFileTest, WritesTheToolLayoutInWindows1252WithoutAFinalBreak) {
  testing::TempFolder folder;
  const auto path = folder / "3er-garantie-05-03-2008.txt";
  // The separator argument becomes the decimal mark of the Einsatz line.
  ASSERT_TRUE(WriteToolTipList(path, kList, ","));
  // \xFC and \xA9 are the Windows-1252 bytes for ü and ©. The game name "Samstag" becomes "für
  // Samstagslotto", and the last line has no line break.
  EXPECT_EQ(testing::TempFolder::Read(path),
            "3er Garantie-System vom 05.03.2008\r\n"
            "f\xFCr Samstagslotto\r\n"
            "\r\n"
            "Tippanzahl = 3 / Einsatz = 2,25 Euro\r\n"
            "\r\n"
            "01 02 03 04 05 06\r\n"
            "07 08 09 10 11 12\r\n"
            "07 08 09 10 11 12\r\n"
            "\r\n"
            "Sendravik 1.11 (Zusatztool f\xFCr Zalvero)\r\n"
            "\xA9 2026 Zalvero-Entwicklung");
}

TEST(ToolTipListFileTest, ReadsBackExactlyTheTipsItWrote) {
  testing::TempFolder folder;
  const auto path = folder / "liste.txt";
  ASSERT_TRUE(WriteToolTipList(path, kList, "."));
  // The read-back tips match the written ones in order, the duplicate included.
  EXPECT_EQ(ReadTipListFile(path), kList.tips);
}

TEST(ToolTipListFileTest, TakesTheFirst17CharactersOfTipLinesOnly) {
  testing::TempFolder folder;
  // A tip followed by text gives its first 17 characters. Lines with seven numbers, draw lines and
  // headings are not taken. Single digits padded with spaces are taken as they stand.
  const auto path = folder.Write("gemischt.txt",
                                 "Normal-Tippliste vom 11.12.2024\n"
                                 "03 11 17 25 38 49 - Favoriten\n"
                                 "01 02 03 04 05 06 07\n"
                                 "09.10.1955  03 12 13 16 23 41 / 00\n"
                                 " 3  4  5  6  7  8");
  EXPECT_EQ(ReadTipListFile(path),
            (std::vector<std::string>{"03 11 17 25 38 49", " 3  4  5  6  7  8"}));
}

TEST(ToolTipListFileTest, AFileThatCannotBeReadGivesNothing) {
  testing::TempFolder folder;
  // An unreadable file gives no list at all, which is not the same as an empty list.
  EXPECT_EQ(ReadTipListFile(folder / "fehlt.txt"), std::nullopt);
}

TEST(ToolTipListFileTest, AFailedWriteSaysSo) {
  testing::TempFolder folder;
  // Writing into a folder that does not exist returns false.
  EXPECT_FALSE(WriteToolTipList(folder / "kein-ordner" / "liste.txt", kList, ","));
}

}  // namespace
}  // namespace zalvero
