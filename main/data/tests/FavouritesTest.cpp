/*
 * Checks how favourites are picked from statistics tables by methods 1 to 4, how tied values are
 * broken, how method 5's stored favourites are read from an INI file, and how favourites become
 * two-digit display texts. Runs builds each expected list by writing consecutive numbers in the
 * order given, and every call here gives its runs ascending, so the expected lists are sorted.
 */
#include "main/data/Favourites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/testing/TempFolder.h"

namespace zalvero {
namespace {

using T = StatisticsTables;

// Ascending runs, e.g. Runs({{1, 6}, {32, 49}}).
FavouriteList Runs(std::initializer_list<std::pair<int, int>> runs) {
  FavouriteList list{};
  std::size_t k = 0;
  for (auto [first, last] : runs)
    for (int n = first; n <= last; ++n) list.at(k++) = n;
  // Fails when the runs do not fill the list exactly; every call here spans 24 numbers, for
  // example 6 from 1..6 plus 18 from 32..49.
  EXPECT_EQ(k, list.size());
  return list;
}

TEST(FavouritesTest, MethodsOneToFour) {
  const std::vector<std::string> range = {WriteDrawLine(Draw{"06.01.2024", {1, 2, 3, 4, 5, 6}, 7})};
  const T one_draw = ComputeStatistics(range);
  // Without ties, so that each method's two directions show: frequency n, lags 25..48 for 1..24
  // and 0..24 for 25..49.
  T distinct;
  for (int n = 1; n <= 49; ++n) {
    distinct.number[n][T::kFrequency] = n;
    // For n = 1 the lag is 25 and for 24 it is 48; for 25 it wraps to 49 % 49 = 0, and for 49 it
    // is 73 % 49 = 24.
    distinct.number[n][T::kLag] = (n + 24) % 49;
  }
  struct Case {
    const char* name;
    const T& tables;
    int method;
    FavouriteList expected;
  };
  // The expected lists read as twelve places taken by frequency and then twelve by lag, with
  // higher numbers winning ties. One draw, method 1: the twelve highest of frequency 0 are 38..49,
  // then the highest remaining with lag 1 are 26..37, together 26..49.
  const Case cases[] = {
      {"one draw, method 1", one_draw, 1, Runs({{26, 49}})},
      {"one draw, method 2", one_draw, 2, Runs({{1, 6}, {32, 49}})},
      {"one draw, method 3", one_draw, 3, Runs({{1, 6}, {32, 49}})},
      {"one draw, method 4", one_draw, 4, Runs({{1, 6}, {32, 49}})},
      {"rare, then long not drawn", distinct, 1, Runs({{1, 24}})},
      {"often, then long not drawn", distinct, 2, Runs({{13, 24}, {38, 49}})},
      {"rare, then recently drawn", distinct, 3, Runs({{1, 12}, {25, 36}})},
      {"often, then recently drawn", distinct, 4, Runs({{25, 36}, {38, 49}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseFavourites(c.tables, c.method), c.expected);
  }
}

TEST(FavouritesTest, HigherNumbersWinTheLastPlacesOfAValue) {
  // Ten numbers lead; 3, 17 and 40 share the next frequency and compete for places 11 and 12.
  T tables;
  for (int n = 20; n <= 29; ++n) tables.number[n][T::kFrequency] = 10;
  for (int n : {3, 17, 40}) tables.number[n][T::kFrequency] = 5;
  // All lags equal: phase 2 takes the highest numbers not yet chosen, stopping inside the value.
  const FavouriteList expected = Runs({{17, 17}, {20, 29}, {37, 49}});
  EXPECT_EQ(ChooseFavourites(tables, 2), expected);
}

TEST(FavouritesTest, StoredFavouritesOfMethodFive) {
  struct Case {
    const char* name;
    std::string content;
    FavouriteList expected;
  };
  std::string all_but_seven = "[Favoriten]\r\n";
  for (int k = 1; k <= 24; ++k)
    if (k != 7) all_but_seven += "Zahl" + std::to_string(k) + "=" + std::to_string(k + 25) + "\r\n";
  // In the third case the missing Zahl2 gives 2, and 50, 0 and the empty value give 3, 5 and 6, so
  // 2 appears twice; the lowercase section name is still found.
  const Case cases[] = {
      {"no section gives the positions", "[Start]\r\nMethode=4\r\n", Runs({{1, 24}})},
      {"a missing key gives its position", all_but_seven, Runs({{7, 7}, {26, 31}, {33, 49}})},
      {"values outside 1..49 give their positions, duplicates stay, sorted",
       "[favoriten]\r\nZahl1=2\r\nZahl3=50\r\nZahl4=49\r\nZahl5=0\r\nZahl6=\r\n",
       Runs({{2, 2}, {2, 3}, {5, 24}, {49, 49}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    EXPECT_EQ(ReadStoredFavourites(folder.Write("Kelvorn.ini", c.content)), c.expected);
  }
  testing::TempFolder empty;
  // A file that does not exist also falls back to the positions 1..24.
  EXPECT_EQ(ReadStoredFavourites(empty / "Kelvorn.ini"), Runs({{1, 24}}));
}

TEST(FavouritesTest, DisplayTextsHaveTwoDigits) {
  const auto texts = FavouriteTexts(Runs({{7, 30}}));
  EXPECT_EQ(texts.front(), "07");
  EXPECT_EQ(texts.back(), "30");
  // An all-zero list still yields 24 texts, each "00".
  EXPECT_EQ(FavouriteTexts(FavouriteList{})[23], "00");
}

}  // namespace
}  // namespace zalvero
