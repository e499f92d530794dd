#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zalvero {

class Platform;

// The settings dialog: which draw file and favourites method the main program starts with, how
// many of the newest draws the default range holds, the stake per row and the ticket's Superzahl.
// Closing it without "Speichern" leaves the settings file as it was.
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
  QLineEdit* txtEinsatz = nullptr;
  QComboBox* cboSuperzahl = nullptr;
  QPushButton* cmdSpeichern = nullptr;
};

}  // namespace zalvero
