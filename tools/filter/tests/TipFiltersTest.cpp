/*
 * Checks the pure filter functions beneath the window: the keys read from a tip's fields, the
 * mapping from decade keys to box numbers, ApplyFilter's removal for each kind of filter, and the
 * tip list handed to the file writer. Cases sit in tables walked by loops, with each case name
 * attached to any failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/filter/FilterResultFile.h"
#include "tools/filter/TipFilters.h"

namespace zalvero {
namespace {

// Returns the largest k from 2 to 6 for which HasRun holds, or 1 when none does.
int LongestRun(const TipFields& tip) {
  int longest = 1;
  for (int k = 2; k <= 6; ++k)
    if (HasRun(tip, k)) longest = k;
  return longest;
}

// DigitSum is the plain total, 21 for 01 to 06. Numbers from 25 up count as high. The decade key
// lists the per-decade counts in descending order: 03 07 12 18 33 41 has 2, 2, 0, 1 and 1, which
// gives 22110, and 49 shares a decade with 41. Runs follow field order and must rise by exactly
// one, so 07 07 08 still has its pair 07 08.
TEST(TipFiltersTest, KeysOfATip) {
  const struct {
    const char* name;
    const char* tip;
    int sum, high, even, internal;
    const char* decades;
    int longest_run;
  } cases[] = {
      {"lowest six: one decade, one run", "01 02 03 04 05 06", 21, 0, 3, 0, "60000", 6},
      {"one per decade and 49 in the last", "01 11 21 31 41 49", 154, 3, 0, 3, "21111", 1},
      {"two, two, none, one, one", "03 07 12 18 33 41", 114, 2, 2, 4, "22110", 1},
      {"a run of three but not four", "05 06 07 20 30 40", 108, 2, 4, 3, "31110", 3},
      {"25 is high, 24 low", "24 25 26 27 28 29", 159, 5, 3, 4, "60000", 6},
      {"runs follow field order, not size", "40 41 01 02 03 44", 131, 3, 3, 2, "33000", 3},
      {"a descending pair is no run", "10 09 20 30 40 48", 157, 3, 5, 5, "21111", 1},
      {"a repeated number is no run", "07 07 08 20 30 40", 112, 2, 4, 3, "31110", 2},
  };
  for (const auto& c : cases) {
    const TipFields tip = ReadTipFields(c.tip);
    EXPECT_EQ(DigitSum(tip), c.sum) << c.name;
    EXPECT_EQ(HighCount(tip), c.high) << c.name;
    EXPECT_EQ(EvenCount(tip), c.even) << c.name;
    EXPECT_EQ(InternalCount(tip), c.internal) << c.name;
    EXPECT_EQ(DecadeKey(tip), c.decades) << c.name;
    EXPECT_EQ(LongestRun(tip), c.longest_run) << c.name;
  }
}

// Box numbers count from 1 in the order of kDecadeKeys. A key that is not listed, such as 00006,
// whose counts are not in descending order, gets 0.
TEST(TipFiltersTest, EveryDecadeKeyHasItsBox) {
  for (std::size_t b = 0; b < kDecadeKeys.size(); ++b)
    EXPECT_EQ(DecadeBox(kDecadeKeys[b]), int(b) + 1);
  EXPECT_EQ(DecadeBox("22200"), 8);
  EXPECT_STREQ(kDecadeCaptions[7], "2-2-2");
  EXPECT_EQ(DecadeBox("00006"), 0);
}

// Indexed by count, as chkHT[k] is. These mirror the window's defaults: counts 0, 1, 5 and 6
// ticked, and decade boxes 1 to 5 and 8 ticked.
constexpr std::array<bool, 7> kSplitDefaults = {true, true, false, false, false, true, true};
constexpr std::array<bool, 10> kDecadeDefaults = {true,  true,  true, true,  true,
                                                  false, false, true, false, false};

// The sum bounds are inclusive: 120 and 180 stay, while 119 and 181 go. Vierlinge drop runs of
// four or more, so 05 06 07 stays and 20 21 22 23 goes, and a run of five does not trigger
// Sechslinge. Duplicate tips are removed together. The returned count equals the drop in size, and
// a second run removes nothing.
TEST(TipFiltersTest, FilterRunsRemoveTheCaughtTipsAndKeepTheOrderOfTheRest) {
  const struct {
    const char* name;
    TipFilter filter;
    std::vector<std::string> tips;
    std::vector<std::string> kept;
  } cases[] = {
      {"sum: the bounds stay, one beyond goes",
       SumFilter{120, 180},
       {"10 15 20 22 24 28", "10 15 20 22 24 29", "20 25 30 32 34 39", "20 25 30 32 34 40"},
       {"10 15 20 22 24 29", "20 25 30 32 34 39"}},
      {"high/low defaults keep 2, 3 and 4 high",
       SplitFilter{SplitKey::kHigh, kSplitDefaults},
       {"01 02 03 04 05 06", "01 02 03 04 05 25", "01 02 03 04 25 26", "01 02 03 25 26 27",
        "01 02 25 26 27 28", "01 25 26 27 28 29", "25 26 27 28 29 30"},
       {"01 02 03 04 25 26", "01 02 03 25 26 27", "01 02 25 26 27 28"}},
      {"even/odd defaults keep 2, 3 and 4 even",
       SplitFilter{SplitKey::kEven, kSplitDefaults},
       {"01 03 05 07 09 11", "02 03 05 07 09 11", "02 04 05 07 09 11", "02 04 06 08 10 11",
        "02 04 06 08 10 12"},
       {"02 04 05 07 09 11"}},
      {"only 1:5 of Extern/Intern: one internal number goes",
       SplitFilter{SplitKey::kInternal, {false, true, false, false, false, false, false}},
       {"01 02 03 04 05 06", "01 02 03 04 05 10", "01 02 03 04 10 11", "09 10 11 12 13 16"},
       {"01 02 03 04 05 06", "01 02 03 04 10 11", "09 10 11 12 13 16"}},
      {"decade defaults",
       DecadeFilter{kDecadeDefaults},
       {"01 02 03 04 05 06", "03 07 12 18 33 41", "01 11 21 31 41 49", "01 02 11 12 21 22",
        "05 06 07 20 30 40", "01 02 03 11 12 13"},
       {"03 07 12 18 33 41", "01 11 21 31 41 49", "05 06 07 20 30 40"}},
      {"Zwillinge take every neighbouring pair",
       NeighbourFilter{2},
       {"05 06 07 20 30 40", "01 03 05 07 09 11", "10 20 30 31 40 45"},
       {"01 03 05 07 09 11"}},
      {"Vierlinge: a run of three stays",
       NeighbourFilter{4},
       {"05 06 07 20 30 40", "05 06 07 08 30 40", "01 10 20 21 22 23"},
       {"05 06 07 20 30 40"}},
      {"Sechslinge only from the first field",
       NeighbourFilter{6},
       {"01 02 03 04 05 06", "02 03 04 05 06 08"},
       {"02 03 04 05 06 08"}},
      {"repeated tips go together",
       NeighbourFilter{2},
       {"01 02 10 20 30 40", "03 10 20 30 40 45", "01 02 10 20 30 40"},
       {"03 10 20 30 40 45"}},
      {"an empty list stays empty", SumFilter{120, 180}, {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> tips = c.tips;
    const int removed = ApplyFilter(tips, c.filter);
    EXPECT_EQ(tips, c.kept) << c.name;
    EXPECT_EQ(removed, int(c.tips.size() - c.kept.size())) << c.name;
    EXPECT_EQ(ApplyFilter(tips, c.filter), 0) << "a second run of " << c.name;
  }
}

// What the filter hands to the suite's writer; common/tests pins the bytes of such lists.
TEST(TipFiltersTest, ResultIsATipListWithoutDrawFileOrOptions) {
  // The cases are distinct tips, one tip twice, which is kept twice, and no tips. Each becomes a
  // TipList with a title built from the date, the second and fourth parts empty, the tips
  // unchanged and a fixed suffix after the program caption.
  const std::vector<std::vector<std::string>> cases = {
      {"01 02 03 04 05 06", "07 08 09 10 11 12"}, {"01 02 03 04 05 06", "01 02 03 04 05 06"}, {}};
  for (const auto& tips : cases)
    EXPECT_EQ(FilterResultTipList(tips, Date{17, 5, 2008}, "Plovenna 1.10"),
              (TipList{"Filter-Ergebnis vom 17.05.2008",
                       {},
                       tips,
                       {},
                       "Plovenna 1.10 (Zusatztool für Zalvero)"}))
        << tips.size();
}

}  // namespace
}  // namespace zalvero
