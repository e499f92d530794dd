/*
 * Checks the CSV text built from statistics tables and from draw lines. Each statistic gives a
 * header line and one plain row per class, and each draw gives one row of fields separated by
 * semicolons. The synthetic tables hold values that identify their own cell, so a mixed-up row or
 * column shows at once. The last test runs the shipped Saturday history through ComputeStatistics
 * and DrawsCsv and pins the counts, sample rows and byte sizes that ExportBytes produces.
 */
#include "main/export/CsvExport.h"

#include <gtest/gtest.h>

#include "common/Draw.h"
#include "main/export/ExportCommon.h"

namespace zalvero {
namespace {

// Every cell holds a value that names its position: number n counts 100 + n with lag n % 5, split
// row k holds k, 10k and 100k in its three columns, sum class b holds b squared, and digit row d
// holds 60 + d with lag 10 - d.
StatisticsTables SomeTables() {
  StatisticsTables tables;
  for (int n = 1; n <= 49; ++n) {
    tables.number[n][StatisticsTables::kFrequency] = 100 + n;
    tables.number[n][StatisticsTables::kLag] = n % 5;
    tables.number[n][StatisticsTables::kBonus] = 0;
  }
  for (int k = 1; k <= 7; ++k) {
    tables.split[k][1] = k;
    tables.split[k][2] = 10 * k;
    tables.split[k][3] = 100 * k;
  }
  for (int b = 1; b <= 26; ++b) tables.digit_sum[b] = b * b;
  for (int d = 1; d <= 10; ++d) tables.superzahl[d] = 60 + d;
  for (int d = 1; d <= 10; ++d) tables.superzahl_lag[d] = 10 - d;
  // Averages are never written.
  tables.number[StatisticsTables::kAverageRow] = {0, 999, 999, 999};
  tables.split[StatisticsTables::kSplitAverageRow] = {0, 999, 999, 999};
  tables.digit_sum[StatisticsTables::kDigitSumAverage] = 999;
  tables.superzahl[StatisticsTables::kSuperzahlAverage] = 999;
  tables.superzahl_lag[StatisticsTables::kSuperzahlAverage] = 999;
  return tables;
}

// Each case gives the expected line count (header plus one row per class), the opening lines and
// the last line. Split row k is labelled k - 1 and 7 - k, so row 1 of Tief/Hoch reads "0;6;1". Sum
// class b is labelled 10b + 11 to 10b + 20, so b = 2 gives "31-40;4". Superzahl row d is labelled
// d - 1, so "0;61;9" is digit 0 with 61 draws and lag 9.
TEST(CsvExportTest, StatisticFilesHaveAHeaderAndPlainNumbers) {
  const StatisticsTables tables = SomeTables();
  const struct {
    Statistic statistic;
    std::size_t count;
    std::vector<std::string> first;
    std::string last;
  } cases[] = {
      {Statistic::kFrequency, 50, {"H\xe4ufigkeit;Wert", "1;101", "2;102"}, "49;149"},
      {Statistic::kLag,
       50,
       {"R\xfc"
        "ckstand;Wert",
        "1;1"},
       "49;4"},
      {Statistic::kBonus, 50, {"Zusatzzahl;Wert", "1;0"}, "49;0"},
      {Statistic::kLowHigh, 8, {"Tief;Hoch;Wert", "0;6;1", "1;5;2"}, "6;0;7"},
      {Statistic::kEvenOdd, 8, {"Gerade;Ungerade;Wert", "0;6;10"}, "6;0;70"},
      {Statistic::kExternal, 8, {"Extern;Intern;Wert", "0;6;100"}, "6;0;700"},
      {Statistic::kDigitSum, 27, {"Quersumme;Wert", "21-30;1", "31-40;4"}, "271-280;676"},
      {Statistic::kSuperzahl,
       11,
       {"Superzahl;Wert;R\xfc"
        "ckstand",
        "0;61;9", "1;62;8"},
       "9;70;0"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = StatisticCsv(tables, c.statistic);
    const int index = static_cast<int>(c.statistic);
    // ASSERT stops this case on a wrong count, so the indexed reads below never run past the end
    // of lines.
    ASSERT_EQ(lines.size(), c.count) << index;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(lines[i], c.first[i]) << index;
    EXPECT_EQ(lines.back(), c.last) << index;
  }
  // Row 7 shows that the CSV label is the bare number, while the HTML rows use two digits such as
  // "07".
  EXPECT_EQ(StatisticCsv(tables, Statistic::kFrequency)[7], "7;107") << "no leading zero";
}

// First draw traced: 10, 14, 16 and 23 are low and 40 and 46 high (4;2), five are even and 23 is
// odd (5;1), and the sum is 149. The third line shows single-digit fields written with two digits,
// 6 and 7 becoming 06 and 07. ExportBytes ends every line, the header too, with CR LF.
TEST(CsvExportTest, ADrawsFileHasFifteenFieldsPerDraw) {
  const std::vector<std::string> lines = {"10.06.1956  10 14 16 23 40 46 / 00",
                                          "17.06.1956  05 19 25 38 41 46 / 24",
                                          "24.06.1956  01 02 03 04 05 6  / 7 "};
  const std::string expected =
      "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;ZZahl;Tief;Hoch;Gerade;Ungerade;Extern;Intern;"
      "Quersumme\r\n"
      "10.06.1956;10;14;16;23;40;46;00;4;2;5;1;2;4;149\r\n"
      "17.06.1956;05;19;25;38;41;46;24;2;4;2;4;2;4;174\r\n"
      "24.06.1956;01;02;03;04;05;06;07;6;0;3;3;6;0;21\r\n";
  EXPECT_EQ(ExportBytes(DrawsCsv(lines)), expected);
}

// A range with a Superzahl gets a sixteenth field for it, empty for the draws without one; an older
// range keeps its fifteen fields.
TEST(CsvExportTest, ADrawsFileWithSuperzahlenGetsItsOwnField) {
  // An "S" before the last field marks a Superzahl. That draw gets 00 in the ZZahl field and its
  // digit in the sixteenth field, while the other draws end with an empty field after a semicolon.
  const std::vector<std::string> lines = {"27.04.2013  01 02 03 04 05 06 / 07",
                                          "04.05.2013  11 12 13 14 15 16 / S6",
                                          "08.05.2013  21 22 23 24 25 26 / 00"};
  const std::string expected =
      "Datum;Zahl1;Zahl2;Zahl3;Zahl4;Zahl5;Zahl6;ZZahl;Tief;Hoch;Gerade;Ungerade;Extern;Intern;"
      "Quersumme;Superzahl\r\n"
      "27.04.2013;01;02;03;04;05;06;07;6;0;3;3;6;0;21;\r\n"
      "04.05.2013;11;12;13;14;15;16;00;6;0;3;3;2;4;81;6\r\n"
      "08.05.2013;21;22;23;24;25;26;00;4;2;3;3;2;4;141;\r\n";
  EXPECT_EQ(ExportBytes(DrawsCsv(lines)), expected);
  // The first draw alone has no Superzahl, so its header has no Superzahl column.
  EXPECT_EQ(DrawsCsv(std::span(lines).first(1))[0].find("Superzahl"), std::string::npos);
}

// The range spans all 3 693 draws and reaches Superzahl draws, so every draw line here ends with
// the sixteenth field, empty or not.
TEST(CsvExportTest, TheWholeSaturdayHistory) {
  auto lines = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
  ASSERT_TRUE(lines);
  const std::vector<std::string> csv = DrawsCsv(*lines);
  // One header line plus 3 693 draws.
  ASSERT_EQ(csv.size(), 3694u);
  // Line i + 1 holds draw position i, which is why position 35 sits at csv[36].
  EXPECT_EQ(csv[1], "09.10.1955;03;12;13;16;23;41;00;5;1;2;4;1;5;108;");
  // Position 35, the last draw without a bonus number, then the first one with it.
  EXPECT_EQ(csv[36], "10.06.1956;10;14;16;23;40;46;00;4;2;5;1;2;4;149;");
  EXPECT_EQ(csv[37], "17.06.1956;05;19;25;38;41;46;24;2;4;2;4;2;4;174;");
  // The last draw carries a Superzahl, so its ZZahl field reads 00 and its final field 6.
  EXPECT_EQ(csv[3693], "18.07.2026;05;17;33;35;39;47;00;2;4;0;6;3;3;176;6");
  // Sizes from an independent implementation of the rules, plus the Superzahl field: ";Superzahl"
  // in the header, a ";" on each of the 3 693 draws and the digit on the 690 since 04.05.2013.
  EXPECT_EQ(ExportBytes(csv).size(), 180824u + 10 + 3693 + 690);
  // The table sizes also go through ExportBytes, so each size counts the CR LF of every line.
  const StatisticsTables tables = ComputeStatistics(*lines);
  // The Superzahl file adds ";Rückstand" and each digit's lag: 14, 16, 7, 1, 13, 2, 0, 8, 3, 9.
  const std::size_t sizes[kStatisticCount] = {400, 316, 351, 78, 84, 82, 317, 76 + 10 + 10 + 13};
  for (int s = 0; s < kStatisticCount; ++s)
    EXPECT_EQ(ExportBytes(StatisticCsv(tables, static_cast<Statistic>(s))).size(), sizes[s]) << s;
  // Row 13 of the frequency file is number 13, and row 8 of the Superzahl file is digit 7 with 87
  // draws and lag 8.
  EXPECT_EQ(StatisticCsv(tables, Statistic::kFrequency)[13], "13;379");
  EXPECT_EQ(StatisticCsv(tables, Statistic::kSuperzahl)[8], "7;87;8");
}

}  // namespace
}  // namespace zalvero
