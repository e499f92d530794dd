/*
 * Builds the tip-checking window on top of ToolWindow: a grid with the tip list in the left column
 * and the analysis panel in the right column, which takes all extra width. StartUp must succeed
 * before the window is used. OpenTipList then hands a newly picked list to the analysis panel and
 * resets any earlier result.
 */
#include "tools/completecheck/frmTool.h"

#include <QGridLayout>
#include <QPushButton>

#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolTipAnalysis.h"
#include "tools/completecheck/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00";
constexpr int kTipRowsShown = 18;

}  // namespace

frmTool::frmTool(Platform& platform, FilePicker picker)
    : ToolWindow(platform, "frmTool", kToolName, kToolVersion, std::move(picker)) {
  auto* layout = MakeAreaLayout<QGridLayout>();

  MakeTipListColumn(kTipRowsShown);
  AddOpenButton();
  AddAnalyseButton();
  MakeAnalysisPanel();

  layout->addWidget(fraTippliste, 0, 0);
  layout->addWidget(fraTippanalyse, 0, 1);
  layout->setColumnStretch(1, 1);
}

bool frmTool::StartUp() {
  // Index 0 selects the first draw file. If it cannot be loaded, start-up ends before the window
  // is finished.
  if (!range_->SelectDrawFile(0)) return false;
  FinishWindow();
  return true;
}

void frmTool::OpenTipList() {
  // The tips shown stay those of the last file that could be read.
  std::optional<std::vector<TipRow>> tips = PickTipList();
  // A cancelled or unreadable pick leaves the current tips and result untouched.
  if (!tips) return;
  // Taken before the tips are moved into the panel, which leaves the vector unusable for this
  // test.
  const bool none = tips->empty();
  {
    // Sorting a long list takes a moment.
    WaitCursor wait(platform_);
    analysis_->SetTips(std::move(*tips));
  }
  // The message appears only after the wait cursor has gone.
  if (none)
    platform_.ShowInformation(this, "Die Datei enthält keine prüfbaren Tippreihen!", "Information");
  analysis_->UpdateTipCounter(kCounterPattern);
  // Counter update and reset also run for an empty list, so the counter then shows zero tips.
  analysis_->ResetAnalysis();
}

}  // namespace zalvero
