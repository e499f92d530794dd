#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Chance.h"
#include "common/HitRules.h"
#include "common/NumberSet.h"
#include "common/Tip.h"

namespace zalvero {

// Totals of the hit check have four digits at least: "0013 mal 3er".
inline constexpr const char* kHitCheckTotalsPattern = "0000";

struct HitCheckResult {
  // lstErgebnis: "03 12 25 31 40 47  3er + Zz (12)", the tip as its file holds it (Windows-1252).
  std::vector<std::string> hits;
  // lstGesamt: "0003 mal 3er + Zz" for every class that occurred.
  std::vector<std::string> totals;
  ClassCounters counters{};
  // What chance expects of the same tips against a draw under the same rule.
  ExpectedCounts expected{};
};

// Every tip against one draw: the marked numbers with the chosen Zusatzzahl or Superzahl, and the
// player's Superzahl or kNoSuperzahl. A tip with at least `minimum` matches (IsListed) is listed
// under its 1-based position; when none reaches it, both lists hold "keine Treffer". A number
// written twice on one row is played once.
HitCheckResult CheckTips(std::span<const TipRow> tips, const PreparedDraw& draw, int minimum,
                         int player_superzahl = kNoSuperzahl);

// What the grid and the bonus list take from a draw line: the six numbers to mark, the Zusatzzahl
// (0 when its field holds none) and the Superzahl (kNoSuperzahl when it holds none). The bonus cell
// is hidden, so a damaged line that names its bonus among the six leaves that number unmarked.
struct DrawMarks {
  NumberSet marks;
  int bonus = 0;
  int superzahl = kNoSuperzahl;
};
DrawMarks ReadDrawMarks(std::string_view draw_line);

// The bonus list: "01" to "49" for a Zusatzzahl, "keine", then "SZ 0" to "SZ 9" for a Superzahl.
inline constexpr int kNoBonusEntry = 49;
inline constexpr int kFirstSuperzahlEntry = 50;
std::vector<std::string> BonusEntries();
// The entry that shows a draw's Zusatzzahl or Superzahl, kNoBonusEntry when it has neither.
int BonusEntry(const DrawMarks& draw);

}  // namespace zalvero
