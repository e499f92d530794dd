/*
 * Builds the lines of the CSV exports: for a statistic, a header and one line per row; for a
 * range, a header and one line per draw with its split and sum. StatisticValues supplies the row
 * values and SplitOf each draw's classes. AnySuperzahl decides once per range whether every draw
 * line gets a trailing Superzahl field. The lines carry no line ends; ExportBytes adds them.
 */
#include "main/export/CsvExport.h"

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/Windows1252.h"
#include "main/export/ExportCommon.h"

namespace zalvero {

namespace {

// Indexed by the Statistic value, so the order must follow the enum; only the Superzahl header has
// a third column, for the lag.
constexpr const char* kStatisticHeaders[kStatisticCount] = {
    "Häufigkeit;Wert",      "Rückstand;Wert",     "Zusatzzahl;Wert", "Tief;Hoch;Wert",
    "Gerade;Ungerade;Wert", "Extern;Intern;Wert", "Quersumme;Wert",  "Superzahl;Wert;Rückstand"};

constexpr const char* kDrawsHeader =
    "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;ZZahl;Tief;Hoch;Gerade;Ungerade;Extern;Intern;"
    "Quersumme";

// Row is 1-based. Splits show the count and its complement, row 1 "0;6" and row 7 "6;0"; digit
// sums show the bucket's range, row 1 "21-30" and row 26 "271-280"; Superzahl rows show the digits
// 0 to 9.
std::string RowLabel(Statistic statistic, int row) {
  switch (statistic) {
    case Statistic::kFrequency:
    case Statistic::kLag:
    case Statistic::kBonus:
      return std::to_string(row);
    case Statistic::kLowHigh:
    case Statistic::kEvenOdd:
    case Statistic::kExternal:
      return std::to_string(row - 1) + ";" + std::to_string(7 - row);
    case Statistic::kDigitSum:
      return std::to_string(10 * row + 11) + "-" + std::to_string(10 * row + 20);
    case Statistic::kSuperzahl:
      return std::to_string(row - 1);
  }
  // Reached only for a value outside the enum's cases.
  return {};
}

std::string Pair(int count) { return std::to_string(count) + ";" + std::to_string(6 - count); }

}  // namespace

std::vector<std::string> StatisticCsv(const StatisticsTables& tables, Statistic statistic) {
  const std::vector<std::int32_t> values = StatisticValues(tables, statistic);
  std::vector<std::string> lines;
  lines.reserve(values.size() + 1);
  lines.push_back(EncodeWindows1252(kStatisticHeaders[static_cast<int>(statistic)]));
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string line =
        RowLabel(statistic, static_cast<int>(i) + 1) + ";" + std::to_string(values[i]);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on ";" + a temporary string.
    if (statistic == Statistic::kSuperzahl) {
      line += ';';
      // The lag table is shifted by one, with index 0 unused, matching row i + 1.
      line += std::to_string(tables.superzahl_lag[i + 1]);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> DrawsCsv(std::span<const std::string> range_lines) {
  const bool superzahl = AnySuperzahl(range_lines);
  std::vector<std::string> lines;
  lines.reserve(range_lines.size() + 1);
  // The draws header is plain ASCII, so unlike the statistic headers it is not encoded.
  lines.push_back(std::string(kDrawsHeader) + (superzahl ? ";Superzahl" : ""));
  for (const std::string& line : range_lines) {
    const Draw draw = ReadDrawLine(line);
    const DrawSplit split = SplitOf(draw);
    std::string out = draw.date;
    for (int n : draw.numbers) {
      out += ';';
      AppendTwoDigits(out, n);
    }
    out += ';';
    AppendTwoDigits(out, draw.bonus);
    // Each pair fills two fields, so the date, 6 numbers, the bonus, 6 split fields and the sum
    // make 15.
    for (const std::string& field :
         {Pair(split.low), Pair(split.even), Pair(split.external), std::to_string(split.sum)}) {
      out += ';';
      out += field;
    }
    if (superzahl) {
      out += ';';
      // A draw without a Superzahl leaves the field empty, so every line keeps the same field
      // count.
      if (draw.superzahl) out += std::to_string(*draw.superzahl);
    }
    lines.push_back(std::move(out));
  }
  return lines;
}

}  // namespace zalvero
