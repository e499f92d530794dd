#include "main/checks/CheckAnalysis.h"

#include <algorithm>

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/Windows1252.h"

namespace zalvero {

namespace {

// The six numbers of a draw line as bits, read straight from the line: the whole history is
// compared on every click, so no Draw record with its date string is built.
std::uint64_t DrawBits(std::string_view line) {
  std::uint64_t bits = 0;
  for (int position : kDrawNumberPositions) {
    const int n = ReadField(line, position);
    if (NumberSet::IsNumber(n)) bits |= std::uint64_t{1} << n;
  }
  return bits;
}

}  // namespace

CheckRun RunCheck(const std::vector<std::string>& draw_lines, int first, int last, NumberSet played,
                  int lowest_matches) {
  CheckRun run;
  const int size = static_cast<int>(draw_lines.size());
  first = std::max(first, 0);
  last = std::min(last, size - 1);
  const std::uint64_t played_bits = played.Bits();
  for (int i = first; i <= last; ++i) {
    const std::string& line = draw_lines[static_cast<std::size_t>(i)];
    const HitClass hit{std::popcount(DrawBits(line) & played_bits),
                       played.Contains(ReadField(line, kDrawBonusPosition))};
    if (hit.matches < lowest_matches || hit.matches < 1) continue;
    run.hits.push_back(CheckHit{i, hit});
    ++run.counters[static_cast<std::size_t>(ClassIndex(hit) - 1)];
  }
  return run;
}

std::vector<std::string> TotalLines(const CheckRun& run, std::string_view pattern) {
  std::vector<std::string> lines;
  for (int index = 1; index <= kClassCount; ++index) {
    const std::uint64_t count = run.counters[static_cast<std::size_t>(index - 1)];
    if (count > 0) lines.push_back(TotalLine(count, pattern, ClassAt(index)));
  }
  if (lines.empty()) lines.emplace_back(kNoHits);
  return lines;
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
  if (entries.empty()) entries.emplace_back(kNoHits);
  return entries;
}

}  // namespace zalvero
