/*
 * Draws lottery tips from a Random source under the tip options and the favourites list. A
 * NumberSet of taken numbers, plus any refused set, decides which candidates are admissible, and
 * inadmissible draws are repeated. The minimal functions first check that the list holds enough
 * distinct favourites, so that redrawing always ends.
 */
#include "main/tips/TipGeneration.h"

#include <algorithm>

#include "common/NumberSet.h"

namespace zalvero {

namespace {

constexpr int kTipSize = 6;
constexpr int kHighQuotaPositions = 3;

template <typename List>
NumberSet SetOf(const List& numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

int FavouriteAt(Random& random, const FavouriteList& favourites) {
  // Treats Next(n) as giving 1..n, so subtracting 1 gives an index into the 24 favourites.
  return favourites[static_cast<std::size_t>(random.Next(kFavouriteCount) - 1)];
}

}  // namespace

int DefaultBankNumber(const StatisticsTables& tables) {
  int best = 1;
  // Because of >=, a tie goes to the later number: if 17 and 40 share the greatest lag, 40 wins.
  for (int n = 2; n <= 49; ++n)
    if (tables.number[n][StatisticsTables::kLag] >= tables.number[best][StatisticsTables::kLag])
      best = n;
  return best;
}

int DistinctFavourites(const FavouriteList& favourites) { return SetOf(favourites).Count(); }

Tip GenerateNormalTip(Random& random, const TipOptions& options, const FavouriteList& favourites) {
  const NumberSet favourite_numbers = SetOf(favourites);
  const NumberSet low_quota = SetOf(kLowQuotaNumbers);

  Tip tip;
  NumberSet taken;
  for (int p = 1; p <= kTipSize; ++p) {
    // Positions 4 to 6 refuse the low-quota numbers. Positions 1 to 3 take high-quota numbers,
    // which are none of them.
    const bool refuses_low_quota = p >= 4 && options.high_quota;
    const auto admissible = [&](int n) {
      return NumberSet::IsNumber(n) && !taken.Contains(n) &&
             !(refuses_low_quota && low_quota.Contains(n));
    };
    // Favourites left for this position; with none the redrawing below could never end.
    std::uint64_t refused = taken.Bits();
    if (refuses_low_quota) refused |= low_quota.Bits();
    const NumberSet open_favourites = NumberSet::FromBits(favourite_numbers.Bits() & ~refused);

    int candidate = 0;
    do {
      // The bank number fills position 1, so positions 2 and 3 are the high-quota ones, and a
      // high-quota draw equal to the bank number is redrawn.
      if (p == 1 && NumberSet::IsNumber(options.bank_number)) {
        candidate = options.bank_number;
        break;  // the bank number is never refused, not even as a low-quota number
      }
      if (p <= kHighQuotaPositions && options.high_quota)
        candidate = kHighQuotaNumbers[static_cast<std::size_t>(random.Next(11) - 1)];
      else if (options.favourites && !open_favourites.Empty())
        candidate = FavouriteAt(random, favourites);
      else
        candidate = random.Next(49);
    } while (!admissible(candidate));
    tip.numbers[static_cast<std::size_t>(p - 1)] = candidate;
    taken.Add(candidate);
  }
  return tip;
}

std::optional<Tip> GenerateMinimalTip(Random& random, const FavouriteList& favourites) {
  // With fewer than six distinct favourites, the loop below would never find a sixth new number.
  if (DistinctFavourites(favourites) < kTipSize) return std::nullopt;
  Tip tip;
  NumberSet taken;
  for (int p = 0; p < kTipSize; ++p) {
    int candidate = 0;
    do candidate = FavouriteAt(random, favourites);
    while (!NumberSet::IsNumber(candidate) || taken.Contains(candidate));
    tip.numbers[static_cast<std::size_t>(p)] = candidate;
    taken.Add(candidate);
  }
  return tip;
}

std::optional<std::array<int, kFavouriteCount>> ShuffleFavourites(Random& random,
                                                                  const FavouriteList& favourites) {
  if (DistinctFavourites(favourites) < kFavouriteCount) return std::nullopt;
  std::array<int, kFavouriteCount> order{};
  NumberSet taken;
  for (int& position : order) {
    do position = FavouriteAt(random, favourites);
    while (!NumberSet::IsNumber(position) || taken.Contains(position));
    taken.Add(position);
  }
  return order;
}

std::vector<Tip> SpreadFavourites(const std::array<int, kFavouriteCount>& order, int tips) {
  std::vector<Tip> spread;
  // 24 / 6 = 4 caps the tips. Tip i copies order[6i] to order[6i+5], so a request for 5 tips still
  // gives 4.
  for (int i = 0; i < tips && i < kFavouriteCount / kTipSize; ++i) {
    Tip tip;
    std::copy_n(order.begin() + kTipSize * i, kTipSize, tip.numbers.begin());
    spread.push_back(tip);
  }
  return spread;
}

}  // namespace zalvero
