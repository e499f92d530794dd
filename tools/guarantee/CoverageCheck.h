#pragma once

#include <cstdint>
#include <span>

#include "common/NumberSet.h"

namespace zalvero {

inline constexpr std::uint64_t kPossibleDraws = 13'983'816;  // 49 choose 6
inline constexpr std::size_t kMaxCheckedRows = 256;

struct CoverageReport {
  std::uint64_t draws = 0;      // every possible draw, each accounted for exactly once
  std::uint64_t uncovered = 0;  // draws sharing fewer than `matches` numbers with every row
};

// Goes through all draws of six of the 49 numbers and counts those that no row reaches with at
// least `matches` (1..6) common numbers. Up to kMaxCheckedRows rows.
CoverageReport CheckCoverage(std::span<const NumberSet> rows, int matches);

}  // namespace zalvero
