#pragma once

#include <QDialog>

class QColor;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;

namespace zalvero {

class MainContext;
class Platform;

// The frame both export dialogs stand on: a statistic of the main window's range above the draws
// of a range chosen here, each with its file name and "Speichern". A dialog makes both frames'
// controls, adds its own and lays them out, then calls FinishDialog.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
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

 protected:
  explicit ExportDialog(MainContext& main);

  // fraStatistik and its shared controls; gives back the box of the main window's range, framed
  // in `border`.
  QFrame* MakeStatisticControls(const QColor& border);
  // fraZiehung and its shared controls.
  void MakeDrawsControls();
  // The statistic list and the range box over all `columns`, then the file name; rows 0 to 2.
  void AddStatisticRows(QGridLayout* grid, QFrame* range, int columns);
  // The date lists over all `columns`, then the file name; rows 0 and 1.
  void AddDrawsRows(QGridLayout* grid, int columns);
  // Binds the shared controls, selects what the main window shows, and frames the dialog with
  // `name` and the caption `title` of the draw file. Call last in the constructor.
  void FinishDialog(const QString& name, const QString& title);

  virtual void StatisticChanged() = 0;
  virtual void RangeChanged() = 0;
  virtual void SaveStatistic() = 0;
  virtual void SaveDraws() = 0;

  MainContext& main_;
  Platform& platform_;
};

}  // namespace zalvero
