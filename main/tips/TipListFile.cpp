#include "main/tips/TipListFile.h"

#include "common/Money.h"
#include "common/TextFile.h"
#include "common/Version.h"
#include "main/data/DrawList.h"

namespace zalvero {

namespace {

std::string YesNo(bool value) { return value ? "Ja" : "Nein"; }

}  // namespace

std::vector<std::string> TipListLines(std::string_view heading, Date today,
                                      std::string_view draw_file,
                                      const std::vector<std::string>& tips,
                                      const TipOptions& options,
                                      std::string_view decimal_separator) {
  const auto count = static_cast<std::int64_t>(tips.size());
  std::vector<std::string> lines;
  lines.reserve(tips.size() + 10);
  lines.push_back(std::string(heading) + FormatDotted(today));
  lines.push_back("für " + std::string(draw_file) + "slotto");
  lines.emplace_back();
  lines.push_back("Tippanzahl = " + std::to_string(count) + " / Einsatz = " +
                  FormatAmount(StakeCents(count), "0.00", decimal_separator) + " Euro");
  lines.emplace_back();
  lines.insert(lines.end(), tips.begin(), tips.end());
  lines.emplace_back();
  lines.push_back(
      "Favoriten = " + YesNo(options.favourites) + " / Hochquoten = " + YesNo(options.high_quota) +
      " / Bankzahl = " + (options.bank_number != 0 ? std::to_string(options.bank_number) : "Nein"));
  lines.emplace_back();
  lines.push_back(std::string(kProductName) + " " + kVersion + " " + kEdition);
  lines.push_back(kCopyrightLine);
  return lines;
}

bool WriteTipListFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return WriteTextFile(path, lines, FinalLineBreak::kWithout);
}

std::string ProposedNormalName(std::string_view draw_file, Date today) {
  return FilePrefix(draw_file) + "-normaltipp-" + FormatDashed(today) + ".txt";
}

std::string ProposedMinimalName(std::string_view draw_file, Date today) {
  return FilePrefix(draw_file) + "-minimaltipp-" + FormatDashed(today) + ".txt";
}

std::string ProposedSystemName(std::string_view draw_file, Date today,
                               std::string_view system_file) {
  const std::string_view system_name =
      system_file.substr(0, system_file.size() >= 4 ? system_file.size() - 4 : 0);
  return FilePrefix(draw_file) + "-" + FormatIsoDashed(today) + "-sys-" + std::string(system_name) +
         ".txt";
}

}  // namespace zalvero
