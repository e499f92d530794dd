#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace zalvero {

class Platform;

// The tip-list file picker of Morquell, Plovenna and Wistrabel: the *.txt files of AppFolder\Text,
// the first one already selected; "Öffnen" or a double-click chooses, closing chooses nothing.
class frmDatei : public QDialog {
  Q_OBJECT

 public:
  frmDatei(Platform& platform, QWidget* owner);

  // The picker result: AppFolder\Text\ + the chosen name, empty while nothing is chosen.
  const QString& Result() const { return result_; }

  QLabel* lblOrdner;
  QListWidget* filDatei;
  QPushButton* cmdOeffnen;

 private:
  void Choose();

  QString folder_;
  QString result_;
};

// Shows the picker modally over `owner` and hands back its result: the full path of the chosen
// file, or an empty text when the user closed it without choosing.
QString PickTipListFile(Platform& platform, QWidget* owner);

}  // namespace zalvero
