#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/NumberSet.h"

namespace zalvero {

inline constexpr std::size_t kTipLineLength = 17;

// Six distinct numbers 1..49, in the order the producing window made them.
struct Tip {
  std::array<int, 6> numbers{};

  NumberSet Numbers() const;
  friend bool operator==(const Tip&, const Tip&) = default;
};

// The numbers ascending, two digits each, single blanks between: "03 11 17 25 38 49".
// Works for fewer than six numbers too, as the label under a grid shows a partial tip.
std::string WriteTipLine(const NumberSet& numbers);
std::string WriteTipLine(const Tip& tip);

// The six fields of the first 17 characters, as read by the field rule.
Tip ReadTipLine(std::string_view line);

// How readers pick the tips out of a tip-list file: six fields 1..49, no seventh number, and no
// date at the start of the line.
bool IsTipLine(std::string_view line);

}  // namespace zalvero
