#pragma once

#include <QMainWindow>

#include "tools/download/DrawUpdate.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zalvero {

// The window of the download program: the address, the bytes received, and what the update did.
// The update starts as soon as the window is shown.
class frmHaupt : public QMainWindow {
  Q_OBJECT

 public:
  frmHaupt(std::filesystem::path folder, Date today, FetchLimits limits = {});

  void StartUpdate();

  QLineEdit* txtAdresse;
  QProgressBar* prgDownload;
  QLabel* lblBytes;
  QListWidget* lstErgebnis;
  QPushButton* cmdAbbrechen;
  QPushButton* cmdSchliessen;

 private:
  void ShowProgress(qint64 received, qint64 total);
  void ShowReport(const UpdateReport& report);

  DrawUpdate* update_;
  qint64 received_ = 0;
};

}  // namespace zalvero
