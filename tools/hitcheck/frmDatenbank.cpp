/*
 * Builds the modal draw picker on the shared draw-range controls, keeping only the file and draw
 * combos. PickDraw returns the chosen draw line.
 */
#include "tools/hitcheck/frmDatenbank.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolDrawRange.h"

namespace zalvero {

frmDatenbank::frmDatenbank(Platform& platform, QWidget* owner) : QDialog(owner) {
  fraZiehungsdaten = MakeFrame(this, "fraZiehungsdaten", "Ziehungsdaten");
  DrawRangeControls controls = MakeDrawRangeControls(fraZiehungsdaten);
  // The picker offers whole draws only, without a range.
  delete controls.cboDatum1;
  delete controls.cboDatum2;
  // The pointers are nulled after deletion so the range is handed no deleted controls.
  controls.cboDatum1 = nullptr;
  controls.cboDatum2 = nullptr;
  cboDatei = controls.cboDatei;
  cboZiehungen = controls.cboZiehungen;
  cmdEinfuegen = MakeButton(fraZiehungsdaten, "cmdEinfuegen", "Einfügen");
  // As the default button, it lets Enter insert the selected draw.
  cmdEinfuegen->setDefault(true);
  auto* grid = new QGridLayout(fraZiehungsdaten);
  grid->addWidget(MakeLabel(fraZiehungsdaten, {}, "Datei:"), 0, 0);
  grid->addWidget(cboDatei, 0, 1, Qt::AlignLeft);
  grid->addWidget(MakeLabel(fraZiehungsdaten, {}, "Ziehungen:"), 1, 0);
  grid->addWidget(cboZiehungen, 1, 1);
  grid->addWidget(cmdEinfuegen, 2, 1, Qt::AlignRight);
  auto* margin = new QVBoxLayout;
  margin->setContentsMargins(8, 8, 8, 8);
  margin->addWidget(fraZiehungsdaten);

  range_ = new ToolDrawRange(platform, this, controls);
  connect(cmdEinfuegen, &QPushButton::clicked, this, &frmDatenbank::Insert);
  FrameDialog(this, "frmDatenbank", "Datenbank", margin, owner);
}

bool frmDatenbank::StartUp() { return range_->SelectDrawFile(0); }

void frmDatenbank::Insert() {
  const int selected = cboZiehungen->currentIndex();
  // With no selection or no loaded draws, the result stays empty and the dialog stays open.
  if (selected < 0 || range_->IsEmpty()) return;
  // The combo index doubles as the index into the range's lines.
  result_ = range_->Lines()[static_cast<std::size_t>(selected)];
  accept();
}

std::string PickDraw(Platform& platform, QWidget* owner) {
  frmDatenbank picker(platform, owner);
  // A missing draw file returns an empty line without showing the dialog.
  if (!picker.StartUp()) return {};
  picker.exec();
  // The result is empty when the dialog was closed without Einfügen.
  return picker.Result();
}

}  // namespace zalvero
