#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace zalvero {

class Platform;
class ToolDrawRange;

// Morquell's draw picker: the draws of "Samstag" or "Mittwoch", the newest one selected; "Einfügen"
// chooses the selected draw, closing chooses nothing.
class frmDatenbank : public QDialog {
  Q_OBJECT

 public:
  frmDatenbank(Platform& platform, QWidget* owner);

  // Selects "Samstag" and loads it. False when the draw file is missing: the program has been told
  // to end, and the picker must not be shown.
  bool StartUp();

  // The picker result: the chosen DrawLine as the file holds it, empty while nothing is chosen.
  const std::string& Result() const { return result_; }

  QGroupBox* fraZiehungsdaten;
  QComboBox* cboDatei;
  QComboBox* cboZiehungen;
  QPushButton* cmdEinfuegen;

 private:
  void Insert();

  ToolDrawRange* range_;
  std::string result_;
};

// Shows the picker modally over `owner` and hands back its result.
std::string PickDraw(Platform& platform, QWidget* owner);

// The picker as the main window calls it; tests put a stand-in in its place.
using DrawPicker = std::function<std::string(QWidget* owner)>;

}  // namespace zalvero
