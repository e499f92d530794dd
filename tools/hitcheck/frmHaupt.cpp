/*
 * Builds the hit-check main window: a tip list loaded from file, a six-number draw grid with a
 * bonus combo, and result lists for hits, totals and chance's expectation. Analyse feeds the grid
 * marks, the bonus entry and the minimum from cboTreffer into CheckTips and ExpectedBesideTotals.
 * It then fills four string vectors shown through LinesModel views. Changing the tips, marks,
 * bonus or minimum calls ClearResults, so shown results belong to the current inputs. StartUp must
 * fill the combos after construction. A draw is marked on the grid or taken from the draw picker.
 */
#include "tools/hitcheck/frmHaupt.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/Chance.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/NumberGrid.h"
#include "common/widgets/PairedLists.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolPaths.h"
#include "toolkit/widgets/ToolTipAnalysis.h"
#include "tools/hitcheck/HitCheck.h"
#include "tools/hitcheck/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00";
constexpr int kTipRowsShown = 16;
constexpr int kTipSize = 6;
// A default minimum of 3 selects cboTreffer's third entry, "3er".
constexpr int kDefaultMinimum = 3;
// The widest usual entry of lstErgebnis, and where its result starts.
constexpr const char* kWidestHit = "00 00 00 00 00 00  5er + Zz (12345)";
// Its width is given to the "Zahlen" heading, so "Ergebnis (Tipp)" starts above the result text.
constexpr const char* kHitResultStart = "00 00 00 00 00 00  ";
// The widest entry chance can give: eleven tips, a 6er with the player's Superzahl.
constexpr const char* kWideExpected = "0,000000079 mal 6er + SZ";

int ListHeight(const QListView* list, int rows) {
  // Each row takes the font height plus two pixels, then both frame edges and two more pixels are
  // added. For example, font height 13 gives six rows of 15 = 90, plus twice the frame width plus
  // 2.
  return rows * (QFontMetrics(list->font()).height() + 2) + 2 * list->frameWidth() + 2;
}

NumberSet AllNumbersBut(int hidden) {
  NumberSet numbers;
  // With hidden 0, as when no Zusatzzahl is chosen, all 49 numbers stay.
  for (int n = 1; n <= 49; ++n)
    if (n != hidden) numbers.Add(n);
  return numbers;
}

}  // namespace

