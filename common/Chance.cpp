/*
 * Exact chances of each hit class for a tip of `played` numbers out of 49, with six drawn, under
 * three bonus rules, returned as reduced fractions. BonusRuleOf picks the rule for each draw, and
 * ChanceTally::Add sums the comparisons for each tip size and rule. Expected multiplies those sums
 * by every class's chance to give the expected count of each class. ExpectedBesideTotals and
 * UnhitLine then write these expectations as text with the caller's decimal separator, next to the
 * counted totals.
 */
#include "common/Chance.h"

#include <charconv>
#include <numeric>

namespace zalvero {

namespace {

constexpr int kPool = 49;
constexpr int kDrawn = 6;
constexpr std::uint64_t kBonusPool = kPool - kDrawn;
constexpr std::uint64_t kDigits = 10;
// Beyond this a chance of a single comparison is never this small (6er + SZ is 7·10⁻⁹).
constexpr int kMostDecimals = 12;

// This returns 0 outside 0 ≤ k ≤ n. For example, Binomial(5, 2) runs 1·4/1 = 4, then 4·5/2 = 10.
std::uint64_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t result = 1;
  // Each partial product is itself a binomial coefficient, so the division is exact.
  for (int i = 1; i <= k; ++i)
    result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
  return result;
}

}  // namespace

// A non-empty Zusatzzahl set wins even when a Superzahl is present. The Superzahl rule applies
// only when both the draw and the player have one.
BonusRule BonusRuleOf(const PreparedDraw& draw, int player_superzahl) {
  if (!draw.bonus.Empty()) return BonusRule::kZusatzzahl;
  if (draw.superzahl != kNoSuperzahl && player_superzahl != kNoSuperzahl)
    return BonusRule::kSuperzahl;
  return BonusRule::kNone;
}

Fraction Reduced(std::uint64_t numerator, std::uint64_t denominator) {
  // Zero returns 0/1 directly, which also keeps gcd(0, 0) = 0 from becoming a divisor.
  if (numerator == 0) return {0, 1};
  const std::uint64_t divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

// For 6 played and 3 matches: ways = C(6,3)·C(43,3) = 20·12 341 = 246 820, out of all = 13 983
// 816.
Fraction ClassChance(int played, BonusRule rule, HitClass hit) {
  if (played < 0 || played > kPool || hit.matches < 0 || hit.matches > kDrawn) return {0, 1};
  if (hit.bonus && hit.superzahl) return {0, 1};
  // At most C(49, 6): one term of the sum of all ways to draw six.
  const std::uint64_t ways =
      Binomial(played, hit.matches) * Binomial(kPool - played, kDrawn - hit.matches);
  const std::uint64_t all = Binomial(kPool, kDrawn);
  // These are the played numbers outside the six drawn, among the 43 left. The Zusatzzahl hits one
  // of them with chance left_over/43. For example, 6 played and 5 matches give 1/43.
  const auto left_over = static_cast<std::uint64_t>(played - hit.matches);
  switch (rule) {
    case BonusRule::kNone:
      return hit.bonus || hit.superzahl ? Fraction{0, 1} : Reduced(ways, all);
    case BonusRule::kZusatzzahl:
      if (hit.superzahl) return {0, 1};
      return Reduced(ways * (hit.bonus ? left_over : kBonusPool - left_over), all * kBonusPool);
    case BonusRule::kSuperzahl:
      if (hit.bonus) return {0, 1};
      // The player's Superzahl digit matches with chance 1/10 and misses with chance 9/10.
      return Reduced(ways * (hit.superzahl ? 1 : kDigits - 1), all * kDigits);
  }
  return {0, 1};
}

void ChanceTally::Add(int played, BonusRule rule, std::uint64_t comparisons) {
  // A played count outside 0 to 49 is ignored rather than indexing out of range.
  if (played < 0 || played > kPool) return;
  comparisons_[static_cast<std::size_t>(played)][static_cast<std::size_t>(rule)] += comparisons;
}

ExpectedCounts ChanceTally::Expected() const {
  ExpectedCounts expected{};
  for (int played = 0; played <= kPool; ++played) {
    for (int r = 0; r < 3; ++r) {
      const std::uint64_t comparisons =
          comparisons_[static_cast<std::size_t>(played)][static_cast<std::size_t>(r)];
      // Tip sizes and rules that were never compared are skipped, which saves computing their
      // class chances.
      if (comparisons == 0) continue;
      for (int index = 1; index <= kClassCount; ++index) {
        const Fraction chance = ClassChance(played, static_cast<BonusRule>(r), ClassAt(index));
        // The sum uses long double, so comparisons times numerator cannot overflow 64 bits.
        expected[static_cast<std::size_t>(index - 1)] +=
            static_cast<long double>(comparisons) * static_cast<long double>(chance.numerator) /
            static_cast<long double>(chance.denominator);
      }
    }
  }
  return expected;
}

std::string FormatExpected(long double value, std::string_view decimal_separator) {
  int decimals = 1;
  // For 0.034, scaled goes 0.34, then 3.4, then 34, so it stops at 3 decimals and gives "0.034". A
  // value of 2.5 keeps 1 decimal.
  long double scaled = value * 10;
  // Fewer than two significant digits once rounded: one more decimal.
  while (scaled < 9.5L && decimals < kMostDecimals) {
    ++decimals;
    scaled *= 10;
  }
  return FormatFixed(value, decimals, decimal_separator);
}

std::string FormatFixed(long double value, int decimals, std::string_view decimal_separator) {
  char digits[64];
  const std::to_chars_result end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string text(digits, end.ptr);
  // to_chars always writes '.', so the point is swapped for the caller's separator, such as ",".
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimal_separator);
  return text;
}

ExpectedBeside ExpectedBesideTotals(const ExpectedCounts& expected, const ClassCounters& counters,
                                    int lowest_matches, std::string_view decimal_separator) {
  ExpectedBeside beside;
  long double listed = 0;
  for (int index = 1; index <= kClassCount; ++index) {
    const HitClass hit = ClassAt(index);
    // Only classes that are listed at lowest_matches add to the expected rows and to their sum.
    if (!IsListed(hit, lowest_matches)) continue;
    const long double value = expected[static_cast<std::size_t>(index - 1)];
    listed += value;
    // The same test as TotalLines, so that the rows pair up.
    if (counters[static_cast<std::size_t>(index - 1)] > 0)
      beside.rows.push_back(FormatExpected(value, decimal_separator) + TotalText(hit));
    else if (value > 0)
      beside.unhit.push_back(FormatExpected(value, decimal_separator) + TotalText(hit));
  }
  // When no listed class was hit, a single row gives the expected sum plus " Treffer", or kNoHits
  // when that sum is zero.
  if (beside.rows.empty())
    beside.rows.push_back(listed > 0 ? FormatExpected(listed, decimal_separator) + " Treffer"
                                     : std::string(kNoHits));
  return beside;
}

// The label comes before the first entry and "; " between the rest. An empty input gives an empty
// line.
std::string UnhitLine(const std::vector<std::string>& unhit) {
  std::string line;
  for (const std::string& entry : unhit)
    line += (line.empty() ? "Nicht getroffen, Zufall erwartet: " : "; ") + entry;
  return line;
}

}  // namespace zalvero
