#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"
#include "common/TipListFile.h"
#include "main/tips/TipGeneration.h"

// What the main program writes into the suite's tip-list file, and the names it proposes for it.
namespace zalvero {

// The first line of a tip-list file, before the date.
inline constexpr const char* kNormalHeading = "Normal-Tippliste vom ";
inline constexpr const char* kMinimalHeading = "Minimal-Tippliste vom ";
inline constexpr const char* kSystemHeading = "System-Tippliste vom ";

// The main program's tip list: heading and date, "für …slotto", the tips (Windows-1252, as the
// file holds them), the options line and the product as signature.
TipList MainProgramTipList(std::string_view heading, Date today, std::string_view draw_file,
                           std::vector<std::string> tips, const TipOptions& options);

// "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 17"
std::string OptionsLine(const TipOptions& options);

// The names the tip windows propose: "sa-normaltipp-11-12-2024.txt",
// "mi-minimaltipp-11-12-2024.txt", "sa-2024-12-11-sys-" + system name + ".txt".
std::string ProposedNormalName(std::string_view draw_file, Date today);
std::string ProposedMinimalName(std::string_view draw_file, Date today);
std::string ProposedSystemName(std::string_view draw_file, Date today,
                               std::string_view system_file);

}  // namespace zalvero
