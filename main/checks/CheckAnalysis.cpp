/*
 * Compares played numbers with a clamped range of draw lines, collecting listed hits, class
 * counters and what chance expects, then turns the hits into entries of draw line and class text.
 */
#include "main/checks/CheckAnalysis.h"

#include <algorithm>

#include "common/Windows1252.h"

namespace zalvero {

CheckRun RunCheck(const std::vector<std::string>& draw_lines, int first, int last, NumberSet played,
                  int lowest_matches, int player_superzahl) {
  CheckRun run;
  const int size = static_cast<int>(draw_lines.size());
  first = std::max(first, 0);
  // With an empty list, last becomes -1, so the loop never runs and the tally expects nothing.
  last = std::min(last, size - 1);
  ChanceTally chance;
  for (int i = first; i <= last; ++i) {
    const PreparedDraw draw = PrepareDraw(draw_lines[static_cast<std::size_t>(i)]);
    // Every draw in range feeds the tally, listed or not, so the expectation covers all
    // comparisons made.
    chance.Add(played.Count(), BonusRuleOf(draw, player_superzahl));
    const HitClass hit = EvaluateHit(played, draw, player_superzahl);
    if (!IsListed(hit, lowest_matches)) continue;
    run.hits.push_back(CheckHit{i, hit});
    CountHit(run.counters, hit);
  }
  run.expected = chance.Expected();
  return run;
}

std::string HitEntry(std::string_view draw_line, HitClass hit) {
  return DecodeWindows1252(draw_line) + "  " + HitText(hit);
}

std::vector<std::string> HitEntries(const std::vector<std::string>& draw_lines,
                                    const CheckRun& run) {
  std::vector<std::string> entries;
  entries.reserve(std::max<std::size_t>(run.hits.size(), 1));
  for (const CheckHit& hit : run.hits)
    entries.push_back(HitEntry(draw_lines[static_cast<std::size_t>(hit.draw)], hit.hit));
  // This stands in as the only entry when nothing was listed, which is why the reserve asks for at
  // least one.
  if (entries.empty()) entries.emplace_back(kNoHits);
  return entries;
}

}  // namespace zalvero
