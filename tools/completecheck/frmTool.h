#pragma once

#include <filesystem>

#include <functional>

#include <QMainWindow>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;

namespace zalvero {

class AnalysisPanel;
class Platform;
class ToolDrawRange;
class ToolTipAnalysis;

// Shows the tip-list file picker over `owner` and gives back the chosen path, empty for none.
using FilePicker = std::function<std::filesystem::path(QWidget* owner)>;

// Wistrabel's window: the tips of a tip-list file checked against a range of draws.
class frmTool : public QMainWindow {
  Q_OBJECT

 public:
  // Without a picker the window uses frmDatei.
  explicit frmTool(Platform& platform, FilePicker picker = {});

  // Loads "Samstag", centres the window and sets its caption. False when the tool had to end
  // because the draw file is missing.
  bool StartUp();
  // Shows the window and opens the file picker over it at once.
  void ShowAndOpen();

  // The Click of cmdOeffnen: the tips of the chosen file replace the list.
  void OpenTipList();

  QGroupBox* fraTippliste;
  QLabel* lblZaehler;
  QListView* lstTippliste;
  QPushButton* cmdOeffnen;
  QPushButton* cmdAnalyse;
  AnalysisPanel* fraTippanalyse;
  QComboBox* cboDatei;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QListView* lstErgebnis;
  QListView* lstGesamt;
  QListView* lstErwartet;

 private:
  Platform& platform_;
  FilePicker picker_;
  ToolDrawRange* range_;
  ToolTipAnalysis* analysis_;
};

}  // namespace zalvero
