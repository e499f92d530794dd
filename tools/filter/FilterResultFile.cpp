#include "tools/filter/FilterResultFile.h"

#include "common/Money.h"
#include "common/TextFile.h"
#include "common/Version.h"
#include "common/Windows1252.h"

namespace zalvero {

std::vector<std::string> FilterResultLines(const std::vector<std::string>& tip_lines, Date today,
                                           std::string_view tool_title,
                                           std::string_view decimal_separator) {
  const auto count = static_cast<std::int64_t>(tip_lines.size());
  std::vector<std::string> lines;
  lines.reserve(tip_lines.size() + 8);
  lines.push_back("Filter-Ergebnis vom " + FormatDotted(today));
  lines.emplace_back();
  lines.push_back("Tippanzahl = " + std::to_string(count) + " / Einsatz = " +
                  FormatAmount(StakeCents(count), "0.00", decimal_separator) + " Euro");
  lines.emplace_back();
  for (const std::string& tip : tip_lines) lines.push_back(DecodeWindows1252(tip));
  lines.emplace_back();
  lines.push_back(std::string(tool_title) + " (Zusatztool für " + kProductName + ")");
  lines.emplace_back(kCopyrightLine);
  return lines;
}

bool WriteFilterResult(const std::filesystem::path& path, const std::vector<std::string>& tip_lines,
                       Date today, std::string_view tool_title,
                       std::string_view decimal_separator) {
  return WriteTextFile(path, FilterResultLines(tip_lines, today, tool_title, decimal_separator),
                       FinalLineBreak::kWithout);
}

}  // namespace zalvero
