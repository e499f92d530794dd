// The total check with all 49 numbers lists every draw of the history. From the click to the hits
// on the screen it must stay within 3× of the bare matching loop over the same draws.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/Draw.h"
#include "common/HitRules.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "main/checks/CheckAnalysis.h"
#include "main/checks/frmPruefTotal.h"
#include "main/context/testing/FakeMainContext.h"

namespace zalvero {
namespace {

NumberSet AllNumbers() {
  NumberSet all;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  return all;
}

// The shipped history as the main window holds it, with the total check open and all numbers
// marked.
struct TotalCheckHost {
  RecordingPlatform platform;
  std::unique_ptr<FakeMainContext> main;
  std::unique_ptr<frmPruefTotal> window;

  TotalCheckHost() {
    platform.app_folder = ZALVERO_SHIPPED_DATA;
    main = std::make_unique<FakeMainContext>(platform);
    main->Load("Samstag");
    main->owner.show();
    main->tables.total_check_marks = AllNumbers();
    window = std::make_unique<frmPruefTotal>(*main);
    window->show();
    QApplication::processEvents();
  }
};

// The plain loop a program without a window would run: each draw read from its line, compared
// with the marks, and its result line written (the draw line, two blanks, the class).
void BM_Baseline_CheckLoop(benchmark::State& state) {
  TotalCheckHost host;
  const std::vector<std::string>& lines = host.main->DrawLines();
  const NumberSet marks = AllNumbers();
  for (auto _ : state) {
    std::vector<std::string> results;
    for (const std::string& line : lines) {
      const HitClass hit = EvaluateHit(marks, ReadDrawLine(line));
      if (hit.matches >= 3) results.push_back(line + "  " + HitText(hit));
    }
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK(BM_Baseline_CheckLoop)->Unit(benchmark::kMicrosecond);

// The comparison alone, as the window runs it: bits of the draws, the hits kept by index and
// class; the entries are written only for the rows on the screen.
void BM_RunCheck(benchmark::State& state) {
  TotalCheckHost host;
  const std::vector<std::string>& lines = host.main->DrawLines();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        RunCheck(lines, 0, static_cast<int>(lines.size()) - 1, AllNumbers(), 3));
}
BENCHMARK(BM_RunCheck)->Unit(benchmark::kMicrosecond);

// From the click to the hits, totals and profile on the screen.
void BM_AnalyseTotalShown(benchmark::State& state) {
  TotalCheckHost host;
  for (auto _ : state) {
    host.window->cmdAnalyse->click();
    QApplication::processEvents();
  }
  state.SetLabel(std::to_string(host.window->lstErgebnis->model()->rowCount()) + " hits");
}
BENCHMARK(BM_AnalyseTotalShown)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zalvero
