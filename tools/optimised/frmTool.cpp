/*
 * Window of the Ferunda tool. It generates eight random base tips, can widen them into the 64-row
 * system, and saves the list shown. Generate builds the tips from random_, seeded by the platform,
 * and keeps them in base_. The option buttons and the combo box decide which number, if any, is
 * left out, and any change to them generates anew. Widen works on the base_ of the last Generate,
 * and Save writes whatever list is shown.
 */
#include "tools/optimised/frmTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Date.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolTipListSaving.h"
#include "tools/optimised/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00 ";
// Number of tip rows the list column is sized to show.
constexpr int kTipRowsShown = 22;

}  // namespace

frmTool::frmTool(Platform& platform)
    : ToolWindow(platform, "frmTool", kToolName, kToolVersion), random_(platform.RandomSeed()) {
  auto* layout = MakeAreaLayout<QGridLayout>();

  MakeTipListColumn(kTipRowsShown);
  cmdGenerieren = AddTipButton("cmdGenerieren", "Ferunda (neu) erstellen");
  AddAnalyseButton();
  cmdSystem = AddTipButton("cmdSystem", "System 64 mit 3er Verschiebung");
  AddFileRow();

  fraTippoption = MakeFrame(Area(), "fraTippoption", "Tippoption");
  const char* captions[] = {"Beliebige Zahl NICHT berücksichtigen (Zufall)",
                            "Die folgende Zahl NICHT berücksichtigen:"};
  for (std::size_t k = 0; k < optZahlNein.size(); ++k) {
    optZahlNein[k] = new QRadioButton(captions[k], fraTippoption);
    optZahlNein[k]->setObjectName(QString("optZahlNein_%1").arg(k + 1));
  }
  // By default no number is fixed: chance leaves one number out, and the combo box stays disabled
  // until the second option is chosen.
  optZahlNein[0]->setChecked(true);
  cboZahlNein = new QComboBox(fraTippoption);
  cboZahlNein->setObjectName("cboZahlNein");
  NameControl(cboZahlNein, "Ausgelassene Zahl");
  cboZahlNein->setEnabled(false);
  auto* options = new QGridLayout(fraTippoption);
  options->addWidget(optZahlNein[0], 0, 0, 1, 2);
  options->addWidget(optZahlNein[1], 1, 0);
  options->addWidget(cboZahlNein, 1, 1, Qt::AlignLeft);
  options->setColumnStretch(2, 1);

  MakeAnalysisPanel();

  layout->addWidget(fraTippliste, 0, 0, 2, 1);
  layout->addWidget(fraTippoption, 0, 1);
  layout->addWidget(fraTippanalyse, 1, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);

  for (QRadioButton* option : optZahlNein)
    connect(option, &QRadioButton::clicked, this, &frmTool::ChooseOption);
  // Choosing a number to leave out regenerates the tips at once.
  connect(cboZahlNein, &QComboBox::activated, this, &frmTool::Generate);
  connect(cmdGenerieren, &QPushButton::clicked, this, &frmTool::Generate);
  connect(cmdSystem, &QPushButton::clicked, this, &frmTool::Widen);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmTool::Save);
}

bool frmTool::StartUp() {
  // Entries 01 to 49 in order, so index + 1 is the number that Generate leaves out.
  for (int n = 1; n <= 49; ++n) cboZahlNein->addItem(QString("%1").arg(n, 2, 10, QChar('0')));
  cboZahlNein->setCurrentIndex(0);
  Generate();
  // Returns false without finishing the window when the first draw file cannot be selected.
  if (!range_->SelectDrawFile(0)) return false;
  // Proposed once: the name keeps the day the tool was started.
  txtDatei->setText("ferunda-" + QString::fromStdString(FormatDashed(platform_.Today())) + ".txt");
  Generate();
  FinishWindow();
  return true;
}

void frmTool::ChooseOption() {
  cboZahlNein->setEnabled(optZahlNein[1]->isChecked());
  Generate();
}

void frmTool::Generate() {
  // 0 asks MakePickOrder to leave out a random number. Otherwise the index 0 to 48 maps to 1 to
  // 49.
  const int left_out = optZahlNein[1]->isChecked() ? cboZahlNein->currentIndex() + 1 : 0;
  base_ = MakeBaseTips(MakePickOrder(random_, left_out));
  ShowTips(std::vector<Tip>(base_.begin(), base_.end()));
  // A new base set can be widened again.
  cmdSystem->setEnabled(true);
}

void frmTool::Widen() {
  // Widens the base_ of the last Generate, giving its 8 × 8 = 64 rows.
  ShowTips(WidenTo64(base_));
  // Widening a widened list would not be the system any more.
  cmdSystem->setEnabled(false);
}

void frmTool::ShowTips(const std::vector<Tip>& tips) {
  ToolWindow::ShowTips(TipLines(tips), kCounterPattern);
}

void frmTool::Save() {
  saving_->SaveToolTipList("Ferunda vom " +
                           QString::fromStdString(FormatDotted(platform_.Today())));
}

}  // namespace zalvero
