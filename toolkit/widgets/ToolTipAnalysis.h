#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>

#include "common/NumberSet.h"
#include "common/Tip.h"
#include "toolkit/ToolAnalysis.h"

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;
class QWidget;

namespace zalvero {

class LinesModel;
class Platform;
class ToolDrawRange;
class ToolHitsModel;

// The tip list and analysis controls of a tool window.
struct AnalysisControls {
  QListView* lstTippliste = nullptr;
  QLabel* lblZaehler = nullptr;
  QPushButton* cmdAnalyse = nullptr;
  QListView* lstErgebnis = nullptr;
  QListView* lstGesamt = nullptr;
  QListView* lstErwartet = nullptr;
  QLabel* lblNichtGetroffen = nullptr;
};

// The tip list of a tool and its analysis over the draw range: ResetAnalysis, AnalyseTipList and
// UpdateTipCounter, bound to the window's controls. Reacts by itself to the Click of cmdAnalyse, to
// every load of a draw file and to every change of the range; the tool calls SetTips, then
// UpdateTipCounter and ResetAnalysis, whenever its tip list changes.
class ToolTipAnalysis : public QObject {
  Q_OBJECT

 public:
  // `tool_title` is the caption the window gets back after an analysis ("Sendravik 1.11").
  ToolTipAnalysis(Platform& platform, QWidget* window, ToolDrawRange& range,
                  const AnalysisControls& controls, const QString& tool_title);

  // Replaces the tip list: TipLines as the file or generator gave them, kept in ascending text
  // order, the first one selected. The tip number of a tip is its position in that order.
  void SetTips(std::vector<TipRow> tips);
  void SetTips(const std::vector<std::string>& tip_lines) { SetTips(ToTipRows(tip_lines)); }
  const std::vector<TipRow>& Tips() const { return tips_; }

  // lblZaehler: "19 Tipps - 22,80  €" with the pattern "0.00 ", the user's decimal separator.
  void UpdateTipCounter(std::string_view pattern);
  // The stake per row, read from the settings as the window opened.
  std::int64_t CentsPerTip() const { return cents_per_tip_; }

  // Empties both result lists; "Analyse >>" becomes usable again, as far as there are draws.
  void ResetAnalysis();

  // The Click of cmdAnalyse: every tip against every draw of the range, hits into lstErgebnis,
  // totals into lstGesamt, what chance expects row for row into lstErwartet and of the classes
  // nobody hit into lblNichtGetroffen, progress in the caption.
  void AnalyseTipList();

  const ClassCounters& Counters() const { return counters_; }

 private:
  Platform& platform_;
  QWidget* window_;
  ToolDrawRange& range_;
  AnalysisControls controls_;
  QString tool_title_;
  std::int64_t cents_per_tip_;
  int player_superzahl_;
  std::vector<TipRow> tips_;
  std::vector<NumberSet> prepared_tips_;
  ClassCounters counters_{};
  LinesModel* tip_model_;
  ToolHitsModel* hits_model_;
  QStringListModel* totals_model_;
  QStringListModel* expected_model_;
};

// The counter text of every tool, also of those that keep their tip list themselves.
// Amounts with the platform's decimal separator.
void UpdateTipCounter(const Platform& platform, QLabel* lblZaehler, std::int64_t tips,
                      std::int64_t cents_per_tip, std::string_view pattern);

}  // namespace zalvero
