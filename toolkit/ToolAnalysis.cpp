#include "toolkit/ToolAnalysis.h"

#include <bit>
#include <cmath>

#include "common/Tip.h"

namespace zalvero {

NumberSet PrepareToolTip(std::string_view tip_line) { return ReadTipLine(tip_line).Numbers(); }

ToolAnalysisResult AnalyseTips(std::span<const PreparedDraw> draws, int first, int last,
                               std::span<const NumberSet> tips, int player_superzahl,
                               const std::function<void(int)>& after_draw, std::size_t max_listed) {
  ToolAnalysisResult result;
  // Chance depends only on how many numbers a tip holds and on the rule of each draw.
  std::array<std::uint64_t, 50> tips_of_size{};
  for (const NumberSet& tip : tips) ++tips_of_size[static_cast<std::size_t>(tip.Count())];
  std::array<std::uint64_t, 3> draws_by_rule{};
  for (int i = first; i <= last; ++i) {
    const PreparedDraw& draw = draws[static_cast<std::size_t>(i)];
    ++draws_by_rule[static_cast<std::size_t>(BonusRuleOf(draw, player_superzahl))];
    static_assert(kToolLowestMatches == 3);
    // A draw with the player's Superzahl lists 2er + SZ too.
    const bool superzahl = player_superzahl != kNoSuperzahl && player_superzahl == draw.superzahl;
    for (std::size_t t = 0; t < tips.size(); ++t) {
      const std::uint64_t common = tips[t].Bits() & draw.numbers.Bits();
      // Three common numbers leave a bit once the lowest two are cleared (two once the lowest is);
      // only then is the full count needed, which spares a population count for the 98 % of pairs
      // that miss.
      std::uint64_t beyond = common & (common - 1);
      if (!superzahl) beyond &= beyond - 1;
      if (beyond == 0) continue;
      const HitClass hit = ToolClass(EvaluateHit(tips[t], draw, player_superzahl));
      if (result.hits.size() < max_listed)
        result.hits.push_back({i, static_cast<std::int32_t>(t + 1),
                               static_cast<std::int8_t>(hit.matches), hit.bonus, hit.superzahl});
      else
        ++result.unlisted;
      CountHit(result.counters, hit);
    }
    if (after_draw) after_draw(i - first);
  }
  ChanceTally chance;
  for (int size = 0; size < 50; ++size)
    for (int rule = 0; rule < 3; ++rule)
      chance.Add(size, static_cast<BonusRule>(rule),
                 tips_of_size[static_cast<std::size_t>(size)] *
                     draws_by_rule[static_cast<std::size_t>(rule)]);
  result.expected = chance.Expected();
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
  text += HitText(HitClass{hit.matches, hit.bonus != 0, hit.superzahl != 0});
  text += " (";
  text += std::to_string(hit.tip_number);
  text += ')';
  return text;
}

std::string UnlistedHitsText(std::uint64_t unlisted) {
  std::string digits = std::to_string(unlisted);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, '.');
  return "… und " + digits + (unlisted == 1 ? " weiterer Treffer" : " weitere Treffer");
}

std::vector<std::string> TotalsEntries(const ClassCounters& counters) {
  return TotalLines(counters, kToolTotalsPattern, kToolLowestMatches);
}

}  // namespace zalvero
