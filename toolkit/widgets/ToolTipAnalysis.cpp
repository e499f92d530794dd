/*
 * Binds the tip list and the three result lists of a tool to their models and runs the tip
 * analysis over the range held by ToolDrawRange. Every RangeChanged clears the results and enables
 * cmdAnalyse when there are draws. AnalyseTipList first catches up with the draw file, then orders
 * the range and runs AnalyseTips over the prepared tips, showing progress in the window title. It
 * fills the lists and disables the button until the range changes again. The stake and the
 * player's Superzahl are read once, when the object is built.
 */
#include "toolkit/widgets/ToolTipAnalysis.h"

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include "common/Money.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/PairedLists.h"
#include "common/widgets/Platform.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolHitsModel.h"
#include "toolkit/widgets/ToolPaths.h"

namespace zalvero {

namespace {

// The caption changes at most a hundred times, but the desktop only shows it once events are
// processed; this often is enough to watch it move without slowing the count.
constexpr qint64 kCaptionRefreshMs = 100;

}  // namespace

// The decimal separator comes from the platform; `pattern` is passed to CounterText unchanged.
void UpdateTipCounter(const Platform& platform, QLabel* lblZaehler, std::int64_t tips,
                      std::int64_t cents_per_tip, std::string_view pattern) {
  lblZaehler->setText(QString::fromStdString(
      CounterText(tips, cents_per_tip, pattern, platform.DecimalSeparator().toStdString())));
}

ToolTipAnalysis::ToolTipAnalysis(Platform& platform, QWidget* window, ToolDrawRange& range,
                                 const AnalysisControls& controls, const QString& tool_title)
    : QObject(window),
      platform_(platform),
      window_(window),
      range_(range),
      controls_(controls),
      tool_title_(tool_title),
      cents_per_tip_(ToolStakeCents(platform)),
      player_superzahl_(ToolPlayerSuperzahl(platform)) {
  tip_model_ = new LinesModel(tips_, LinesModel::kWhole, this);
  // The hits point into whatever lines the range currently holds; each reload raises RangeChanged,
  // which clears the hits.
  hits_model_ = new ToolHitsModel(range_.Lines(), this);
  totals_model_ = new QStringListModel(this);
  expected_model_ = new QStringListModel(this);
  controls_.lstTippliste->setModel(tip_model_);
  controls_.lstErgebnis->setModel(hits_model_);
  controls_.lstGesamt->setModel(totals_model_);
  controls_.lstErwartet->setModel(expected_model_);
  PairRows(controls_.lstGesamt, controls_.lstErwartet);
  // The button stays disabled until a load with draws raises RangeChanged.
  controls_.cmdAnalyse->setEnabled(false);
  connect(controls_.cmdAnalyse, &QPushButton::clicked, this, &ToolTipAnalysis::AnalyseTipList);
  // Every load reports its default range as a change, so this also covers the Click of cboDatei.
  connect(&range_, &ToolDrawRange::RangeChanged, this, &ToolTipAnalysis::ResetAnalysis);
}

void ToolTipAnalysis::SetTips(std::vector<TipRow> tips) {
  // Tips are sorted before storing, and prepared_tips_ is rebuilt in that same order, so both stay
  // parallel to the shown list.
  std::sort(tips.begin(), tips.end());
  tip_model_->BeginReset();
  tips_ = std::move(tips);
  tip_model_->EndReset();
  prepared_tips_.clear();
  prepared_tips_.reserve(tips_.size());
  for (const TipRow& tip : tips_) prepared_tips_.push_back(tip.Numbers());
  if (!tips_.empty()) controls_.lstTippliste->setCurrentIndex(tip_model_->index(0, 0));
}

void ToolTipAnalysis::UpdateTipCounter(std::string_view pattern) {
  zalvero::UpdateTipCounter(platform_, controls_.lblZaehler,
                            static_cast<std::int64_t>(tips_.size()), cents_per_tip_, pattern);
}

void ToolTipAnalysis::ResetAnalysis() {
  hits_model_->Clear();
  totals_model_->setStringList({});
  expected_model_->setStringList({});
  controls_.lblNichtGetroffen->clear();
  // Without draws there is nothing to analyse.
  controls_.cmdAnalyse->setEnabled(!range_.IsEmpty());
}

void ToolTipAnalysis::AnalyseTipList() {
  // Download or the main program may have added draws since the tool loaded the file.
  range_.FollowDrawFile();
  // FollowDrawFile may already have raised RangeChanged and reset the results; without draws the
  // title stays as it is.
  if (range_.IsEmpty()) return;
  window_->setWindowTitle(QString::fromStdString(ProgressCaption(0)));
  WaitCursor wait(platform_);
  range_.PutRangeInOrder();
  hits_model_->Clear();
  totals_model_->setStringList({});
  expected_model_->setStringList({});
  controls_.lblNichtGetroffen->clear();

  const int first = range_.First();
  // For first 10 and last 29, count is 20 draws, the base for the progress percentage.
  const int count = range_.Last() - first + 1;
  int shown_percent = 0;
  QElapsedTimer since_refresh;
  since_refresh.start();
  ToolAnalysisResult result = AnalyseTips(
      range_.Draws(), first, range_.Last(), prepared_tips_, player_superzahl_, [&](int offset) {
        const int percent = ProgressPercent(offset, count);
        // Only a new percentage touches the title. Events are processed at most every
        // kCaptionRefreshMs, and user input is left out, so no click is handled during the count.
        if (percent == shown_percent) return;
        shown_percent = percent;
        window_->setWindowTitle(QString::fromStdString(ProgressCaption(percent)));
        if (since_refresh.elapsed() >= kCaptionRefreshMs) {
          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
          since_refresh.restart();
        }
      });

  counters_ = result.counters;
  hits_model_->Show(std::move(result.hits), result.unlisted);
  QStringList totals;
  for (const std::string& entry : TotalsEntries(counters_)) totals << QString::fromStdString(entry);
  totals_model_->setStringList(totals);
  // The expected values come in rows for the list beside the totals, plus the classes that went
  // unhit, which go to the label.
  const ExpectedBeside beside = ExpectedBesideTotals(result.expected, counters_, kToolLowestMatches,
                                                     platform_.DecimalSeparator().toStdString());
  QStringList expected;
  for (const std::string& entry : beside.rows) expected << QString::fromStdString(entry);
  expected_model_->setStringList(expected);
  ShowUnhit(controls_.lblNichtGetroffen, beside.unhit);
  SelectLast(controls_.lstGesamt);
  SelectLast(controls_.lstErgebnis);
  // A second analysis of the same range is offered only after the range changes again.
  controls_.cmdAnalyse->setEnabled(false);
  window_->setWindowTitle(tool_title_);
}

}  // namespace zalvero
