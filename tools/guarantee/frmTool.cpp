/*
 * Builds the window that turns one of the two compiled-in guarantee systems into a tip list. The
 * system combo picks a GuaranteeSystem, whose rows fill cboSystem and whose description fills
 * txtTippsystem. Generate relabels those rows by a fresh NumberMap and hands them to the shared
 * tip list. The suggested file name and the saved heading both come from the combo text and
 * today's date. StartUp must follow construction, because the constructor leaves the combo
 * unselected.
 */
#include "tools/guarantee/frmTool.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/Date.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolTipListSaving.h"
#include "tools/guarantee/GuaranteeSystems.h"
#include "tools/guarantee/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00 ";
constexpr int kTipRowsShown = 16;

}  // namespace

frmTool::frmTool(Platform& platform)
    : ToolWindow(platform, "frmTool", kToolName, kToolVersion), random_(platform.RandomSeed()) {
  auto* layout = MakeAreaLayout<QGridLayout>();

  fraTippsystem = MakeFrame(Area(), "fraTippsystem", "Tippsystem");
  cboSysDatei = new QComboBox(fraTippsystem);
  cboSysDatei->setObjectName("cboSysDatei");
  NameControl(cboSysDatei, "Garantiesystem");
  for (const GuaranteeSystem* system : {&TwoMatchSystem(), &ThreeMatchSystem()})
    cboSysDatei->addItem(QString::fromUtf8(system->entry));
  // Stays unselected until StartUp; until then ChosenSystem reads the empty text as the
  // three-match system.
  cboSysDatei->setCurrentIndex(-1);
  cboSystem = new QComboBox(fraTippsystem);
  cboSystem->setObjectName("cboSystem");
  NameControl(cboSystem, "Tippreihen des Systems");
  txtTippsystem = new QPlainTextEdit(fraTippsystem);
  txtTippsystem->setObjectName("txtTippsystem");
  txtTippsystem->setReadOnly(true);
  txtTippsystem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The box is three text lines plus ten pixels tall; the always-on scroll bar reaches the rest of
  // a longer description.
  txtTippsystem->setFixedHeight(3 * txtTippsystem->fontMetrics().lineSpacing() + 10);
  auto* system_grid = new QGridLayout(fraTippsystem);
  system_grid->addWidget(cboSysDatei, 0, 0);
  system_grid->addWidget(MakeLabel(fraTippsystem, {}, "Systembeschreibung:"), 0, 1);
  system_grid->addWidget(cboSystem, 1, 0, Qt::AlignTop);
  system_grid->addWidget(txtTippsystem, 1, 1);
  system_grid->setColumnStretch(1, 1);

  MakeTipListColumn(kTipRowsShown);
  cmdGenerieren = AddTipButton("cmdGenerieren", "System (neu) erstellen");
  AddAnalyseButton();
  AddFileRow();
  MakeAnalysisPanel();

  layout->addWidget(fraTippsystem, 0, 0, 1, 2);
  layout->addWidget(fraTippliste, 1, 0);
  layout->addWidget(fraTippanalyse, 1, 1);
  layout->setColumnStretch(1, 1);

  // activated fires only on a user choice, so StartUp calls ChooseSystem itself after selecting
  // programmatically.
  connect(cboSysDatei, &QComboBox::activated, this, &frmTool::ChooseSystem);
  connect(cmdGenerieren, &QPushButton::clicked, this, &frmTool::Generate);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmTool::Save);
}

bool frmTool::StartUp() {
  cboSysDatei->setCurrentIndex(0);
  ChooseSystem();
  // The system is generated before the draw file loads. A missing file returns false before
  // FinishWindow, so the window is never finished.
  if (!range_->SelectDrawFile(0)) return false;
  FinishWindow();
  return true;
}

const GuaranteeSystem& frmTool::ChosenSystem() const {
  // Any text other than the two-match entry, including the empty text, selects the three-match
  // system.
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
  ShowTips(RelabelRows(ChosenSystem().rows, map), kCounterPattern);
  // This replaces any name the user typed: the entry's first three characters, lowercased, make
  // "2er Garantie (19)" give "2er-garantie-" followed by the dashed date.
  txtDatei->setText(cboSysDatei->currentText().left(3).toLower() + "-garantie-" +
                    QString::fromStdString(FormatDashed(platform_.Today())) + ".txt");
}

void frmTool::Save() {
  // Twelve characters drop the row count, so "3er Garantie (163)" gives the heading "3er
  // Garantie-System vom " plus the dotted date.
  saving_->SaveToolTipList(cboSysDatei->currentText().left(12) + "-System vom " +
                           QString::fromStdString(FormatDotted(platform_.Today())));
}

}  // namespace zalvero
