#include "toolkit/ToolAnalysis.h"

#include <bit>
#include <cmath>

#include "common/Draw.h"
#include "common/HitRules.h"
#include "common/Tip.h"

namespace zalvero {

ToolDraw PrepareToolDraw(std::string_view draw_line) {
  const Draw draw = ReadDrawLine(draw_line);
  ToolDraw prepared{draw.Numbers(), {}};
  prepared.bonus.Add(draw.bonus);
  return prepared;
}

NumberSet PrepareToolTip(std::string_view tip_line) { return ReadTipLine(tip_line).Numbers(); }

ToolAnalysisResult AnalyseTips(std::span<const ToolDraw> draws, int first, int last,
                               std::span<const NumberSet> tips,
                               const std::function<void(int)>& after_draw) {
  ToolAnalysisResult result;
  for (int i = first; i <= last; ++i) {
    const ToolDraw& draw = draws[static_cast<std::size_t>(i)];
    for (std::size_t t = 0; t < tips.size(); ++t) {
      const std::uint64_t common = tips[t].Bits() & draw.numbers.Bits();
      static_assert(kToolLowestMatches == 3);
      // Three common numbers leave a bit once the lowest two are cleared; only then is the full
      // count needed, which spares a population count for the 98 % of pairs that miss.
      std::uint64_t beyond_two = common & (common - 1);
      beyond_two &= beyond_two - 1;
      if (beyond_two == 0) continue;
      const int matches = std::popcount(common);
      const bool bonus = matches < 6 && !(tips[t] & draw.bonus).Empty();
      result.hits.push_back(
          {i, static_cast<std::int32_t>(t + 1), static_cast<std::int8_t>(matches), bonus});
      ++result.counters[static_cast<std::size_t>(HitCounterIndex(matches, bonus))];
    }
    if (after_draw) after_draw(i - first);
  }
  return result;
}

int ProgressPercent(int offset, int count) {
  return static_cast<int>(std::lround(offset * (100.0 / count)));
}

std::string ProgressCaption(int percent) {
  return "Analyse läuft..." + std::to_string(percent) + "%";
}

std::string HitEntryText(std::string_view draw_line, const ToolHit& hit) {
  std::string text(draw_line);
  text += "  ";
  text += HitText(HitClass{hit.matches, hit.bonus});
  text += " (";
  text += std::to_string(hit.tip_number);
  text += ')';
  return text;
}

std::vector<std::string> TotalsEntries(const HitCounters& counters) {
  std::vector<std::string> entries;
  for (int k = 0; k < kHitCounterCount; ++k) {
    const std::uint64_t count = counters[static_cast<std::size_t>(k)];
    if (count == 0) continue;
    const HitClass hit{kToolLowestMatches + k / 2, k % 2 == 1};
    entries.push_back(TotalLine(count, kToolTotalsPattern, hit));
  }
  if (entries.empty()) entries.emplace_back(kNoHits);
  return entries;
}

}  // namespace zalvero
