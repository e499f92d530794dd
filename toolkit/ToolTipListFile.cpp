/*
 * Builds the lines of a tool's tip-list file and writes them. It also reads the tip lines back
 * from any such file, keeping only the first kTipLineLength characters of each.
 */
#include "toolkit/ToolTipListFile.h"

#include <algorithm>

#include "common/Money.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/Version.h"

namespace zalvero {

std::vector<std::string> ToolTipListLines(const ToolTipList& list,
                                          std::string_view decimal_separator) {
  const auto count = static_cast<std::int64_t>(list.tips.size());
  std::vector<std::string> lines;
  lines.reserve(list.tips.size() + 9);
  lines.push_back(list.heading);
  // The draw file name is joined straight onto "slotto", so "Samstag" gives "für Samstagslotto".
  lines.push_back("für " + list.draw_file_name + "slotto");
  lines.emplace_back();
  // The stake is derived from the tip count alone, and the caller's decimal separator is passed
  // through to the "0.00" pattern.
  lines.push_back("Tippanzahl = " + std::to_string(count) + " / Einsatz = " +
                  FormatAmount(StakeCents(count), "0.00", decimal_separator) + " Euro");
  lines.emplace_back();
  lines.insert(lines.end(), list.tips.begin(), list.tips.end());
  lines.emplace_back();
  lines.push_back(list.tool_title + " (Zusatztool für " + kProductName + ")");
  lines.emplace_back(kCopyrightLine);
  return lines;
}

bool WriteToolTipList(const std::filesystem::path& path, const ToolTipList& list,
                      std::string_view decimal_separator) {
  return WriteTextFile(path, ToolTipListLines(list, decimal_separator), FinalLineBreak::kWithout);
}

std::optional<std::vector<std::string>> ReadTipListFile(const std::filesystem::path& path) {
  auto tips = ReadKeptLines(path, IsTipLine);
  if (tips)
    for (std::string& tip : *tips)
      if (tip.size() > kTipLineLength) tip = tip.substr(0, kTipLineLength);
  return tips;
}

}  // namespace zalvero
