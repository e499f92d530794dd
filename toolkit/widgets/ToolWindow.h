#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "common/Tip.h"
#include "toolkit/widgets/frmDatei.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QPushButton;

namespace zalvero {

class AnalysisPanel;
class Platform;
class TipListColumn;
class ToolDrawRange;
class ToolTipAnalysis;
class ToolTipListSaving;

// The skeleton every tool window stands on: the window frame, the tip-list column with the
// counter, the analysis panel with its draw range, and the saving and showing of the tip list. A
// tool makes the pieces it has in the order it shows them, which is also the tab order, and adds
// what is its own between them. The controls keep their names; a piece a tool lacks stays null.
class ToolWindow : public QMainWindow {
  Q_OBJECT

 public:
  QGroupBox* fraTippliste = nullptr;
  QLabel* lblZaehler = nullptr;
  QListView* lstTippliste = nullptr;
  QPushButton* cmdOeffnen = nullptr;
  QPushButton* cmdAnalyse = nullptr;
  QLineEdit* txtDatei = nullptr;
  QPushButton* cmdSpeichern = nullptr;
  QPushButton* cmdAnzeigen = nullptr;
  AnalysisPanel* fraTippanalyse = nullptr;
  QComboBox* cboDatei = nullptr;
  QComboBox* cboZiehungen = nullptr;
  QComboBox* cboDatum1 = nullptr;
  QComboBox* cboDatum2 = nullptr;
  QListView* lstErgebnis = nullptr;
  QListView* lstGesamt = nullptr;
  QListView* lstErwartet = nullptr;

 protected:
  // `name` is the window's object name; the caption is made from the tool's name and version.
  // Without a picker, a tool that opens tip lists uses frmDatei.
  ToolWindow(Platform& platform, const QString& name, std::string_view tool_name,
             std::string_view tool_version, FilePicker picker = {});

  // The area right of the icon strip, for the tool's frames.
  QWidget* Area() const { return area_; }
  // The area's layout, with the margins and spacing every tool has.
  template <class Layout>
  Layout* MakeAreaLayout() {
    auto* layout = new Layout(area_);
    SpaceOut(layout);
    return layout;
  }
  const QString& Title() const { return title_; }

  // fraTippliste as one column with room for `rows` tips; the buttons follow in the order added.
  TipListColumn* MakeTipListColumn(int rows);
  QPushButton* AddTipButton(const QString& name, const QString& caption);
  void AddAnalyseButton();
  // cmdOeffnen, bound to OpenTipList.
  void AddOpenButton();
  void AddFileRow();
  // fraTippanalyse with the draw range and the analysis of the tip list, and the saving and
  // showing of the list when the column has its file row.
  void MakeAnalysisPanel();

  // A new tip list: the counter with `pattern`, the analysis emptied, the file saved before is not
  // this list any more.
  void ShowTips(std::vector<TipRow> tips, std::string_view pattern);
  void ShowTips(const std::vector<std::string>& tip_lines, std::string_view pattern) {
    ShowTips(ToTipRows(tip_lines), pattern);
  }

  // The picker over the window and the tips of the chosen file; nothing when no file was chosen
  // or it could not be read (the user has been told).
  std::optional<std::vector<TipRow>> PickTipList();
  // The Click of cmdOeffnen, for the tools that open tip lists.
  virtual void OpenTipList() {}
  // Shows the window and opens the picker over it at once.
  void ShowThenOpen();

  // The caption, the size fixed to what the layout needs, centred on the screen.
  void FinishWindow();

  Platform& platform_;
  ToolDrawRange* range_ = nullptr;
  ToolTipAnalysis* analysis_ = nullptr;
  ToolTipListSaving* saving_ = nullptr;

 private:
  static void SpaceOut(QLayout* layout);

  QString title_;
  FilePicker picker_;
  QWidget* area_;
  TipListColumn* column_ = nullptr;
};

}  // namespace zalvero
