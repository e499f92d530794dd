#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zalvero {

class MainContext;
class Platform;

// Saves a statistic of the main window's range, or the draws of a range chosen here, as an HTML
// page in the Html folder, framed by the user's header and footer templates.
class frmHtmlSave : public QDialog {
  Q_OBJECT

 public:
  explicit frmHtmlSave(MainContext& main);

  QGroupBox* fraStatistik;
  QComboBox* cboStatistik;
  QLabel* lblJahr1;
  QLabel* lblJahr2;
  QLineEdit* txtDateiStat;
  QPushButton* cmdSpeichernStat;
  QPushButton* cmdAnzeigenStat;
  QPushButton* cmdHeaderStat;
  QPushButton* cmdFooterStat;

  QGroupBox* fraZiehung;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QLineEdit* txtDateiZhg;
  QPushButton* cmdSpeichernZhg;
  QPushButton* cmdAnzeigenZhg;
  QPushButton* cmdHeaderZhg;
  QPushButton* cmdFooterZhg;

 private:
  void BuildStatisticFrame();
  void BuildDrawsFrame();
  void StatisticChanged();
  void RangeChanged();
  void SaveStatistic();
  void SaveDraws();
  // Opens the page saved last from that side; a name typed since then is not a page yet.
  void Show(QPushButton* button, const QString& saved_name);
  void OpenTemplate(const char* name);

  MainContext& main_;
  Platform& platform_;
  QString saved_statistic_;
  QString saved_draws_;
};

}  // namespace zalvero
