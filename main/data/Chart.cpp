/*
 * Lays out and draws the bar charts of the statistics and maps a mouse x back to a bar for the
 * read-out. ComputeChartGeometry spreads the bars evenly over the width. DrawChart scales each
 * value between the lowest and the highest into a bar height and draws a black rectangle per bar,
 * then a coloured one shifted a pixel left and down. DrawStatisticChart shows a message instead
 * when the bonus or Superzahl data is missing. BarAt inverts the geometry, and ReadOutOfBar labels
 * the bar by the statistic's bar count.
 */
#include "main/data/Chart.h"

#include <algorithm>
#include <cmath>

#include "common/Fields.h"

namespace zalvero {

namespace {

// num / den to the nearest whole number, a half to the even neighbour; den > 0. Exact in integers,
// so the halves of the geometry cannot slip to either side.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t quotient = num / den;
  std::int64_t rest = num % den;
  // Integer division truncates toward zero, so a negative num leaves a negative rest; stepping
  // down once makes rest lie in [0, den). Example: −3 / 2 gives −1 rest −1, then −2 rest 1, and
  // the half stays at the even −2.
  if (rest < 0) {
    --quotient;
    rest += den;
  }
  // Above a half rounds up, and an exact half rounds up only from an odd quotient: 7 / 2 gives 4,
  // 5 / 2 gives 2.
  if (2 * rest > den || (2 * rest == den && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// Half the width of a bar, chosen by the bar count; any other count gets 3.
int HalfWidth(int bar_count) {
  switch (bar_count) {
    case 7:
      return 29;
    case 26:
      return 7;
    case 10:
      return 21;
    default:
      return 3;
  }
}

}  // namespace

ChartGeometry ComputeChartGeometry(int bar_count, int width) {
  ChartGeometry geometry;
  // Example: width 400 and 49 bars give pitch 397 / 50 = 7.94, rounded to 8, and left = (400 − 48
  // × 8) / 2 = 8, the centre of bar 1.
  geometry.pitch = static_cast<int>(RoundHalfEven(width - 3, bar_count + 1));
  geometry.left = (width - (bar_count - 1) * geometry.pitch) / 2;
  geometry.half_width = HalfWidth(bar_count);
  return geometry;
}

ChartPicture DrawChart(std::span<const std::int32_t> values, std::int32_t average, int width,
                       int height, int draw_count) {
  ChartPicture picture;
  std::int32_t max = 0;
  std::int32_t min = 0;
  if (!values.empty()) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    min = *lowest;
    max = *highest;
  }
  const int bar_count = static_cast<int>(values.size());
  const ChartGeometry g = ComputeChartGeometry(bar_count, width);
  // Single precision as the scale was always held; with max = min there is no scale and every bar
  // stays at the base.
  const int full_height = std::max(height - 4, 0);
  // full_height is clamped at 0 so a very low picture gives no negative heights.
  const float scale =
      max == min ? 0.0f
                 : static_cast<float>(static_cast<double>(full_height) /
                                      (static_cast<double>(max) - static_cast<double>(min)));
  picture.rectangles.reserve(values.size() * 2);
  for (int i = 1; i <= bar_count; ++i) {
    const std::int32_t value = values[static_cast<std::size_t>(i - 1)];
    // The product in double is exact, so only the final rounding (half to even) decides.
    const int h = static_cast<int>(std::nearbyint(
        (static_cast<double>(value) - static_cast<double>(min)) * static_cast<double>(scale)));
    // Bars are numbered from 1; bar i stands on the centre left + pitch × (i − 1).
    const int x = g.left + g.pitch * (i - 1);
    // A value equal to the average counts as not above it and is drawn red.
    const Rgb colour = value > average ? kColourGreen : kColourRed;
    picture.rectangles.push_back(
        {x - g.half_width, height - h - 3, x + g.half_width, height - 3, kColourBlack});
    picture.rectangles.push_back(
        {x - g.half_width - 1, height - h - 2, x + g.half_width - 1, height - 2, colour});
  }
  picture.high = "Hoch = " + std::to_string(max);
  picture.low = "Tief = " + std::to_string(min);
  picture.average = "Durchschnitt = " + std::to_string(average);
  picture.draws = "Ziehungen = " + std::to_string(draw_count);
  return picture;
}

std::int32_t SuperzahlDraws(const StatisticsTables& tables) {
  std::int32_t draws = 0;
  // Adds the counts in slots 1 to 10 of tables.superzahl.
  for (int d = 1; d <= 10; ++d) draws += tables.superzahl[d];
  return draws;
}

const char* BonusMessage(const StatisticsTables& tables, Statistic statistic,
                         std::string_view draw_file, int end_index, int draw_count) {
  // For the Superzahl the message comes only when no draw in the range has a Superzahl.
  if (statistic == Statistic::kSuperzahl)
    return SuperzahlDraws(tables) == 0 ? kSuperzahlMessage : nullptr;
  if (statistic != Statistic::kBonus) return nullptr;
  // A Saturday range ending at index 35 or earlier always gets kBonusMessage, whatever the counts
  // say.
  if (draw_file == "Samstag" && end_index <= 35) return kBonusMessage;
  std::int64_t bonus_draws = 0;
  for (int n = 1; n <= 49; ++n) bonus_draws += tables.number[n][StatisticsTables::kBonus];
  // Otherwise the message comes only when there are draws but none of them counted a bonus number.
  return draw_count > 0 && bonus_draws == 0 ? kNoBonusMessage : nullptr;
}

ChartPicture DrawStatisticChart(const StatisticsTables& tables, Statistic statistic,
                                std::string_view draw_file, int end_index, int draw_count,
                                int width, int height) {
  // A message picture shows zero for every value but still gives the real draw count.
  if (const char* message = BonusMessage(tables, statistic, draw_file, end_index, draw_count)) {
    ChartPicture picture;
    picture.message = message;
    picture.high = "Hoch = 0";
    picture.low = "Tief = 0";
    picture.average = "Durchschnitt = 0";
    picture.draws = "Ziehungen = " + std::to_string(draw_count);
    return picture;
  }
  const std::vector<std::int32_t> values = StatisticValues(tables, statistic);
  ChartPicture picture =
      DrawChart(values, StatisticAverage(tables, statistic), width, height, draw_count);
  if (statistic == Statistic::kSuperzahl)
    picture.draws += " (" + std::to_string(SuperzahlDraws(tables)) + " mit SZ)";
  return picture;
}

int BarAt(int x, int bar_count, int width) {
  const int pitch = ComputeChartGeometry(bar_count, width).pitch;
  // No bars still answers bar 1, so callers always get a valid bar number.
  if (bar_count < 1) return 1;
  if (pitch <= 0) return 1;  // too narrow for bars: all stand at one place
  // This offset spans bar_count pitches, half a pitch left of the centre of bar 1. Example: width
  // 400, 49 bars, pitch 8 give offset 4; x = 8 gives 16 / 16 = 1, and x = 12, halfway to bar 2,
  // gives 24 / 16 = 1.5, which rounds to even 2.
  const std::int64_t offset =
      (static_cast<std::int64_t>(width) - std::int64_t{bar_count} * pitch) / 2;
  // (x − offset + p/2) / p, kept in integers as (2(x − offset) + p) / 2p.
  const std::int64_t bar = RoundHalfEven(2 * (x - offset) + pitch, 2 * std::int64_t{pitch});
  // Clicks beyond the outer bars still read the first or the last bar.
  return static_cast<int>(std::clamp<std::int64_t>(bar, 1, bar_count));
}

std::string ReadOutText(Statistic statistic, int bar, std::int32_t value) {
  std::string text;
  switch (BarCount(statistic)) {
    case 49:
      text = "Zahl ";
      AppendTwoDigits(text, bar);
      break;
    case 7:
      // For the seven bars, bar b reads as (b − 1) / (7 − b), so bar 1 is "0 / 6".
      text = std::to_string(bar - 1) + " / " + std::to_string(7 - bar);
      break;
    case 10:
      text = "Superzahl " + std::to_string(bar - 1);
      break;
    default:
      // The remaining charts label ranges of ten: bar 1 reads "21 bis 30".
      text = std::to_string(10 * bar + 11) + " bis " + std::to_string(10 * bar + 20);
      break;
  }
  return text + " = " + std::to_string(value);
}

std::string ReadOut(const StatisticsTables& tables, Statistic statistic, int x, int width) {
  // The bar count comes from the statistic's values, the same source ReadOutOfBar reads.
  return ReadOutOfBar(tables, statistic, BarAt(x, BarCount(tables, statistic), width));
}

int BarCount(const StatisticsTables& tables, Statistic statistic) {
  return static_cast<int>(StatisticValues(tables, statistic).size());
}

std::string ReadOutOfBar(const StatisticsTables& tables, Statistic statistic, int bar) {
  const std::vector<std::int32_t> values = StatisticValues(tables, statistic);
  // Out-of-range bars are pulled to the first or the last bar.
  bar = std::clamp(bar, 1, static_cast<int>(values.size()));
  std::string text = ReadOutText(statistic, bar, values[static_cast<std::size_t>(bar - 1)]);
  // The Superzahl has one chart for frequency and lag: the bars show how often, the read-out adds
  // how long ago.
  if (statistic == Statistic::kSuperzahl)
    text += ", Rückstand " + std::to_string(tables.superzahl_lag[static_cast<std::size_t>(bar)]);
  return text;
}

}  // namespace zalvero
