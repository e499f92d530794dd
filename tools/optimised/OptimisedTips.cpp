/*
 * Builds random tip sets. A pick order of 48 distinct numbers is cut into eight sorted base tips.
 * WidenTo64 then crosses every base tip's lower half with every base tip's upper half, and
 * TipLines turns the tips into text rows.
 */
#include "tools/optimised/OptimisedTips.h"

#include <algorithm>

#include "common/Tools.h"

namespace zalvero {

namespace {
constexpr int kHalf = 3;
}

PickOrder MakePickOrder(Random& random, int left_out) {
  PickOrder order{};
  for (std::size_t position = 0; position < order.size(); ++position) {
    int n = 0;
    // Draws again until the number is new and is not left_out, so every number is used once and a
    // chosen left_out never appears.
    do {
      n = random.Next(49);
    } while (n == left_out ||
             std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(position), n) !=
                 order.begin() + static_cast<std::ptrdiff_t>(position));
    order[position] = n;
  }
  return order;
}

BaseTips MakeBaseTips(const PickOrder& order) {
  BaseTips base{};
  for (std::size_t t = 0; t < base.size(); ++t) {
    // Base tip t takes positions 6t to 6t + 5 of the order, so the eight tips share no number.
    std::copy_n(order.begin() + static_cast<std::ptrdiff_t>(6 * t), 6, base[t].numbers.begin());
    SortAscending(base[t].numbers);
  }
  return base;
}

std::vector<Tip> WidenTo64(const BaseTips& base) {
  std::vector<Tip> rows;
  rows.reserve(kWidenedTipCount);
  for (const Tip& lower : base) {
    for (const Tip& upper : base) {
      Tip row;
      // Each base tip is sorted, so its first three are its smallest and its last three its
      // largest. For i ≠ j the two halves come from disjoint tips, so each row holds six distinct
      // numbers. When i = j the row equals base tip i.
      std::copy_n(lower.numbers.begin(), kHalf, row.numbers.begin());
      std::copy_n(upper.numbers.begin() + kHalf, kHalf, row.numbers.begin() + kHalf);
      SortAscending(row.numbers);
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<std::string> TipLines(const std::vector<Tip>& tips) {
  std::vector<std::string> lines;
  lines.reserve(tips.size());
  for (const Tip& tip : tips) lines.push_back(WriteTipLine(tip));
  return lines;
}

}  // namespace zalvero
