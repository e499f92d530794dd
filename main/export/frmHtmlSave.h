#pragma once

#include <memory>
#include <optional>

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

#include "common/widgets/SaveFile.h"
#include "main/export/HtmlExport.h"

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
  void OpenTemplate(const char* name);
  // Both templates of a page; nothing, after naming the one beyond its limit, when one is.
  std::optional<PageFrame> ReadFrame(const char* header, const char* footer);

  MainContext& main_;
  Platform& platform_;
  // The page saved last from each side; a name typed since then is not a page yet.
  std::unique_ptr<ShownFile> shown_statistic_;
  std::unique_ptr<ShownFile> shown_draws_;
};

}  // namespace zalvero
