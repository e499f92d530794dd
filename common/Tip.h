#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A tip as the readers of tip lists keep it: its TipLine as the file holds it (a file may hold its
// numbers in any order, twice, or between other characters, and tools write them back so), inline,
// whatever its line held after it. A million rows take 18 MB.
class TipRow {
 public:
  TipRow() = default;
  // The first 17 characters.
  explicit TipRow(std::string_view line);

  std::string_view Text() const { return {chars_.data(), size_}; }
  NumberSet Numbers() const;

  friend bool operator==(const TipRow& a, const TipRow& b) { return a.Text() == b.Text(); }
  // Text order, as the tip lists of the tools are sorted.
  friend std::strong_ordering operator<=>(const TipRow& a, const TipRow& b) {
    return a.Text().compare(b.Text()) <=> 0;
  }

 private:
  std::array<char, kTipLineLength> chars_{};
  std::uint8_t size_ = 0;
};
static_assert(sizeof(TipRow) == kTipLineLength + 1);

std::vector<TipRow> ToTipRows(const std::vector<std::string>& tip_lines);
std::vector<std::string> TipTexts(const std::vector<TipRow>& tips);

// How readers pick the tips out of a tip-list file: six fields 1..49, no seventh number, and no
// date at the start of the line.
bool IsTipLine(std::string_view line);

}  // namespace zalvero
