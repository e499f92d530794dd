#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRules.h"

namespace zalvero {

// Which bonus class a draw can add to a hit, as the hit rule sees the draw.
enum class BonusRule {
  kNone,  // before the Zusatzzahl existed, or a Superzahl draw the player has no Superzahl for
  kZusatzzahl,  // drawn from the 43 numbers left after the six
  kSuperzahl,   // one digit of ten, the player's with a chance of 1/10
};

// Read from the line as EvaluateHit reads it, so that the expectation covers exactly the classes
// the count can reach: a line without its Superzahl counts no "+ SZ", and expects none either.
BonusRule BonusRuleOf(const PreparedDraw& draw, int player_superzahl);

// An exact chance, in lowest terms.
struct Fraction {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;
  friend bool operator==(Fraction, Fraction) = default;
};
Fraction Reduced(std::uint64_t numerator, std::uint64_t denominator);

// The chance that `played` marked numbers (0..49) fall into `hit` against one draw under `rule`:
// hypergeometric for the matches among the six drawn of 49, then the Zusatzzahl among the
// played − matches marks left over (of 43 numbers), or the Superzahl with 1/10.
Fraction ClassChance(int played, BonusRule rule, HitClass hit);

// What chance expects in each class, at ClassIndex − 1.
using ExpectedCounts = std::array<long double, kClassCount>;

// The comparisons a check made, grouped by how many numbers were played and by the draw's rule.
class ChanceTally {
 public:
  void Add(int played, BonusRule rule, std::uint64_t comparisons = 1);
  ExpectedCounts Expected() const;

 private:
  std::array<std::array<std::uint64_t, 3>, 50> comparisons_{};
};

// The value with exactly `decimals` decimals after the given separator: "54,49".
std::string FormatFixed(long double value, int decimals, std::string_view decimal_separator);

// At least one decimal and at least two significant digits: "10,4", "0,55", "0,000043".
std::string FormatExpected(long double value, std::string_view decimal_separator);

// What chance expects, row for row beside the TotalLines of the same counters and lowest class.
struct ExpectedBeside {
  // One entry per totals row: "10,4 mal 3er" beside "012 mal 3er"; beside "keine Treffer" the hits
  // expected in all listed classes together, "0,42 Treffer", or "keine Treffer" when no class can
  // be reached.
  std::vector<std::string> rows;
  // The listed classes chance can reach that were not hit, in class order: "0,067 mal 5er".
  std::vector<std::string> unhit;
};
ExpectedBeside ExpectedBesideTotals(const ExpectedCounts& expected, const ClassCounters& counters,
                                    int lowest_matches, std::string_view decimal_separator);

// The line under the two lists: "Nicht getroffen, Zufall erwartet: 0,067 mal 5er; 0,0013 mal 6er",
// empty when every class chance can reach was hit.
std::string UnhitLine(const std::vector<std::string>& unhit);

// The caption over that read-out.
inline constexpr const char* kExpectedCaption = "Zufall erwartet:";

}  // namespace zalvero
