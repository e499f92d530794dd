#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

#include "common/Random.h"
#include "tools/optimised/OptimisedTips.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace zalvero {

class AnalysisPanel;
class Platform;
class ToolDrawRange;
class ToolTipAnalysis;
class ToolTipListSaving;

// Ferunda's window: eight tips over 48 different numbers, widened on request to 64, with the shared
// analysis, saving and showing.
class frmTool : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmTool(Platform& platform);

  // Generates, loads "Samstag", proposes the file name, centres the window and sets its caption.
  // False when the tool had to end because the draw file is missing.
  bool StartUp();

  // The Click of cmdGenerieren, of either option and of cboZahlNein.
  void Generate();
  // The Click of cmdSystem.
  void Widen();
  // The Click of cmdSpeichern.
  void Save();

  const BaseTips& Base() const { return base_; }

  QGroupBox* fraTippliste;
  QLabel* lblZaehler;
  QListView* lstTippliste;
  QPushButton* cmdGenerieren;
  QPushButton* cmdAnalyse;
  QPushButton* cmdSystem;
  QLineEdit* txtDatei;
  QPushButton* cmdSpeichern;
  QPushButton* cmdAnzeigen;
  QGroupBox* fraTippoption;
  std::array<QRadioButton*, 2> optZahlNein{};  // optZahlNein[0] is entry 1
  QComboBox* cboZahlNein;
  AnalysisPanel* fraTippanalyse;
  QComboBox* cboDatei;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QListView* lstErgebnis;
  QListView* lstGesamt;
  QListView* lstErwartet;

 private:
  void ChooseOption();
  void ShowTips(const std::vector<Tip>& tips);

  Platform& platform_;
  Random random_;
  BaseTips base_{};
  ToolDrawRange* range_;
  ToolTipAnalysis* analysis_;
  ToolTipListSaving* saving_;
};

}  // namespace zalvero
