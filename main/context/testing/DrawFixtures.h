#pragma once

#include <cstddef>
#include <string>

#include "common/Date.h"
#include "common/Draw.h"

namespace zalvero::testing {

// 40 Saturday draws a week apart from 27.12.2003, each line ended by CR LF; as in the real file
// the first 36 have no bonus number (positions 0 to 35), the last four have 49.
inline std::string FortySaturdays() {
  std::string file;
  for (int k = 0; k < 40; ++k) {
    Draw draw;
    draw.date = FormatDotted(AddDays(Date{27, 12, 2003}, 7 * k));
    for (int i = 0; i < 6; ++i) draw.numbers[static_cast<std::size_t>(i)] = k % 40 + 1 + i;
    draw.bonus = k < 36 ? 0 : 49;
    file += WriteDrawLine(draw) + "\r\n";
  }
  return file;
}

}  // namespace zalvero::testing
