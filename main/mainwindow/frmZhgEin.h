#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "common/Draw.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zalvero {

class MainContext;

// Takes the numbers of the draw a week after the newest one, or of a draw the file lacks, checks
// them and enters the draw into the loaded draw file, judged on the file as it is on disk, and into
// the main window's draw list.
class frmZhgEin : public QDialog {
  Q_OBJECT

 public:
  // Opens the dialog modally over the main window. Without a draw there is no date to go on; a
  // newest date that is no calendar date, or a new one past the years the readers take, is
  // reported instead.
  static void Open(MainContext& main);

  // `date` is the date of the new draw, "dd.mm.yyyy".
  frmZhgEin(MainContext& main, const std::string& date);
  // The dates the user may choose from, "dd.mm.yyyy": the missing draws, then the next one, which
  // is chosen.
  frmZhgEin(MainContext& main, const std::vector<std::string>& dates);

  // The dates the entry offers for the main window's draw file: its missing draw days, then the
  // day a week after its newest draw. Empty, after an error box, when there is none to offer.
  static std::vector<std::string> DatesToEnter(MainContext& main);

  QGroupBox* fraZiehung;
  QLabel* lblDatum;
  QComboBox* cboDatum;  // both shown only when there is more than one date to choose
  std::array<QLineEdit*, 7> txtZahl{};  // txtZahl(1) .. txtZahl(7) at 0 .. 6
  QLabel* lblZahl_7;                    // "Zusatzzahl:", or "Superzahl:" from 04.05.2013
  QPushButton* cmdSpeichern;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SaveDraw();
  void ChooseDate(const QString& date);
  void OfferDates(const std::vector<std::string>& dates);
  // The draw of the typed fields, or nothing after the error box for the first wrong field.
  std::optional<Draw> CheckedDraw();

  MainContext& main_;
  std::string date_;
  bool superzahl_;  // field 7 takes the Superzahl, not the Zusatzzahl
};

}  // namespace zalvero
