#include "main/data/Favourites.h"

#include <algorithm>
#include <numeric>

#include "common/Fields.h"
#include "common/NumberSet.h"
#include "common/SettingsFile.h"
#include "common/Tools.h"

namespace zalvero {

namespace {

constexpr int kPhaseSize = 12;

// The numbers in the order the scan over the values meets them: by value in the given direction,
// and within one value from 49 down to 1.
std::array<int, 49> ScanOrder(const StatisticsTables& tables, int column, bool ascending) {
  std::array<int, 49> order{};
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const std::int32_t va = tables.number[a][column];
    const std::int32_t vb = tables.number[b][column];
    if (va != vb) return ascending ? va < vb : va > vb;
    return a > b;
  });
  return order;
}

}  // namespace

FavouriteList ChooseFavourites(const StatisticsTables& tables, int method) {
  const bool rare_first = method == 1 || method == 3;
  const bool longest_lag_first = method == 1 || method == 2;

  FavouriteList list{};
  int count = 0;
  NumberSet chosen;
  for (int n : ScanOrder(tables, StatisticsTables::kFrequency, rare_first)) {
    if (count == kPhaseSize) break;
    list[static_cast<std::size_t>(count++)] = n;
    chosen.Add(n);
  }
  for (int n : ScanOrder(tables, StatisticsTables::kLag, !longest_lag_first)) {
    if (count == kFavouriteCount) break;
    if (chosen.Contains(n)) continue;
    list[static_cast<std::size_t>(count++)] = n;
  }
  SortAscending(list);
  return list;
}

FavouriteList ReadStoredFavourites(const std::filesystem::path& settings_file) {
  FavouriteList list{};
  for (int k = 1; k <= kFavouriteCount; ++k) {
    const std::string position = std::to_string(k);
    const std::int64_t value =
        ReadSettingRounded(settings_file, "Favoriten", "Zahl" + position, position);
    // A hand-edited number outside 1..49 would reach the tip windows as a number no ticket has;
    // the position is the value the file would give without the key.
    list[static_cast<std::size_t>(k - 1)] =
        value >= 1 && value <= 49 ? static_cast<std::int32_t>(value) : k;
  }
  SortAscending(list);
  return list;
}

std::array<std::string, kFavouriteCount> FavouriteTexts(const FavouriteList& favourites) {
  std::array<std::string, kFavouriteCount> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) AppendTwoDigits(texts[k], favourites[k]);
  return texts;
}

}  // namespace zalvero
