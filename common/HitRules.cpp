/*
 * Holds the out-of-line parts of the hit rules. It prepares draws from a Draw or from marked
 * numbers and turns hit classes and counters into German totals lines. It also computes a tip's
 * low, even, external and sum profile and the colours shown for it.
 */
#include "common/HitRules.h"

#include <algorithm>

namespace zalvero {

PreparedDraw PrepareDraw(const Draw& draw) {
  return PrepareDraw(draw.Numbers(), draw.bonus, draw.superzahl.value_or(kNoSuperzahl));
}

PreparedDraw PrepareDraw(NumberSet numbers, int bonus, int superzahl) {
  // A Superzahl outside 0..9 becomes kNoSuperzahl, so it can never equal a player's Superzahl.
  PreparedDraw draw{numbers, {}, superzahl >= 0 && superzahl <= 9 ? superzahl : kNoSuperzahl};
  draw.bonus.Add(bonus);
  return draw;
}

HitClass EvaluateHit(NumberSet played, const Draw& draw, int player_superzahl) {
  return EvaluateHit(played, PrepareDraw(draw), player_superzahl);
}

std::string HitText(HitClass hit) {
  std::string text = std::to_string(hit.matches) + "er";
  if (hit.bonus) text += " + Zz";
  if (hit.superzahl) text += " + SZ";
  return text;
}

std::string TotalText(HitClass hit) { return " mal " + HitText(hit); }

std::string FormatCount(std::uint64_t count, std::string_view pattern) {
  std::string digits = std::to_string(count);
  std::size_t zeros = 0;
  for (char c : pattern)
    if (c == '0') ++zeros;
  // Pads with leading zeros only and never cuts: 1234 with "000" stays "1234". Only the zeros of
  // the pattern count.
  if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), '0');
  return digits;
}

std::string TotalLine(std::uint64_t count, std::string_view pattern, HitClass hit) {
  return FormatCount(count, pattern) + TotalText(hit);
}

std::vector<std::string> TotalLines(const ClassCounters& counters, std::string_view pattern,
                                    int lowest_matches) {
  std::vector<std::string> lines;
  for (int index = 1; index <= kClassCount; ++index) {
    const std::uint64_t count = counters[static_cast<std::size_t>(index - 1)];
    // Index 5 reads counter 4 and is ClassAt(5), with (5+2)/3 = 2 matches and (5−1)%3 = 1, giving
    // 2er + Zz.
    if (count > 0 && IsListed(ClassAt(index), lowest_matches))
      lines.push_back(TotalLine(count, pattern, ClassAt(index)));
  }
  if (lines.empty()) lines.emplace_back(kNoHits);
  return lines;
}

namespace {
std::string Ratio(int first, int count) {
  // The second part is the rest of count: 2 low numbers of 6 give "2:4".
  return std::to_string(first) + ":" + std::to_string(count - first);
}
}  // namespace

std::string TipProfile::LowText() const { return Ratio(low, count); }
std::string TipProfile::EvenText() const { return Ratio(even, count); }
std::string TipProfile::ExternalText() const { return Ratio(external, count); }
std::string TipProfile::SumText() const { return std::to_string(sum); }

TipProfile ComputeTipProfile(NumberSet numbers) {
  TipProfile profile;
  numbers.ForEach([&profile](int n) {
    ++profile.count;
    profile.low += IsLow(n);
    // Each bool adds 0 or 1 to its count.
    profile.even += IsEven(n);
    profile.external += IsExternal(n);
    profile.sum += n;
  });
  return profile;
}

Rgb RatioColour(int first_count) {
  // Of six numbers, a split of 0:6 or 6:0 is red and 1:5 or 5:1 is yellow; any other count is
  // green.
  if (first_count == 0 || first_count == 6) return kColourRed;
  if (first_count == 1 || first_count == 5) return kColourYellow;
  return kColourGreen;
}

Rgb SumColour(int sum) {
  // Sums from 101 to 200 are green, and sums from 81 to 100 and from 201 to 220 are yellow. The
  // tip 1–6, with a sum of 21, is red.
  if (sum >= 101 && sum <= 200) return kColourGreen;
  if ((sum >= 81 && sum <= 100) || (sum >= 201 && sum <= 220)) return kColourYellow;
  return kColourRed;
}

}  // namespace zalvero
