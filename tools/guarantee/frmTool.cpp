#include "tools/guarantee/frmTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Date.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/ToolTitle.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolTipListSaving.h"
#include "tools/guarantee/GuaranteeSystems.h"
#include "tools/guarantee/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00 ";
constexpr int kTipRowsShown = 16;

QString Title() { return QString::fromStdString(ToolTitle(kToolName, kToolVersion)); }

}  // namespace

frmTool::frmTool(Platform& platform) : platform_(platform), random_(platform.RandomSeed()) {
  QWidget* area = SetUpToolWindow(this, "frmTool");
  auto* layout = new QGridLayout(area);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);

  fraTippsystem = MakeFrame(area, "fraTippsystem", "Tippsystem");
  cboSysDatei = new QComboBox(fraTippsystem);
  cboSysDatei->setObjectName("cboSysDatei");
  for (const GuaranteeSystem* system : {&TwoMatchSystem(), &ThreeMatchSystem()})
    cboSysDatei->addItem(QString::fromUtf8(system->entry));
  cboSysDatei->setCurrentIndex(-1);
  cboSystem = new QComboBox(fraTippsystem);
  cboSystem->setObjectName("cboSystem");
  txtTippsystem = new QPlainTextEdit(fraTippsystem);
  txtTippsystem->setObjectName("txtTippsystem");
  txtTippsystem->setReadOnly(true);
  txtTippsystem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtTippsystem->setFixedHeight(3 * txtTippsystem->fontMetrics().lineSpacing() + 10);
  auto* system_grid = new QGridLayout(fraTippsystem);
  system_grid->addWidget(cboSysDatei, 0, 0);
  system_grid->addWidget(MakeLabel(fraTippsystem, {}, "Systembeschreibung:"), 0, 1);
  system_grid->addWidget(cboSystem, 1, 0, Qt::AlignTop);
  system_grid->addWidget(txtTippsystem, 1, 1);
  system_grid->setColumnStretch(1, 1);

  auto* tips = new TipListColumn(area, platform_, kTipRowsShown);
  fraTippliste = tips;
  lblZaehler = tips->lblZaehler;
  lstTippliste = tips->lstTippliste;
  cmdGenerieren = tips->AddButton("cmdGenerieren", "System (neu) erstellen");
  cmdAnalyse = tips->AddAnalyseButton();
  tips->AddFileRow();
  txtDatei = tips->txtDatei;
  cmdSpeichern = tips->cmdSpeichern;
  cmdAnzeigen = tips->cmdAnzeigen;

  fraTippanalyse = new AnalysisPanel(area);
  cboDatei = fraTippanalyse->cboDatei;
  cboZiehungen = fraTippanalyse->cboZiehungen;
  cboDatum1 = fraTippanalyse->cboDatum1;
  cboDatum2 = fraTippanalyse->cboDatum2;
  lstErgebnis = fraTippanalyse->lstErgebnis;
  lstGesamt = fraTippanalyse->lstGesamt;
  lstErwartet = fraTippanalyse->lstErwartet;

  layout->addWidget(fraTippsystem, 0, 0, 1, 2);
  layout->addWidget(fraTippliste, 1, 0);
  layout->addWidget(fraTippanalyse, 1, 1);
  layout->setColumnStretch(1, 1);

  range_ = new ToolDrawRange(platform_, this, fraTippanalyse->RangeControls());
  analysis_ = new ToolTipAnalysis(
      platform_, this, *range_,
      {lstTippliste, lblZaehler, cmdAnalyse, lstErgebnis, lstGesamt, lstErwartet}, Title());
  saving_ = new ToolTipListSaving(platform_, this, *range_, *analysis_,
                                  {txtDatei, cmdSpeichern, cmdAnzeigen}, Title());

  connect(cboSysDatei, &QComboBox::activated, this, &frmTool::ChooseSystem);
  connect(cmdGenerieren, &QPushButton::clicked, this, &frmTool::Generate);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmTool::Save);
}

bool frmTool::StartUp() {
  cboSysDatei->setCurrentIndex(0);
  ChooseSystem();
  if (!range_->SelectDrawFile(0)) return false;
  FinishToolWindow(this, Title());
  return true;
}

const GuaranteeSystem& frmTool::ChosenSystem() const {
  return cboSysDatei->currentText() == QString::fromUtf8(TwoMatchSystem().entry)
             ? TwoMatchSystem()
             : ThreeMatchSystem();
}

void frmTool::ChooseSystem() {
  const GuaranteeSystem& system = ChosenSystem();
  cboSystem->clear();
  for (const std::string& row : system.rows) cboSystem->addItem(QString::fromStdString(row));
  cboSystem->setCurrentIndex(0);
  txtTippsystem->setPlainText(QString::fromUtf8(system.description));
  Generate();
}

void frmTool::Generate() {
  const NumberMap map = MakeNumberMap(random_);
  analysis_->SetTips(RelabelRows(ChosenSystem().rows, map));
  analysis_->UpdateTipCounter(kCounterPattern);
  txtDatei->setText(cboSysDatei->currentText().left(3).toLower() + "-garantie-" +
                    QString::fromStdString(FormatDashed(platform_.Today())) + ".txt");
  analysis_->ResetAnalysis();
  if (saving_ != nullptr) saving_->ListChanged();
}

void frmTool::Save() {
  saving_->SaveToolTipList(cboSysDatei->currentText().left(12) + "-System vom " +
                           QString::fromStdString(FormatDotted(platform_.Today())));
}

}  // namespace zalvero
