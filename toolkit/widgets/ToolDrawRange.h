#pragma once

#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "toolkit/ToolAnalysis.h"

class QComboBox;
class QWidget;

namespace zalvero {

class LinesModel;
class Platform;

// The draw-range controls of a tool window. A window without the date lists (a draw picker that
// only offers whole draws) leaves them null.
struct DrawRangeControls {
  QComboBox* cboDatei = nullptr;
  QComboBox* cboZiehungen = nullptr;
  QComboBox* cboDatum1 = nullptr;
  QComboBox* cboDatum2 = nullptr;
};

// Builds the four controls with their names, the items "Samstag" and "Mittwoch" and their widths;
// the window lays them out beside its labels.
DrawRangeControls MakeDrawRangeControls(QWidget* parent);

// The draw file and range of a tool: LoadToolDraws into the three parallel lists, the Click of
// cboDatei, and a signal for every change of the range. Shared by every tool with a draw range; the
// window keeps the controls and binds them here.
class ToolDrawRange : public QObject {
  Q_OBJECT

 public:
  // `window` owns the message boxes. Fills cboDatei and binds the lists to the loaded lines.
  ToolDrawRange(Platform& platform, QWidget* window, const DrawRangeControls& controls);

  // The Click of cboDatei (also called by the start-up with position 0, "Samstag"): selects the
  // item and loads its file. False when the file is missing: the tool has been told to end, and the
  // caller must stop what it is doing.
  bool SelectDrawFile(int position);

  // Loads AppFolder/name.txt: every taken line whole into cboZiehungen and its date into both date
  // lists, then the whole file as range and the newest draw shown. A missing file ends the tool
  // after "Datei wurde nicht gefunden!"; one without draws leaves the lists empty.
  bool LoadToolDraws(const QString& name);

  // Reads the file again when another program changed its draws since it was loaded, keeping the
  // range where its draws still are (else the whole file), with a RangeChanged. Every computation
  // over the draws calls it first. False when nothing changed.
  bool FollowDrawFile();

  // Exchanges the two selections when "bis:" stands before "von:".
  void PutRangeInOrder();

  bool IsEmpty() const { return lines_.empty(); }
  // The range as indexes into Lines(); both are -1 while there are no draws.
  int First() const;
  int Last() const;
  // Selects a range by code; raises RangeChanged like a selection by the user.
  void SelectRange(int first, int last);

  // The taken lines as the file holds them (Windows-1252), and the same draws ready for matching.
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<PreparedDraw>& Draws() const { return draws_; }
  // "Samstag" or "Mittwoch": the text of cboDatei.
  QString DrawFileName() const;

 signals:
  // After every load that found its file, after the RangeChanged of its default range.
  void DrawFileLoaded();
  // Every selection in cboDatum1 or cboDatum2, by the user or by code; once per load.
  void RangeChanged();

 private:
  Platform& platform_;
  QWidget* window_;
  DrawRangeControls controls_;
  std::vector<std::string> lines_;
  std::vector<PreparedDraw> draws_;
  LinesModel* line_model_;
  LinesModel* date_model_;
  void TakeLines(std::vector<std::string> lines);

  // Set while code selects several entries in a row, so the range reports one change.
  bool selecting_ = false;
};

}  // namespace zalvero
