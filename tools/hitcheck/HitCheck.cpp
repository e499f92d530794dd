/*
 * Turns tips and a draw into the hit-check lists, and maps draw lines to the marks and bonus-list
 * entries that the draw grid shows.
 */
#include "tools/hitcheck/HitCheck.h"

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/Tip.h"

namespace zalvero {

HitCheckResult CheckTips(std::span<const TipRow> tips, const PreparedDraw& draw, int minimum,
                         int player_superzahl) {
  HitCheckResult result;
  ChanceTally chance;
  const BonusRule rule = BonusRuleOf(draw, player_superzahl);
  for (std::size_t p = 0; p < tips.size(); ++p) {
    const std::string_view line = tips[p].Text();
    const NumberSet tip = tips[p].Numbers();
    // Every tip feeds the chance tally with its count of distinct numbers, whether it is listed or
    // not.
    chance.Add(tip.Count(), rule);
    const HitClass hit = EvaluateHit(tip, draw, player_superzahl);
    if (!IsListed(hit, minimum)) continue;
    std::string entry(line);
    entry += "  ";
    entry += HitText(hit);
    entry += " (";
    entry += std::to_string(p + 1);
    entry += ')';
    result.hits.push_back(std::move(entry));
    // Counters grow only for listed tips.
    CountHit(result.counters, hit);
  }
  result.totals = TotalLines(result.counters, kHitCheckTotalsPattern, minimum);
  result.expected = chance.Expected();
  // When nothing is listed, the hit list still holds the single kNoHits entry.
  if (result.hits.empty()) result.hits.emplace_back(kNoHits);
  return result;
}

DrawMarks ReadDrawMarks(std::string_view draw_line) {
  const Draw draw = ReadDrawLine(draw_line);
  // A bonus field outside 1..49 reads as 0, meaning no Zusatzzahl.
  DrawMarks marks{draw.Numbers(), NumberSet::IsNumber(draw.bonus) ? draw.bonus : 0,
                  draw.superzahl.value_or(kNoSuperzahl)};
  marks.marks.Remove(marks.bonus);
  return marks;
}

std::vector<std::string> BonusEntries() {
  std::vector<std::string> entries;
  for (int n = 1; n <= 49; ++n) {
    std::string entry;
    AppendTwoDigits(entry, n);
    entries.push_back(std::move(entry));
  }
  entries.emplace_back("keine");
  // The indices run 0..48 for 01..49, 49 for "keine" and 50..59 for SZ 0..9, sixty entries in all.
  for (char digit = '0'; digit <= '9'; ++digit) entries.push_back(std::string("SZ ") + digit);
  return entries;
}

int BonusEntry(const DrawMarks& draw) {
  // A Zusatzzahl wins over a Superzahl: bonus 12 gives index 11; otherwise Superzahl 7 gives 57.
  if (draw.bonus > 0) return draw.bonus - 1;
  if (draw.superzahl != kNoSuperzahl) return kFirstSuperzahlEntry + draw.superzahl;
  return kNoBonusEntry;
}

}  // namespace zalvero
