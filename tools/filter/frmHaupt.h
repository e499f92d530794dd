#pragma once

#include <memory>

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/widgets/ToolWindow.h"
#include "tools/filter/TipFilters.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

#include "common/widgets/SaveFile.h"

namespace zalvero {

class LinesModel;
class Platform;

// Plovenna's window: the tips of a tip-list file thinned out by six filters, and what is left saved
// as a new tip-list file.
class frmHaupt : public ToolWindow {
  Q_OBJECT

 public:
  // Without a picker the window uses frmDatei.
  explicit frmHaupt(Platform& platform, FilePicker picker = {});

  // Centres the window, sets its caption, the sum bounds and the proposed file name.
  void StartUp();
  // Shows the window and opens the file picker over it at once.
  void ShowAndOpen() { ShowThenOpen(); }

  // The Click of cmdOeffnen: the tips of the chosen file replace the list.
  void OpenTipList() override;
  // The Clicks of the six "Filtern" buttons.
  void FilterSum();
  void FilterHighLow();
  void FilterEvenOdd();
  void FilterExternalInternal();
  void FilterDecades();
  void FilterNeighbours();
  // The Click of cmdSpeichern and of cmdAnzeigen.
  void Save();
  void ShowResult();

  const std::vector<TipRow>& Tips() const { return tips_; }

  QGroupBox* fraSumme;
  QComboBox* cboSumme1;
  QComboBox* cboSumme2;
  QPushButton* cmdSumme;
  QGroupBox* fraHochTief;
  std::array<QCheckBox*, 7> chkHT{};  // chkHT[k]: k high numbers
  QPushButton* cmdHT;
  QGroupBox* fraGeradeUngerade;
  std::array<QCheckBox*, 7> chkGU{};
  QPushButton* cmdGU;
  QGroupBox* fraExternIntern;
  std::array<QCheckBox*, 7> chkEI{};  // chkEI[k]: k internal numbers
  QPushButton* cmdEI;
  QGroupBox* fraDekaden;
  std::array<QCheckBox*, 10> chkDekaden{};  // chkDekaden[b - 1] is box b
  QPushButton* cmdDekaden;
  QGroupBox* fraNachbarn;
  std::array<QRadioButton*, 5> optNachbarn{};  // optNachbarn[k - 2]: runs of k
  QPushButton* cmdNachbarn;

 protected:
  // A filtered list not saved yet is the user's work: closing asks first.
  void closeEvent(QCloseEvent* event) override;

 private:
  QGroupBox* MakeSplitFrame(QWidget* parent, const char* name, const QString& title,
                            const char* box_name, const char* button_name,
                            std::array<QCheckBox*, 7>& boxes, QPushButton*& button);
  void FilterSplit(SplitKey key, const std::array<QCheckBox*, 7>& boxes, const QGroupBox* frame);
  // One filter run: the caught tips leave the list, the counter follows, the count is reported.
  void RunFilter(const TipFilter& filter, const QGroupBox* frame);
  void UpdateCounter();

  // Read as the window opens, so the counter and the written list agree.
  std::int64_t cents_per_tip_;
  // The list saved last; gone once the list changes.
  std::unique_ptr<ShownFile> shown_;
  // Tips filtered out since the list was opened or saved.
  bool filtered_ = false;
  std::vector<TipRow> tips_;
  LinesModel* tip_model_;
};

}  // namespace zalvero
