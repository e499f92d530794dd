#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberSet.h"

namespace zalvero {

// The tool analysis lists and counts only hits from three matches on.
inline constexpr int kToolLowestMatches = 3;
// Counts in lstGesamt have five digits at least: "00012 mal 3er".
inline constexpr const char* kToolTotalsPattern = "00000";

// HitCounters in their order: 3er, 3er + Zz, 4er, 4er + Zz, 5er, 5er + Zz, 6er. 64 bits, so that no
// tip list and range, however long, can make a count wrap.
inline constexpr int kHitCounterCount = 7;
using HitCounters = std::array<std::uint64_t, kHitCounterCount>;

// Six matches always count as 6er: six numbers that hold all six drawn ones cannot hold the bonus.
constexpr int HitCounterIndex(int matches, bool bonus) {
  return matches >= 6 ? kHitCounterCount - 1 : 2 * (matches - kToolLowestMatches) + (bonus ? 1 : 0);
}

// A draw ready for matching: a tip costs one AND and one population count.
struct ToolDraw {
  NumberSet numbers;
  NumberSet bonus;  // empty when the bonus field reads as no number (the draws before 1956)
};
ToolDraw PrepareToolDraw(std::string_view draw_line);

// The numbers of a TipLine. A number written twice on one row is played once, so it matches once.
NumberSet PrepareToolTip(std::string_view tip_line);

// One entry of lstErgebnis, kept small because long analyses list tens of thousands; its text is
// made only when the list shows it (HitEntryText).
struct ToolHit {
  std::int32_t draw = 0;        // index into the draw list
  std::int32_t tip_number = 0;  // 1-based position in the sorted tip list
  std::int8_t matches = 0;
  bool bonus = false;  // never set for six matches
  friend bool operator==(const ToolHit&, const ToolHit&) = default;
};

struct ToolAnalysisResult {
  std::vector<ToolHit> hits;  // grouped by draw in range order, by tip number within a draw
  HitCounters counters{};
};

// AnalyseTipList without its window: every draw from `first` to `last` (indexes into `draws`, in
// order, first <= last) against every tip. `after_draw` gets the offset of each finished draw in
// the range, for the progress in the caption.
ToolAnalysisResult AnalyseTips(std::span<const ToolDraw> draws, int first, int last,
                               std::span<const NumberSet> tips,
                               const std::function<void(int offset)>& after_draw = {});

// The caption's percentage after the draw at `offset` of a range of `count` draws: the last draw
// shows (count − 1) × 100 ÷ count, so 100 % never appears.
int ProgressPercent(int offset, int count);
// "Analyse läuft...37%"
std::string ProgressCaption(int percent);

// "dd.mm.yyyy  01 02 03 04 05 06 / 07  3er + Zz (12)": the whole draw line as it stands in the
// file.
std::string HitEntryText(std::string_view draw_line, const ToolHit& hit);

// lstGesamt: every counter above 0 in counter order, "00012 mal 3er"; or "keine Treffer" alone.
std::vector<std::string> TotalsEntries(const HitCounters& counters);

}  // namespace zalvero
