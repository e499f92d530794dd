#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/Random.h"
#include "common/Tip.h"

namespace zalvero {

inline constexpr int kBaseTipCount = 8;
inline constexpr int kPickedNumbers = 6 * kBaseTipCount;  // 48: every number but one
inline constexpr int kWidenedTipCount = kBaseTipCount * kBaseTipCount;

using PickOrder = std::array<int, kPickedNumbers>;
// Each tip's numbers ascending: positions 1–3 its three smallest, 4–6 its three largest.
using BaseTips = std::array<Tip, kBaseTipCount>;

// 48 distinct numbers in the order drawn: each a random number 1..49, drawn again while it was
// taken before or is `left_out` (0 leaves the one missing number to chance).
PickOrder MakePickOrder(Random& random, int left_out);

// Eight consecutive groups of six, each sorted ascending.
BaseTips MakeBaseTips(const PickOrder& order);

// "System 64 mit 3er Verschiebung": row (i − 1) × 8 + j holds the three smallest numbers of base
// tip i and the three largest of base tip j, ascending.
std::vector<Tip> WidenTo64(const BaseTips& base);

std::vector<std::string> TipLines(const std::vector<Tip>& tips);

}  // namespace zalvero
