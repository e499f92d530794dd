#include "tools/completecheck/frmTool.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/TipListFile.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/ToolTitle.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolPaths.h"
#include "toolkit/widgets/frmDatei.h"
#include "tools/completecheck/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00";
constexpr int kTipRowsShown = 18;

QString Title() { return QString::fromStdString(ToolTitle(kToolName, kToolVersion)); }

}  // namespace

frmTool::frmTool(Platform& platform, FilePicker picker)
    : platform_(platform), picker_(std::move(picker)) {
  if (!picker_) picker_ = [this](QWidget* owner) { return PickTipListFile(platform_, owner); };
  QWidget* area = SetUpToolWindow(this, "frmTool");
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);

  auto* tips = new TipListColumn(area, platform_, kTipRowsShown);
  fraTippliste = tips;
  lblZaehler = tips->lblZaehler;
  lstTippliste = tips->lstTippliste;
  cmdOeffnen = tips->AddButton("cmdOeffnen", "Öffnen");
  cmdAnalyse = tips->AddAnalyseButton();

  fraTippanalyse = new AnalysisPanel(area);
  cboDatei = fraTippanalyse->cboDatei;
  cboZiehungen = fraTippanalyse->cboZiehungen;
  cboDatum1 = fraTippanalyse->cboDatum1;
  cboDatum2 = fraTippanalyse->cboDatum2;
  lstErgebnis = fraTippanalyse->lstErgebnis;
  lstGesamt = fraTippanalyse->lstGesamt;
  lstErwartet = fraTippanalyse->lstErwartet;

  layout->addWidget(fraTippliste, 0, 0);
  layout->addWidget(fraTippanalyse, 0, 1);
  layout->setColumnStretch(1, 1);

  range_ = new ToolDrawRange(platform_, this, fraTippanalyse->RangeControls());
  analysis_ = new ToolTipAnalysis(
      platform_, this, *range_,
      {lstTippliste, lblZaehler, cmdAnalyse, lstErgebnis, lstGesamt, lstErwartet}, Title());
  connect(cmdOeffnen, &QPushButton::clicked, this, &frmTool::OpenTipList);
}

bool frmTool::StartUp() {
  if (!range_->SelectDrawFile(0)) return false;
  FinishToolWindow(this, Title());
  return true;
}

void frmTool::ShowAndOpen() {
  show();
  // Once the window is on the screen, so that the picker opens over it.
  QTimer::singleShot(0, this, &frmTool::OpenTipList);
}

void frmTool::OpenTipList() {
  const std::filesystem::path path = picker_(this);
  if (path.empty()) return;
  // The tips shown stay those of the last file that could be read.
  std::optional<std::vector<TipRow>> tips = ReadPickedTipList(platform_, this, path);
  if (!tips) return;
  const bool none = tips->empty();
  {
    // Sorting a long list takes a moment.
    WaitCursor wait(platform_);
    analysis_->SetTips(std::move(*tips));
  }
  if (none)
    platform_.ShowInformation(this, "Die Datei enthält keine prüfbaren Tippreihen!", "Information");
  analysis_->UpdateTipCounter(kCounterPattern);
  analysis_->ResetAnalysis();
}

}  // namespace zalvero
