/*
 * Turns the statistics tables and the draw lines into HTML pages, each held as a vector of text
 * lines. A statistics page takes its heading, explanation, bar scale and cut flag from kTexts,
 * draws one bar of "l" letters per value with BarLength, and can add a chi-squared test line. A
 * draws page writes one table row per draw line with its split ratios and digit sum. Both pages
 * begin with the header template lines and end with the footer template lines read by
 * ReadTemplate. Neither function writes a file; the caller turns the lines into bytes.
 */
#include "main/export/HtmlExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/Fields.h"
#include "common/FileLimits.h"
#include "common/TextFile.h"
#include "common/Tools.h"
#include "main/data/Chart.h"
#include "main/data/EqualChance.h"
#include "main/export/ExportCommon.h"

namespace zalvero {

namespace {

// Per-statistic page text: heading and explanation are already HTML with entities, and numerator
// is the number of letters, before the added one, that the highest value's bar reaches.
struct StatisticText {
  const char* heading;
  const char* explanation;
  int numerator;
  bool cut;  // the bars start at the lowest value, shown by a grey stub and a note
};

// StatisticPage indexes this table with static_cast<int>(statistic), so its order must follow the
// Statistic enum. With the five-letter grey stub, a cut bar's longest is 5 + 95 + 1 = 101 letters,
// the same as an uncut longest of 100 + 1.
constexpr StatisticText kTexts[kStatisticCount] = {
    {"H&auml;ufigkeit", "Wie oft wurden die Zahlen im angegebenen Zeitraum gezogen!", 95, true},
    {"R&uuml;ckstand", "Wie lange wurden die Zahlen im angegebenen Zeitraum nicht mehr gezogen!",
     100, false},
    {"Zusatzzahl", "Wie oft wurden die Zahlen im angegebenen Zeitraum als Zusatzzahl gezogen!", 95,
     true},
    {"Tief/Hoch",
     "Wie oft und in welchem Verh&auml;ltnis wurden tiefe (1-24) und hohe (25-49) Zahlen im "
     "angegebenen Zeitraum gezogen!",
     100, false},
    {"Gerade/Ungerade",
     "Wie oft und in welchem Verh&auml;ltnis wurden gerade (2, 4, 6, ...) und ungerade (1, 3, 5, "
     "...) Zahlen im angegebenen Zeitraum gezogen!",
     100, false},
    {"Extern/Intern",
     "Wie oft und in welchem Verh&auml;ltnis wurden externe (1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 21, "
     "22, 28, 29, 35, 36, 42, 43, 44, 45, 46, 47, 48, 49) und interne (9, 10, 11, 12, 13, 16, 17, "
     "18, 19, 20, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 37, 38, 39, 40, 41) Zahlen im "
     "angegebenen Zeitraum gezogen!",
     100, false},
    {"Quersumme",
     "Wie oft wurde welche Quersumme (Summe der 6 Zahlen) im angegebenen Zeitraum gezogen!", 100,
     false},
    {"Superzahl",
     "Wie oft wurden die Ziffern im angegebenen Zeitraum als Superzahl gezogen, und seit wie "
     "vielen "
     "Ziehungen mit Superzahl nicht mehr (R&uuml;ckstand)!",
     95, true},
};

constexpr const char* kGreyStub = "<font color=#808080>lllll</font>";
// Whoever computes Pearson's statistic by hand gets less: the page says why.
constexpr const char* kFrequencyTestNote =
    "<p>Die sechs Zahlen einer Ziehung sind verschieden. Deshalb ist der Chi-Quadrat-Wert mit "
    "48/43 gewichtet: So liegt er bei reinem Zufall im Mittel bei 48.</p>";
// Added after the table only for statistics whose cut flag is set, the same ones that get
// kGreyStub.
constexpr const char* kNote =
    "<p><b>Hinweis:</b> Zur besseren Unterscheidbarkeit wurden bei dieser Statistik die Balken bis "
    "zum tiefsten Wert gek&uuml;rzt und in Grau dargestellt!</p>";
// The three columns are label, bar and value; StatisticPage widens this to four for the Superzahl
// lag column by replacing the text "colspan=3".
constexpr const char* kDisclaimerStatistic =
    "  <tr><th colspan=3>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>";
// Seven columns match kDrawsColumnHeads; DrawsPage replaces "colspan=7" with 8 when it adds the SZ
// column.
constexpr const char* kDisclaimerDraws =
    "  <tr><th colspan=7>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>";
// DrawsPage inserts the SZ head five characters before the end, so this text must keep ending with
// "</tr>".
constexpr const char* kDrawsColumnHeads =
    "  <tr><td><b>Datum</b></td><td><b>Zahlen</b></td><td><b>ZZ</b></td><td><b>T:H</b></td>"
    "<td><b>G:U</b></td><td><b>E:I</b></td><td><b>QS</b></td></tr>";

double RoundHalfToEven(double x) {
  const double floor = std::floor(x);
  const double rest = x - floor;
  if (rest > 0.5) return floor + 1;
  if (rest < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1;
}

// Row numbers start at 1. Number statistics print the row as two digits (row 5 gives "05"). Ratio
// statistics print low:high counts (row 1 gives "0:6", row 7 gives "6:0"). Digit sums print a
// ten-wide band (row 1 gives "021-030"). Superzahl prints the digit row − 1 (row 1 gives "0").
std::string RowLabel(Statistic statistic, int row) {
  char label[32];
  switch (statistic) {
    case Statistic::kFrequency:
    case Statistic::kLag:
    case Statistic::kBonus:
      std::snprintf(label, sizeof label, "%02d", row);
      break;
    case Statistic::kLowHigh:
    case Statistic::kEvenOdd:
    case Statistic::kExternal:
      std::snprintf(label, sizeof label, "%d:%d", row - 1, 7 - row);
      break;
    case Statistic::kDigitSum:
      std::snprintf(label, sizeof label, "%03d-%03d", 10 * row + 11, 10 * row + 20);
      break;
    case Statistic::kSuperzahl:
      std::snprintf(label, sizeof label, "%d", row - 1);
      break;
  }
  return label;
}

// The umlauts of the suite's German texts as the pages write them.
std::string HtmlText(std::string_view utf8) {
  // Each match is replaced in place, and the next search starts after the inserted entity, so the
  // entity's own ASCII letters are never searched again.
  static constexpr struct {
    std::string_view letter;
    std::string_view entity;
  } kEntities[] = {{"ä", "&auml;"}, {"ö", "&ouml;"}, {"ü", "&uuml;"}, {"Ä", "&Auml;"},
                   {"Ö", "&Ouml;"}, {"Ü", "&Uuml;"}, {"ß", "&szlig;"}};
  std::string text(utf8);
  for (const auto& [letter, entity] : kEntities)
    for (std::size_t at = text.find(letter); at != std::string::npos;
         at = text.find(letter, at + entity.size()))
      text.replace(at, letter.size(), entity);
  return text;
}

// The count and the rest of a draw's six numbers: 2 gives "2:4".
std::string Ratio(int count) { return std::to_string(count) + ":" + std::to_string(6 - count); }

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

// too_large is cleared first, so a missing file or a read that fails for another reason reports
// false. Any outcome other than a complete read yields no lines, so a partial template is never
// used.
std::vector<std::string> ReadTemplate(const std::filesystem::path& file, bool* too_large) {
  if (too_large != nullptr) *too_large = false;
  if (!FileExists(file)) return {};
  std::vector<std::string> lines;
  const ReadOutcome outcome = ForEachLine(
      file, [&lines](std::string_view line) { lines.emplace_back(line); }, kMaxTemplateLineBytes,
      kMaxTemplateBytes);
  if (too_large != nullptr) *too_large = outcome == ReadOutcome::kTooLarge;
  if (outcome != ReadOutcome::kRead) return {};
  return lines;
}

// Worked case: numerator 100, min 0, max 50. The factor is 2.0; a value of 25 scales to 50 and
// gets 51 letters; the maximum gets 101; the minimum always gets 1.
int BarLength(std::int32_t value, std::int32_t min, std::int32_t max, int numerator) {
  if (max <= min) return 1;
  const float factor =
      static_cast<float>(static_cast<double>(numerator) / (static_cast<double>(max) - min));
  const double scaled = (static_cast<double>(value) - min) * static_cast<double>(factor);
  return static_cast<int>(RoundHalfToEven(scaled)) + 1;
}

// Colours each bar green above the statistic's average and red at or below it; the bar length
// depends only on min, max and the numerator.
std::vector<std::string> StatisticPage(const StatisticsTables& tables, Statistic statistic,
                                       std::string_view draw_file, const PageRange& range,
                                       const PageFrame& frame, std::string_view decimal_separator) {
  const StatisticText& text = kTexts[static_cast<int>(statistic)];
  const std::vector<std::int32_t> values = StatisticValues(tables, statistic);
  const std::int32_t average = StatisticAverage(tables, statistic);
  // The two iterators are dereferenced only inside the row loop, which does not run when values is
  // empty.
  const auto [min, max] = std::minmax_element(values.begin(), values.end());

  // The Superzahl page shows its lag in a fourth column.
  const bool lag = statistic == Statistic::kSuperzahl;
  const std::string columns = lag ? "4" : "3";

  std::vector<std::string> lines = frame.header;
  lines.emplace_back();
  lines.push_back("<h1>" + std::string(draw_file) + " &raquo; " + text.heading + "</h1>");
  lines.push_back(std::string("<p>") + text.explanation + "</p>");
  lines.emplace_back("<div align=center>");
  lines.emplace_back("<table cellspacing=0 cellpadding=3>");
  // The Superzahl bars count only the draws that carry one; the page says how many they are.
  const std::string superzahl_draws =
      lag ? " (" + std::to_string(SuperzahlDraws(tables)) + " mit Superzahl)" : "";
  lines.push_back("  <tr><th colspan=" + columns + ">" + std::to_string(range.draw_count) +
                  " Ziehungen &raquo; " + std::string(range.start_date) + " bis " +
                  std::string(range.end_date) + superzahl_draws + "</th></tr>");
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::int32_t value = values[i];
    std::string row =
        "  <tr><td>" + RowLabel(statistic, static_cast<int>(i) + 1) +
        "</td><td style=text-align:left;color:" + (value > average ? "#008000" : "#ff0000") + ";>";
    if (text.cut) row += kGreyStub;
    // The bar letters follow the optional grey stub, so cut bars show the five grey letters first.
    row.append(static_cast<std::size_t>(BarLength(value, *min, *max, text.numerator)), 'l');
    row += "</td><td>" + std::to_string(value) + "</td>";
    // The lag table is read at the row's number, i + 1, not at the value's index i.
    if (lag) row += "<td>R&uuml;ckstand " + std::to_string(tables.superzahl_lag[i + 1]) + "</td>";
    row += "</tr>";
    lines.push_back(std::move(row));
  }
  std::string disclaimer = kDisclaimerStatistic;
  // Nine characters is exactly the length of "colspan=3".
  if (lag) disclaimer.replace(disclaimer.find("colspan=3"), 9, "colspan=4");
  lines.push_back(std::move(disclaimer));
  lines.emplace_back("</table>");
  lines.emplace_back("</div>");
  lines.emplace_back();
  if (text.cut) lines.emplace_back(kNote);
  // The test line appears only when StatisticTest returns a result. The frequency note about the
  // 48/43 weighting is added only when a p-value was actually measured, which excludes too few
  // draws and damaged draws.
  if (const std::optional<ChiSquaredTest> test = StatisticTest(tables, statistic)) {
    lines.push_back("<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> " +
                    HtmlText(TestText(*test, decimal_separator)) + "</p>");
    const bool measured =
        test->method != PValueMethod::kTooFewDraws && test->method != PValueMethod::kDamagedDraws;
    if (measured && statistic == Statistic::kFrequency) lines.emplace_back(kFrequencyTestNote);
  }
  Append(lines, frame.footer);
  return lines;
}

// Dates are the first ten characters of the first and last range lines. An empty range leaves them
// empty and produces a table with only the heads and the disclaimer.
std::vector<std::string> DrawsPage(std::span<const std::string> range_lines,
                                   std::string_view draw_file, const PageFrame& frame) {
  const std::string_view start_date = range_lines.empty()
                                          ? std::string_view()
                                          : std::string_view(range_lines.front()).substr(0, 10);
  const std::string_view end_date =
      range_lines.empty() ? std::string_view() : std::string_view(range_lines.back()).substr(0, 10);

  // The SZ column is added for the whole range as soon as any line carries a Superzahl; rows
  // without one get an empty cell.
  const bool superzahl = AnySuperzahl(range_lines);
  const std::string columns = superzahl ? "8" : "7";
  std::vector<std::string> lines = frame.header;
  lines.emplace_back();
  lines.push_back("<h1>" + std::string(draw_file) + " &raquo; " + YearPart(start_date, end_date) +
                  "</h1>");
  lines.emplace_back("<div align=center>");
  lines.emplace_back("<table cellspacing=0 cellpadding=3>");
  lines.push_back("  <tr><th colspan=" + columns + ">" + std::to_string(range_lines.size()) +
                  " Ziehungen &raquo; " + std::string(start_date) + " bis " +
                  std::string(end_date) + "</th></tr>");
  std::string heads = kDrawsColumnHeads;
  // Inserting five characters before the end places the SZ head just before the closing "</tr>".
  if (superzahl) heads.insert(heads.size() - 5, "<td><b>SZ</b></td>");
  lines.push_back(std::move(heads));
  for (const std::string& line : range_lines) {
    const Draw draw = ReadDrawLine(line);
    const DrawSplit split = SplitOf(draw);
    std::string row = "  <tr><td>" + draw.date + "</td><td>";
    // Numbers are written as two digits each, separated by single spaces.
    for (std::size_t k = 0; k < draw.numbers.size(); ++k) {
      if (k > 0) row += ' ';
      AppendTwoDigits(row, draw.numbers[k]);
    }
    row += "</td><td>";
    AppendTwoDigits(row, draw.bonus);
    row += "</td><td>" + Ratio(split.low) + "</td><td>" + Ratio(split.even) + "</td><td>" +
           Ratio(split.external) + "</td><td>" + std::to_string(split.sum) + "</td>";
    if (superzahl)
      row += "<td>" + (draw.superzahl ? std::to_string(*draw.superzahl) : std::string()) + "</td>";
    lines.push_back(std::move(row) + "</tr>");
  }
  std::string disclaimer = kDisclaimerDraws;
  if (superzahl) disclaimer.replace(disclaimer.find("colspan=7"), 9, "colspan=8");
  lines.push_back(std::move(disclaimer));
  lines.emplace_back("</table>");
  lines.emplace_back("</div>");
  lines.emplace_back();
  Append(lines, frame.footer);
  return lines;
}

}  // namespace zalvero
