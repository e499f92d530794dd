#pragma once

#include <QFrame>
#include <QLabel>
#include <array>

#include "common/NumberSet.h"
#include "common/widgets/NumberPictures.h"

class QAccessibleInterface;

namespace zalvero {

// Assistive technology's view of a NumberCell, for the suite's accessibility factory.
QAccessibleInterface* NumberCellAccessibility(const QString& class_name, QObject* object);

// One number of the grid: a picture that takes the keyboard focus like a check box. Space
// toggles it, the arrow keys move to the neighbouring cells; assistive technology reads it as
// a check box named by its number and its state ("17, angekreuzt").
class NumberCell : public QLabel {
  Q_OBJECT

 public:
  NumberCell(int number, QWidget* parent);

  int Number() const { return number_; }
  bool Marked() const { return marked_; }
  // Called by the grid whenever it paints the cell.
  void ShowState(bool reacting, bool marked);

 signals:
  // Space or assistive technology.
  void Activated(int number);
  // The left mouse button.
  void Pressed(int number);
  void MoveRequested(int number, int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int number_;
  bool marked_ = false;
};

// The picture of a paper ticket that every grid window shares: 7 × 7 number cells (`imgTipp_1` …
// `imgTipp_49`) under the title `lblTipp1`, and optionally the marked numbers as a tip line in
// `lblTipp2`. The grid keeps the window's GridMarks; the window reacts to `Refreshed` to set its
// buttons by the count of marks.
class NumberGrid : public QFrame {
  Q_OBJECT

 public:
  enum class TipLabel { kWithout, kWith };

  static constexpr int kWidth = 165;
  static constexpr int kHeightWithTipLabel = 207;
  static constexpr int kHeightWithoutTipLabel = 185;

  // `limit`: the most marks the window allows (49 for no limit).
  NumberGrid(const NumberPictures& pictures, int limit, TipLabel tip_label,
             QWidget* parent = nullptr);

  const NumberSet& GridMarks() const { return marks_; }
  int Limit() const { return limit_; }
  // The system tip allows as many marks as its chosen system has numbers. Marks already set stay:
  // the caller clears them.
  void SetLimit(int limit) { limit_ = limit; }

  // Only these cells show a picture and react to clicks; the others stay blank, as the minimal
  // tip shows only the favourites and the hit check hides the bonus number. Marks are left as
  // they are: the caller clears those it no longer wants.
  void SetReactingNumbers(NumberSet numbers);
  const NumberSet& ReactingNumbers() const { return reacting_; }

  // The reaction to a click on cell n: a cell that does not react is ignored, and a mark beyond
  // the limit is refused silently, without any repaint.
  void ToggleMark(int n);

  // Replaces the marks and runs RefreshGrid.
  void SetMarks(NumberSet marks);
  // Replaces the marks and paints them, but leaves the window's buttons alone (no `Refreshed`),
  // as the favourites editor shows the current favourites at opening.
  void PaintMarks(NumberSet marks);
  // Paints the cells and the tip label from the marks, then lets the window set its buttons.
  void RefreshGrid();

  QLabel* lblTipp1;
  QFrame* linTipp_1;
  std::array<NumberCell*, 49> imgTipp{};  // imgTipp[n - 1] is the cell of n
  QFrame* linTipp_2 = nullptr;            // only with the tip label
  QLabel* lblTipp2 = nullptr;

 signals:
  void Refreshed(NumberSet marks);

 private:
  void Paint();
  // Only one cell is a Tab stop, so Tab enters and leaves the grid in one step and arrives where
  // the user left it; the arrow keys move inside.
  void MoveFocus(int from, int key);
  // The first cell after `from`, going by `step`, that reacts; 0 at the grid's edge.
  int NextReacting(int from, int step) const;
  void SetTabStop(int n);
  // A press or Space on cell n: it becomes the Tab stop and its mark flips; false when the cell
  // does not react or the mark is refused.
  bool Choose(int n);

  const NumberPictures& pictures_;
  int limit_;
  NumberSet marks_;
  NumberSet reacting_;
  int tab_stop_ = 1;
};

}  // namespace zalvero
