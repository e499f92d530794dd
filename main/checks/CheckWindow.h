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
#include <memory>

#include "common/widgets/NumberGrid.h"
#include "common/widgets/SaveFile.h"
#include "main/checks/CheckAnalysis.h"
#include "main/checks/CheckHitsModel.h"
#include "main/context/MainContext.h"

namespace zalvero {

// What makes a check window the single or the total check, decided once for each kind.
struct CheckOptions {
  const char* object_name;
  const char* title;  // of the caption, before the draw file's name
  int mark_limit;
  // The marks are one tip: it is analysed when complete, shown under the grid with colour marks
  // beside its profile, and names the result file. Otherwise any marks are analysed.
  bool one_tip;
  // "ab:" with cboTreffer chooses the lowest listed class; otherwise the 3er.
  bool choose_lowest_class;
  const char* totals_pattern;
  // The profile boxes hold "3:3" or "26:23".
  const char* widest_ratio;
  int ratio_padding;
};

inline constexpr CheckOptions kSingleCheckOptions{.object_name = "frmPruefen",
                                                  .title = "Prüfen",
                                                  .mark_limit = 6,
                                                  .one_tip = true,
                                                  .choose_lowest_class = false,
                                                  .totals_pattern = kSingleCheckPattern,
                                                  .widest_ratio = "000",
                                                  .ratio_padding = 24};
inline constexpr CheckOptions kTotalCheckOptions{.object_name = "frmPruefTotal",
                                                 .title = "Prüfen Total",
                                                 .mark_limit = 49,
                                                 .one_tip = false,
                                                 .choose_lowest_class = true,
                                                 .totals_pattern = kTotalCheckPattern,
                                                 .widest_ratio = "00:00",
                                                 .ratio_padding = 40};

// What the single and the total check share: marked numbers compared with every draw of a range
// of the main window's draw list, the hits and their totals, the profile of the numbers, and the
// result file in the Text folder. The single check takes six numbers and lists from the 3er on;
// the total check takes any number of marks and lets the user choose the lowest class.
class CheckWindow : public QDialog {
  Q_OBJECT

 public:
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
  // What chance expects of the same draws, class by class beside the totals.
  QLabel* lblErwartet;
  QListWidget* lstErwartet;
  QLabel* lblNichtGetroffen;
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
  CheckWindow(MainContext& main, const CheckOptions& options);

 private:
  // Marks the handed-over numbers and analyses them at once; nothing handed over leaves the
  // window empty.
  void TakeHandOver();

  int LowestMatches() const;

  // ResetCheck: the refresh after every accepted change of the marks.
  void ResetCheck(NumberSet marks);
  // The results belong to the last analysis of the marks, range and lowest class.
  void ClearResults();
  void ClearProfile();
  void ShowProfile(NumberSet marks);
  void RangeChanged();

  // Returns the layout of the window's frames.
  QLayout* BuildControls();
  QWidget* BuildHeadings();

  MainContext& main_;
  const CheckOptions& options_;
  // Read when the window opens, as the stake is: kNoSuperzahl when the settings name none.
  const int player_superzahl_;
  CheckHitsModel* hits_;
  // The result saved last; gone with the results it holds.
  std::unique_ptr<ShownFile> shown_;
};

}  // namespace zalvero
