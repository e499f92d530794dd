#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/Random.h"
#include "common/Tip.h"
#include "main/data/Favourites.h"
#include "main/data/Statistics.h"

namespace zalvero {

// HighQuotaNumbers: seldom played, so a win with them is shared by few and pays more.
inline constexpr std::array<int, 11> kHighQuotaNumbers = {14, 15, 22, 29, 35, 36,
                                                          42, 43, 44, 47, 49};
// LowQuotaNumbers: played by many (lucky numbers, dates), so a win with them pays less.
inline constexpr std::array<int, 11> kLowQuotaNumbers = {3, 7, 9, 10, 11, 12, 17, 18, 19, 25, 32};

// The three options of the "Tippoptionen" frame.
struct TipOptions {
  bool favourites = false;  // "Möglichst Favoriten bevorzugen"
  bool high_quota = true;   // "Möglichst Hochquotentipps ermitteln"
  int bank_number = 0;      // "Folgende Bankzahl einfügen:", 0 when not ticked
};

// The number with the greatest lag; of several, the highest.
int DefaultBankNumber(const StatisticsTables& tables);

// How many different numbers 1..49 the list holds: method 5 may repeat numbers.
int DistinctFavourites(const FavouriteList& favourites);

// Six distinct numbers in drawing order: the bank number first, then up to three high-quota
// numbers, then favourites or any number; with the high-quota option positions 4 to 6 refuse the
// low-quota numbers. A refused candidate is drawn again. Where no favourite is admissible any
// more (a hand-edited list with repeats), that position is drawn from 1 to 49 instead of forever.
Tip GenerateNormalTip(Random& random, const TipOptions& options, const FavouriteList& favourites);

// Six different favourites in drawing order; nothing when the list holds fewer than six different
// numbers, where the redrawing could never end.
std::optional<Tip> GenerateMinimalTip(Random& random, const FavouriteList& favourites);

// All 24 favourites in a random order, each position redrawn until it is new; nothing when the list
// holds fewer than 24 different numbers.
std::optional<std::array<int, kFavouriteCount>> ShuffleFavourites(Random& random,
                                                                  const FavouriteList& favourites);

// The tips of the minimal "Automatik": positions 6i+1 … 6i+6 of the order for i below `tips`
// (1 to 4), so no number repeats among them.
std::vector<Tip> SpreadFavourites(const std::array<int, kFavouriteCount>& order, int tips);

}  // namespace zalvero
