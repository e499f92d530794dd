#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/HitRules.h"
#include "main/data/Statistics.h"

namespace zalvero {

// Where the bars of a chart stand in a picture of the given width: bar i (1-based) is centred at
// left + pitch·(i − 1) and reaches half_width pixels to either side.
struct ChartGeometry {
  int pitch = 0;
  int left = 0;
  int half_width = 0;
  friend bool operator==(ChartGeometry, ChartGeometry) = default;
};

// For 49, 7, 26 or 10 bars; any other count gets the narrow bars of the number charts.
ChartGeometry ComputeChartGeometry(int bar_count, int width);

// A filled rectangle given by two corner points, both inside it: it covers the pixels left..right
// and top..bottom inclusive, as the picture's filled-rectangle drawing takes its corners.
struct FilledRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  Rgb colour;
  friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

inline constexpr Rgb kColourBlack{0, 0, 0};
inline constexpr const char* kBonusMessage = "Zusatzzahlen gab es erst ab 17.06.1956!";
inline constexpr const char* kNoBonusMessage =
    "Zusatzzahlen gab es nur vom 17.06.1956 bis zum 01.05.2013!";
// The Superzahl has been drawn since 1991, but the files carry it only where the Zusatzzahl ended.
inline constexpr const char* kSuperzahlMessage =
    "Die Ziehungsdateien enthalten die Superzahl erst ab 04.05.2013!";

// Everything one drawing puts on the cleared picture and into the labels around it; lblZahl is
// emptied by every drawing.
struct ChartPicture {
  std::vector<FilledRect> rectangles;  // painting order: per bar its black shadow, then the bar
  std::string message;                 // written at the top left, black; empty when bars are drawn
  std::string high;                    // lblHoch
  std::string low;                     // lblTief
  std::string average;                 // lblDurchschnitt
  std::string draws;  // lblZiehungen; for the Superzahl also how many of them carry one
};

// How many draws of the range carry a Superzahl: those the Superzahl chart counts.
std::int32_t SuperzahlDraws(const StatisticsTables& tables);

// The bars of the values in a picture of width × height pixels, scaled from the lowest value
// (height 0) to the highest (height − 4). With all values equal every bar has height 0.
ChartPicture DrawChart(std::span<const std::int32_t> values, std::int32_t average, int width,
                       int height, int draw_count);

// A bonus chart shows a message instead of bars where the range holds no Zusatzzahl: the first 36
// Saturday draws (indexes 0 to 35) had none yet, and the draws since 04.05.2013 have none any more,
// so a range of those alone would show a flat row of zeros as if it meant something. The Superzahl
// chart likewise for a range in which no draw carries a Superzahl. Null when the bars are drawn.
const char* BonusMessage(const StatisticsTables& tables, Statistic statistic,
                         std::string_view draw_file, int end_index, int draw_count);

// The chart of one statistic of the tables as the main window shows it, bonus message included;
// the Superzahl chart adds to lblZiehungen how many draws carry one: "Ziehungen = 52 (34 mit SZ)".
// `draw_file` is the text of cboDatei, `end_index` the index selected in cboDatum2.
ChartPicture DrawStatisticChart(const StatisticsTables& tables, Statistic statistic,
                                std::string_view draw_file, int end_index, int draw_count,
                                int width, int height);

// The bar (1..bar_count) whose centre is nearest to the pointer's x, also beside the bars.
int BarAt(int x, int bar_count, int width);

// "Zahl 07 = 112", "2 / 4 = 95", "101 bis 110 = 80", "Superzahl 6 = 71".
std::string ReadOutText(Statistic statistic, int bar, std::int32_t value);

// lblZahl for the pointer at x over the chart of the statistic, with the values of the tables.
std::string ReadOut(const StatisticsTables& tables, Statistic statistic, int x, int width);
// The same for bar 1..BarCount, as the keyboard chooses it.
std::string ReadOutOfBar(const StatisticsTables& tables, Statistic statistic, int bar);
int BarCount(const StatisticsTables& tables, Statistic statistic);

}  // namespace zalvero
