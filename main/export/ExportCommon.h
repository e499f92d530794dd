#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "main/data/Statistics.h"

namespace zalvero {

enum class ExportKind { kHtml, kCsv };

// "sa-haeufigkeit.htm", "mi-quersumme.csv": the proposed name of a statistics export.
std::string StatisticFileName(std::string_view draw_file, Statistic statistic, ExportKind kind);

// Characters 7 to 10 of both dates: "2004" when the years are equal, else "2003-2004".
std::string YearPart(std::string_view start_date, std::string_view end_date);

// "sa2003-2004.htm", "mi2004.csv": the proposed name of a draws export.
std::string DrawsFileName(std::string_view draw_file, std::string_view start_date,
                          std::string_view end_date, ExportKind kind);

// The split of one draw's six numbers as both exports show it; fields that read 0 belong to no
// class but still add to the sum.
struct DrawSplit {
  int low = 0;
  int even = 0;
  int external = 0;
  int sum = 0;
};
DrawSplit SplitOf(const Draw& draw);

// Whether a draw of the range carries a Superzahl: only then do the draws page and CSV get their
// Superzahl column, so an export of older draws keeps its layout byte for byte.
bool AnySuperzahl(std::span<const std::string> range_lines);

// The lines of an export as they go into the file: each one ended by CR LF, the last one too. The
// lines are bytes already (Windows-1252).
std::string ExportBytes(const std::vector<std::string>& lines);

}  // namespace zalvero
