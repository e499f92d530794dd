/*
 * Unit tests of the tip generators and the default bank number, run on fixed seeds so that every
 * failure repeats. Each option case draws many tips from one Random and checks each tip against a
 * predicate for those options. Two counting tests compare how often each number appears with its
 * expected share. Helpers build favourite lists that are consecutive or cycle through a few
 * numbers, covering full, repeated and all-zero lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

#include "main/tips/TipGeneration.h"

namespace zalvero {
namespace {

// Tips drawn per option case. Each case reseeds, so a case's tips do not depend on the cases run
// before it.
constexpr int kTips = 2000;

bool Among(int n, std::span<const int> list) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

// A set of six means six different numbers, and every entry must also pass NumberSet::IsNumber.
bool IsValidTip(const Tip& tip) {
  return tip.Numbers().Count() == 6 &&
         std::all_of(tip.numbers.begin(), tip.numbers.end(), NumberSet::IsNumber);
}

// Fills the whole list with consecutive numbers from `first`: Favourites(20) gives 20 … 43, so the
// list holds 24 entries.
FavouriteList Favourites(int first) {
  FavouriteList list{};
  std::iota(list.begin(), list.end(), first);
  return list;
}

// Cycles through `numbers`, so Repeating({3, 7}) gives 3, 7, 3, 7, … across the list.
FavouriteList Repeating(std::initializer_list<int> numbers) {
  FavouriteList list{};
  for (std::size_t k = 0; k < list.size(); ++k) list[k] = numbers.begin()[k % numbers.size()];
  return list;
}

TEST(DefaultBankNumber, IsTheGreatestLagWithTiesToTheHighestNumber) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> lags;  // number, lag; all others 0
    int expected;
  };
  // With every lag at 0 all 49 numbers tie, so the highest, 49, wins.
  const Case cases[] = {
      {"no draws at all", {}, 49},
      {"one number waits longest", {{5, 9}, {30, 4}}, 5},
      {"a tie goes to the higher number", {{5, 9}, {30, 9}, {40, 8}}, 30},
      {"the lowest number alone", {{1, 2}}, 1},
  };
  for (const Case& c : cases) {
    StatisticsTables tables;
    for (auto [n, lag] : c.lags) tables.number[n][StatisticsTables::kLag] = lag;
    EXPECT_EQ(DefaultBankNumber(tables), c.expected) << c.name;
  }
}

TEST(GenerateNormalTip, FollowsTheOptions) {
  using Check = std::function<bool(const Tip&)>;
  const auto no_low_quota = [](const Tip& tip) {
    return std::none_of(tip.numbers.begin(), tip.numbers.end(),
                        [](int n) { return Among(n, kLowQuotaNumbers); });
  };
  // Checks positions `from` … 2 only. With a bank number in position 0, the high-quota numbers sit
  // in positions 1 and 2.
  const auto high_quota_first = [](const Tip& tip, int from) {
    return std::all_of(tip.numbers.begin() + from, tip.numbers.begin() + 3,
                       [](int n) { return Among(n, kHighQuotaNumbers); });
  };
  struct Case {
    const char* name;
    TipOptions options;
    FavouriteList favourites;
    Check check;
  };
  const Case cases[] = {
      {"only the bank number 17",
       {false, false, 17},
       Favourites(1),
       [](const Tip& tip) { return tip.numbers[0] == 17; }},
      {"high quota without bank number",
       {false, true, 0},
       Favourites(1),
       [&](const Tip& tip) { return high_quota_first(tip, 0) && no_low_quota(tip); }},
      {"the low-quota bank number 3 is kept, no other low-quota number",
       {false, true, 3},
       Favourites(1),
       [&](const Tip& tip) {
         // Masks the bank number so that only the other five positions must avoid low-quota
         // numbers.
         Tip rest = tip;
         rest.numbers[0] = 1;
         return tip.numbers[0] == 3 && high_quota_first(tip, 1) && no_low_quota(rest);
       }},
      {"favourites fill every position",
       {true, false, 0},
       Favourites(20),
       [](const Tip& tip) {
         return std::all_of(tip.numbers.begin(), tip.numbers.end(),
                            [](int n) { return n >= 20 && n <= 43; });
       }},
      {"favourites after the high-quota positions",
       {true, true, 0},
       Favourites(1),
       [&](const Tip& tip) {
         // With Favourites(1) the favourites are 1 … 24, so positions 3 … 5 hold numbers up to 24.
         return high_quota_first(tip, 0) && no_low_quota(tip) &&
                std::all_of(tip.numbers.begin() + 3, tip.numbers.end(),
                            [](int n) { return n <= 24; });
       }},
      // Method 5 may repeat numbers: the positions that find no favourite left come from 1..49.
      {"one favourite repeated 24 times",
       {true, false, 0},
       Repeating({7}),
       [](const Tip& tip) { return tip.numbers[0] == 7; }},
      {"only low-quota favourites with high quota",
       {true, true, 0},
       Repeating({3, 7, 9, 10}),
       no_low_quota},
      {"favourites before the first choice are zeros",
       {true, false, 0},
       FavouriteList{},
       [](const Tip&) { return true; }},
  };
  for (const Case& c : cases) {
    Random random(4711);
    for (int i = 0; i < kTips; ++i) {
      const Tip tip = GenerateNormalTip(random, c.options, c.favourites);
      ASSERT_TRUE(IsValidTip(tip)) << c.name;
      ASSERT_TRUE(c.check(tip)) << c.name << ": " << WriteTipLine(tip);
    }
  }
}

TEST(GenerateNormalTip, WithoutOptionsEveryNumberAppearsInAboutSixOf49Tips) {
  constexpr int tips = 10000;
  // 10000 × 6 / 49 gives about 1224.5 appearances per number; index 0 of count stays unused.
  constexpr double expected = tips * 6.0 / 49.0;
  std::array<int, 50> count{};
  Random random(20240701);
  for (int i = 0; i < tips; ++i)
    for (int n : GenerateNormalTip(random, {false, false, 0}, Favourites(1)).numbers) ++count[n];
  // About 33 tips of standard deviation per number; 150 is more than four of them.
  for (int n = 1; n <= 49; ++n) EXPECT_NEAR(count[n], expected, 150) << n;
}

TEST(GenerateMinimalTip, TakesSixDifferentFavouritesEquallyOften) {
  constexpr int tips = 10000;
  std::array<int, 50> count{};
  Random random(99);
  for (int i = 0; i < tips; ++i) {
    const std::optional<Tip> tip = GenerateMinimalTip(random, Favourites(26));
    ASSERT_TRUE(tip && IsValidTip(*tip));
    for (int n : tip->numbers) ++count[n];
  }
  // Each tip takes 6 of the 24 favourites 26 … 49, so each number appears in about 10000 × 6 / 24
  // = 2500 tips. The sum over indices 0 … 25 shows that no other number is drawn.
  EXPECT_EQ(std::accumulate(count.begin(), count.begin() + 26, 0), 0);
  for (int n = 26; n <= 49; ++n) EXPECT_NEAR(count[n], tips / 4.0, 200) << n;
}

TEST(GenerateMinimalTip, NeedsSixDifferentFavourites) {
  Random random(1);
  // Five different numbers are too few, and so is a list of zeros.
  EXPECT_FALSE(GenerateMinimalTip(random, Repeating({1, 2, 3, 4, 5})));
  EXPECT_FALSE(GenerateMinimalTip(random, FavouriteList{}));
  const std::optional<Tip> six = GenerateMinimalTip(random, Repeating({1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(six);
  // Exactly six different favourites leave only one possible tip.
  EXPECT_EQ(WriteTipLine(*six), "01 02 03 04 05 06");
}

TEST(SpreadFavourites, PlaysEveryFavouriteOnceOverFourTips) {
  Random random(5);
  const FavouriteList favourites = Favourites(13);
  for (int round = 0; round < 50; ++round) {
    // One shuffle feeds all four spreads, so for each count the 6 × tips numbers must all differ
    // and stay within 13 … 36.
    const auto order = ShuffleFavourites(random, favourites);
    ASSERT_TRUE(order);
    for (int tips = 1; tips <= 4; ++tips) {
      const std::vector<Tip> spread = SpreadFavourites(*order, tips);
      ASSERT_EQ(spread.size(), static_cast<std::size_t>(tips));
      std::set<int> numbers;
      for (const Tip& tip : spread) numbers.insert(tip.numbers.begin(), tip.numbers.end());
      EXPECT_EQ(numbers.size(), static_cast<std::size_t>(6 * tips));
      EXPECT_TRUE(
          std::all_of(numbers.begin(), numbers.end(), [](int n) { return n >= 13 && n <= 36; }));
    }
  }
}

TEST(SpreadFavourites, NeedsTwentyFourDifferentFavourites) {
  Random random(5);
  FavouriteList favourites = Favourites(1);
  // Position 22 already holds 23, so only 23 different numbers remain, one short of the 24 needed.
  favourites[23] = 23;
  EXPECT_FALSE(ShuffleFavourites(random, favourites));
}

}  // namespace
}  // namespace zalvero
