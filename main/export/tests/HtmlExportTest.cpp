/*
 * Checks the HTML pages built from statistics tables and draw lines. It covers bar lengths,
 * colours against the average, the headings, notes and chi-square lines of each statistic, the
 * draws table, and the header and footer templates that frame a page. Row and Bar rebuild the
 * expected table rows, so each case only states its label, colour, letters and value. The history
 * tests run the shipped Saturday draws through ComputeStatistics and pin sample rows and page
 * sizes.
 */
#include "main/export/HtmlExport.h"

#include <gtest/gtest.h>

#include "common/Draw.h"
#include "common/FileLimits.h"
#include "common/testing/TempFolder.h"
#include "main/export/ExportCommon.h"

namespace zalvero {
namespace {

using testing::TempFolder;

// A bar is drawn as a run of the letter l.
std::string Bar(int letters) { return std::string(static_cast<std::size_t>(letters), 'l'); }

// One statistic row: the label, a left-aligned bar in the given colour, and the value.
std::string Row(const std::string& label, const char* colour, const std::string& bar, int value) {
  return "  <tr><td>" + label + "</td><td style=text-align:left;color:" + colour + ";>" + bar +
         "</td><td>" + std::to_string(value) + "</td></tr>";
}

// The five-letter grey stub placed before a bar that is cut at the lowest value.
constexpr const char* kGrey = "<font color=#808080>lllll</font>";
constexpr const char* kRed = "#ff0000";
constexpr const char* kGreen = "#008000";

// The letters are value - min times numerator / (max - min), rounded half to even, plus one. The
// factor is formed in single precision first: 95/6 times 3 lands just under 47.5, giving 47 + 1 =
// 48. By contrast, 100/8 times 1 is exactly 12.5, which rounds to 12 + 1 = 13, and 37.5 rounds to
// 38 + 1 = 39. An equal min and max give 1 with no division.
TEST(HtmlExportTest, BarLengthScalesInSinglePrecisionAndRoundsHalvesToEven) {
  const struct {
    const char* name;
    std::int32_t value, min, max;
    int numerator;
    int letters;
  } cases[] = {
      {"95/6 in single precision stays below the half", 13, 10, 16, 95, 48},
      {"12.5 goes down to the even 12", 1, 0, 8, 100, 13},
      {"37.5 goes up to the even 38", 3, 0, 8, 100, 39},
      {"the lowest value has one letter", 10, 10, 16, 95, 1},
      {"the highest value reaches the numerator", 16, 10, 16, 95, 96},
      {"and 100 for the other statistics", 7, 0, 7, 100, 101},
      {"33.33 rounds down", 1, 0, 3, 100, 34},
      {"all values equal: one letter, no division", 5, 5, 5, 95, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BarLength(c.value, c.min, c.max, c.numerator), c.letters) << c.name;
}

// One draw with two low numbers and two with three: the factor is 100 / 2 = 50, so a count of 1
// gets 50 + 1 letters and a count of 2 gets 100 + 1. Rows above the average of 0 are green and the
// rest red. The header lines come first, and a blank line on each side separates the content from
// the frame.
TEST(HtmlExportTest, ASplitPageIsFramedByItsTemplates) {
  StatisticsTables tables;
  tables.split[3][1] = 1;  // one draw with two low numbers
  tables.split[4][1] = 2;  // two draws with three
  tables.split[StatisticsTables::kSplitAverageRow][1] = 0;
  const std::vector<std::string> expected = {
      "<html><body>",
      "",
      "<h1>Samstag &raquo; Tief/Hoch</h1>",
      "<p>Wie oft und in welchem Verh&auml;ltnis wurden tiefe (1-24) und hohe (25-49) Zahlen im "
      "angegebenen Zeitraum gezogen!</p>",
      "<div align=center>",
      "<table cellspacing=0 cellpadding=3>",
      "  <tr><th colspan=3>3 Ziehungen &raquo; 05.01.2002 bis 19.01.2002</th></tr>",
      Row("0:6", kRed, Bar(1), 0),
      Row("1:5", kRed, Bar(1), 0),
      Row("2:4", kGreen, Bar(51), 1),
      Row("3:3", kGreen, Bar(101), 2),
      Row("4:2", kRed, Bar(1), 0),
      Row("5:1", kRed, Bar(1), 0),
      Row("6:0", kRed, Bar(1), 0),
      "  <tr><th colspan=3>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>",
      "</table>",
      "</div>",
      "",
      "</body>",
      "</html>",
  };
  EXPECT_EQ(StatisticPage(tables, Statistic::kLowHigh, "Samstag",
                          PageRange{3, "05.01.2002", "19.01.2002"},
                          PageFrame{{"<html><body>"}, {"</body>", "</html>"}}, ","),
            expected);
}

// Every number counts 2, except 2 with 3 and 3 with 1, against an average of 2. The bars are cut
// at 1, so number 2 reaches 95 + 1 letters and number 3 gets one, each behind the grey stub.
TEST(HtmlExportTest, FrequencyBarsAreCutAtTheLowestValueAndColouredByTheAverage) {
  StatisticsTables tables;
  for (int n = 1; n <= 49; ++n) tables.number[n][StatisticsTables::kFrequency] = 2;
  tables.number[2][StatisticsTables::kFrequency] = 3;
  tables.number[3][StatisticsTables::kFrequency] = 1;
  tables.number[StatisticsTables::kAverageRow][StatisticsTables::kFrequency] = 2;
  const std::vector<std::string> page = StatisticPage(
      tables, Statistic::kFrequency, "Mittwoch", PageRange{7, "02.01.2002", "13.02.2002"}, {}, ",");
  // Unframed: blank, five opening lines, 49 rows, four closing lines, the note and the test line.
  ASSERT_EQ(page.size(), 1u + 5 + 49 + 4 + 2);
  EXPECT_EQ(page[0], "");
  EXPECT_EQ(page[1], "<h1>Mittwoch &raquo; H&auml;ufigkeit</h1>");
  EXPECT_EQ(page[2], "<p>Wie oft wurden die Zahlen im angegebenen Zeitraum gezogen!</p>");
  // Factor 95/2 = 47.5: the row at the average gets 47.5, rounded to 48.
  EXPECT_EQ(page[6], Row("01", kRed, kGrey + Bar(49), 2)) << "equal to the average is red";
  EXPECT_EQ(page[7], Row("02", kGreen, kGrey + Bar(96), 3));
  EXPECT_EQ(page[8], Row("03", kRed, kGrey + Bar(1), 1));
  EXPECT_EQ(page[54], Row("49", kRed, kGrey + Bar(49), 2));
  EXPECT_EQ(page[page.size() - 2],
            "<p><b>Hinweis:</b> Zur besseren Unterscheidbarkeit wurden bei dieser Statistik die "
            "Balken bis zum tiefsten Wert gek&uuml;rzt und in Grau dargestellt!</p>");
  // 98 counts and no draw behind them are no six different numbers per draw.
  EXPECT_EQ(page.back(),
            "<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> Kein Urteil: Nicht jede Ziehung des "
            "Zeitraums hat sechs verschiedene Zahlen von 1 bis 49.</p>");
  // Empty tables over an empty range get the verdict of too few draws instead.
  EXPECT_EQ(StatisticPage({}, Statistic::kFrequency, "Mittwoch", PageRange{}, {}, ",").back(),
            "<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> Zu wenige Ziehungen f&uuml;r ein "
            "Urteil: Bei so wenigen Ziehungen w&auml;re jedes Ergebnis mit Zufall vereinbar.</p>")
      << "no draws";
}

TEST(HtmlExportTest, HeadingsNotesAndLabelsFollowTheStatistic) {
  // One table serves every statistic here: number 5 has Zusatzzahl 1 and lag 1, and everything
  // else is 0. Row 5 of a number page sits at index 10, behind the blank line and the five opening
  // lines.
  StatisticsTables tables;
  tables.number[5][StatisticsTables::kBonus] = 1;
  tables.number[5][StatisticsTables::kLag] = 1;
  const PageRange range{1, "05.01.2002", "05.01.2002"};
  const auto bonus = StatisticPage(tables, Statistic::kBonus, "Samstag", range, {}, ",");
  EXPECT_EQ(bonus[1], "<h1>Samstag &raquo; Zusatzzahl</h1>");
  EXPECT_EQ(bonus[10], Row("05", kGreen, kGrey + Bar(96), 1));
  EXPECT_EQ(bonus.back().substr(0, 19), "<p><b>Hinweis:</b> ");

  const auto lag = StatisticPage(tables, Statistic::kLag, "Samstag", range, {}, ",");
  EXPECT_EQ(lag[1], "<h1>Samstag &raquo; R&uuml;ckstand</h1>");
  // The lag page uses full bars of 100 + 1 letters and ends on its closing blank line.
  EXPECT_EQ(lag[10], Row("05", kGreen, Bar(101), 1)) << "no grey stub";
  EXPECT_EQ(lag.back(), "") << "no note";

  // All 26 sums equal: one letter each, labelled with three digits.
  const auto sums = StatisticPage(tables, Statistic::kDigitSum, "Samstag", range, {}, ",");
  ASSERT_EQ(sums.size(), 1u + 5 + 26 + 4);
  EXPECT_EQ(sums[1], "<h1>Samstag &raquo; Quersumme</h1>");
  // On the page a sum label has three digits, where the CSV writes 21-30.
  EXPECT_EQ(sums[6], Row("021-030", kRed, Bar(1), 0));
  EXPECT_EQ(sums[31], Row("271-280", kRed, Bar(1), 0));

  const auto even = StatisticPage(tables, Statistic::kEvenOdd, "Samstag", range, {}, ",");
  EXPECT_EQ(even[1], "<h1>Samstag &raquo; Gerade/Ungerade</h1>");
  EXPECT_EQ(even.size(), 1u + 5 + 7 + 4) << "seven rows also when all are 0";
  const auto external = StatisticPage(tables, Statistic::kExternal, "Samstag", range, {}, ",");
  EXPECT_EQ(external[1], "<h1>Samstag &raquo; Extern/Intern</h1>");
  // Index 12 is the seventh split row, 6:0.
  EXPECT_EQ(external[12], Row("6:0", kRed, Bar(1), 0));
}

// The draws table has seven columns: the date, the numbers, ZZ, and the three splits and the sum
// of each draw. The frame surrounds it just as on a statistic page.
TEST(HtmlExportTest, ADrawsPageHasOneRowPerDraw) {
  const std::vector<std::string> lines = {"10.06.1956  10 14 16 23 40 46 / 00",
                                          "17.06.1956  05 19 25 38 41 46 / 24"};
  const std::vector<std::string> expected = {
      "<head>",
      "",
      "<h1>Samstag &raquo; 1956</h1>",
      "<div align=center>",
      "<table cellspacing=0 cellpadding=3>",
      "  <tr><th colspan=7>2 Ziehungen &raquo; 10.06.1956 bis 17.06.1956</th></tr>",
      "  <tr><td><b>Datum</b></td><td><b>Zahlen</b></td><td><b>ZZ</b></td><td><b>T:H</b></td>"
      "<td><b>G:U</b></td><td><b>E:I</b></td><td><b>QS</b></td></tr>",
      "  <tr><td>10.06.1956</td><td>10 14 16 23 40 46</td><td>00</td><td>4:2</td><td>5:1</td>"
      "<td>2:4</td><td>149</td></tr>",
      "  <tr><td>17.06.1956</td><td>05 19 25 38 41 46</td><td>24</td><td>2:4</td><td>2:4</td>"
      "<td>2:4</td><td>174</td></tr>",
      "  <tr><th colspan=7>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>",
      "</table>",
      "</div>",
      "",
      "<foot>",
  };
  EXPECT_EQ(DrawsPage(lines, "Samstag", PageFrame{{"<head>"}, {"<foot>"}}), expected);
}

// From 04.05.2013 a draw carries a Superzahl instead of a Zusatzzahl ("00" in the ZZ column); a
// range with one gets an eighth column for it, empty for the draws without.
TEST(HtmlExportTest, ADrawsPageWithSuperzahlenGetsItsOwnColumn) {
  const std::vector<std::string> lines = {"27.04.2013  01 02 03 04 05 06 / 07",
                                          "04.05.2013  11 12 13 14 15 16 / S6"};
  const std::vector<std::string> expected = {
      "",
      "<h1>Samstag &raquo; 2013</h1>",
      "<div align=center>",
      "<table cellspacing=0 cellpadding=3>",
      "  <tr><th colspan=8>2 Ziehungen &raquo; 27.04.2013 bis 04.05.2013</th></tr>",
      "  <tr><td><b>Datum</b></td><td><b>Zahlen</b></td><td><b>ZZ</b></td><td><b>T:H</b></td>"
      "<td><b>G:U</b></td><td><b>E:I</b></td><td><b>QS</b></td><td><b>SZ</b></td></tr>",
      "  <tr><td>27.04.2013</td><td>01 02 03 04 05 06</td><td>07</td><td>6:0</td><td>3:3</td>"
      "<td>6:0</td><td>21</td><td></td></tr>",
      "  <tr><td>04.05.2013</td><td>11 12 13 14 15 16</td><td>00</td><td>6:0</td><td>3:3</td>"
      "<td>2:4</td><td>81</td><td>6</td></tr>",
      "  <tr><th colspan=8>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>",
      "</table>",
      "</div>",
      "",
  };
  // An empty frame leaves only the two blank lines.
  EXPECT_EQ(DrawsPage(lines, "Samstag", {}), expected);
}

TEST(HtmlExportTest, ADrawsPageOverTwoYearsNamesBoth) {
  const std::vector<std::string> lines = {"30.12.2003  01 02 03 04 05 06 / 07",
                                          "06.01.2004  01 02 03 04 05 06 / 07"};
  // Draws in two years name both years in the heading.
  EXPECT_EQ(DrawsPage(lines, "Mittwoch", {})[1], "<h1>Mittwoch &raquo; 2003-2004</h1>");
}

// An absent template and an empty file both give no lines. CR LF and a lone LF both end a line, a
// last line without a break is kept, and other bytes pass through as they are.
TEST(HtmlExportTest, TemplatesAreCopiedLineByLine) {
  TempFolder folder;
  EXPECT_TRUE(ReadTemplate(folder / "Html_Header1.txt").empty()) << "missing";
  const auto crlf = folder.Write("a.txt",
                                 "<html>\r\n<title>Gr\xfc\xdf"
                                 "e</title>\r\n");
  EXPECT_EQ(ReadTemplate(crlf), (std::vector<std::string>{"<html>",
                                                          "<title>Gr\xfc\xdf"
                                                          "e</title>"}));
  const auto lf_open_end = folder.Write("b.txt", "</body>\n</html>");
  EXPECT_EQ(ReadTemplate(lf_open_end), (std::vector<std::string>{"</body>", "</html>"}));
  const auto empty = folder.Write("c.txt", "");
  EXPECT_TRUE(ReadTemplate(empty).empty());
}

TEST(HtmlExportTest, TemplatesBeyondTheirLimitAreRefused) {
  const struct {
    const char* name;
    std::uintmax_t bytes;  // one line "<p>…" and CR LF
    bool read;
  } cases[] = {{"1 MB", kMaxTemplateBytes, true}, {"one byte more", kMaxTemplateBytes + 1, false}};
  for (const auto& c : cases) {
    TempFolder folder;
    // Each file has exactly the stated size: three bytes of "<p>", then bytes - 5 letters, then CR
    // LF.
    const auto file =
        folder.Write("Html_Header1.txt", "<p>" + std::string(c.bytes - 5, 'x') + "\r\n");
    // too_large starts at the opposite of the expected result, so the check proves that
    // ReadTemplate sets it in both cases.
    bool too_large = c.read;
    const std::vector<std::string> lines = ReadTemplate(file, &too_large);
    EXPECT_EQ(lines.size(), c.read ? 1u : 0u) << c.name;
    EXPECT_EQ(too_large, !c.read) << c.name;
  }
}

// The whole Saturday history: rows worked out by hand from the draw file, and the sizes of the
// pages an independent implementation of the rules wrote.
class HtmlExportHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto read = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
    // ASSERT_TRUE in SetUp ends the test when the shipped file cannot be read.
    ASSERT_TRUE(read);
    lines_ = std::move(*read);
  }
  std::vector<std::string> lines_;
};

TEST_F(HtmlExportHistoryTest, TheFrequencyPageOfAllDraws) {
  const StatisticsTables tables = ComputeStatistics(lines_);
  const auto page = StatisticPage(tables, Statistic::kFrequency, "Samstag",
                                  PageRange{3693, "09.10.1955", "18.07.2026"}, {}, ",");
  // page[5] is the range row of an unframed page.
  EXPECT_EQ(page[5],
            "  <tr><th colspan=3>3693 Ziehungen &raquo; 09.10.1955 bis 18.07.2026</th></tr>");
  // 13 is the rarest number (379), 49 the most frequent (502), the average is 452; 7 was drawn 455
  // times: 95 · 76 / 123 = 58.7, so 59 + 1 letters.
  EXPECT_EQ(page[6 + 12], Row("13", kRed, kGrey + Bar(1), 379));
  EXPECT_EQ(page[6 + 48], Row("49", kGreen, kGrey + Bar(96), 502));
  EXPECT_EQ(page[6 + 6], Row("07", kGreen, kGrey + Bar(60), 455));
  // Pearson's 54,49 weighted by 48/43, since the six numbers of a draw are different; the page
  // says so under the line.
  EXPECT_EQ(page[page.size() - 2],
            "<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> Chi-Quadrat = 60,82 bei 48 "
            "Freiheitsgraden, p = 0,10: mit Zufall vereinbar</p>");
  EXPECT_EQ(page.back(),
            "<p>Die sechs Zahlen einer Ziehung sind verschieden. Deshalb ist der Chi-Quadrat-Wert "
            "mit 48/43 gewichtet: So liegt er bei reinem Zufall im Mittel bei 48.</p>");
}

TEST_F(HtmlExportHistoryTest, TheSuperzahlPageOfAllDraws) {
  const StatisticsTables tables = ComputeStatistics(lines_);
  const auto page = StatisticPage(tables, Statistic::kSuperzahl, "Samstag",
                                  PageRange{3693, "09.10.1955", "18.07.2026"}, {}, ",");
  // A blank line, five opening lines, ten digit rows, then the disclaimer, table end, div end,
  // blank, the note and the test line.
  ASSERT_EQ(page.size(), 1u + 5 + 10 + 6);
  EXPECT_EQ(page[1], "<h1>Samstag &raquo; Superzahl</h1>");
  EXPECT_EQ(page[2],
            "<p>Wie oft wurden die Ziffern im angegebenen Zeitraum als Superzahl gezogen, und seit "
            "wie vielen Ziehungen mit Superzahl nicht mehr (R&uuml;ckstand)!</p>");
  EXPECT_EQ(page[5],
            "  <tr><th colspan=4>3693 Ziehungen &raquo; 09.10.1955 bis 18.07.2026 (690 mit "
            "Superzahl)</th></tr>");
  EXPECT_EQ(page[6 + 10], "  <tr><th colspan=4>Alle Angaben erfolgen ohne Gew&auml;hr!</th></tr>");
  // 4 is the rarest digit (53), 7 the most frequent (87), the average 690 / 10 = 69; 0 came 72
  // times: 95 · 19 / 34 = 53.1, so 53 + 1 letters; 5 came 68 times, below the average.
  // The lag counts the Superzahl draws since the digit's last one: 6 was the newest.
  const auto with_lag = [](std::string row, int lag) {
    // with_lag places the lag cell before the five characters of "</tr>" that end every row.
    return row.insert(row.size() - 5, "<td>R&uuml;ckstand " + std::to_string(lag) + "</td>");
  };
  EXPECT_EQ(page[6 + 0], with_lag(Row("0", kGreen, kGrey + Bar(54), 72), 14));
  EXPECT_EQ(page[6 + 4], with_lag(Row("4", kRed, kGrey + Bar(1), 53), 13));
  // Numbers 5 and 6 each came 68 times: 95 times 15 / 34 = 41.9, so 42 + 1 letters, and red
  // because they are not above 69. Number 9 came 66 times: 95 times 13 / 34 = 36.3, so 36 + 1.
  EXPECT_EQ(page[6 + 5], with_lag(Row("5", kRed, kGrey + Bar(43), 68), 2));
  EXPECT_EQ(page[6 + 6], with_lag(Row("6", kRed, kGrey + Bar(43), 68), 0));
  EXPECT_EQ(page[6 + 7], with_lag(Row("7", kGreen, kGrey + Bar(96), 87), 8));
  EXPECT_EQ(page[6 + 9], with_lag(Row("9", kRed, kGrey + Bar(37), 66), 9));
  EXPECT_EQ(page[page.size() - 2].substr(0, 19), "<p><b>Hinweis:</b> ");
  // 690 Superzahlen, 69 expected of each digit.
  EXPECT_EQ(page.back(),
            "<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> Chi-Quadrat = 9,48 bei 9 "
            "Freiheitsgraden, p = 0,39: mit Zufall vereinbar</p>");
}

TEST_F(HtmlExportHistoryTest, EveryPageOfAllDrawsHasItsSize) {
  const StatisticsTables tables = ComputeStatistics(lines_);
  const PageRange range{3693, "09.10.1955", "18.07.2026"};
  // The Superzahl page: 73 more letters of explanation, and per digit "<td>R&uuml;ckstand </td>"
  // with the lag's 13 digits in all, and " (690 mit Superzahl)" in its range row. "Häufigkeit"
  // and "Superzahl" end with their test, "Häufigkeit" with the note on its weight too.
  const std::size_t sizes[kStatisticCount] = {
      8904 + 130 + 159, 5639, 8067, 1264, 1290, 1461, 3421, 2080 + 73 + 10 * 24 + 13 + 20 + 128};
  // Every statistic page of the full history is measured through ExportBytes, CR LF included. On
  // the Superzahl page the lag cell "<td>R&uuml;ckstand </td>" is 24 characters per digit and "
  // (690 mit Superzahl)" is 20.
  for (int s = 0; s < kStatisticCount; ++s)
    EXPECT_EQ(
        ExportBytes(StatisticPage(tables, static_cast<Statistic>(s), "Samstag", range, {}, ","))
            .size(),
        sizes[s])
        << s;
  const auto draws = DrawsPage(lines_, "Samstag", {});
  // The page without a Superzahl column had 432 264 bytes; the column adds its heading, an empty
  // cell to each of the 3 693 draws and the digit to the 690 since 04.05.2013.
  EXPECT_EQ(ExportBytes(draws).size(), 432264u + 18 + 9 * 3693 + 690);
  EXPECT_EQ(draws[1], "<h1>Samstag &raquo; 1955-2026</h1>");
  // Draw position i sits at index 6 + i. Position 36 has a Zusatzzahl and an empty Superzahl cell,
  // and the last draw shows 00 with digit 6.
  EXPECT_EQ(draws[6 + 36],
            "  <tr><td>17.06.1956</td><td>05 19 25 38 41 46</td><td>24</td><td>2:4</td><td>2:4</td>"
            "<td>2:4</td><td>174</td><td></td></tr>");
  EXPECT_EQ(draws[6 + 3692],
            "  <tr><td>18.07.2026</td><td>05 17 33 35 39 47</td><td>00</td><td>2:4</td>"
            "<td>0:6</td><td>3:3</td><td>176</td><td>6</td></tr>");
}

}  // namespace
}  // namespace zalvero
