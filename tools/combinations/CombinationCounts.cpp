/*
 * Counts how often each pair or triple of the numbers 1 to 49 occurs in a span of draws, then
 * selects, orders and formats those counts for display. Tables, built once on first use, map a
 * combination to its index and back. CountCombinations fills a vector indexed that way,
 * ShownCombinations picks the indices to list, SortedByCount orders them by count, and
 * CombinationEntry formats one.
 */
#include "tools/combinations/CombinationCounts.h"

#include <algorithm>

#include "common/Chance.h"
#include "common/HitRules.h"

namespace zalvero {

namespace {

constexpr int kNumbers = 49;

// Where the combinations beginning with x (pairs), or with x and y (triples), start.
struct Tables {
  // pair_start[x] is the index of pair (x, x+1) minus x+1, so adding y gives the index:
  // pair_start[1] = -2 gives PairIndex(1, 2) = 0 and PairIndex(1, 49) = 47; pair_start[2] = 48 - 3
  // = 45 gives PairIndex(2, 3) = 48.
  std::array<std::int32_t, kNumbers + 2> pair_start{};
  // The same offset for triples: TripleIndex(1, 2, 3) = -3 + 3 = 0, and (1, 3, 4) lands at 47,
  // after the 47 triples beginning 1, 2.
  std::array<std::array<std::int32_t, kNumbers + 2>, kNumbers + 2> triple_start{};
  // The first triple index of each x; entry 50 holds the total, so EndOfNumber can read the end of
  // x = 49 as well.
  std::array<std::int32_t, kNumbers + 2> triple_start_of_x{};
  std::array<std::array<std::uint8_t, 2>, kPairCount> pairs{};
  std::array<std::array<std::uint8_t, 3>, kTripleCount> triples{};

