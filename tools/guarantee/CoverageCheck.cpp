#include "tools/guarantee/CoverageCheck.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace zalvero {

namespace {

constexpr int kDrawSize = 6;
constexpr int kHighest = 49;

constexpr std::uint64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t result = 1;
  for (int i = 1; i <= k; ++i)
    result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return result;
}

// Rows as bits, 64 to a word: for each number the rows that hold it. Going through the draws number
// by number, `reached[j]` holds the rows that share at least j numbers with the draw so far, so a
// row is tested with one AND per level instead of being compared number by number.
template <int kWords>
class Checker {
 public:
  using Rows = std::array<std::uint64_t, kWords>;

  Checker(std::span<const NumberSet> rows, int matches) : matches_(matches) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      rows[r].ForEach([&](int n) {
        holding_[static_cast<std::size_t>(n)][r / 64] |= std::uint64_t{1} << (r % 64);
      });
    for (std::size_t r = 0; r < rows.size(); ++r) all_[r / 64] |= std::uint64_t{1} << (r % 64);
  }

  CoverageReport Run() {
    std::array<Rows, kDrawSize + 1> reached{};
    reached[0] = all_;
    Visit(0, 1, reached);
    return report_;
  }

 private:
  static bool Any(const Rows& rows) {
    std::uint64_t any = 0;
    for (std::uint64_t word : rows) any |= word;
    return any != 0;
  }

  void Visit(int chosen, int next, const std::array<Rows, kDrawSize + 1>& reached) {
    const int left = kDrawSize - chosen;
    if (Any(reached[static_cast<std::size_t>(matches_)])) {
      // Every draw that begins like this is reached already.
      report_.draws += Choose(kHighest - next + 1, left);
      return;
    }
    if (left == 1) {
      const Rows& one_short = reached[static_cast<std::size_t>(matches_ - 1)];
      for (int n = next; n <= kHighest; ++n) {
        const Rows& holding = holding_[static_cast<std::size_t>(n)];
        std::uint64_t any = 0;
        for (int w = 0; w < kWords; ++w) any |= one_short[w] & holding[w];
        report_.uncovered += any == 0 ? 1 : 0;
      }
      report_.draws += static_cast<std::uint64_t>(kHighest - next + 1);
      return;
    }
    for (int n = next; n <= kHighest - left + 1; ++n) {
      const Rows& holding = holding_[static_cast<std::size_t>(n)];
      std::array<Rows, kDrawSize + 1> grown = reached;
      for (int j = 1; j <= matches_; ++j)
        for (int w = 0; w < kWords; ++w)
          grown[static_cast<std::size_t>(j)][w] |=
              reached[static_cast<std::size_t>(j - 1)][w] & holding[w];
      Visit(chosen + 1, n + 1, grown);
    }
  }

  int matches_;
  Rows all_{};
  std::array<Rows, kHighest + 1> holding_{};
  CoverageReport report_;
};

template <int kWords>
CoverageReport Check(std::span<const NumberSet> rows, int matches) {
  return Checker<kWords>(rows, matches).Run();
}

}  // namespace

CoverageReport CheckCoverage(std::span<const NumberSet> rows, int matches) {
  if (matches < 1 || matches > kDrawSize) throw std::invalid_argument("matches must be 1..6");
  if (rows.size() > kMaxCheckedRows) throw std::invalid_argument("too many rows");
  if (rows.size() <= 64) return Check<1>(rows, matches);
  if (rows.size() <= 128) return Check<2>(rows, matches);
  if (rows.size() <= 192) return Check<3>(rows, matches);
  return Check<4>(rows, matches);
}

}  // namespace zalvero
