/*
 * Derives the proposed export file names from the draw file's prefix, the statistic and the years
 * of a range, and supplies the pieces the HTML and CSV exports share: a draw's split, the CR LF
 * joining of lines and the check for any Superzahl in a range.
 */
#include "main/export/ExportCommon.h"

#include <algorithm>

#include "common/HitRules.h"
#include "main/data/DrawList.h"

namespace zalvero {

namespace {

// Indexed by the Statistic value, in the enum's order.
constexpr const char* kStatisticSuffixes[kStatisticCount] = {
    "-haeufigkeit",    "-rueckstand",   "-zusatzzahl", "-tiefhoch",
    "-geradeungerade", "-externintern", "-quersumme",  "-superzahl"};

const char* Extension(ExportKind kind) { return kind == ExportKind::kHtml ? ".htm" : ".csv"; }

// Characters 7 to 10 of "dd.mm.yyyy"; a date of six characters or fewer gives an empty year.
std::string_view Year(std::string_view date) { return date.size() > 6 ? date.substr(6, 4) : ""; }

}  // namespace

std::string StatisticFileName(std::string_view draw_file, Statistic statistic, ExportKind kind) {
  return FilePrefix(draw_file) + kStatisticSuffixes[static_cast<int>(statistic)] + Extension(kind);
}

std::string YearPart(std::string_view start_date, std::string_view end_date) {
  const std::string_view start = Year(start_date);
  const std::string_view end = Year(end_date);
  std::string part(start);
  // Equal years give one year, e.g. "2004"; different years give "2003-2004".
  if (end != start) {
    part += '-';
    part += end;
  }
  return part;
}

std::string DrawsFileName(std::string_view draw_file, std::string_view start_date,
                          std::string_view end_date, ExportKind kind) {
  return FilePrefix(draw_file) + YearPart(start_date, end_date) + Extension(kind);
}

DrawSplit SplitOf(const Draw& draw) {
  DrawSplit split;
  for (int n : draw.numbers) {
    split.low += IsLow(n) ? 1 : 0;
    split.even += IsEven(n) ? 1 : 0;
    split.external += IsExternal(n) ? 1 : 0;
    // Every field adds to the sum, even one that belongs to no class.
    split.sum += n;
  }
  return split;
}

std::string ExportBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    // CR LF follows every line, the last one included.
    bytes += "\r\n";
  }
  return bytes;
}

bool AnySuperzahl(std::span<const std::string> range_lines) {
  return std::any_of(range_lines.begin(), range_lines.end(),
                     [](const std::string& line) { return ReadSuperzahl(line).has_value(); });
}

}  // namespace zalvero
