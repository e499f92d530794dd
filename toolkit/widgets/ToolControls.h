#pragma once

#include <QGroupBox>
#include <QString>

#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolTipAnalysis.h"
#include "toolkit/widgets/ToolTipListSaving.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

namespace zalvero {

// The frame "Tippanalyse" on the right of Sendravik, Wistrabel and Ferunda: draw file and range,
// the hits under their column headings, the totals and beside them what chance expects. The window
// keeps pointers to the controls under their own names and binds them with RangeControls() and
// ToolDrawRange, and ToolTipAnalysis.
class AnalysisPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit AnalysisPanel(QWidget* parent);

  DrawRangeControls RangeControls() const { return {cboDatei, cboZiehungen, cboDatum1, cboDatum2}; }

  QComboBox* cboDatei;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QComboBox* cboDatum2;
  QListView* lstErgebnis;
  QListView* lstGesamt;
  QListView* lstErwartet;
  QLabel* lblNichtGetroffen;
};

// Selects and shows the last entry of a result list, the newest hit or the highest class.
void SelectLast(QListView* list);

// The pieces of a tool's frame "Tippliste", each with its name; the tool arranges them.
// lblZaehler: framed and centred, "0 Tipps - 0,00 €" until the first update.
QLabel* MakeTipCounter(QWidget* parent, const Platform& platform);
// lstTippliste: room for about `rows` tips.
QListView* MakeTipList(QWidget* parent, int rows);
// cmdAnalyse: "Analyse >>", disabled until there is something to analyse.
QPushButton* MakeAnalyseButton(QWidget* parent);
// cmdOeffnen: "Öffnen", for the tools that open a tip-list file.
QPushButton* MakeOpenButton(QWidget* parent);
// txtDatei, cmdSpeichern and cmdAnzeigen, for the tools that write their list.
SavingControls MakeSavingControls(QWidget* parent);

// The frame "Tippliste" of the tools that keep their tips in one column: the counter and the list,
// under it the tool's own buttons in the order added, and for a tool that writes its list the file
// name with "Speichern" and "Anzeigen". Controls are made in that order, which is the tab order.
class TipListColumn : public QGroupBox {
  Q_OBJECT

 public:
  TipListColumn(QWidget* parent, const Platform& platform, int rows);

  QPushButton* AddButton(const QString& name, const QString& caption);
  QPushButton* AddAnalyseButton();
  QPushButton* AddOpenButton();
  // txtDatei, cmdSpeichern and cmdAnzeigen, below the buttons.
  void AddFileRow();

  QLabel* lblZaehler;
  QListView* lstTippliste;
  QLineEdit* txtDatei = nullptr;
  QPushButton* cmdSpeichern = nullptr;
  QPushButton* cmdAnzeigen = nullptr;

 private:
  QVBoxLayout* column_;
};

}  // namespace zalvero
