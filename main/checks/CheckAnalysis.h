#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Chance.h"
#include "common/HitRules.h"
#include "common/NumberSet.h"

namespace zalvero {

// The single check lists and counts from the 3er on, with three-digit totals; the total check
// lets the user choose the lowest class and writes four digits.
inline constexpr int kSingleCheckLowestMatches = 3;
inline constexpr const char* kSingleCheckPattern = "000";
inline constexpr const char* kTotalCheckPattern = "0000";

// A listed hit: which draw (an index into the draw lines) and its class.
struct CheckHit {
  int draw = 0;
  HitClass hit;
  friend bool operator==(const CheckHit&, const CheckHit&) = default;
};

// One run of a check over a range.
struct CheckRun {
  std::vector<CheckHit> hits;
  ClassCounters counters{};
  // What chance expects of the same comparisons, in every class.
  ExpectedCounts expected{};

  bool Empty() const { return hits.empty(); }
};

// Compares the played numbers with the draws `first` to `last` (indexes into `draw_lines`, both
// included; none when `first` is greater) and lists every draw with at least `lowest_matches`
// matches (IsListed: from the 3er on, 2er + SZ too). `player_superzahl` is the player's Superzahl
// or kNoSuperzahl. Indexes outside the list are left out, so an empty draw list gives an empty run
// and expects nothing.
CheckRun RunCheck(const std::vector<std::string>& draw_lines, int first, int last, NumberSet played,
                  int lowest_matches, int player_superzahl = kNoSuperzahl);

// An entry of the hits list as UTF-8: the whole draw line (Windows-1252), two blanks and the
// class text.
std::string HitEntry(std::string_view draw_line, HitClass hit);

// Every entry of the hits list; "keine Treffer" when the run found none.
std::vector<std::string> HitEntries(const std::vector<std::string>& draw_lines,
                                    const CheckRun& run);

}  // namespace zalvero
