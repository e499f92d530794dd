#include "common/TipListFile.h"

#include "common/Money.h"
#include "common/TextFile.h"
#include "common/Version.h"
#include "common/Windows1252.h"

namespace zalvero {

std::string ProductSignature() {
  return std::string(kProductName) + " " + kVersion + " " + kEdition;
}

std::string ToolSignature(std::string_view tool_title) {
  return std::string(tool_title) + " (Zusatztool für " + kProductName + ")";
}

std::string CountAndStakeLine(std::int64_t tips, std::int64_t cents_per_tip,
                              std::string_view decimal_separator) {
  // StakeCents gives the stake in cents, which is written with two decimals and the caller's
  // separator, as in "3,60".
  return "Tippanzahl = " + std::to_string(tips) + " / Einsatz = " +
         FormatAmount(StakeCents(tips, cents_per_tip), "0.00", decimal_separator) + " Euro";
}

std::vector<std::string> TipListLines(const TipList& list, std::int64_t cents_per_tip,
                                      std::string_view decimal_separator) {
  std::vector<std::string> lines;
  lines.reserve(list.tips.size() + 10);
  lines.push_back(list.heading);
  // "Samstag" becomes "für Samstagslotto".
  if (!list.draw_file.empty()) lines.push_back("für " + list.draw_file + "slotto");
  lines.emplace_back();
  lines.push_back(CountAndStakeLine(static_cast<std::int64_t>(list.tips.size()), cents_per_tip,
                                    decimal_separator));
  lines.emplace_back();
  // Decoded only to be encoded again: every byte comes back as it was.
  for (const std::string& tip : list.tips) lines.push_back(DecodeWindows1252(tip));
  lines.emplace_back();
  if (!list.options.empty()) {
    lines.push_back(list.options);
    lines.emplace_back();
  }
  lines.push_back(list.signature);
  lines.emplace_back(kCopyrightLine);
  return lines;
}

bool WriteTipList(const std::filesystem::path& path, const TipList& list,
                  std::int64_t cents_per_tip, std::string_view decimal_separator) {
  return WriteTextFile(path, TipListLines(list, cents_per_tip, decimal_separator),
                       FinalLineBreak::kWithout);
}

std::optional<std::vector<TipRow>> ReadTipListFile(const std::filesystem::path& path,
                                                   bool* too_many) {
  std::vector<TipRow> tips;
  std::size_t rows = 0;
  // No byte limit is passed, so the whole file is read; rows go on being counted past the limit so
  // that an oversized file can be told apart.
  const ReadOutcome outcome = ForEachLine(path, [&](std::string_view line) {
    // Beyond the limit nothing more is kept; the rest is only read through.
    if (IsTipLine(line) && ++rows <= kMaxTipRows) tips.emplace_back(line);
  });
  if (too_many != nullptr) *too_many = rows > kMaxTipRows;
  // A file over the limit gives nothing even though it was read to its end; an unreadable file
  // leaves `rows` at 0, so `too_many` is false for it.
  if (outcome != ReadOutcome::kRead || rows > kMaxTipRows) return std::nullopt;
  return tips;
}

}  // namespace zalvero
