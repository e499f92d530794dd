#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zalvero {

// The one rule by which every program reads a number out of a line: the decimal value the text
// begins with, blanks ignored; no leading digit gives 0. Saturates instead of overflowing, since
// hand-edited files may hold anything.
std::int64_t ReadNumber(std::string_view text);

// Reads the field of `width` characters at 1-based `position`. The part beyond the end of a short
// line is empty, so a field there reads as 0.
int ReadField(std::string_view line, int position, int width = 2);

// Two digits with a leading zero, as numbers stand in draws and tips.
void AppendTwoDigits(std::string& out, int number);

}  // namespace zalvero
