/*
 * Builds the lines of a check result file from texts taken from the check window, writes them, and
 * proposes file names from the prefix of the draw file.
 */
#include "main/checks/CheckResultFile.h"

#include "common/TextFile.h"
#include "common/Version.h"
#include "main/data/DrawList.h"

namespace zalvero {

std::vector<std::string> CheckResultLines(const CheckResult& result) {
  // The sections keep a fixed order; the Datenbank section names the draw file with "slotto"
  // appended.
  std::vector<std::string> lines = {
      "--- Tipp",
      result.numbers,
      "",
      "--- Statistik",
      "Tief/Hoch " + result.profile[0],
      "Gerade/Ungerade " + result.profile[1],
      "Extern/Intern " + result.profile[2],
      "Quersumme " + result.profile[3],
      "",
      "--- Datenbank",
      result.draw_file + "slotto",
  };
  // Left empty by the single check, so its file has no "ab" line between the draw file and the
  // dates.
  if (!result.lowest_class.empty()) lines.push_back("ab " + result.lowest_class);
  lines.push_back("vom " + result.first_date);
  lines.push_back("bis " + result.last_date);
  lines.emplace_back();
  lines.emplace_back("--- Gesamtergebnis");
  // Totals and hits go in as given, one line each; an empty vector adds nothing between its
  // heading and the following blank line.
  lines.insert(lines.end(), result.totals.begin(), result.totals.end());
  lines.emplace_back();
  lines.emplace_back("--- Einzelergebnisse");
  lines.insert(lines.end(), result.hits.begin(), result.hits.end());
  lines.emplace_back();
  lines.push_back(std::string(kProductName) + " " + kVersion + " " + kEdition);
  lines.emplace_back(kCopyrightLine);
  return lines;
}

bool WriteCheckResultFile(const std::filesystem::path& path,
                          const std::vector<std::string>& lines) {
  // Only the final line break is chosen here; encoding and line ends are left to WriteTextFile.
  return WriteTextFile(path, lines, FinalLineBreak::kWithout);
}

std::string ProposedCheckName(std::string_view draw_file, std::string_view tip_line) {
  return FilePrefix(draw_file) + "-pruefen-" + std::string(tip_line) + ".txt";
}

std::string ProposedTotalCheckName(std::string_view draw_file, Date today) {
  return FilePrefix(draw_file) + "-pruefen-total-" + FormatDashed(today) + ".txt";
}

}  // namespace zalvero
