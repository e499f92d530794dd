#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zalvero {

class MainContext;
class Platform;

// Saves a statistic of the main window's range, or the draws of a range chosen here, as a
// semicolon-separated file in the Export folder, for spreadsheet programs.
class frmCsvSave : public QDialog {
  Q_OBJECT

 public:
  explicit frmCsvSave(MainContext& main);

  QGroupBox* fraStatistik;
  QComboBox* cboStatistik;
  QLabel* lblJahr1;
  QLabel* lblJahr2;
  QLineEdit* txtDateiStat;
  QPushButton* cmdSpeichernStat;

  QGroupBox* fraZiehung;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QLineEdit* txtDateiZhg;
  QPushButton* cmdSpeichernZhg;

 private:
  void BuildStatisticFrame();
  void BuildDrawsFrame();
  void StatisticChanged();
  void RangeChanged();
  void SaveStatistic();
  void SaveDraws();

  MainContext& main_;
  Platform& platform_;
};

}  // namespace zalvero
