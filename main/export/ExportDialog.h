#pragma once

#include <QDialog>
#include <memory>

#include "common/widgets/SaveFile.h"

class QColor;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;

namespace zalvero {

class MainContext;
class Platform;

// The frame both export dialogs stand on: a statistic of the main window's range above the draws
// of a range chosen here, each with its file name, "Speichern" and "Anzeigen" for the file saved
// last. A dialog makes both frames' controls, adds its own and lays them out, then calls
// FinishDialog.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  QGroupBox* fraStatistik;
  QComboBox* cboStatistik;
  QLabel* lblJahr1;
  QLabel* lblJahr2;
  QLineEdit* txtDateiStat;
  QPushButton* cmdSpeichernStat;
  QPushButton* cmdAnzeigenStat;

  QGroupBox* fraZiehung;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QLineEdit* txtDateiZhg;
  QPushButton* cmdSpeichernZhg;
  QPushButton* cmdAnzeigenZhg;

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

  // "Speichern" and "Anzeigen" side by side at the right.
  static QHBoxLayout* SaveAndShowRow(QPushButton* save, QPushButton* show);

  MainContext& main_;
  Platform& platform_;
  // The file saved last from each side; a statistic or range chosen since then is not it.
  std::unique_ptr<ShownFile> shown_statistic_;
  std::unique_ptr<ShownFile> shown_draws_;
};

}  // namespace zalvero
