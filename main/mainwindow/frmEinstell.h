#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zalvero {

class Platform;

// The settings dialog: which draw file and favourites method the main program starts with, and
// how many of the newest draws the default range holds. Closing it without "Speichern" leaves the
// settings file as it was.
class frmEinstell : public QDialog {
  Q_OBJECT

 public:
  frmEinstell(Platform& platform, QWidget* owner);

 private:
  void Load();
  void SaveSettings();

  Platform& platform_;
  QComboBox* cboDatei = nullptr;
  QLineEdit* txtZiehungen = nullptr;
  QComboBox* cboMethode = nullptr;
  QPushButton* cmdSpeichern = nullptr;
};

}  // namespace zalvero
