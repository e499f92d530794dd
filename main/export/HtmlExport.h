#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/Statistics.h"

namespace zalvero {

// The lines a header and a footer template put around a page, as read (Windows-1252).
struct PageFrame {
  std::vector<std::string> header;
  std::vector<std::string> footer;
};

// The lines of a template; none when it is missing or cannot be read, so the page goes without.
// None as well for one larger than kMaxTemplateBytes (FileLimits.h), which `too_large` (when
// given) tells apart, so that the page is not written without it.
std::vector<std::string> ReadTemplate(const std::filesystem::path& file, bool* too_large = nullptr);

// Letters "l" in the bar of a value: (value − min) scaled so that max reaches `numerator`, rounded
// halves to even, plus one. The factor is held in single precision, which decides the halves
// (95/6 gives 47.4999… for 3 above the minimum, not 47.5). All values equal: one letter each.
int BarLength(std::int32_t value, std::int32_t min, std::int32_t max, int numerator);

// The range of a statistics page: the main window's range, its size and its two dates.
struct PageRange {
  int draw_count = 0;
  std::string_view start_date;
  std::string_view end_date;
};

// A statistics page: the template lines around the heading, the explanation, the table of bars
// and, for "Häufigkeit" and "Zusatzzahl", the note on the cut bars; last, for "Häufigkeit" and
// "Superzahl" over a range with counts, the test against equal chances, its decimals with the
// user's separator.
std::vector<std::string> StatisticPage(const StatisticsTables& tables, Statistic statistic,
                                       std::string_view draw_file, const PageRange& range,
                                       const PageFrame& frame, std::string_view decimal_separator);

// A draws page: one row per draw line of the range, oldest first.
std::vector<std::string> DrawsPage(std::span<const std::string> range_lines,
                                   std::string_view draw_file, const PageFrame& frame);

}  // namespace zalvero
