#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"

namespace zalvero {

// What a check result file holds, as UTF-8 texts taken from the check window.
struct CheckResult {
  std::string numbers;                 // the tip, or in the total check all marked numbers
  std::array<std::string, 4> profile;  // Tief/Hoch, Gerade/Ungerade, Extern/Intern, Quersumme
  std::string draw_file;               // "Samstag" or "Mittwoch"
  std::string lowest_class;            // "3er": only the total check names it
  std::string first_date;
  std::string last_date;
  std::vector<std::string> totals;
  std::vector<std::string> hits;
};

// The lines of the file: "--- Tipp", "--- Statistik", "--- Datenbank", "--- Gesamtergebnis",
// "--- Einzelergebnisse", the product and the copyright line. Only the numbers line can pass as
// a tip line, and only when it holds six numbers.
std::vector<std::string> CheckResultLines(const CheckResult& result);

// Windows-1252, CR LF, no line break after the last line; false when the file was not written.
bool WriteCheckResultFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// "sa-pruefen-03 11 17 25 38 49.txt" and "sa-pruefen-total-11-12-2024.txt".
std::string ProposedCheckName(std::string_view draw_file, std::string_view tip_line);
std::string ProposedTotalCheckName(std::string_view draw_file, Date today);

}  // namespace zalvero
