// The tools' analysis must keep pace with the plain matching it is made of, and the proof of the
// guarantee systems with merely going through every possible draw; each pair is measured side by
// side.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>

#include "common/Draw.h"
#include "common/Tip.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "toolkit/ToolAnalysis.h"
#include "tools/guarantee/CoverageCheck.h"
#include "tools/guarantee/GuaranteeSystems.h"
#include "tools/guarantee/frmTool.h"

namespace zalvero {
namespace {

const std::string kSaturday = std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt";

// This reads column 0 of every row the list's model holds and parses it as a tip line. The
// baseline and the analysis thus work on exactly the tips the window shows.
std::vector<NumberSet> TipSets(const QListView* list) {
  std::vector<NumberSet> tips;
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(); ++row)
    tips.push_back(ReadTipLine(model->index(row, 0).data().toString().toStdString()).Numbers());
  return tips;
}

// Sendravik with the 163-row system over the whole Saturday history.
struct GuaranteeWindow {
  RecordingPlatform platform;
  std::unique_ptr<frmTool> window;

  // StartUp runs first. Then index 1 is chosen and ChooseSystem is called directly, so the list
  // holds the chosen system before the window is shown and its events are processed.
  GuaranteeWindow() {
    platform.app_folder = ZALVERO_SHIPPED_DATA;
    window = std::make_unique<frmTool>(platform);
    window->StartUp();
    window->cboSysDatei->setCurrentIndex(1);
    window->ChooseSystem();
    window->show();
    QApplication::processEvents();
  }
};

void BM_Baseline_MatchingLoop(benchmark::State& state) {
  GuaranteeWindow host;
  // The draws are turned into bit sets once, outside the timed loop, so only the matching is
  // measured.
  const std::vector<NumberSet> tips = TipSets(host.window->lstTippliste);
  std::vector<NumberSet> draws;
  const auto lines = ReadDrawFile(kSaturday);
  for (const auto& line : *lines) draws.push_back(ReadDrawLine(line).Numbers());
  for (auto _ : state) {
    std::int64_t hits = 0;
    for (const NumberSet draw : draws)
      for (const NumberSet tip : tips) hits += (tip & draw).Count() >= kToolLowestMatches;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_Baseline_MatchingLoop)->Unit(benchmark::kMicrosecond);

// The count alone, without the window.
void BM_AnalyseTips(benchmark::State& state) {
  GuaranteeWindow host;
  const std::vector<NumberSet> tips = TipSets(host.window->lstTippliste);
  std::vector<PreparedDraw> draws;
  const auto lines = ReadDrawFile(kSaturday);
  // The draws are prepared once, outside the loop, so only AnalyseTips is timed against the bare
  // matching loop.
  for (const auto& line : *lines) draws.push_back(PrepareDraw(line));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        AnalyseTips(draws, 0, static_cast<int>(draws.size()) - 1, tips, kNoSuperzahl, [](int) {}));
}
BENCHMARK(BM_AnalyseTips)->Unit(benchmark::kMicrosecond);

// From the click to the hits and totals on the screen, caption and selection included.
void BM_AnalyseTipListShown(benchmark::State& state) {
  GuaranteeWindow host;
  for (auto _ : state) {
    // A disabled button ignores click(), so the button is enabled again before each run in case
    // the previous analysis left it disabled.
    host.window->cmdAnalyse->setEnabled(true);
    host.window->cmdAnalyse->click();
    QApplication::processEvents();
  }
  // The label gives the rows of the result list after the last run.
  state.SetLabel(std::to_string(host.window->lstErgebnis->model()->rowCount()) + " hits");
}
BENCHMARK(BM_AnalyseTipListShown)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EnumerateDraws(benchmark::State& state) {
  for (auto _ : state) {
    // With the bounds 44 to 49, a < b < c < d < e < f holds, so each of the C(49, 6) = 13 983 816
    // draws is built once as bits 1 to 49 of a 64-bit word. The five outer bits are combined
    // before the innermost loop, which adds only one OR.
    for (int a = 1; a <= 44; ++a)
      for (int b = a + 1; b <= 45; ++b)
        for (int c = b + 1; c <= 46; ++c)
          for (int d = c + 1; d <= 47; ++d)
            for (int e = d + 1; e <= 48; ++e) {
              const std::uint64_t five =
                  (1ULL << a) | (1ULL << b) | (1ULL << c) | (1ULL << d) | (1ULL << e);
              for (int f = e + 1; f <= 49; ++f) benchmark::DoNotOptimize(five | (1ULL << f));
            }
  }
}
BENCHMARK(BM_Baseline_EnumerateDraws)->Unit(benchmark::kMillisecond);

void BM_CheckThreeMatchGuarantee(benchmark::State& state) {
  std::vector<NumberSet> rows;
  // The system rows are parsed once, so only CheckCoverage is timed, beside
  // BM_Baseline_EnumerateDraws.
  for (const auto& row : ThreeMatchSystem().rows) rows.push_back(ReadTipLine(row).Numbers());
  for (auto _ : state) benchmark::DoNotOptimize(CheckCoverage(rows, 3));
}
BENCHMARK(BM_CheckThreeMatchGuarantee)->Unit(benchmark::kMillisecond);

void BM_CheckTwoMatchGuarantee(benchmark::State& state) {
  std::vector<NumberSet> rows;
  for (const auto& row : TwoMatchSystem().rows) rows.push_back(ReadTipLine(row).Numbers());
  // Here the requirement is 2 matches, for the two-match system.
  for (auto _ : state) benchmark::DoNotOptimize(CheckCoverage(rows, 2));
}
BENCHMARK(BM_CheckTwoMatchGuarantee)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zalvero
