#include "tools/hitcheck/HitCheck.h"

#include "common/Draw.h"
#include "common/Tip.h"

namespace zalvero {

HitCheckResult CheckTips(std::span<const std::string> tip_lines, NumberSet drawn, int bonus,
                         int minimum) {
  HitCheckResult result;
  for (std::size_t p = 0; p < tip_lines.size(); ++p) {
    const std::string& line = tip_lines[p];
    const NumberSet tip = ReadTipLine(line).Numbers();
    const HitClass hit{(tip & drawn).Count(), tip.Contains(bonus)};
    if (hit.matches < minimum || hit.matches == 0) continue;
    std::string entry = line.substr(0, kTipLineLength);
    entry += "  ";
    entry += HitText(hit);
    entry += " (" + std::to_string(p + 1) + ")";
    result.hits.push_back(std::move(entry));
    ++result.counters[static_cast<std::size_t>(ClassIndex(hit) - 1)];
  }
  for (int index = 1; index <= kClassCount; ++index) {
    const std::uint64_t count = result.counters[static_cast<std::size_t>(index - 1)];
    if (count > 0)
      result.totals.push_back(TotalLine(count, kHitCheckTotalsPattern, ClassAt(index)));
  }
  if (result.hits.empty()) {
    result.hits.emplace_back(kNoHits);
    result.totals.emplace_back(kNoHits);
  }
  return result;
}

DrawMarks ReadDrawMarks(std::string_view draw_line) {
  const Draw draw = ReadDrawLine(draw_line);
  DrawMarks marks{draw.Numbers(), NumberSet::IsNumber(draw.bonus) ? draw.bonus : 0};
  marks.marks.Remove(marks.bonus);
  return marks;
}

}  // namespace zalvero
