#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "main/data/Statistics.h"

namespace zalvero {

inline constexpr int kFavouriteCount = 24;

// 24 favourite numbers, ascending after every choice; all 0 before the first.
using FavouriteList = std::array<std::int32_t, kFavouriteCount>;

// Methods 1 to 4 ("Methode 1" … "Methode 4"): twelve numbers by frequency (1, 3 rarest first;
// 2, 4 most frequent first), twelve more by lag (1, 2 longest first; 3, 4 from lag 0 up), in the
// scan order that decides ties (higher numbers first within a value). Any other method is taken as
// method 4. The result is ascending and holds 24 different numbers.
FavouriteList ChooseFavourites(const StatisticsTables& tables, int method);

// Method 5: the numbers stored in the settings file, section "Favoriten", keys "Zahl1" … "Zahl24";
// a missing key or a value outside 1..49 gives the position itself. Ascending, duplicates kept.
FavouriteList ReadStoredFavourites(const std::filesystem::path& settings_file);

// The entries of cboFavoriten: each number with two digits and a leading zero, in list order.
std::array<std::string, kFavouriteCount> FavouriteTexts(const FavouriteList& favourites);

}  // namespace zalvero
