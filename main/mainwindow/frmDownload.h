#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zalvero {

class Platform;

// Two ways to fetch the current draw files: the maker's archive in the browser, or the separate
// download program. The main window reloads its draw file when this dialog closes.
class frmDownload : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kArchiveAddress = "https://www.example.com/zalvero/daten.zip";

  frmDownload(Platform& platform, QWidget* owner);

  QLineEdit* txtDatei;
  QPushButton* cmdDownload;
  QPushButton* cmdAutomatik;

 private:
  Platform& platform_;
};

}  // namespace zalvero
