#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Date.h"
#include "main/tips/TipGeneration.h"

namespace zalvero {

// The first line of a tip-list file, before the date.
inline constexpr const char* kNormalHeading = "Normal-Tippliste vom ";
inline constexpr const char* kMinimalHeading = "Minimal-Tippliste vom ";
inline constexpr const char* kSystemHeading = "System-Tippliste vom ";

// The lines of a tip-list file of the main program, UTF-8: heading and date, "für …slotto", count
// and stake, the tips as they stand in the list, the options, the product and the copyright line.
// None of the lines around the tips begins with a number, so readers take exactly the tips.
std::vector<std::string> TipListLines(std::string_view heading, Date today,
                                      std::string_view draw_file,
                                      const std::vector<std::string>& tips,
                                      const TipOptions& options,
                                      std::string_view decimal_separator);

// Windows-1252, CR LF, no line break after the last line; false when the file was not written.
bool WriteTipListFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The names the tip windows propose: "sa-normaltipp-11-12-2024.txt",
// "mi-minimaltipp-11-12-2024.txt", "sa-2024-12-11-sys-" + system name + ".txt".
std::string ProposedNormalName(std::string_view draw_file, Date today);
std::string ProposedMinimalName(std::string_view draw_file, Date today);
std::string ProposedSystemName(std::string_view draw_file, Date today,
                               std::string_view system_file);

}  // namespace zalvero
