#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zalvero {

// The one rule by which every program reads a number out of a line: the decimal value the text
// begins with, blanks ignored; no leading digit gives 0. Saturates instead of overflowing, since
// hand-edited files may hold anything. Inline: the statistics read seven fields of every draw.
inline std::int64_t ReadNumber(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (c < '0' || c > '9') break;
    constexpr std::int64_t kSafe = (kMax - 9) / 10;  // below this, one more digit cannot overflow
    const int digit = c - '0';
    value = value <= kSafe ? value * 10 + digit : kMax;
  }
  return value;
}

// Reads the field of `width` characters at 1-based `position`. The part beyond the end of a short
// line is empty, so a field there reads as 0.
inline int ReadField(std::string_view line, int position, int width = 2) {
  if (position < 1 || width <= 0) return 0;
  const auto start = static_cast<std::size_t>(position - 1);
  if (start >= line.size()) return 0;
  if (width == 2) {
    // The same rule, unrolled for the two-character fields of every draw and tip.
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const char first = line[start];
    const char second = start + 1 < line.size() ? line[start + 1] : 'x';
    if (is_digit(first))
      return is_digit(second) ? (first - '0') * 10 + (second - '0') : first - '0';
    return is_blank(first) && is_digit(second) ? second - '0' : 0;
  }
  const std::int64_t value = ReadNumber(line.substr(start, static_cast<std::size_t>(width)));
  return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                 : static_cast<int>(value);
}

// Two digits with a leading zero, as numbers stand in draws and tips.
void AppendTwoDigits(std::string& out, int number);

}  // namespace zalvero
