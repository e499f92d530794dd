#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"

namespace zalvero {

// The tips left after filtering, as a tip-list file: "Filter-Ergebnis vom dd.mm.yyyy", the count
// and stake, the tips (as the files held them, Windows-1252), "Plovenna 1.10 (Zusatztool für
// Zalvero)" and the maker's line. UTF-8 lines; an empty list gives "Tippanzahl = 0" and no tip
// lines.
std::vector<std::string> FilterResultLines(const std::vector<std::string>& tip_lines, Date today,
                                           std::string_view tool_title,
                                           std::string_view decimal_separator);

// Windows-1252, CR LF, no line break after the last line; false when the file could not be written.
bool WriteFilterResult(const std::filesystem::path& path, const std::vector<std::string>& tip_lines,
                       Date today, std::string_view tool_title, std::string_view decimal_separator);

}  // namespace zalvero
