#pragma once

#include <array>

#include "toolkit/widgets/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace zalvero {

class CombinationListModel;

// Grastolin's window: how often pairs or triples of numbers were drawn together in a range of
// draws, listed by their numbers and by their counts.
class frmTool : public ToolWindow {
  Q_OBJECT

 public:
  explicit frmTool(Platform& platform);

  // Loads "Samstag", chooses "52" weeks, centres the window and sets its caption. False when the
  // tool had to end because the draw file is missing.
  bool StartUp();

  // The Click of cmdBerechnen.
  void Calculate();

  // Holds the draw range: cboDatei, cboZiehungen, cboDatum1 and cboDatum2.
  QGroupBox* fraDatenbank;
  QPushButton* cmdBerechnen;
  QGroupBox* fraErgebnis;
  // How often chance expects each pair and each triple over the range counted.
  QLabel* lblErwartet;
  QListView* lstDreier;
  QListView* lstDreierSort;
  QGroupBox* fraOptionen;
  std::array<QRadioButton*, 2> optCheck{};  // optCheck[0] is entry 1, pairs
  QCheckBox* chkNull;
  QCheckBox* chkWochen;
  QComboBox* cboWochen;

 private:
  // Every change of draw file, range or option: the lists no longer belong to the settings shown.
  void SettingsChanged();
  void ChooseWeeks();

  CombinationListModel* by_numbers_;
  CombinationListModel* by_count_;
};

}  // namespace zalvero
