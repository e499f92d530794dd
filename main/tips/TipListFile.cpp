/*
 * Builds the tip-list record that the main program writes, plus the file names its tip windows
 * propose. The record joins the heading with today's date, the draw file, the tips, an options
 * line and the product signature.
 */
#include "main/tips/TipListFile.h"

#include "main/data/DrawList.h"

namespace zalvero {

namespace {

std::string YesNo(bool value) { return value ? "Ja" : "Nein"; }

}  // namespace

TipList MainProgramTipList(std::string_view heading, Date today, std::string_view draw_file,
                           std::vector<std::string> tips, const TipOptions& options) {
  return TipList{std::string(heading) + FormatDotted(today), std::string(draw_file),
                 std::move(tips), OptionsLine(options), ProductSignature()};
}

std::string OptionsLine(const TipOptions& options) {
  // Example: no favourites, high quota and bank number 7 give "Favoriten = Nein / Hochquoten = Ja
  // / Bankzahl = 7".
  return "Favoriten = " + YesNo(options.favourites) +
         " / Hochquoten = " + YesNo(options.high_quota) + " / Bankzahl = " +
         (options.bank_number != 0 ? std::to_string(options.bank_number) : "Nein");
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