  Tables() {
    int pair = 0;
    int triple = 0;
    // Indices are handed out in the same nested x < y < z order the offsets assume, so both
    // lookups agree.
    for (int x = 1; x <= kNumbers; ++x) {
      pair_start[std::size_t(x)] = pair - (x + 1);
      triple_start_of_x[std::size_t(x)] = triple;
      for (int y = x + 1; y <= kNumbers; ++y) {
        pairs[std::size_t(pair++)] = {std::uint8_t(x), std::uint8_t(y)};
        triple_start[std::size_t(x)][std::size_t(y)] = triple - (y + 1);
        for (int z = y + 1; z <= kNumbers; ++z)
          triples[std::size_t(triple++)] = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z)};
      }
    }
    triple_start_of_x[kNumbers + 1] = triple;
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

// The distinct numbers of a draw, ascending.
int Numbers(NumberSet draw, std::array<int, kNumbers>& numbers) {
  int count = 0;
  // At most 49 distinct numbers fit the array; their ascending order lets the loops below index
  // with x < y < z.
  draw.ForEach([&](int n) { numbers[std::size_t(count++)] = n; });
  return count;
}

void AppendNumber(std::string& out, int n) {
  // Two digits with a leading zero, e.g. 3 becomes "03"; only 0 to 99 come out right.
  out += static_cast<char>('0' + n / 10);
  out += static_cast<char>('0' + n % 10);
}

}  // namespace

long double ExpectedPerCombination(CombinationKind kind, std::int64_t draws) {
  const bool pairs = kind == CombinationKind::kPairs;
  // For 52 draws: 52 × 15 / 1176 ≈ 0.66 per pair, and 52 × 20 / 18424 ≈ 0.056 per triple.
  return static_cast<long double>(draws) * (pairs ? 15 : 20) / CombinationCount(kind);
}

std::string ExpectedCombinationsText(std::int64_t draws, std::string_view decimal_separator) {
  return "Zufall erwartet in " + std::to_string(draws) + (draws == 1 ? " Ziehung" : " Ziehungen") +
         ": jedes Paar " +
         FormatExpected(ExpectedPerCombination(CombinationKind::kPairs, draws), decimal_separator) +
         " mal, jeden Dreier " +
         FormatExpected(ExpectedPerCombination(CombinationKind::kTriples, draws),
                        decimal_separator) +
         " mal";
}

int CombinationCount(CombinationKind kind) {
  return kind == CombinationKind::kPairs ? kPairCount : kTripleCount;
}

int PairIndex(int x, int y) { return TheTables().pair_start[std::size_t(x)] + y; }

int TripleIndex(int x, int y, int z) {
  return TheTables().triple_start[std::size_t(x)][std::size_t(y)] + z;
}

std::array<int, 3> CombinationNumbers(CombinationKind kind, int index) {
  const Tables& tables = TheTables();
  if (kind == CombinationKind::kPairs) {
    const auto& pair = tables.pairs[std::size_t(index)];
    return {pair[0], pair[1], 0};
  }
  const auto& triple = tables.triples[std::size_t(index)];
  return {triple[0], triple[1], triple[2]};
}

int EndOfNumber(CombinationKind kind, int x) {
  if (x >= kNumbers) return CombinationCount(kind);
  const Tables& tables = TheTables();
  // The first pair of x + 1 is PairIndex(x + 1, x + 2); for x = 48 that gives pair_start[49] + 50
  // = 1176, the count.
  return kind == CombinationKind::kPairs ? PairIndex(x + 1, x + 2)
                                         : tables.triple_start_of_x[std::size_t(x + 1)];
}

CombinationCounts CountCombinations(std::span<const PreparedDraw> draws, int first, int last,
                                    CombinationKind kind) {
  CombinationCounts result{kind,
                           std::vector<std::uint32_t>(std::size_t(CombinationCount(kind)), 0)};
  const Tables& tables = TheTables();
  std::uint32_t* counts = result.counts.data();
  std::array<int, kNumbers> n{};
  first = std::max(first, 0);
  // The range is clamped to the span; when first ends above last, every count stays 0.
  last = std::min(last, static_cast<int>(draws.size()) - 1);
  for (int d = first; d <= last; ++d) {
    const int size = Numbers(draws[std::size_t(d)].numbers, n);
    for (int i = 0; i < size; ++i) {
      const auto x = std::size_t(n[std::size_t(i)]);
      if (kind == CombinationKind::kPairs) {
        const std::int32_t start = tables.pair_start[x];
        // A larger n[j] added to start lands in the block of x even where start is negative; a
        // six-number draw adds to 15 pairs, or 20 triples below.
        for (int j = i + 1; j < size; ++j) ++counts[start + n[std::size_t(j)]];
        continue;
      }
      for (int j = i + 1; j < size; ++j) {
        const std::int32_t start = tables.triple_start[x][std::size_t(n[std::size_t(j)])];
        for (int k = j + 1; k < size; ++k) ++counts[start + n[std::size_t(k)]];
      }
    }
  }
  return result;
}

std::vector<std::int32_t> ShownCombinations(const CombinationCounts& counts, bool only_drawn,
                                            const std::function<void(int x)>& after_number) {
  std::vector<std::int32_t> shown;
  shown.reserve(counts.counts.size());
  int index = 0;
  for (int x = 1; x <= kNumbers; ++x) {
    const int end = EndOfNumber(counts.kind, x);
    // index carries over from one x to the next, so each index is visited once; after_number still
    // sees every x, even those that begin no combination.
    for (; index < end; ++index)
      if (!only_drawn || counts.counts[std::size_t(index)] > 0) shown.push_back(index);
    if (after_number) after_number(x);
  }
  return shown;
}

std::vector<std::int32_t> SortedByCount(const CombinationCounts& counts,
                                        std::span<const std::int32_t> shown) {
  std::vector<std::int32_t> sorted(shown.begin(), shown.end());
  std::uint32_t highest = 0;
  for (std::int32_t index : shown) highest = std::max(highest, counts.counts[std::size_t(index)]);
  const auto by_count = [&](std::int32_t a, std::int32_t b) {
    return counts.counts[std::size_t(a)] < counts.counts[std::size_t(b)];
  };
  // The counts of a range are small: one bucket per count sorts in two passes. A huge file falls
  // back to comparing.
  if (highest > 4 * shown.size()) {
    std::stable_sort(sorted.begin(), sorted.end(), by_count);
    return sorted;
  }
  std::vector<std::uint32_t> starts(std::size_t(highest) + 2, 0);
  for (std::int32_t index : shown) ++starts[std::size_t(counts.counts[std::size_t(index)]) + 1];
  // After the prefix sum, starts[c] is the number of entries below count c: counts 2, 0, 2 give
  // starts 0, 1, 1, 3 and places 1, 0, 2, equal counts keeping their order.
  for (std::size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
  for (std::int32_t index : shown)
    sorted[starts[std::size_t(counts.counts[std::size_t(index)])]++] = index;
  return sorted;
}

std::string CombinationEntry(const CombinationCounts& counts, std::int32_t index) {
  const bool pairs = counts.kind == CombinationKind::kPairs;
  std::string entry = FormatCount(counts.counts[std::size_t(index)], pairs ? "000" : "00");
  entry += " mal ";
  const std::array<int, 3> numbers = CombinationNumbers(counts.kind, index);
  AppendNumber(entry, numbers[0]);
  entry += " / ";
  AppendNumber(entry, numbers[1]);
  if (!pairs) {
    entry += " / ";
    AppendNumber(entry, numbers[2]);
  }
  return entry;
}

// x = 18 gives (3690 + 50) / 100 = 37 and x = 49 gives 100; the +50 rounds half up.
int CalculationPercent(int x) { return (x * 205 + 50) / 100; }

std::string CalculationCaption(int percent) {
  return "Berechnung läuft..." + std::to_string(percent) + "%";
}

}  // namespace zalvero
