#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRules.h"

namespace zalvero {

enum class CombinationKind { kPairs, kTriples };

inline constexpr int kPairCount = 1176;     // pairs x < y from 1..49
inline constexpr int kTripleCount = 18424;  // triples x < y < z

int CombinationCount(CombinationKind kind);

// A combination's place in the order of its numbers (by x, then y, then z), from 0; every list and
// count of this tool is indexed so.
int PairIndex(int x, int y);
int TripleIndex(int x, int y, int z);
// The numbers of the combination at `index`; a pair leaves the third 0.
std::array<int, 3> CombinationNumbers(CombinationKind kind, int index);
// The first index whose combination begins with a number above x.
int EndOfNumber(CombinationKind kind, int x);

// How often each combination was drawn in the draws from `first` to `last` (both inclusive),
// indexed by its place. Each draw counts under its distinct numbers 1..49 in ascending order,
// whatever the order of its fields; the bonus number never counts. 32 bits: no draw file is long
// enough to wrap.
struct CombinationCounts {
  CombinationKind kind = CombinationKind::kPairs;
  std::vector<std::uint32_t> counts;
};
CombinationCounts CountCombinations(std::span<const PreparedDraw> draws, int first, int last,
                                    CombinationKind kind);

// The combinations a list shows, in the order of their numbers: all of them, or only those drawn.
// `after_number` gets each x once its combinations are through, for the progress in the caption.
std::vector<std::int32_t> ShownCombinations(const CombinationCounts& counts, bool only_drawn,
                                            const std::function<void(int x)>& after_number = {});

// The same by count ascending and, within one count, in the order of their numbers: the text order
// of the entries while every count fits its pattern, and still the order of the counts once one is
// longer. So the last entry is always a most frequent combination.
std::vector<std::int32_t> SortedByCount(const CombinationCounts& counts,
                                        std::span<const std::int32_t> shown);

// "047 mal 03 / 18" and "04 mal 03 / 18 / 41": the count with three or two digits at least.
std::string CombinationEntry(const CombinationCounts& counts, std::int32_t index);

// How often chance expects one combination to be drawn in `draws` draws: six numbers make 15 of
// the 1 176 pairs and 20 of the 18 424 triples.
long double ExpectedPerCombination(CombinationKind kind, std::int64_t draws);
// "Zufall erwartet in 52 Ziehungen: jedes Paar 0,66 mal, jeden Dreier 0,056 mal"
std::string ExpectedCombinationsText(std::int64_t draws, std::string_view decimal_separator);

// The caption's percentage once the combinations beginning with x are through: x × 2.05, rounded,
// so that x = 49 shows 100 %.
int CalculationPercent(int x);
// "Berechnung läuft...37%"
std::string CalculationCaption(int percent);

}  // namespace zalvero