frmHaupt::frmHaupt(Platform& platform, FilePicker file_picker, DrawPicker draw_picker)
    : ToolWindow(platform, "frmHaupt", kToolName, kToolVersion, std::move(file_picker)),
      cents_per_tip_(ToolStakeCents(platform)),
      player_superzahl_(ToolPlayerSuperzahl(platform)),
      draw_picker_(std::move(draw_picker)) {
  // Without an injected picker the real dialog is used. The lambda reads the member platform_, not
  // the constructor argument.
  if (!draw_picker_) draw_picker_ = [this](QWidget* owner) { return PickDraw(platform_, owner); };
  QWidget* area = Area();
  auto* columns = MakeAreaLayout<QHBoxLayout>();

  MakeTipListColumn(kTipRowsShown);
  AddOpenButton();
  AddAnalyseButton();

  fraTipp = MakeFrame(area, "fraTipp", "Ziehung");
  cmdDatenbank = MakeButton(fraTipp, "cmdDatenbank", "aus Datenbank holen...");
  picTipp = new NumberGrid(imgZahl_, kTipSize, NumberGrid::TipLabel::kWithout, fraTipp);
  cboZusatzzahl = new QComboBox(fraTipp);
  cboZusatzzahl->setObjectName("cboZusatzzahl");
  NameControl(cboZusatzzahl, "Zusatzzahl");
  auto* draw = new QGridLayout(fraTipp);
  draw->addWidget(cmdDatenbank, 0, 0, 1, 2);
  draw->addWidget(picTipp, 1, 0, 1, 2, Qt::AlignHCenter);
  draw->addWidget(MakeLabel(fraTipp, {}, "Zusatzzahl:"), 2, 0);
  draw->addWidget(cboZusatzzahl, 2, 1, Qt::AlignLeft);
  draw->setRowStretch(3, 1);

  fraTrefferliste = MakeFrame(area, "fraTrefferliste", "Trefferliste");
  lstGesamt = MakeLongListView(fraTrefferliste, "lstGesamt");
  NameControl(lstGesamt, "Gesamtergebnis");
  lstErwartet = MakeLongListView(fraTrefferliste, "lstErwartet");
  lstErwartet->setAccessibleName("Zufall erwartet");
  lblNichtGetroffen = MakeUnhitLabel(fraTrefferliste);
  cboTreffer = new QComboBox(fraTrefferliste);
  cboTreffer->setObjectName("cboTreffer");
  NameControl(cboTreffer, "Treffer ab");
  lstErgebnis = MakeLongListView(fraTrefferliste, "lstErgebnis");
  NameControl(lstErgebnis, "Trefferliste");
  const QFontMetrics metrics(lstErgebnis->font());
  const int indent = lstErgebnis->frameWidth() + 4;
  // The minimum width fits the widest usual hit, plus the frame indent, eight pixels and the
  // scroll bar.
  lstErgebnis->setMinimumWidth(indent + metrics.horizontalAdvance(kWidestHit) + 8 +
                               lstErgebnis->verticalScrollBar()->sizeHint().width());
  for (QListView* totals : {lstGesamt, lstErwartet}) {
    // The lists are six rows high; horizontally their size hint is ignored and only the minimum
    // width below holds.
    totals->setFixedHeight(ListHeight(totals, 6));
    totals->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    totals->setMinimumWidth(indent + metrics.horizontalAdvance(kWideExpected) + 8 +
                            totals->verticalScrollBar()->sizeHint().width());
  }
  auto* headings = new QHBoxLayout;
  headings->setContentsMargins(indent, 0, 0, 0);
  headings->setSpacing(0);
  QLabel* numbers_heading = MakeLabel(fraTrefferliste, {}, "Zahlen");
  numbers_heading->setFixedWidth(metrics.horizontalAdvance(kHitResultStart));
  headings->addWidget(numbers_heading);
  headings->addWidget(MakeLabel(fraTrefferliste, {}, "Ergebnis (Tipp)"), 1);
  auto* totals = new QGridLayout;
  totals->addWidget(MakeLabel(fraTrefferliste, {}, "Gesamt:"), 0, 0);
  totals->addWidget(lstGesamt, 1, 0);
  totals->addWidget(MakeLabel(fraTrefferliste, "lblErwartet", QString::fromUtf8(kExpectedCaption)),
                    0, 1);
  totals->addWidget(lstErwartet, 1, 1);
  totals->addWidget(lblNichtGetroffen, 2, 0, 1, 2);
  totals->setColumnStretch(0, 1);
  totals->setColumnStretch(1, 1);
  auto* hits = new QGridLayout(fraTrefferliste);
  hits->addLayout(totals, 0, 0, 2, 2);
  hits->addWidget(MakeLabel(fraTrefferliste, {}, "ab:"), 2, 0);
  hits->addWidget(cboTreffer, 2, 1, Qt::AlignLeft);
  hits->addLayout(headings, 3, 0, 1, 2);
  hits->addWidget(lstErgebnis, 4, 0, 1, 2);
  hits->setColumnStretch(1, 1);
  hits->setRowStretch(4, 1);

  columns->addWidget(fraTippliste);
  columns->addWidget(fraTipp);
  columns->addWidget(fraTrefferliste, 1);

  tip_model_ = new LinesModel(tips_, LinesModel::kWhole, this);
  hits_model_ = new LinesModel(hits_, LinesModel::kWhole, this);
  totals_model_ = new LinesModel(totals_, LinesModel::kWhole, this);
  expected_model_ = new LinesModel(expected_, LinesModel::kWhole, this);
  lstTippliste->setModel(tip_model_);
  lstErgebnis->setModel(hits_model_);
  lstGesamt->setModel(totals_model_);
  lstErwartet->setModel(expected_model_);
  PairRows(lstGesamt, lstErwartet);

  connect(picTipp, &NumberGrid::Refreshed, this, [this](NumberSet marks) {
    ClearResults();
    // Any grid change makes old results stale, and Analyse is offered only with exactly six marks.
    cmdAnalyse->setEnabled(marks.Count() == kTipSize);
  });
  connect(cboZusatzzahl, &QComboBox::activated, this, &frmHaupt::ChooseBonus);
  // A new minimum changes what would be listed, so old results are cleared.
  connect(cboTreffer, &QComboBox::activated, this, &frmHaupt::ClearResults);
  connect(cmdDatenbank, &QPushButton::clicked, this, &frmHaupt::TakeDraw);
  connect(cmdAnalyse, &QPushButton::clicked, this, &frmHaupt::Analyse);
}

