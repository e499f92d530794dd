#pragma once

#include <QMainWindow>

#include "common/Random.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace zalvero {

class AnalysisPanel;
class Platform;
class ToolDrawRange;
class ToolTipAnalysis;
class ToolTipListSaving;
struct GuaranteeSystem;

// Sendravik's window: a built-in guarantee system relabelled at random into a tip list, with the
// shared analysis, saving and showing.
class frmTool : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmTool(Platform& platform);

  // Chooses the 19-row system, loads "Samstag", centres the window and sets its caption. False when
  // the tool had to end because the draw file is missing.
  bool StartUp();

  // The Click of cboSysDatei: shows the chosen system and generates from it.
  void ChooseSystem();
  // The Click of cmdGenerieren: a new NumberMap and the tip list made with it.
  void Generate();
  // The Click of cmdSpeichern.
  void Save();

  QGroupBox* fraTippsystem;
  QComboBox* cboSysDatei;
  QComboBox* cboSystem;
  QPlainTextEdit* txtTippsystem;
  QGroupBox* fraTippliste;
  QLabel* lblZaehler;
  QListView* lstTippliste;
  QPushButton* cmdGenerieren;
  QPushButton* cmdAnalyse;
  QLineEdit* txtDatei;
  QPushButton* cmdSpeichern;
  QPushButton* cmdAnzeigen;
  AnalysisPanel* fraTippanalyse;
  QComboBox* cboDatei;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QListView* lstErgebnis;
  QListView* lstGesamt;
  QListView* lstErwartet;

 private:
  const GuaranteeSystem& ChosenSystem() const;

  Platform& platform_;
  Random random_;
  ToolDrawRange* range_;
  ToolTipAnalysis* analysis_;
  ToolTipListSaving* saving_;
};

}  // namespace zalvero
