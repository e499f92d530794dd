#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberSet.h"
#include "common/Random.h"
#include "common/Tip.h"
#include "main/data/Favourites.h"
#include "main/tips/TipGeneration.h"

namespace zalvero {

// One row of a system: six positions 1..N among the system's numbers, and the row's first 17
// characters as the list shows them; nothing of what its line held after them.
struct SystemRow {
  TipRow line;  // Windows-1252, as the file holds it
  std::array<std::uint8_t, 6> positions{};

  std::string_view Text() const { return line.Text(); }
};

// A SystemDefinition as read from its file: the guarantee line, the rows in file order, and the
// size N, the greatest position of any row (0 without rows).
struct SystemDefinition {
  std::string description;  // UTF-8
  std::vector<SystemRow> rows;
  int size = 0;
};

// A line from the second on is a row when its six fields read as numbers 1 to 49.
bool IsSystemRow(std::string_view line);

// The first line is the description, whatever it holds; rows follow, other lines are skipped.
SystemDefinition ParseSystem(const std::vector<std::string>& lines);

// Nothing when the file cannot be read or holds more than kMaxSystemRows rows (FileLimits.h),
// which `too_many` (when given) tells apart.
std::optional<SystemDefinition> ReadSystemFile(const std::filesystem::path& path,
                                               bool* too_many = nullptr);

// The names of the ordinary files "*.txt" of the folder, sorted by name without regard to case.
std::vector<std::filesystem::path> ListSystemFiles(const std::filesystem::path& folder);

// The hit table of a definition file: "A.txt" gives "A.htm".
std::filesystem::path HitTableName(const std::filesystem::path& system_file);

// A hit table page is a file made once, so it states the stake it was made for: "in 7 Tippreihen,
// Einsatz 8,40 Euro je Ziehung (1,20 Euro je Tippreihe)". The page's bytes with that sentence for
// `cents_per_tip` per row; nothing when the page states no stake or already this one.
std::optional<std::string> PageWithStake(std::string_view page, std::int64_t cents_per_tip);

// BuildSystemTips: each row with its positions k replaced by the k-th of the marked numbers in
// ascending order, in the row's own order; nothing unless exactly N numbers are marked.
std::vector<std::string> BuildSystemTips(const SystemDefinition& system, NumberSet marks);

// GenerateSystemNumbers: `size` distinct numbers in drawing order. With the high-quota option the
// positions below 12 and below size div 2 come from HighQuotaNumbers and the positions below 39
// refuse the LowQuotaNumbers; with the favourites option the positions below 25 come from the
// favourites. A position that no admissible favourite is left for is drawn from 1 to 49, so the
// generation always ends.
std::vector<int> GenerateSystemNumbers(Random& random, int size, const TipOptions& options,
                                       const FavouriteList& favourites);

}  // namespace zalvero