void frmHaupt::StartUp() {
  picTipp->SetMarks({});
  for (const std::string& entry : BonusEntries())
    cboZusatzzahl->addItem(QString::fromStdString(entry));
  cboZusatzzahl->setCurrentIndex(0);
  // Index 0 makes 1 the Zusatzzahl, so ChooseBonus takes 1 off the grid's reacting numbers.
  ChooseBonus();
  for (int h = 1; h <= kTipSize; ++h) cboTreffer->addItem(QString("%1er").arg(h));
  cboTreffer->setCurrentIndex(kDefaultMinimum - 1);
  FinishWindow();
}

int frmHaupt::Bonus() const {
  const int entry = cboZusatzzahl->currentIndex();
  // Entries 0..48 give numbers 1..49; "keine", any SZ entry and no selection give 0.
  return entry >= 0 && entry < kNoBonusEntry ? entry + 1 : 0;
}

int frmHaupt::DrawSuperzahl() const {
  const int entry = cboZusatzzahl->currentIndex();
  // "SZ 3" sits at index 53 and gives 3; every lower index gives kNoSuperzahl.
  return entry >= kFirstSuperzahlEntry ? entry - kFirstSuperzahlEntry : kNoSuperzahl;
}

void frmHaupt::OpenTipList() {
  std::optional<std::vector<TipRow>> tips = PickTipList();
  // A cancelled pick keeps the current tips and results.
  if (!tips) return;
  // Resetting around the assignment keeps the view from reading the vector while it changes.
  tip_model_->BeginReset();
  tips_ = std::move(*tips);
  tip_model_->EndReset();
  if (!tips_.empty())
    lstTippliste->setCurrentIndex(tip_model_->index(0, 0));
  else
    platform_.ShowInformation(this, "Die Datei enthält keine prüfbaren Tippreihen!", "Information");
  // The counter is updated even for an empty file, showing zero tips.
  UpdateTipCounter(platform_, lblZaehler, static_cast<std::int64_t>(tips_.size()), cents_per_tip_,
                   kCounterPattern);
  ClearResults();
}

void frmHaupt::ChooseBonus() {
  ClearResults();
  NumberSet marks = picTipp->GridMarks();
  // The bonus is taken off the marks so it never counts as one of the six drawn numbers, and the
  // grid stops reacting to it.
  marks.Remove(Bonus());
  picTipp->SetMarks(marks);
  picTipp->SetReactingNumbers(AllNumbersBut(Bonus()));
}

void frmHaupt::TakeDraw() {
  const std::string line = draw_picker_(this);
  if (line.empty()) return;
  const DrawMarks draw = ReadDrawMarks(line);
  // The grid is cleared first so ChooseBonus works on an empty grid. The new bonus is then chosen
  // before the draw's marks are set, and those marks already lack the bonus.
  picTipp->SetMarks({});
  // A draw from before the bonus number existed, or one whose Superzahl its file lacks, shows
  // "keine".
  cboZusatzzahl->setCurrentIndex(BonusEntry(draw));
  ChooseBonus();
  picTipp->SetMarks(draw.marks);
}

void frmHaupt::Analyse() {
  // Guards against a call with fewer or more than six marks.
  if (picTipp->GridMarks().Count() != kTipSize) return;
  HitCheckResult result =
      CheckTips(tips_, PrepareDraw(picTipp->GridMarks(), Bonus(), DrawSuperzahl()),
                cboTreffer->currentIndex() + 1, player_superzahl_);
  ExpectedBeside expected =
      ExpectedBesideTotals(result.expected, result.counters, cboTreffer->currentIndex() + 1,
                           platform_.DecimalSeparator().toStdString());
  ShowResults(std::move(result.hits), std::move(result.totals), std::move(expected.rows));
  ShowUnhit(lblNichtGetroffen, expected.unhit);
  SelectLast(lstErgebnis);
  SelectLast(lstGesamt);
}

void frmHaupt::ClearResults() {
  ShowResults({}, {}, {});
  lblNichtGetroffen->clear();
}

void frmHaupt::ShowResults(std::vector<std::string> hits, std::vector<std::string> totals,
                           std::vector<std::string> expected) {
  // All three resets begin before any vector changes and end after all are replaced, so no view
  // sees a mix of old and new lists.
  hits_model_->BeginReset();
  totals_model_->BeginReset();
  expected_model_->BeginReset();
  hits_ = std::move(hits);
  totals_ = std::move(totals);
  expected_ = std::move(expected);
  hits_model_->EndReset();
  totals_model_->EndReset();
  expected_model_->EndReset();
}

}  // namespace zalvero
