#pragma once

#include <array>
#include <optional>
#include <string>

#include <QDialog>

#include "common/Draw.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zalvero {

class MainContext;

// Takes the numbers of the draw a week after the newest one, checks them and appends the draw to
// the loaded draw file and to the main window's draw list.
class frmZhgEin : public QDialog {
  Q_OBJECT

 public:
  // Opens the dialog modally over the main window. Without a draw there is no date to go on; a
  // newest date that is no calendar date, or a new one past the years the readers take, is
  // reported instead.
  static void Open(MainContext& main);

  // `date` is the date of the new draw, "dd.mm.yyyy".
  frmZhgEin(MainContext& main, const std::string& date);

  QGroupBox* fraZiehung;
  std::array<QLineEdit*, 7> txtZahl{};  // txtZahl(1) .. txtZahl(7) at 0 .. 6
  QLabel* lblZahl_7;                    // "Zusatzzahl:", or "Superzahl:" from 04.05.2013
  QPushButton* cmdSpeichern;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SaveDraw();
  // The draw of the typed fields, or nothing after the error box for the first wrong field.
  std::optional<Draw> CheckedDraw();

  MainContext& main_;
  std::string date_;
  bool superzahl_;  // field 7 takes the Superzahl, not the Zusatzzahl
};

}  // namespace zalvero
