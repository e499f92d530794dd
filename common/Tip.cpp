/*
 * Converts between a tip line's text and its six numbers. ReadTipLine takes one field every three
 * characters with the field rule, and WriteTipLine writes the numbers back as two-digit fields
 * with single blanks between. IsTipLine decides which lines of a file count as tips. TipRow keeps
 * up to 17 characters of a line inline and gets its numbers through ReadTipLine only when asked.
 */
#include "common/Tip.h"

#include <algorithm>

#include "common/Fields.h"

namespace zalvero {

namespace {
// The 1-based start of each field: two digits and a blank take three characters.
constexpr std::array<int, 6> kTipPositions = {1, 4, 7, 10, 13, 16};

bool ReadsAsNumber(std::string_view line, int position) {
  return NumberSet::IsNumber(ReadField(line, position));
}

// True only when the line reaches the 1-based position and holds `c` there; a shorter line gives
// false.
bool CharacterIs(std::string_view line, std::size_t position, char c) {
  return position <= line.size() && line[position - 1] == c;
}
}  // namespace

NumberSet Tip::Numbers() const {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

std::string WriteTipLine(const NumberSet& numbers) {
  std::string line;
  numbers.ForEach([&line](int n) {
    if (!line.empty()) line += ' ';
    AppendTwoDigits(line, n);
  });
  return line;
}

std::string WriteTipLine(const Tip& tip) {
  // A sorted copy, so the line is ascending whatever order the tip holds; the tip itself is left
  // as it was.
  std::array<int, 6> sorted = tip.numbers;
  std::sort(sorted.begin(), sorted.end());
  std::string line;
  for (int n : sorted) {
    if (!line.empty()) line += ' ';
    AppendTwoDigits(line, n);
  }
  return line;
}

Tip ReadTipLine(std::string_view line) {
  Tip tip;
  for (std::size_t k = 0; k < kTipPositions.size(); ++k)
    tip.numbers[k] = ReadField(line, kTipPositions[k]);
  return tip;
}

TipRow::TipRow(std::string_view line) {
  // Longer lines are cut to 17 characters, so the text fits `chars_` and its length fits `size_`.
  line = line.substr(0, kTipLineLength);
  std::copy(line.begin(), line.end(), chars_.begin());
  size_ = static_cast<std::uint8_t>(line.size());
}

NumberSet TipRow::Numbers() const { return ReadTipLine(Text()).Numbers(); }

std::vector<TipRow> ToTipRows(const std::vector<std::string>& tip_lines) {
  return {tip_lines.begin(), tip_lines.end()};
}

std::vector<std::string> TipTexts(const std::vector<TipRow>& tips) {
  std::vector<std::string> texts;
  texts.reserve(tips.size());
  for (const TipRow& tip : tips) texts.emplace_back(tip.Text());
  return texts;
}

bool IsTipLine(std::string_view line) {
  for (int position : kTipPositions)
    if (!ReadsAsNumber(line, position)) return false;
  // A seventh number at character 19 makes the line a longer row of numbers, not a tip.
  if (ReadsAsNumber(line, 19)) return false;
  // "11.12.2024" has dots at characters 3 and 6, so a line that starts with a date is refused.
  return !CharacterIs(line, 3, '.') && !CharacterIs(line, 6, '.');
}

}  // namespace zalvero
