/*
 * Builds the common frame of a tool window and wires its parts together. The column must be made
 * before its buttons and file row, and these before MakeAnalysisPanel. MakeAnalysisPanel copies
 * the column's control pointers into the analysis and the saving at that moment, so a control
 * added afterwards stays unknown to them. ShowTips and PickTipList then drive the tip list through
 * the analysis and the picker.
 */
#include "toolkit/widgets/ToolWindow.h"

#include <QLayout>
#include <QPushButton>
#include <QTimer>

#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/ToolTitle.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolTipAnalysis.h"
#include "toolkit/widgets/ToolTipListSaving.h"

namespace zalvero {

ToolWindow::ToolWindow(Platform& platform, const QString& name, std::string_view tool_name,
                       std::string_view tool_version, FilePicker picker)
    : platform_(platform),
      title_(QString::fromStdString(ToolTitle(tool_name, tool_version))),
      picker_(std::move(picker)),
      area_(SetUpToolWindow(this, name)) {
  // An empty FilePicker falls back to frmDatei, so picker_ is never empty after construction and
  // PickTipList calls it unchecked.
  if (!picker_) picker_ = [this](QWidget* owner) { return PickTipListFile(platform_, owner); };
}

// Every Add…Button and AddFileRow dereferences column_, so this must run first; the column's
// controls are mirrored into the public members that MakeAnalysisPanel reads.
TipListColumn* ToolWindow::MakeTipListColumn(int rows) {
  column_ = new TipListColumn(area_, platform_, rows);
  fraTippliste = column_;
  lblZaehler = column_->lblZaehler;
  lstTippliste = column_->lstTippliste;
  return column_;
}

QPushButton* ToolWindow::AddTipButton(const QString& name, const QString& caption) {
  return column_->AddButton(name, caption);
}

void ToolWindow::AddAnalyseButton() { cmdAnalyse = column_->AddAnalyseButton(); }

void ToolWindow::AddOpenButton() {
  cmdOeffnen = column_->AddOpenButton();
  connect(cmdOeffnen, &QPushButton::clicked, this, [this] { OpenTipList(); });
}

void ToolWindow::AddFileRow() {
  column_->AddFileRow();
  txtDatei = column_->txtDatei;
  cmdSpeichern = column_->cmdSpeichern;
  cmdAnzeigen = column_->cmdAnzeigen;
}

void ToolWindow::MakeAnalysisPanel() {
  fraTippanalyse = new AnalysisPanel(area_);
  cboDatei = fraTippanalyse->cboDatei;
  cboZiehungen = fraTippanalyse->cboZiehungen;
  cboDatum1 = fraTippanalyse->cboDatum1;
  cboDatum2 = fraTippanalyse->cboDatum2;
  lstErgebnis = fraTippanalyse->lstErgebnis;
  lstGesamt = fraTippanalyse->lstGesamt;
  lstErwartet = fraTippanalyse->lstErwartet;

  range_ = new ToolDrawRange(platform_, this, fraTippanalyse->RangeControls());
  analysis_ = new ToolTipAnalysis(platform_, this, *range_,
                                  {lstTippliste, lblZaehler, cmdAnalyse, lstErgebnis, lstGesamt,
                                   lstErwartet, fraTippanalyse->lblNichtGetroffen},
                                  title_);
  // Without AddFileRow before this, txtDatei is null and saving_ stays null; ShowTips checks for
  // that.
  if (txtDatei != nullptr)
    saving_ = new ToolTipListSaving(platform_, this, *range_, *analysis_,
                                    {txtDatei, cmdSpeichern, cmdAnzeigen}, title_);
}

// Needs MakeAnalysisPanel first, as analysis_ is used unchecked; the counter follows SetTips so it
// reads the new list, and the reset drops results of the previous list.
void ToolWindow::ShowTips(std::vector<TipRow> tips, std::string_view pattern) {
  analysis_->SetTips(std::move(tips));
  analysis_->UpdateTipCounter(pattern);
  analysis_->ResetAnalysis();
  if (saving_ != nullptr) saving_->ListChanged();
}

std::optional<std::vector<TipRow>> ToolWindow::PickTipList() {
  const std::filesystem::path path = picker_(this);
  // An empty path means the picker was closed without a choice, so nothing is read.
  if (path.empty()) return std::nullopt;
  return ReadPickedTipList(platform_, this, path);
}

void ToolWindow::ShowThenOpen() {
  show();
  // Once the window is on the screen, so that the picker opens over it.
  QTimer::singleShot(0, this, [this] { OpenTipList(); });
}

void ToolWindow::SpaceOut(QLayout* layout) {
  // Eight pixels of margin on each side and between items, the same for every tool's area.
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(8);
}

void ToolWindow::FinishWindow() { FinishToolWindow(this, title_); }

}  // namespace zalvero
