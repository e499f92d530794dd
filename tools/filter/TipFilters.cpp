/*
 * Classifies a six-number tip and removes the tips a chosen filter catches. The helpers compute
 * the sum, the counts of high, even and internal numbers, a decade key with its box, and runs of
 * neighbours. Removes dispatches over the four filter kinds with std::visit. Both ApplyFilter
 * overloads erase matching entries in place, keep the order of the rest and return the count
 * removed.
 */
#include "tools/filter/TipFilters.h"

#include <algorithm>
#include <cstdint>

#include "common/HitRules.h"
#include "common/Tip.h"
#include "common/Tools.h"

namespace zalvero {

namespace {

constexpr int kDecades = 5;

// 1–9 give 0 and 10–39 give n / 10 (10 gives 1, 39 gives 3). Every other value, 40–49 but also 0
// or anything out of range, lands in the last decade, 4.
int Decade(int n) {
  if (n >= 1 && n <= 9) return 0;
  if (n >= 10 && n <= 39) return n / 10;
  return kDecades - 1;
}

template <typename Predicate>
int CountOf(const TipFields& tip, Predicate holds) {
  return static_cast<int>(std::count_if(tip.begin(), tip.end(), holds));
}

// With six numbers the result is 0..6, a valid index into SplitFilter's 7 boxes. The final return
// is reached only for a value outside the enum.
int SplitCount(SplitKey key, const TipFields& tip) {
  switch (key) {
    case SplitKey::kHigh:
      return HighCount(tip);
    case SplitKey::kEven:
      return EvenCount(tip);
    case SplitKey::kInternal:
      return InternalCount(tip);
  }
  return 0;
}

}  // namespace

TipFields ReadTipFields(std::string_view tip_line) { return ReadTipLine(tip_line).numbers; }

int DigitSum(const TipFields& tip) {
  int sum = 0;
  for (int n : tip) sum += n;
  return sum;
}

int HighCount(const TipFields& tip) {
  return CountOf(tip, [](int n) { return n >= 25; });
}

int EvenCount(const TipFields& tip) { return CountOf(tip, IsEven); }

int InternalCount(const TipFields& tip) {
  return CountOf(tip, [](int n) { return !IsExternal(n); });
}

// Counts go through SortAscending and are then read from the back, largest first. Each count is at
// most 6, so it fits one digit. Example: 3 5 12 18 27 44 gives counts {2,2,1,0,1}, sorted
// {0,1,1,2,2}, key "22110".
std::string DecadeKey(const TipFields& tip) {
  std::array<std::int32_t, kDecades> counts{};
  for (int n : tip) ++counts[static_cast<std::size_t>(Decade(n))];
  SortAscending(counts);
  std::string key;
  for (auto count = counts.rbegin(); count != counts.rend(); ++count)
    key += static_cast<char>('0' + *count);
  return key;
}

// Linear search over kDecadeKeys giving a 1-based box; a string that is not one of the ten keys
// gives 0.
int DecadeBox(std::string_view key) {
  for (std::size_t b = 0; b < kDecadeKeys.size(); ++b)
    if (key == kDecadeKeys[b]) return static_cast<int>(b) + 1;
  return 0;
}

// k outside 1..6 is false, and k = 1 is true for any tip. Only neighbours in field order count: 4
// 5 6 in fields 1–3 is a run of 3, while 6 5 4 is not.
bool HasRun(const TipFields& tip, int k) {
  if (k < 1 || k > static_cast<int>(tip.size())) return false;
  for (std::size_t s = 0; s + static_cast<std::size_t>(k) <= tip.size(); ++s) {
    int i = 1;
    while (i < k && tip[s + static_cast<std::size_t>(i)] == tip[s] + i) ++i;
    if (i == k) return true;
  }
  return false;
}

// Rule holds the tip by reference, so it must not outlive the call; std::visit picks the operator
// for the filter's kind. A tip is removed when its sum lies outside the inclusive bounds, when its
// split count's box is ticked, or when it has a run of the set length. Box 0 from DecadeBox
// removes nothing.
bool Removes(const TipFilter& filter, const TipFields& tip) {
  struct Rule {
    const TipFields& tip;
    bool operator()(const SumFilter& f) const {
      const int sum = DigitSum(tip);
      return sum < f.lower || sum > f.upper;
    }
    bool operator()(const SplitFilter& f) const {
      return f.ticked[static_cast<std::size_t>(SplitCount(f.key, tip))];
    }
    bool operator()(const DecadeFilter& f) const {
      const int box = DecadeBox(DecadeKey(tip));
      return box != 0 && f.ticked[static_cast<std::size_t>(box - 1)];
    }
    bool operator()(const NeighbourFilter& f) const { return HasRun(tip, f.run_length); }
  };
  return std::visit(Rule{tip}, filter);
}

// std::erase_if returns the number erased and keeps the order of the survivors; each line is
// parsed once per run.
int ApplyFilter(std::vector<std::string>& tip_lines, const TipFilter& filter) {
  const auto removed = std::erase_if(tip_lines, [&filter](const std::string& line) {
    return Removes(filter, ReadTipFields(line));
  });
  return static_cast<int>(removed);
}

// Same as above for table rows, parsing each row's text.
int ApplyFilter(std::vector<TipRow>& tips, const TipFilter& filter) {
  const auto removed = std::erase_if(
      tips, [&filter](const TipRow& tip) { return Removes(filter, ReadTipFields(tip.Text())); });
  return static_cast<int>(removed);
}

}  // namespace zalvero
