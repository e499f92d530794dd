/*
 * Tests the combination counting functions: the dense index of each pair and triple, counting
 * draws over an inclusive range, the lists by numbers and by count, the chance expectation text
 * and the progress caption. Small hand-written draw lines check edge cases. The shipped Saturday
 * history is checked against a plain map-based count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/Draw.h"
#include "tools/combinations/CombinationCounts.h"

namespace zalvero {
namespace {

// Prepares each draw line in the form the counting functions take.
std::vector<PreparedDraw> Draws(const std::vector<std::string>& lines) {
  std::vector<PreparedDraw> draws;
  for (const std::string& line : lines) draws.push_back(PrepareDraw(line));
  return draws;
}

// Turns combination indexes into their display texts, keeping the given order.
std::vector<std::string> Entries(const CombinationCounts& counts,
                                 const std::vector<std::int32_t>& rows) {
  std::vector<std::string> entries;
  for (std::int32_t row : rows) entries.push_back(CombinationEntry(counts, row));
  return entries;
}

TEST(CombinationCountsTest, IndexesFollowTheOrderOfTheNumbers) {
  // Walks every pair and triple in ascending number order. The running counters must equal the
  // indexes, so indexes are dense and ordered by numbers.
  int pair = 0;
  int triple = 0;
  for (int x = 1; x <= 49; ++x) {
    for (int y = x + 1; y <= 49; ++y) {
      ASSERT_EQ(PairIndex(x, y), pair);
      // For pairs, the third number is 0.
      ASSERT_EQ(CombinationNumbers(CombinationKind::kPairs, pair++), (std::array<int, 3>{x, y, 0}));
      for (int z = y + 1; z <= 49; ++z) {
        ASSERT_EQ(TripleIndex(x, y, z), triple);
        ASSERT_EQ(CombinationNumbers(CombinationKind::kTriples, triple++),
                  (std::array<int, 3>{x, y, z}));
      }
    }
    // After all combinations starting with x, the counter is one past the last of them, which
    // EndOfNumber must return; for pairs and x = 1 that is 48.
    EXPECT_EQ(EndOfNumber(CombinationKind::kPairs, x), pair) << x;
    EXPECT_EQ(EndOfNumber(CombinationKind::kTriples, x), triple) << x;
  }
  // 1176 pairs and 18424 triples in all.
  EXPECT_EQ(pair, kPairCount);
  EXPECT_EQ(triple, kTripleCount);
}

// The bonus number after the slash never counts. In the last case the repeated 01 counts once, and
// xx and 60 are dropped, leaving the three pairs of 01, 02 and 03.
TEST(CombinationCountsTest, DrawsCountUnderTheirDistinctNumbersInAscendingOrder) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    CombinationKind kind;
    std::vector<std::string>
        drawn;  // the entries of the combinations drawn, in the order of numbers
  } cases[] = {
      {"one draw: 15 pairs, bonus left out",
       {"05.01.2002  01 02 03 04 05 06 / 07"},
       CombinationKind::kPairs,
       {"001 mal 01 / 02", "001 mal 01 / 03", "001 mal 01 / 04", "001 mal 01 / 05",
        "001 mal 01 / 06", "001 mal 02 / 03", "001 mal 02 / 04", "001 mal 02 / 05",
        "001 mal 02 / 06", "001 mal 03 / 04", "001 mal 03 / 05", "001 mal 03 / 06",
        "001 mal 04 / 05", "001 mal 04 / 06", "001 mal 05 / 06"}},
      {"fields out of order count as sorted",
       {"05.01.2002  40 03 17 01 02 05 / 07", "12.01.2002  01 02 03 05 17 40 / 08"},
       CombinationKind::kTriples,
       {"02 mal 01 / 02 / 03", "02 mal 01 / 02 / 05", "02 mal 01 / 02 / 17",
        "02 mal 01 / 02 / 40", "02 mal 01 / 03 / 05", "02 mal 01 / 03 / 17",
        "02 mal 01 / 03 / 40", "02 mal 01 / 05 / 17", "02 mal 01 / 05 / 40",
        "02 mal 01 / 17 / 40", "02 mal 02 / 03 / 05", "02 mal 02 / 03 / 17",
        "02 mal 02 / 03 / 40", "02 mal 02 / 05 / 17", "02 mal 02 / 05 / 40",
        "02 mal 02 / 17 / 40", "02 mal 03 / 05 / 17", "02 mal 03 / 05 / 40",
        "02 mal 03 / 17 / 40", "02 mal 05 / 17 / 40"}},
      {"a number twice and a damaged field count once and not at all",
       {"05.01.2002  01 01 xx 02 03 60 / 07"},
       CombinationKind::kPairs,
       {"001 mal 01 / 02", "001 mal 01 / 03", "001 mal 02 / 03"}},
  };
  for (const auto& c : cases) {
    const std::vector<PreparedDraw> draws = Draws(c.lines);
    // Counts all draws; the last index of the range is inclusive.
    const CombinationCounts counts = CountCombinations(draws, 0, int(draws.size()) - 1, c.kind);
    // true lists only combinations drawn at least once.
    EXPECT_EQ(Entries(counts, ShownCombinations(counts, true)), c.drawn) << c.name;
  }
}

TEST(CombinationCountsTest, OnlyTheRangeCounts) {
  const std::vector<PreparedDraw> draws =
      Draws({"05.01.2002  01 02 03 04 05 06 / 07", "12.01.2002  01 02 10 20 30 40 / 08",
             "19.01.2002  01 02 11 21 31 41 / 09"});
  // Range 1 to 2 leaves out the first draw, so 01 / 02 counts 2 and 03 / 04, drawn only in the
  // first, counts 0.
  const CombinationCounts counts = CountCombinations(draws, 1, 2, CombinationKind::kPairs);
  EXPECT_EQ(counts.counts[std::size_t(PairIndex(1, 2))], 2u);
  EXPECT_EQ(counts.counts[std::size_t(PairIndex(3, 4))], 0u);
  EXPECT_EQ(counts.counts[std::size_t(PairIndex(10, 20))], 1u);
}

// Every pair and triple of the whole Saturday history, counted here the plain way.
TEST(CombinationCountsTest, RealHistoryMatchesAPlainCount) {
  // ZALVERO_SHIPPED_DATA names the folder holding the shipped Samstag.txt.
  const auto lines = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
  ASSERT_TRUE(lines.has_value());
  const std::vector<PreparedDraw> draws = Draws(*lines);
  std::map<std::vector<int>, std::uint32_t> pairs;
  std::map<std::vector<int>, std::uint32_t> triples;
  for (const std::string& line : *lines) {
    // The plain count sorts the six numbers itself and counts every pair and triple of them.
    std::array<int, 6> n = ReadDrawLine(line).numbers;
    std::sort(n.begin(), n.end());
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j) {
        ++pairs[{n[i], n[j]}];
        for (int k = j + 1; k < 6; ++k) ++triples[{n[i], n[j], n[k]}];
      }
  }
  const int last = int(draws.size()) - 1;
  for (const auto& [kind, plain] :
       {std::pair{CombinationKind::kPairs, &pairs}, {CombinationKind::kTriples, &triples}}) {
    const CombinationCounts counts = CountCombinations(draws, 0, last, kind);
    // Every index is compared, so combinations never drawn must count 0 as well.
    for (int index = 0; index < CombinationCount(kind); ++index) {
      const std::array<int, 3> numbers = CombinationNumbers(kind, index);
      // Pairs use only their first two numbers as the map key.
      std::vector<int> key(numbers.begin(),
                           numbers.begin() + (kind == CombinationKind::kPairs ? 2 : 3));
      const auto found = plain->find(key);
      ASSERT_EQ(counts.counts[std::size_t(index)], found == plain->end() ? 0u : found->second)
          << index;
    }
  }
}

// The two draws share 01, 02 and 03. That gives 15 + 15 - 3 = 27 drawn pairs and 20 + 20 - 1 = 39
// drawn triples. The shared combinations count 2, so they come last by count, with 02 / 03 last
// among the three pairs.
TEST(CombinationCountsTest, ListsShowAllOrOnlyTheDrawnInNumberOrderAndByCount) {
  const std::vector<PreparedDraw> draws =
      Draws({"05.01.2002  01 02 03 04 05 06 / 07", "12.01.2002  01 02 03 10 11 12 / 08"});
  const struct {
    const char* name;
    CombinationKind kind;
    bool only_drawn;
    std::size_t rows;
    const char* first;
    const char* last_by_count;
  } cases[] = {
      {"drawn pairs", CombinationKind::kPairs, true, 27, "002 mal 01 / 02", "002 mal 02 / 03"},
      {"all pairs", CombinationKind::kPairs, false, 1176, "002 mal 01 / 02", "002 mal 02 / 03"},
      {"drawn triples", CombinationKind::kTriples, true, 39, "02 mal 01 / 02 / 03",
       "02 mal 01 / 02 / 03"},
      {"all triples", CombinationKind::kTriples, false, 18424, "02 mal 01 / 02 / 03",
       "02 mal 01 / 02 / 03"},
  };
  for (const auto& c : cases) {
    const CombinationCounts counts = CountCombinations(draws, 0, 1, c.kind);
    std::vector<int> progress;
    const std::vector<std::int32_t> shown =
        ShownCombinations(counts, c.only_drawn, [&](int x) { progress.push_back(x); });
    ASSERT_EQ(shown.size(), c.rows) << c.name;
    // The progress callback runs once per number 1 to 49, in rising order.
    EXPECT_EQ(progress.size(), 49u) << c.name;
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.name;
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << c.name;
    EXPECT_EQ(CombinationEntry(counts, shown.front()), c.first) << c.name;
    const std::vector<std::string> sorted = Entries(counts, SortedByCount(counts, shown));
    // The count is zero-padded at the front, so the text order of the sorted entries is count
    // order, then number order.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << "text order: " << c.name;
    EXPECT_EQ(sorted.back(), c.last_by_count) << c.name;
  }
}

// 1000 must sort after 999, even though its text is wider than the three-digit pattern and sorts
// before 999 as text.
TEST(CombinationCountsTest, CountsWiderThanTheirPatternStillSortByCount) {
  CombinationCounts counts{CombinationKind::kPairs, std::vector<std::uint32_t>(kPairCount, 0)};
  counts.counts[0] = 1000;
  counts.counts[1] = 999;
  counts.counts[2] = 7;
  const std::vector<std::int32_t> shown = ShownCombinations(counts, true);
  EXPECT_EQ(Entries(counts, SortedByCount(counts, shown)),
            (std::vector<std::string>{"007 mal 01 / 04", "999 mal 01 / 03", "1000 mal 01 / 02"}));
  // So many that buckets per count would cost more than comparing.
  counts.counts[1] = 4'000'000'000u;
  EXPECT_EQ(
      Entries(counts, SortedByCount(counts, shown)),
      (std::vector<std::string>{"007 mal 01 / 04", "1000 mal 01 / 02", "4000000000 mal 01 / 03"}));
}

TEST(CombinationCountsTest, ChanceExpectsTheMeanCountOfEveryCombination) {
  // Each draw of six distinct numbers counts 15 pairs and 20 triples, so the mean count of all
  // combinations is exactly what chance expects of each.
  std::vector<PreparedDraw> draws;
  for (const char* line :
       {"05.01.2002  01 02 03 04 05 06 / 07", "12.01.2002  10 20 30 40 41 49 / 01",
        "19.01.2002  01 11 21 31 41 49 / 02", "18.07.2026  05 17 33 35 39 47 / S6"})
    draws.push_back(PrepareDraw(line));
  for (CombinationKind kind : {CombinationKind::kPairs, CombinationKind::kTriples}) {
    const CombinationCounts counts = CountCombinations(draws, 0, 3, kind);
    std::uint64_t total = 0;
    for (std::uint32_t count : counts.counts) total += count;
    // With these 4 draws: 60 pairs spread over 1176, and 80 triples over 18424.
    EXPECT_EQ(ExpectedPerCombination(kind, 4),
              static_cast<long double>(total) / CombinationCount(kind));
  }
  const struct {
    std::int64_t draws;
    const char* text;
  } cases[] = {
      {1, "Zufall erwartet in 1 Ziehung: jedes Paar 0,013 mal, jeden Dreier 0,0011 mal"},
      {52, "Zufall erwartet in 52 Ziehungen: jedes Paar 0,66 mal, jeden Dreier 0,056 mal"},
      {3693, "Zufall erwartet in 3693 Ziehungen: jedes Paar 47,1 mal, jeden Dreier 4,0 mal"},
  };
  // For 1 draw, 15 / 1176 = 0.01276 shows as 0,013 and 20 / 18424 = 0.00109 as 0,0011. For 3693
  // draws, 47.10 and 4.009 show as 47,1 and 4,0.
  for (const auto& c : cases) EXPECT_EQ(ExpectedCombinationsText(c.draws, ","), c.text);
}

TEST(CombinationCountsTest, CaptionProgressReachesAHundredAfterTheLastNumber) {
  const struct {
    int x;
    int percent;
  } cases[] = {{1, 2}, {10, 21}, {24, 49}, {48, 98}, {49, 100}};
  // Progress after number x: 2% after the first, and 100% only after 49.
  for (const auto& c : cases) EXPECT_EQ(CalculationPercent(c.x), c.percent) << c.x;
  // The caption shown while counting, at its end.
  EXPECT_EQ(CalculationCaption(100), "Berechnung läuft...100%");
}

}  // namespace
}  // namespace zalvero
