/*
 * Loads the draw file chosen in cboDatei from the AppFolder and keeps its lines and their prepared
 * draws as two parallel vectors, index for index. Two LinesModels built over the same lines feed
 * cboZiehungen with whole lines and both date lists with dates. The range is the pair of current
 * indexes in the date lists. Each change of the lines is bracketed by BeginReset and EndReset on
 * both models. While code changes several selections, selecting_ holds back the per-list signals,
 * and one RangeChanged is emitted at the end.
 */
#include "toolkit/widgets/ToolDrawRange.h"

#include <QComboBox>
#include <QDir>

#include "common/Draw.h"
#include "common/DrawHistory.h"
#include "common/FileLimits.h"
#include "common/Tools.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolPaths.h"

namespace zalvero {

namespace {

// Item positions follow this order; position 0 is the file the start-up selects.
constexpr const char* kDrawFileNames[] = {"Samstag", "Mittwoch"};

}  // namespace

DrawRangeControls MakeDrawRangeControls(QWidget* parent) {
  DrawRangeControls controls;
  // The tools' layouts stretch the lists beyond their least width.
  constexpr ListWidth kGrows = ListWidth::kAtLeast;
  controls.cboDatei = MakeLongComboBox(parent, "cboDatei", 90, kGrows);
  controls.cboZiehungen = MakeLongComboBox(parent, "cboZiehungen", 240, kGrows);
  controls.cboDatum1 = MakeLongComboBox(parent, "cboDatum1", 96, kGrows);
  controls.cboDatum2 = MakeLongComboBox(parent, "cboDatum2", 96, kGrows);
  NameControl(controls.cboDatei, "Ziehungsdatei");
  NameControl(controls.cboZiehungen, "Ziehungen");
  NameControl(controls.cboDatum1, "Von Datum");
  NameControl(controls.cboDatum2, "Bis Datum");
  return controls;
}

ToolDrawRange::ToolDrawRange(Platform& platform, QWidget* window, const DrawRangeControls& controls)
    : QObject(window), platform_(platform), window_(window), controls_(controls) {
  // Both models read lines_; every change of lines_ below is made between their BeginReset and
  // EndReset.
  line_model_ = new LinesModel(lines_, LinesModel::kWhole, this);
  date_model_ = new LinesModel(lines_, LinesModel::kDate, this);
  for (const char* name : kDrawFileNames) controls_.cboDatei->addItem(name);
  // No file is selected until SelectDrawFile, so DrawFileName is empty text before the first load.
  controls_.cboDatei->setCurrentIndex(-1);
  controls_.cboZiehungen->setModel(line_model_);
  connect(controls_.cboDatei, &QComboBox::activated, this,
          [this](int position) { SelectDrawFile(position); });
  for (QComboBox* date : {controls_.cboDatum1, controls_.cboDatum2}) {
    // A window without date lists leaves them null; the range then falls back to the whole file in
    // First() and Last().
    if (date == nullptr) continue;
    date->setModel(date_model_);
    // Choosing the date already chosen changes nothing, so it is no change of the range.
    connect(date, &QComboBox::currentIndexChanged, this, [this] {
      if (!selecting_) emit RangeChanged();
    });
  }
}

bool ToolDrawRange::SelectDrawFile(int position) {
  // Setting the index first makes currentText the chosen name even when start-up calls this
  // without a click.
  controls_.cboDatei->setCurrentIndex(position);
  return LoadToolDraws(controls_.cboDatei->currentText());
}

bool ToolDrawRange::LoadToolDraws(const QString& name) {
  WaitCursor wait(platform_);
  const QString file_name = name + ".txt";
  const QString path = ToolFilePath(platform_, file_name);

  // Clearing and refilling the models moves the date selections; selecting_ keeps those moves from
  // each raising RangeChanged, and the single signal comes at the end.
  selecting_ = true;
  line_model_->BeginReset();
  date_model_->BeginReset();
  lines_.clear();
  draws_.clear();
  // The lists are emptied before reading, so a missing or unreadable file leaves no draws from the
  // previous file.
  std::optional<std::vector<std::string>> lines;
  const bool exists = FileExists(ToFilePath(path));
  bool too_large = false;
  // ReadDrawFile answers nullopt when it cannot read the file, and too_large tells which message
  // fits.
  if (exists) lines = ReadDrawFile(ToFilePath(path), &too_large);
  line_model_->EndReset();
  date_model_->EndReset();
  if (lines) TakeLines(std::move(*lines));
  // The newest draw is the last line. For 500 lines, cboZiehungen shows index 499 and the range
  // runs from 0 to 499.
  if (!lines_.empty()) {
    const int last = static_cast<int>(lines_.size()) - 1;
    controls_.cboZiehungen->setCurrentIndex(last);
    if (controls_.cboDatum1 != nullptr) controls_.cboDatum1->setCurrentIndex(0);
    if (controls_.cboDatum2 != nullptr) controls_.cboDatum2->setCurrentIndex(last);
  }
  selecting_ = false;

  // The missing-file path returns before any signal, so no analysis is reset or started for a tool
  // that is ending.
  if (!exists) {
    platform_.ShowError(window_, "Datei wurde nicht gefunden!", "Datei: " + file_name);
    platform_.EndProgram();
    return false;
  }
  // A file that is there but cannot be read must not look like one without draws.
  if (!lines)
    platform_.ShowError(window_,
                        too_large ? QString::fromUtf8(kDrawFileTooLargeMessage)
                                  : QStringLiteral("Die Datei konnte nicht gelesen werden!"),
                        "Datei: " + file_name);
  // RangeChanged comes before DrawFileLoaded, also for a readable file without draws and for one
  // that could not be read.
  emit RangeChanged();
  emit DrawFileLoaded();
  return true;
}

// draws_ gets exactly one prepared draw per line, in the same order, so a line's index is also its
// draw's index.
void ToolDrawRange::TakeLines(std::vector<std::string> lines) {
  line_model_->BeginReset();
  date_model_->BeginReset();
  lines_ = std::move(lines);
  draws_.clear();
  draws_.reserve(lines_.size());
  for (const std::string& line : lines_) draws_.push_back(PrepareDraw(line));
  line_model_->EndReset();
  date_model_->EndReset();
}

bool ToolDrawRange::FollowDrawFile() {
  std::optional<std::vector<std::string>> lines =
      ReadChangedDrawFile(ToFilePath(ToolFilePath(platform_, DrawFileName() + ".txt")), lines_);
  // Nothing changed: the lines, range and selections stay as they are and no signal is raised.
  if (!lines) return false;
  WaitCursor wait(platform_);
  // The kept range must be worked out against the old lines before TakeLines replaces them.
  const std::optional<DrawRange> kept = FollowRange(lines_, DrawRange{First(), Last()}, *lines);
  selecting_ = true;
  TakeLines(std::move(*lines));
  const int last = static_cast<int>(lines_.size()) - 1;
  controls_.cboZiehungen->setCurrentIndex(last);
  // Without a kept range, the whole new file becomes the range, from 0 to its last draw.
  if (controls_.cboDatum1 != nullptr) controls_.cboDatum1->setCurrentIndex(kept ? kept->start : 0);
  if (controls_.cboDatum2 != nullptr) controls_.cboDatum2->setCurrentIndex(kept ? kept->end : last);
  selecting_ = false;
  emit RangeChanged();
  return true;
}

void ToolDrawRange::PutRangeInOrder() {
  const int first = First();
  const int last = Last();
  // For example, von 30 and bis 10 become von 10 and bis 30 with one RangeChanged; an ordered
  // range raises nothing.
  if (last < first) SelectRange(last, first);
}

int ToolDrawRange::First() const {
  if (lines_.empty()) return -1;
  // -1 marks "no draws"; without cboDatum1 the range starts at the first draw.
  return controls_.cboDatum1 != nullptr ? controls_.cboDatum1->currentIndex() : 0;
}

int ToolDrawRange::Last() const {
  if (lines_.empty()) return -1;
  return controls_.cboDatum2 != nullptr ? controls_.cboDatum2->currentIndex()
                                        : static_cast<int>(lines_.size()) - 1;
}

void ToolDrawRange::SelectRange(int first, int last) {
  // Without both date lists there is no range to select, and no signal is raised.
  if (controls_.cboDatum1 == nullptr || controls_.cboDatum2 == nullptr) return;
  selecting_ = true;
  controls_.cboDatum1->setCurrentIndex(first);
  controls_.cboDatum2->setCurrentIndex(last);
  selecting_ = false;
  emit RangeChanged();
}

QString ToolDrawRange::DrawFileName() const { return controls_.cboDatei->currentText(); }

}  // namespace zalvero
