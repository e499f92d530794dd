#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileLimits.h"
#include "common/Tip.h"

namespace zalvero {

// A tip-list file as every program of the suite writes it. The texts around the tips are UTF-8
// like every text of the logic; the tips travel as the files hold them.
struct TipList {
  std::string heading;            // "Normal-Tippliste vom 11.12.2024"
  std::string draw_file;          // "Samstag" gives "für Samstagslotto"; empty gives no such line
  std::vector<std::string> tips;  // TipLines in list order, Windows-1252
  std::string options;            // the main program's options line; empty gives none
  std::string signature;          // ProductSignature() or ToolSignature(…)
  friend bool operator==(const TipList&, const TipList&) = default;
};

// "Zalvero 7.70 Kestrum"
std::string ProductSignature();
// "Sendravik 1.11 (Zusatztool für Zalvero)"
std::string ToolSignature(std::string_view tool_title);

// "Tippanzahl = 3 / Einsatz = 3,60 Euro": the one place that prices a tip list.
std::string CountAndStakeLine(std::int64_t tips, std::int64_t cents_per_tip,
                              std::string_view decimal_separator);

// The lines of the file as UTF-8: heading, "für …slotto", count and stake, the tips, the options,
// the signature and the maker's line, the parts apart by blank lines. IsTipLine takes none of the
// lines around the tips, so every reader gets exactly the tips.
std::vector<std::string> TipListLines(const TipList& list, std::int64_t cents_per_tip,
                                      std::string_view decimal_separator);

// Windows-1252, CR LF, no line break after the last line; false when the file was not written.
bool WriteTipList(const std::filesystem::path& path, const TipList& list,
                  std::int64_t cents_per_tip, std::string_view decimal_separator);

// The tips of any tip-list file of the suite: the first 17 characters of every line that passes
// IsTipLine, in file order, as the file holds them (Windows-1252). Nothing when it cannot be read.
// A file with more than kMaxTipRows rows is refused, read in bounded memory up to there;
// `too_many` (when given) tells it from an unreadable file.
std::optional<std::vector<TipRow>> ReadTipListFile(const std::filesystem::path& path,
                                                   bool* too_many = nullptr);

}  // namespace zalvero
