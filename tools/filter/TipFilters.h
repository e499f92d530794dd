#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Tip.h"

namespace zalvero {

// The six numbers of a tip in the order of its fields, as the field rule reads them.
using TipFields = std::array<int, 6>;
TipFields ReadTipFields(std::string_view tip_line);

int DigitSum(const TipFields& tip);
// Numbers of 25 or more.
int HighCount(const TipFields& tip);
int EvenCount(const TipFields& tip);
// Numbers that are not on the border of the 7 × 7 grid.
int InternalCount(const TipFields& tip);

// The count per decade (1–9, 10–19, 20–29, 30–39, 40–49; any other value counts in the last), the
// five counts written from the largest to the smallest: "22110".
std::string DecadeKey(const TipFields& tip);

// The boxes of the frame "Dekaden" in their order; box b (1..10) stands for kDecadeKeys[b − 1].
inline constexpr std::array<const char*, 10> kDecadeKeys = {
    "60000", "51000", "42000", "41100", "33000", "32100", "31110", "22200", "22110", "21111"};
inline constexpr std::array<const char*, 10> kDecadeCaptions = {
    "6", "5-1", "4-2", "4-1-1", "3-3", "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1"};
// 1..10; six numbers over five decades always give one of the ten keys.
int DecadeBox(std::string_view key);

// k neighbours in a row, in field order: x(s + i) = x(s) + i for i = 1 .. k − 1.
bool HasRun(const TipFields& tip, int k);

// The rules of the six frames. A split or decade box that is ticked removes the tips of its class.
struct SumFilter {
  int lower = 120;  // both bounds inclusive: a tip on a bound stays
  int upper = 180;
};
enum class SplitKey { kHigh, kEven, kInternal };
struct SplitFilter {
  SplitKey key = SplitKey::kHigh;
  std::array<bool, 7> ticked{};  // box k: k numbers of the key's kind
};
struct DecadeFilter {
  std::array<bool, 10> ticked{};  // box b at index b − 1
};
struct NeighbourFilter {
  int run_length = 3;  // 2 "Zwillinge" … 6 "Sechslinge"
};
using TipFilter = std::variant<SumFilter, SplitFilter, DecadeFilter, NeighbourFilter>;

bool Removes(const TipFilter& filter, const TipFields& tip);

// One filter run: every tip the filter catches leaves the list, the others keep their order.
// Returns how many left.
int ApplyFilter(std::vector<std::string>& tip_lines, const TipFilter& filter);
int ApplyFilter(std::vector<TipRow>& tips, const TipFilter& filter);

}  // namespace zalvero
