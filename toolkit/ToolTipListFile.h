#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zalvero {

// What a tool writes into a tip-list file. UTF-8, like every text of the logic.
struct ToolTipList {
  std::string heading;            // "3er Garantie-System vom 05.03.2008"
  std::string draw_file_name;     // "Samstag" or "Mittwoch"
  std::vector<std::string> tips;  // TipLines in list order
  std::string tool_title;         // "Sendravik 1.11"
};

// The main program's tip-list layout without its options line: heading, "für Samstagslotto", the
// count and stake, the tips, "Sendravik 1.11 (Zusatztool für Zalvero)" and the maker's line.
std::vector<std::string> ToolTipListLines(const ToolTipList& list,
                                          std::string_view decimal_separator);

// Windows-1252, CR LF, no line break after the last line; false when the file could not be written.
bool WriteToolTipList(const std::filesystem::path& path, const ToolTipList& list,
                      std::string_view decimal_separator);

// The tips of any tip-list file of the suite: the first 17 characters of every line that passes
// IsTipLine, in file order, as the file holds them (Windows-1252). Nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTipListFile(const std::filesystem::path& path);

}  // namespace zalvero
