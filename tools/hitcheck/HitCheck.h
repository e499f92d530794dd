#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRules.h"
#include "common/NumberSet.h"

namespace zalvero {

// Totals of the hit check have four digits at least: "0013 mal 3er".
inline constexpr const char* kHitCheckTotalsPattern = "0000";

struct HitCheckResult {
  // lstErgebnis: "03 12 25 31 40 47  3er + Zz (12)", the tip as its file holds it (Windows-1252).
  std::vector<std::string> hits;
  // lstGesamt: "0003 mal 3er + Zz" for every class that occurred.
  std::vector<std::string> totals;
  ClassCounters counters{};
};

// Every tip against one draw: `drawn` the marked numbers, `bonus` the bonus number (0 when the draw
// has none). A tip with at least `minimum` matches is listed under its 1-based position; when none
// reaches it, both lists hold "keine Treffer". A number written twice on one row is played once.
HitCheckResult CheckTips(std::span<const std::string> tip_lines, NumberSet drawn, int bonus,
                         int minimum);

// What the grid takes from a draw line: the six numbers to mark and the bonus number, 0 when its
// field holds none. The bonus cell is hidden, so a damaged line that names its bonus among the six
// leaves that number unmarked.
struct DrawMarks {
  NumberSet marks;
  int bonus = 0;
};
DrawMarks ReadDrawMarks(std::string_view draw_line);

}  // namespace zalvero
