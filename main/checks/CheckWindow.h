#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "common/widgets/NumberGrid.h"
#include "main/checks/CheckHitsModel.h"
#include "main/context/MainContext.h"

namespace zalvero {

// What the single and the total check share: marked numbers compared with every draw of a range
// of the main window's draw list, the hits and their totals, the profile of the numbers, and the
// result file in the Text folder. The single check takes six numbers and lists from the 3er on;
// the total check takes any number of marks and lets the user choose the lowest class.
class CheckWindow : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { kSingle, kTotal };

  // Runs the analysis of the check, AnalyseTip or AnalyseTotal.
  void Analyse();
  // SaveCheckResult.
  void SaveCheckResult();
  // Hands the file named in txtDatei to the desktop.
  void ShowCheckResult();

  QGroupBox* fraTippzahlen;
  NumberGrid* picTipp;
  QPushButton* cmdAnalyse;

  QGroupBox* fraStatistik;
  std::array<QLabel*, 4> lblStatistikText{};  // "Tief/Hoch:" … "Quersumme:"
  // lblStatistik[k - 1] is lblStatistik(k): the four value boxes, then in the single check the four
  // colour marks (nullptr in the total check).
  std::array<QLabel*, 8> lblStatistik{};

  QGroupBox* fraErgebnis;
  QLabel* lblGesamt;
  QListWidget* lstGesamt;
  QLabel* lblTreffer = nullptr;
  QComboBox* cboTreffer = nullptr;  // only in the total check
  QLabel* lblVon;
  QComboBox* cboDatum1;
  QLabel* lblBis;
  QComboBox* cboDatum2;
  std::array<QLabel*, 3> lblSpalte{};  // "Datum", "Zahlen", "Ergebnis" over the hits
  QListView* lstErgebnis;
  QLabel* lblDatei;
  QLineEdit* txtDatei;
  QPushButton* cmdSpeichern;
  QPushButton* cmdAnzeigen;

 protected:
  CheckWindow(MainContext& main, Kind kind);

 private:
  // Marks the handed-over numbers and analyses them at once; nothing handed over leaves the
  // window empty.
  void TakeHandOver();

  bool Single() const { return kind_ == Kind::kSingle; }
  int LowestMatches() const;
  const char* Pattern() const;

  // ResetCheck: the refresh after every accepted change of the marks.
  void ResetCheck(NumberSet marks);
  // The results belong to the last analysis of the marks, range and lowest class.
  void ClearResults();
  void ClearProfile();
  void ShowProfile(NumberSet marks);
  void RangeChanged();

  void BuildControls();
  QWidget* BuildHeadings();

  MainContext& main_;
  Kind kind_;
  CheckHitsModel* hits_;
};

}  // namespace zalvero
