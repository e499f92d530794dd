/*
 * Tests the tip list file format. WriteTipList writes a heading, an optional draw line, a
 * count-and-stake line, the tips, optional options and a signature with a fixed closing line, in
 * Windows-1252 with CR LF and no final break. ReadTipTexts and ReadTipListFile read the tips back.
 * Blocks are separated by empty lines, the stake uses the given decimal separator, and reading
 * picks out tip lines only and refuses lists longer than kMaxTipRows.
 */
#include "common/TipListFile.h"

#include <gtest/gtest.h>

#include "common/GameSettings.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"
#include "common/testing/TipTexts.h"

namespace zalvero {
namespace {

// The first and third tips are equal on purpose: both must be written and read back.
const std::vector<std::string> kThreeTips = {"03 11 17 25 38 49", "01 02 03 04 05 49",
                                             "03 11 17 25 38 49"};

// A draw name becomes "für <name>slotto" on the second line. With no draw, only that line goes;
// with no options, their line and the empty line after it go. The empty lines around the tips stay
// even when there are no tips. With kDefaultStakeCents, three tips give 3,60.
TEST(TipListFileTest, EveryLayoutIsWrittenByteForByteAndReadsBackAsItsTips) {
  const struct {
    const char* name;
    TipList list;
    const char* separator;
    std::string bytes;
  } cases[] = {
      {"the main program's list: draw file and options",
       {"Normal-Tippliste vom 11.12.2024", "Samstag", kThreeTips,
        "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 17", "Zalvero 7.70 Kestrum"},
       ",",
       "Normal-Tippliste vom 11.12.2024\r\n"
       "f\xFCr Samstagslotto\r\n"
       "\r\n"
       "Tippanzahl = 3 / Einsatz = 3,60 Euro\r\n"
       "\r\n"
       "03 11 17 25 38 49\r\n"
       "01 02 03 04 05 49\r\n"
       "03 11 17 25 38 49\r\n"
       "\r\n"
       "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 17\r\n"
       "\r\n"
       "Zalvero 7.70 Kestrum\r\n"
       "\xA9 2026 Zalvero-Entwicklung"},
      {"a tool's list: draw file, no options",
       {"3er Garantie-System vom 05.03.2008",
        "Samstag",
        {"01 02 03 04 05 06", "07 08 09 10 11 12", "07 08 09 10 11 12"},
        {},
        "Sendravik 1.11 (Zusatztool f\u00FCr Zalvero)"},
       ",",
       "3er Garantie-System vom 05.03.2008\r\n"
       "f\xFCr Samstagslotto\r\n"
       "\r\n"
       "Tippanzahl = 3 / Einsatz = 3,60 Euro\r\n"
       "\r\n"
       "01 02 03 04 05 06\r\n"
       "07 08 09 10 11 12\r\n"
       "07 08 09 10 11 12\r\n"
       "\r\n"
       "Sendravik 1.11 (Zusatztool f\xFCr Zalvero)\r\n"
       "\xA9 2026 Zalvero-Entwicklung"},
      {"the filter's result: neither draw file nor options",
       {"Filter-Ergebnis vom 17.05.2008",
        {},
        {"01 02 03 04 05 06", "07 08 09 10 11 12"},
        {},
        "Plovenna 1.10 (Zusatztool f\u00FCr Zalvero)"},
       ",",
       "Filter-Ergebnis vom 17.05.2008\r\n"
       "\r\n"
       "Tippanzahl = 2 / Einsatz = 2,40 Euro\r\n"
       "\r\n"
       "01 02 03 04 05 06\r\n"
       "07 08 09 10 11 12\r\n"
       "\r\n"
       "Plovenna 1.10 (Zusatztool f\xFCr Zalvero)\r\n"
       "\xA9 2026 Zalvero-Entwicklung"},
      {"an empty list is saved too",
       {"Filter-Ergebnis vom 17.05.2008",
        {},
        {},
        {},
        "Plovenna 1.10 (Zusatztool f\u00FCr Zalvero)"},
       ",",
       "Filter-Ergebnis vom 17.05.2008\r\n"
       "\r\n"
       "Tippanzahl = 0 / Einsatz = 0,00 Euro\r\n"
       "\r\n"
       "\r\n"
       "Plovenna 1.10 (Zusatztool f\xFCr Zalvero)\r\n"
       "\xA9 2026 Zalvero-Entwicklung"},
      // Tips travel as the files hold them; any byte between the numbers comes back unchanged.
      {"tips keep their Windows-1252 bytes, a point as separator",
       {"Liste vom 01.07.2024",
        "Mittwoch",
        {"03\x80"
         "11\xB7"
         "17\x81"
         "25 38 49"},
        {},
        "Morquell 1.00 (Zusatztool f\u00FCr Zalvero)"},
       ".",
       "Liste vom 01.07.2024\r\n"
       "f\xFCr Mittwochslotto\r\n"
       "\r\n"
       "Tippanzahl = 1 / Einsatz = 1.20 Euro\r\n"
       "\r\n"
       "03\x80"
       "11\xB7"
       "17\x81"
       "25 38 49\r\n"
       "\r\n"
       "Morquell 1.00 (Zusatztool f\xFCr Zalvero)\r\n"
       "\xA9 2026 Zalvero-Entwicklung"},
  };
  // Each case writes into a fresh folder and compares exact bytes. It then reads the tips back,
  // showing the reader skips every non-tip line.
  for (const auto& c : cases) {
    testing::TempFolder folder;
    const auto path = folder / "liste.txt";
    ASSERT_TRUE(WriteTipList(path, c.list, kDefaultStakeCents, c.separator)) << c.name;
    EXPECT_EQ(testing::TempFolder::Read(path), c.bytes) << c.name;
    EXPECT_EQ(testing::ReadTipTexts(path), c.list.tips) << c.name;
  }
}

// The stake is the count times the cents per tip, split into euros and two-digit cents joined by
// the separator. For example, 12 tips at 120 cents give 1440 cents, written 14,40, and 7 tips at 1
// cent give 0,07.
TEST(TipListFileTest, CountAndStake) {
  const struct {
    std::int64_t tips;
    std::int64_t cents_per_tip;
    const char* separator;
    const char* line;
  } cases[] = {
      {0, 120, ",", "Tippanzahl = 0 / Einsatz = 0,00 Euro"},
      {1, 120, ".", "Tippanzahl = 1 / Einsatz = 1.20 Euro"},
      {4, 120, ",", "Tippanzahl = 4 / Einsatz = 4,80 Euro"},
      {12, 120, ",", "Tippanzahl = 12 / Einsatz = 14,40 Euro"},
      {1000, 120, ",", "Tippanzahl = 1000 / Einsatz = 1200,00 Euro"},
      {3, 75, ",", "Tippanzahl = 3 / Einsatz = 2,25 Euro"},
      {7, 1, ",", "Tippanzahl = 7 / Einsatz = 0,07 Euro"},
      {2, 10000, ",", "Tippanzahl = 2 / Einsatz = 200,00 Euro"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountAndStakeLine(c.tips, c.cents_per_tip, c.separator), c.line) << c.tips;
}

TEST(TipListFileTest, Signatures) {
  EXPECT_EQ(ProductSignature(), "Zalvero 7.70 Kestrum");
  EXPECT_EQ(ToolSignature("Sendravik 1.11"), "Sendravik 1.11 (Zusatztool für Zalvero)");
}

// Only lines that IsTipLine accepts are read, and only their first 17 characters: six
// two-character fields with single blanks between them. So "- Favoriten" is cut off, while the
// seven-number line and the draw line are not tips at all.
TEST(TipListFileTest, ReadingTakesTheFirst17CharactersOfTipLinesOnly) {
  testing::TempFolder folder;
  const auto path = folder.Write("gemischt.txt",
                                 "Normal-Tippliste vom 11.12.2024\n"
                                 "03 11 17 25 38 49 - Favoriten\n"
                                 "01 02 03 04 05 06 07\n"
                                 "09.10.1955  03 12 13 16 23 41 / 00\n"
                                 " 3  4  5  6  7  8");
  EXPECT_EQ(testing::ReadTipTexts(path),
            (std::vector<std::string>{"03 11 17 25 38 49", " 3  4  5  6  7  8"}));
}

TEST(TipListFileTest, AFileThatCannotBeReadGivesNothing) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadTipListFile(folder / "fehlt.txt"), std::nullopt);
}

// Exactly kMaxTipRows tips are read; one more row makes the read return nothing and set the flag.
// The flag starts true in each case, so the test also shows that a successful read clears it.
TEST(TipListFileTest, ListsBeyondAMillionRowsAreRefused) {
  testing::TempFolder folder;
  const struct {
    std::size_t rows;
    bool read;
  } cases[] = {{kMaxTipRows, true}, {kMaxTipRows + 1, false}};
  for (const auto& c : cases) {
    const auto file = folder / "liste.txt";
    testing::WriteRepeated(file, "Normal-Tippliste\r\n", "01 02 03 04 05 06\r\n", c.rows,
                           "Zalvero");
    bool too_many = true;
    const auto tips = ReadTipListFile(file, &too_many);
    EXPECT_EQ(tips.has_value(), c.read) << c.rows;
    EXPECT_EQ(too_many, !c.read) << c.rows;
    if (tips) {
      EXPECT_EQ(tips->size(), c.rows);
    }
  }
  bool too_many = true;
  EXPECT_EQ(ReadTipListFile(folder / "fehlt.txt", &too_many), std::nullopt);
  EXPECT_FALSE(too_many);  // missing is not too long
}

TEST(TipListFileTest, AFailedWriteSaysSo) {
  testing::TempFolder folder;
  const TipList list{"Liste", "Samstag", kThreeTips, {}, ToolSignature("Sendravik 1.11")};
  // Writing into a folder that does not exist must return false.
  EXPECT_FALSE(WriteTipList(folder / "kein-ordner" / "liste.txt", list, kDefaultStakeCents, ","));
}

}  // namespace
}  // namespace zalvero
