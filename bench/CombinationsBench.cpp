// Grastolin's triples over the whole Saturday history, every one listed: from the click to both
// lists on the screen, beside the bare count-and-format loop it is made of and beside the plain way
// of adding 18 424 items one by one to a sorted QListWidget.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Draw.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "tools/combinations/frmTool.h"

namespace zalvero {
namespace {

const std::string kSaturday = std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt";

std::vector<std::array<int, 6>> SortedDraws() {
  std::vector<std::array<int, 6>> draws;
  const auto lines = ReadDrawFile(kSaturday);
  for (const std::string& line : *lines) {
    std::array<int, 6> numbers = ReadDrawLine(line).numbers;
    std::sort(numbers.begin(), numbers.end());
    draws.push_back(numbers);
  }
  return draws;
}

// The cube of the triples, counted and written out in the order of their numbers.
std::vector<std::string> CountAndFormat(const std::vector<std::array<int, 6>>& draws) {
  static std::array<std::uint32_t, 50 * 50 * 50> cube;
  cube.fill(0);
  for (const auto& n : draws)
    for (int i = 0; i < 6; ++i)
      for (int j = i + 1; j < 6; ++j)
        for (int k = j + 1; k < 6; ++k) ++cube[std::size_t((n[i] * 50 + n[j]) * 50 + n[k])];
  std::vector<std::string> entries;
  entries.reserve(18424);
  char text[32];
  for (int x = 1; x <= 49; ++x)
    for (int y = x + 1; y <= 49; ++y)
      for (int z = y + 1; z <= 49; ++z) {
        std::snprintf(text, sizeof text, "%02u mal %02d / %02d / %02d",
                      cube[std::size_t((x * 50 + y) * 50 + z)], x, y, z);
        entries.emplace_back(text);
      }
  return entries;
}

void BM_Baseline_CountAndFormat(benchmark::State& state) {
  const auto draws = SortedDraws();
  for (auto _ : state) benchmark::DoNotOptimize(CountAndFormat(draws));
}
BENCHMARK(BM_Baseline_CountAndFormat)->Unit(benchmark::kMicrosecond);

void BM_GrastolinTriplesShown(benchmark::State& state) {
  RecordingPlatform platform;
  platform.app_folder = ZALVERO_SHIPPED_DATA;
  frmTool window(platform);
  window.StartUp();
  window.optCheck[1]->click();
  window.chkNull->click();
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.cmdBerechnen->setEnabled(true);
    window.cmdBerechnen->click();
    QApplication::processEvents();
  }
  state.SetLabel(std::to_string(window.lstDreier->model()->rowCount()) + " + " +
                 std::to_string(window.lstDreierSort->model()->rowCount()) + " entries");
}
BENCHMARK(BM_GrastolinTriplesShown)->Unit(benchmark::kMicrosecond);

// Both lists filled item by item, the second one keeping itself sorted.
void BM_NaiveSortedListWidget(benchmark::State& state) {
  const auto draws = SortedDraws();
  QWidget host;
  auto* row = new QHBoxLayout(&host);
  auto* by_numbers = new QListWidget(&host);
  auto* by_count = new QListWidget(&host);
  by_count->setSortingEnabled(true);
  row->addWidget(by_numbers);
  row->addWidget(by_count);
  host.show();
  QApplication::processEvents();
  for (auto _ : state) {
    by_numbers->clear();
    by_count->clear();
    for (const std::string& entry : CountAndFormat(draws)) {
      const QString text = QString::fromLatin1(entry);
      by_numbers->addItem(text);
      by_count->addItem(text);
    }
    by_numbers->setCurrentRow(0);
    by_count->setCurrentRow(by_count->count() - 1);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_NaiveSortedListWidget)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalvero
