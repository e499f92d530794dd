#include "tools/optimised/frmTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Date.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/ToolTitle.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolTipListSaving.h"
#include "tools/optimised/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00 ";
constexpr int kTipRowsShown = 22;

QString Title() { return QString::fromStdString(ToolTitle(kToolName, kToolVersion)); }

}  // namespace

frmTool::frmTool(Platform& platform) : platform_(platform), random_(platform.RandomSeed()) {
  QWidget* area = SetUpToolWindow(this, "frmTool");
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);

  auto* tips = new TipListColumn(area, platform_, kTipRowsShown);
  fraTippliste = tips;
  lblZaehler = tips->lblZaehler;
  lstTippliste = tips->lstTippliste;
  cmdGenerieren = tips->AddButton("cmdGenerieren", "Ferunda (neu) erstellen");
  cmdAnalyse = tips->AddAnalyseButton();
  cmdSystem = tips->AddButton("cmdSystem", "System 64 mit 3er Verschiebung");
  tips->AddFileRow();
  txtDatei = tips->txtDatei;
  cmdSpeichern = tips->cmdSpeichern;
  cmdAnzeigen = tips->cmdAnzeigen;

  fraTippoption = MakeFrame(area, "fraTippoption", "Tippoption");
  const char* captions[] = {"Beliebige Zahl NICHT berücksichtigen (Zufall)",
                            "Die folgende Zahl NICHT berücksichtigen:"};
  for (std::size_t k = 0; k < optZahlNein.size(); ++k) {
    optZahlNein[k] = new QRadioButton(captions[k], fraTippoption);
    optZahlNein[k]->setObjectName(QString("optZahlNein_%1").arg(k + 1));
  }
  optZahlNein[0]->setChecked(true);
  cboZahlNein = new QComboBox(fraTippoption);
  cboZahlNein->setObjectName("cboZahlNein");
  cboZahlNein->setEnabled(false);
  auto* options = new QGridLayout(fraTippoption);
  options->addWidget(optZahlNein[0], 0, 0, 1, 2);
  options->addWidget(optZahlNein[1], 1, 0);
  options->addWidget(cboZahlNein, 1, 1, Qt::AlignLeft);
  options->setColumnStretch(2, 1);

  fraTippanalyse = new AnalysisPanel(area);
  cboDatei = fraTippanalyse->cboDatei;
  cboZiehungen = fraTippanalyse->cboZiehungen;
  cboDatum1 = fraTippanalyse->cboDatum1;
  cboDatum2 = fraTippanalyse->cboDatum2;
  lstErgebnis = fraTippanalyse->lstErgebnis;
  lstGesamt = fraTippanalyse->lstGesamt;
  lstErwartet = fraTippanalyse->lstErwartet;

  layout->addWidget(fraTippliste, 0, 0, 2, 1);
  layout->addWidget(fraTippoption, 0, 1);
  layout->addWidget(fraTippanalyse, 1, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);

  range_ = new ToolDrawRange(platform_, this, fraTippanalyse->RangeControls());
  analysis_ = new ToolTipAnalysis(
      platform_, this, *range_,
      {lstTippliste, lblZaehler, cmdAnalyse, lstErgebnis, lstGesamt, lstErwartet}, Title());
  saving_ = new ToolTipListSaving(platform_, this, *range_, *analysis_,
                                  {txtDatei, cmdSpeichern, cmdAnzeigen}, Title());

  for (QRadioButton* option : optZahlNein)
    connect(option, &QRadioButton::clicked, this, &frmTool::ChooseOption);
  connect(cboZahlNein, &QComboBox::activated, this, &frmTool::Generate);
  connect(cmdGenerieren, &QPushButton::clicked, this, &frmTool::Generate);
  connect(cmdSystem, &QPushButton::clicked, this, &frmTool::Widen);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmTool::Save);
}

bool frmTool::StartUp() {
  for (int n = 1; n <= 49; ++n) cboZahlNein->addItem(QString("%1").arg(n, 2, 10, QChar('0')));
  cboZahlNein->setCurrentIndex(0);
  Generate();
  if (!range_->SelectDrawFile(0)) return false;
  // Proposed once: the name keeps the day the tool was started.
  txtDatei->setText("ferunda-" + QString::fromStdString(FormatDashed(platform_.Today())) + ".txt");
  Generate();
  FinishToolWindow(this, Title());
  return true;
}

void frmTool::ChooseOption() {
  cboZahlNein->setEnabled(optZahlNein[1]->isChecked());
  Generate();
}

void frmTool::Generate() {
  const int left_out = optZahlNein[1]->isChecked() ? cboZahlNein->currentIndex() + 1 : 0;
  base_ = MakeBaseTips(MakePickOrder(random_, left_out));
  ShowTips(std::vector<Tip>(base_.begin(), base_.end()));
  cmdSystem->setEnabled(true);
}

void frmTool::Widen() {
  ShowTips(WidenTo64(base_));
  // Widening a widened list would not be the system any more.
  cmdSystem->setEnabled(false);
}

void frmTool::ShowTips(const std::vector<Tip>& tips) {
  analysis_->SetTips(TipLines(tips));
  analysis_->UpdateTipCounter(kCounterPattern);
  analysis_->ResetAnalysis();
  if (saving_ != nullptr) saving_->ListChanged();
}

void frmTool::Save() {
  saving_->SaveToolTipList("Ferunda vom " +
                           QString::fromStdString(FormatDotted(platform_.Today())));
}

}  // namespace zalvero
