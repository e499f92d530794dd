#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Chance.h"
#include "common/HitRules.h"
#include "common/NumberSet.h"

namespace zalvero {

// The tool analysis lists and counts only hits from three matches on.
inline constexpr int kToolLowestMatches = 3;
// Counts in lstGesamt have five digits at least: "00012 mal 3er".
inline constexpr const char* kToolTotalsPattern = "00000";

// The tools show six matches as "6er" alone. A TipLine holds at most six numbers, so a tip that
// matches all six drawn ones holds the bonus only when a damaged line names it among the six; the
// tools have always shown that as a plain 6er, and the rule's answer is projected so. 6er + SZ is
// a class of its own.
constexpr HitClass ToolClass(HitClass hit) {
  return {hit.matches, hit.bonus && hit.matches < 6, hit.superzahl};
}

// The numbers of a TipLine. A number written twice on one row is played once, so it matches once.
NumberSet PrepareToolTip(std::string_view tip_line);

// One entry of lstErgebnis, kept small because long analyses list tens of thousands; its text is
// made only when the list shows it (HitEntryText).
struct ToolHit {
  std::int32_t draw = 0;             // index into the draw list
  std::int32_t tip_number : 24 = 0;  // 1-based position in the sorted tip list (up to kMaxTipRows)
  std::int32_t matches : 6 = 0;
  // One type size for every bit-field: Windows packs only fields of one size into one unit.
  std::uint32_t bonus : 1 = 0;  // as ToolClass gives it: never set for six matches
  std::uint32_t superzahl : 1 = 0;
  friend bool operator==(const ToolHit&, const ToolHit&) = default;
};
// A long list against the whole history holds tens of millions of hits.
static_assert(sizeof(ToolHit) == 8);

// No one reads a million rows; beyond them a long list against the whole history would hold tens of
// millions (8 bytes each), so the rest are only counted. A million rows take 8 MB.
inline constexpr std::size_t kMaxListedHits = 1'000'000;

struct ToolAnalysisResult {
  std::vector<ToolHit> hits;   // grouped by draw in range order, by tip number within a draw
  std::uint64_t unlisted = 0;  // hits counted beyond the listed ones
  ClassCounters counters{};    // of the ToolClass of every hit, listed or not
  ExpectedCounts expected{};   // what chance expects of the same tips and draws
};

// AnalyseTipList without its window: every draw from `first` to `last` (indexes into `draws`, in
// order, first <= last) against every tip, with the player's Superzahl or kNoSuperzahl; the first
// `max_listed` hits are listed. `after_draw` gets the offset of each finished draw in the range,
// for the progress in the caption.
ToolAnalysisResult AnalyseTips(std::span<const PreparedDraw> draws, int first, int last,
                               std::span<const NumberSet> tips, int player_superzahl = kNoSuperzahl,
                               const std::function<void(int offset)>& after_draw = {},
                               std::size_t max_listed = kMaxListedHits);

// The caption's percentage after the draw at `offset` of a range of `count` draws: the last draw
// shows (count − 1) × 100 ÷ count, so 100 % never appears.
int ProgressPercent(int offset, int count);
// "Analyse läuft...37%"
std::string ProgressCaption(int percent);

// "dd.mm.yyyy  01 02 03 04 05 06 / 07  3er + Zz (12)": the whole draw line as it stands in the
// file.
std::string HitEntryText(std::string_view draw_line, const ToolHit& hit);

// The last row of a list cut at its limit: "… und 60.521.750 weitere Treffer".
std::string UnlistedHitsText(std::uint64_t unlisted);

// lstGesamt: TotalLines from the 3er on (2er + SZ too), "00012 mal 3er"; or "keine Treffer".
std::vector<std::string> TotalsEntries(const ClassCounters& counters);

}  // namespace zalvero
