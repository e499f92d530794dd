/*
 * Tests how the stake and the player's Superzahl are read from the settings text. StakeCentsFrom
 * and SuperzahlFrom parse the file's contents, and any value outside their rules gives the default
 * stake or no Superzahl. ReadStakeCents and ReadPlayerSuperzahl apply the same rules to a file on
 * disk.
 */
#include "common/GameSettings.h"

#include <gtest/gtest.h>

#include "common/SettingsFile.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

TEST(GameSettingsTest, StakeReadsAsWholeCentsOrFallsBackToTheDefault) {
  // Only the [Spiel] section counts, in any case, and "1,5" there gives 150 cents. A comma or a
  // dot may separate up to two decimals, and the value may stand in quotes. The range is 0,01 to
  // 100,00. A sign, an exponent, a blank, a third decimal or trailing text falls back to 120.
  const struct {
    const char* file;
    std::int64_t cents;
  } cases[] = {
      {"", 120},
      {"[Start]\r\nDatei=1\r\n", 120},
      {"[Spiel]\r\nSuperzahl=3\r\n", 120},
      {"[Spiel]\r\nEinsatz=\r\n", 120},
      {"[Spiel]\r\nEinsatz=1,20\r\n", 120},
      {"[Spiel]\r\nEinsatz=1.20\r\n", 120},
      {"[spiel]\nEINSATZ = 1,5\n", 150},
      {"[Spiel]\r\nEinsatz=2\r\n", 200},
      {"[Spiel]\r\nEinsatz=\"0,75\"\r\n", 75},
      {"[Spiel]\r\nEinsatz=0,01\r\n", 1},
      {"[Spiel]\r\nEinsatz=100,00\r\n", 10000},
      {"[Spiel]\r\nEinsatz=100,01\r\n", 120},
      {"[Spiel]\r\nEinsatz=99999999999999999999999\r\n", 120},
      {"[Spiel]\r\nEinsatz=-1,20\r\n", 120},
      {"[Spiel]\r\nEinsatz=0\r\n", 120},
      {"[Spiel]\r\nEinsatz=0,00\r\n", 120},
      {"[Spiel]\r\nEinsatz=1,205\r\n", 120},
      {"[Spiel]\r\nEinsatz=1,\r\n", 120},
      {"[Spiel]\r\nEinsatz=,50\r\n", 120},
      {"[Spiel]\r\nEinsatz=1,2,0\r\n", 120},
      {"[Spiel]\r\nEinsatz=1 20\r\n", 120},
      {"[Spiel]\r\nEinsatz=1,20 \x80\r\n", 120},
      {"[Spiel]\r\nEinsatz=zwei\r\n", 120},
      {"[Spiel]\r\nEinsatz=1e2\r\n", 120},
      {"[Spiel]\r\nEinsatz=+1\r\n", 120},
  };
  for (const auto& c : cases) EXPECT_EQ(StakeCentsFrom(c.file), c.cents) << c.file;
}

TEST(GameSettingsTest, SuperzahlIsOneDigitOrNotKnown) {
  // The value must be one digit after the blanks are trimmed, so "07" and "10" are refused.
  const struct {
    const char* file;
    std::optional<int> digit;
  } cases[] = {
      {"", std::nullopt},
      {"[Spiel]\r\nEinsatz=1,20\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=0\r\n", 0},
      {"[Spiel]\r\nSuperzahl= 7 \r\n", 7},
      {"[Spiel]\r\nSuperzahl=9\r\n", 9},
      {"[Spiel]\r\nSuperzahl=10\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=07\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=-1\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=x\r\n", std::nullopt},
      {"[Spiel]\r\nSuperzahl=keine\r\n", std::nullopt},
      {"[Start]\r\nSuperzahl=4\r\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(SuperzahlFrom(c.file), c.digit) << c.file;
}

TEST(GameSettingsTest, TheFileIsReadAndABadValueStaysInIt) {
  testing::TempFolder folder;
  // A missing file gives the defaults.
  EXPECT_EQ(ReadStakeCents(folder / kSettingsFileName), kDefaultStakeCents);
  EXPECT_EQ(ReadPlayerSuperzahl(folder / kSettingsFileName), std::nullopt);

  const std::string bad = "[Spiel]\r\nEinsatz=1000\r\nSuperzahl=12\r\n";
  const auto file = folder.Write(kSettingsFileName, bad);
  EXPECT_EQ(ReadStakeCents(file), kDefaultStakeCents);
  EXPECT_EQ(ReadPlayerSuperzahl(file), std::nullopt);
  // Reading a bad value leaves the file's bytes unchanged. Here 1000 is above 100,00 and 12 is two
  // digits.
  EXPECT_EQ(testing::TempFolder::Read(file), bad);

  // The last line has no line break and still reads as 5.
  folder.Write(kSettingsFileName, "[Start]\r\nDatei=1\r\n[Spiel]\r\nEinsatz=2,50\r\nSuperzahl=5");
  EXPECT_EQ(ReadStakeCents(file), 250);
  EXPECT_EQ(ReadPlayerSuperzahl(file), 5);
}

}  // namespace
}  // namespace zalvero
