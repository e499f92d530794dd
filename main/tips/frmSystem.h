#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

#include "common/Random.h"
#include "common/widgets/NumberGrid.h"
#include "main/context/MainContext.h"
#include "main/tips/SystemFile.h"
#include "main/tips/TipFrames.h"

namespace zalvero {

class LinesModel;

// The system tip: a system from the System folder expanded over as many marked numbers as it
// has into a tip list; the marks as a whole go to the total check, each tip to the single check.
class frmSystem : public QDialog {
  Q_OBJECT

 public:
  explicit frmSystem(MainContext& main);

  // The Click of cboDatei: reads the chosen definition file and clears the marks.
  void LoadSystem();
  void GenerateSystemNumbers();
  void BuildSystemTips();
  // The shell "open" of the chosen system's hit table.
  void ShowHitTable();

  // N, the count of numbers of the chosen system; 0 while none is loaded.
  int SystemSize() const { return system_.size; }

  QGroupBox* fraTippsystem;
  QComboBox* cboDatei;
  QComboBox* cboSystem;
  std::array<QLabel*, 3> lblSystemText{};  // "Zahlen:", "Tippreihen:", "Garantie:"
  std::array<QLabel*, 3> lblSystem{};      // lblSystem[k - 1] is lblSystem(k)
  QPushButton* cmdGewinn;

  QGroupBox* fraTippzahlen;
  NumberGrid* picTipp;
  QPushButton* cmdGenerieren;
  QPushButton* cmdPruefen1;
  QPushButton* cmdEinfuegen;
  QPushButton* cmdLoeschen2;
  TipOptionsFrame* fraTippoptionen;
  TipListFrame* fraTippliste;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Returns the layout of the window's frames.
  QLayout* BuildControls();
  void GridRefreshed(NumberSet marks);
  // Boxes that arise while the window is still being built wait until it is on the screen.
  void Say(std::function<void()> box);

  MainContext& main_;
  Random random_;
  SystemDefinition system_;
  LinesModel* system_model_ = nullptr;
  std::vector<std::function<void()>> waiting_boxes_;
};

}  // namespace zalvero
