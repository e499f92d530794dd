#include "common/Fields.h"

#include <limits>

namespace zalvero {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

std::int64_t ReadNumber(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (char c : text) {
    if (IsBlank(c)) continue;
    if (c < '0' || c > '9') break;
    const int digit = c - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

int ReadField(std::string_view line, int position, int width) {
  if (position < 1 || width <= 0) return 0;
  const auto start = static_cast<std::size_t>(position - 1);
  if (start >= line.size()) return 0;
  const std::int64_t value = ReadNumber(line.substr(start, static_cast<std::size_t>(width)));
  return value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                 : static_cast<int>(value);
}

void AppendTwoDigits(std::string& out, int number) {
  if (number < 0) number = 0;
  if (number < 10) out += '0';
  out += std::to_string(number);
}

}  // namespace zalvero
