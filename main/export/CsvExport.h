#pragma once

#include <span>
#include <string>
#include <vector>

#include "main/data/Statistics.h"

namespace zalvero {

// A statistics file: the header line and one line per row of the statistic, numbers without
// leading zeros. Lines in Windows-1252, so the umlauts of the headers are single bytes.
std::vector<std::string> StatisticCsv(const StatisticsTables& tables, Statistic statistic);

// A draws file: the header line and one line of 15 fields per draw line of the range.
std::vector<std::string> DrawsCsv(std::span<const std::string> range_lines);

}  // namespace zalvero
