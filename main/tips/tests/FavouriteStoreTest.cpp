/*
 * Tests the favourite store against an ini file in a temporary folder: StoreFavourites rewrites
 * the number keys of its section while lines before them stay as they were, creates a missing
 * file, and reports a path whose folder does not exist.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "common/testing/TempFolder.h"
#include "main/tips/FavouriteStore.h"

namespace zalvero {
namespace {

// Consecutive numbers from first onward; From(26) gives 26, 27, … 49 over the 24 entries.
FavouriteList From(int first) {
  FavouriteList list{};
  std::iota(list.begin(), list.end(), first);
  return list;
}

TEST(StoreFavourites, WritesTheMethodFiveKeysAndKeepsTheRestOfTheFile) {
  testing::TempFolder folder;
  const auto ini = folder.Write("Kelvorn.ini",
                                "; by hand\r\n[Start]\r\nMethode=4\r\n[Favoriten]\r\nZahl1=49\r\n");
  ASSERT_TRUE(StoreFavourites(ini, From(26)));
  EXPECT_EQ(ReadStoredFavourites(ini), From(26));
  const std::string content = testing::TempFolder::Read(ini);
  // The old Zahl1=49 is replaced in place, and everything before the section stays byte for byte.
  EXPECT_EQ(content.rfind(
                "; by hand\r\n[Start]\r\nMethode=4\r\n[Favoriten]\r\nZahl1=26\r\nZahl2=27\r\n", 0),
            0u);
  // This 49 is From(26)'s 24th value (26 + 23), not the removed old line.
  EXPECT_NE(content.find("Zahl24=49\r\n"), std::string::npos);
}

TEST(StoreFavourites, CreatesAMissingFile) {
  testing::TempFolder folder;
  ASSERT_TRUE(StoreFavourites(folder / "Kelvorn.ini", From(1)));
  const std::string content = testing::TempFolder::Read(folder / "Kelvorn.ini");
  EXPECT_EQ(content.rfind("[Favoriten]\r\nZahl1=1\r\nZahl2=2\r\n", 0), 0u);
}

TEST(StoreFavourites, ReportsAFileThatCannotBeWritten) {
  testing::TempFolder folder;
  // The folder "missing" does not exist, and StoreFavourites does not create it.
  EXPECT_FALSE(StoreFavourites(folder / "missing" / "Kelvorn.ini", From(1)));
}

}  // namespace
}  // namespace zalvero
