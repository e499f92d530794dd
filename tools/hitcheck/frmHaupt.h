#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/widgets/NumberPictures.h"
#include "toolkit/widgets/ToolWindow.h"
#include "tools/hitcheck/frmDatenbank.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace zalvero {

class LinesModel;
class NumberGrid;
class Platform;

// Morquell's window: every tip of a tip-list file checked against one draw, marked on the grid or
// taken from a draw file.
class frmHaupt : public ToolWindow {
  Q_OBJECT

 public:
  // Without pickers the window uses frmDatei and frmDatenbank.
  frmHaupt(Platform& platform, FilePicker file_picker = {}, DrawPicker draw_picker = {});

  // Centres the window, sets its caption, fills the bonus and "ab:" lists with "01" and "3er"
  // chosen.
  void StartUp();
  // Shows the window and opens the file picker over it at once.
  void ShowAndOpen() { ShowThenOpen(); }

  // The Click of cmdOeffnen: the tips of the chosen file replace the list.
  void OpenTipList() override;
  // The Click of cmdDatenbank: six numbers and the bonus number of a chosen draw in one step.
  void TakeDraw();
  // The Click of cmdAnalyse.
  void Analyse();

  // The Zusatzzahl chosen in cboZusatzzahl, 0 when none is.
  int Bonus() const;
  // The Superzahl chosen in cboZusatzzahl, kNoSuperzahl when none is.
  int DrawSuperzahl() const;

  QGroupBox* fraTipp;
  QPushButton* cmdDatenbank;
  NumberGrid* picTipp;
  QComboBox* cboZusatzzahl;
  // Holds lstGesamt, beside it row for row lstErwartet (what chance expects of the same tips
  // against the draw) and under both lblNichtGetroffen, and lstErgebnis.
  QGroupBox* fraTrefferliste;
  QLabel* lblNichtGetroffen;
  QComboBox* cboTreffer;

 private:
  // The Click of cboZusatzzahl: the bonus number cannot be marked, so its cell is hidden.
  void ChooseBonus();
  void ClearResults();
  void ShowResults(std::vector<std::string> hits, std::vector<std::string> totals,
                   std::vector<std::string> expected);

  // Read as the window opens.
  std::int64_t cents_per_tip_;
  int player_superzahl_;
  DrawPicker draw_picker_;
  NumberPictures imgZahl_;
  std::vector<TipRow> tips_;
  std::vector<std::string> hits_;
  std::vector<std::string> totals_;
  std::vector<std::string> expected_;
  LinesModel* tip_model_;
  LinesModel* hits_model_;
  LinesModel* totals_model_;
  LinesModel* expected_model_;
};

}  // namespace zalvero
