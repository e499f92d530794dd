#include "tools/hitcheck/HitCheck.h"

#include "common/Draw.h"
#include "common/Tip.h"

namespace zalvero {

HitCheckResult CheckTips(std::span<const std::string> tip_lines, NumberSet drawn, int bonus,
                         int minimum) {
  HitCheckResult result;
  const PreparedDraw draw = PrepareDraw(drawn, bonus);
  for (std::size_t p = 0; p < tip_lines.size(); ++p) {
    const std::string& line = tip_lines[p];
    const HitClass hit = EvaluateHit(ReadTipLine(line).Numbers(), draw);
    if (hit.matches < minimum || hit.matches == 0) continue;
    std::string entry = line.substr(0, kTipLineLength);
    entry += "  ";
    entry += HitText(hit);
    entry += " (" + std::to_string(p + 1) + ")";
    result.hits.push_back(std::move(entry));
    CountHit(result.counters, hit);
  }
  result.totals = TotalLines(result.counters, kHitCheckTotalsPattern, {minimum, false});
  if (result.hits.empty()) result.hits.emplace_back(kNoHits);
  return result;
}

DrawMarks ReadDrawMarks(std::string_view draw_line) {
  const Draw draw = ReadDrawLine(draw_line);
  DrawMarks marks{draw.Numbers(), NumberSet::IsNumber(draw.bonus) ? draw.bonus : 0};
  marks.marks.Remove(marks.bonus);
  return marks;
}

}  // namespace zalvero
