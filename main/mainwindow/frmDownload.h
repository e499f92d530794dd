#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace zalvero {

class Platform;

// Two ways to fetch the current draws: the archive's address in the browser, or the download
// program, which completes the draw files from it. The main window reloads its draw file when this
// dialog closes.
class frmDownload : public QDialog {
  Q_OBJECT

 public:
  frmDownload(Platform& platform, QWidget* owner);

  QLineEdit* txtDatei;
  QPushButton* cmdDownload;
  QPushButton* cmdAutomatik;

 private:
  Platform& platform_;
  QString address_;
};

}  // namespace zalvero
