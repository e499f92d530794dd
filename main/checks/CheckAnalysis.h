#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// One run of a check over a range. The counters are wide enough that no count can ever wrap.
struct CheckRun {
  std::vector<CheckHit> hits;
  std::array<std::uint64_t, kClassCount> counters{};  // in class order, ClassIndex − 1

  bool Empty() const { return hits.empty(); }
};

// Compares the played numbers with the draws `first` to `last` (indexes into `draw_lines`, both
// included; none when `first` is greater) and lists every draw with at least `lowest_matches`
// matches. Indexes outside the list are left out, so an empty draw list gives an empty run.
CheckRun RunCheck(const std::vector<std::string>& draw_lines, int first, int last, NumberSet played,
                  int lowest_matches);

// The totals list: the counters above 0 in class order, formatted with the pattern; "keine
// Treffer" when there are none.
std::vector<std::string> TotalLines(const CheckRun& run, std::string_view pattern);

// An entry of the hits list as UTF-8: the whole draw line (Windows-1252), two blanks and the
// class text.
std::string HitEntry(std::string_view draw_line, HitClass hit);

// Every entry of the hits list; "keine Treffer" when the run found none.
std::vector<std::string> HitEntries(const std::vector<std::string>& draw_lines,
                                    const CheckRun& run);

}  // namespace zalvero
