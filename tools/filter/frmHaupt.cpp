/*
 * The filter tool's main window: a left column with the sum frame and three split frames, a tip
 * list with open, save and show controls, and the decade and neighbour frames below it. Each
 * "Filtern" button reads its frame's controls into a TipFilter and passes it to RunFilter.
 * RunFilter erases from tips_ inside a model reset, refreshes the counter and reports the count.
 * shown_ tracks whether the last saved file matches the list; together with filtered_ it decides
 * what closeEvent passes to MayClose. StartUp sets the default file name and must run before the
 * window is used.
 */
#include "tools/filter/frmHaupt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Date.h"
#include "common/Money.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolPaths.h"
#include "toolkit/widgets/ToolTipAnalysis.h"
#include "tools/filter/FilterResultFile.h"
#include "tools/filter/ToolInfo.h"

namespace zalvero {

namespace {

constexpr const char* kCounterPattern = "0.00";
constexpr int kTipRowsShown = 16;
// The lowest and highest sums of six distinct numbers: 1+2+…+6 = 21 and 44+45+…+49 = 279.
constexpr int kLowestSum = 21;
constexpr int kHighestSum = 279;
constexpr int kDefaultLowerSum = 120;
constexpr int kDefaultUpperSum = 180;
// Index k is the box for k numbers of the frame's kind; boxes 0, 1, 5 and 6 start ticked, so the
// lopsided splits are removed by default.
constexpr std::array<bool, 7> kSplitDefaults = {true, true, false, false, false, true, true};
// Boxes 1–5 and box 8 start ticked, matching the keys "60000" to "33000" and "22200" in
// kDecadeKeys.
constexpr std::array<bool, 10> kDecadeDefaults = {true,  true,  true, true,  true,
                                                  false, false, true, false, false};
constexpr std::array<const char*, 5> kNeighbourCaptions = {"Zwillinge", "Drillinge", "Vierlinge",
                                                           "Fünflinge", "Sechslinge"};
// Option k stands for a run of kShortestRun + k, so the default run of 3 is option 1, "Drillinge".
constexpr int kShortestRun = 2;
constexpr int kDefaultRun = 3;

// Item i shows kLowestSum + i padded to three digits, so a sum of 120 is index 99 and shows as
// "120".
QComboBox* MakeSumList(QWidget* parent, const char* name, int selected) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (int sum = kLowestSum; sum <= kHighestSum; ++sum)
    list->addItem(QString("%1").arg(sum, 3, 10, QChar('0')));
  list->setCurrentIndex(selected - kLowestSum);
  return list;
}

// Reads the boxes' current states in index order, matching the ticked arrays of the filters.
template <std::size_t N>
std::array<bool, N> Ticked(const std::array<QCheckBox*, N>& boxes) {
  std::array<bool, N> ticked{};
  for (std::size_t k = 0; k < N; ++k) ticked[k] = boxes[k]->isChecked();
  return ticked;
}

}  // namespace

// The stake per tip is read once here and used for every counter update and save.
frmHaupt::frmHaupt(Platform& platform, FilePicker picker)
    : ToolWindow(platform, "frmHaupt", kToolName, kToolVersion, std::move(picker)),
      cents_per_tip_(ToolStakeCents(platform)) {
  QWidget* area = Area();
  auto* columns = MakeAreaLayout<QHBoxLayout>();

  fraSumme = MakeFrame(area, "fraSumme", "Summe");
  cboSumme1 = MakeSumList(fraSumme, "cboSumme1", kDefaultLowerSum);
  cboSumme2 = MakeSumList(fraSumme, "cboSumme2", kDefaultUpperSum);
  NameControl(cboSumme1, "Summe von");
  NameControl(cboSumme2, "Summe bis");
  cmdSumme = MakeButton(fraSumme, "cmdSumme", "Filtern");
  // Column 2 stretches, pushing the button to the right edge of the frame.
  auto* sums = new QGridLayout(fraSumme);
  sums->addWidget(MakeLabel(fraSumme, {}, "von:"), 0, 0);
  sums->addWidget(cboSumme1, 0, 1);
  sums->addWidget(MakeLabel(fraSumme, {}, "bis:"), 1, 0);
  sums->addWidget(cboSumme2, 1, 1);
  sums->addWidget(cmdSumme, 0, 3, 2, 1, Qt::AlignVCenter);
  sums->setColumnStretch(2, 1);

  fraHochTief = MakeSplitFrame(area, "fraHochTief", "Hoch/Tief", "chkHT", "cmdHT", chkHT, cmdHT);
  fraGeradeUngerade =
      MakeSplitFrame(area, "fraGeradeUngerade", "Gerade/Ungerade", "chkGU", "cmdGU", chkGU, cmdGU);
  fraExternIntern =
      MakeSplitFrame(area, "fraExternIntern", "Extern/Intern", "chkEI", "cmdEI", chkEI, cmdEI);
  auto* left = new QVBoxLayout;
  left->setSpacing(8);
  for (QGroupBox* frame : {fraSumme, fraHochTief, fraGeradeUngerade, fraExternIntern})
    left->addWidget(frame);
  left->addStretch(1);

  fraTippliste = MakeFrame(area, "fraTippliste", "Tippliste");
  lblZaehler = MakeTipCounter(fraTippliste, platform_);
  lstTippliste = MakeTipList(fraTippliste, kTipRowsShown);
  cmdOeffnen = MakeOpenButton(fraTippliste);
  const SavingControls saving = MakeSavingControls(fraTippliste);
  txtDatei = saving.txtDatei;
  cmdSpeichern = saving.cmdSpeichern;
  cmdAnzeigen = saving.cmdAnzeigen;
  shown_ = std::make_unique<ShownFile>(cmdAnzeigen);
  auto* tips = new QGridLayout(fraTippliste);
  tips->addWidget(lblZaehler, 0, 0, 1, 2);
  tips->addWidget(lstTippliste, 1, 0, 5, 1);
  tips->addWidget(cmdOeffnen, 1, 1, Qt::AlignTop);
  tips->addWidget(MakeLabel(fraTippliste, {}, "Dateiname:"), 2, 1, Qt::AlignBottom);
  tips->addWidget(txtDatei, 3, 1);
  tips->addWidget(cmdSpeichern, 4, 1);
  tips->addWidget(cmdAnzeigen, 5, 1, Qt::AlignTop);
  tips->setRowStretch(2, 1);
  tips->setRowStretch(5, 1);
  // Wide enough for a name of the default shape plus a margin of 16 pixels.
  txtDatei->setMinimumWidth(
      txtDatei->fontMetrics().horizontalAdvance("plovenna ergebnis 0000-00-00.txt") + 16);

  fraDekaden = MakeFrame(area, "fraDekaden", "Dekaden");
  auto* decades = new QGridLayout(fraDekaden);
  // Ten boxes in two columns of five, rows from b % 5 and columns from b / 5; names count from 1.
  for (std::size_t b = 0; b < chkDekaden.size(); ++b) {
    auto* box = new QCheckBox(kDecadeCaptions[b], fraDekaden);
    box->setObjectName(QString("chkDekaden_%1").arg(b + 1));
    box->setChecked(kDecadeDefaults[b]);
    chkDekaden[b] = box;
    decades->addWidget(box, static_cast<int>(b % 5), static_cast<int>(b / 5));
  }
  cmdDekaden = MakeButton(fraDekaden, "cmdDekaden", "Filtern");
  decades->addWidget(cmdDekaden, 5, 0, 1, 2);

  fraNachbarn = MakeFrame(area, "fraNachbarn", "Nachbarn");
  auto* neighbours = new QVBoxLayout(fraNachbarn);
  for (std::size_t k = 0; k < optNachbarn.size(); ++k) {
    auto* option = new QRadioButton(kNeighbourCaptions[k], fraNachbarn);
    option->setObjectName(QString("optNachbarn_%1").arg(k + 1));
    optNachbarn[k] = option;
    neighbours->addWidget(option);
  }
  // Exactly one option starts checked, so FilterNeighbours finds a checked one.
  optNachbarn[kDefaultRun - kShortestRun]->setChecked(true);
  cmdNachbarn = MakeButton(fraNachbarn, "cmdNachbarn", "Filtern");
  neighbours->addWidget(cmdNachbarn);

  auto* below = new QHBoxLayout;
  below->setSpacing(8);
  below->addWidget(fraDekaden, 1);
  below->addWidget(fraNachbarn, 1);
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  right->addWidget(fraTippliste, 1);
  right->addLayout(below);
  columns->addLayout(left);
  columns->addLayout(right, 1);

  // The model shows tips_ directly, so every change to tips_ is wrapped in BeginReset and
  // EndReset, as OpenTipList and RunFilter do.
  tip_model_ = new LinesModel(tips_, LinesModel::kWhole, this);
  lstTippliste->setModel(tip_model_);

  connect(cmdOeffnen, &QPushButton::clicked, this, &frmHaupt::OpenTipList);
  connect(cmdSumme, &QPushButton::clicked, this, &frmHaupt::FilterSum);
  connect(cmdHT, &QPushButton::clicked, this, &frmHaupt::FilterHighLow);
  connect(cmdGU, &QPushButton::clicked, this, &frmHaupt::FilterEvenOdd);
  connect(cmdEI, &QPushButton::clicked, this, &frmHaupt::FilterExternalInternal);
  connect(cmdDekaden, &QPushButton::clicked, this, &frmHaupt::FilterDecades);
  connect(cmdNachbarn, &QPushButton::clicked, this, &frmHaupt::FilterNeighbours);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmHaupt::Save);
  connect(cmdAnzeigen, &QPushButton::clicked, this, &frmHaupt::ShowResult);
}

// Box k reads "k:6−k" and is stored at index k, the split count that SplitFilter uses as its
// index.
QGroupBox* frmHaupt::MakeSplitFrame(QWidget* parent, const char* name, const QString& title,
                                    const char* box_name, const char* button_name,
                                    std::array<QCheckBox*, 7>& boxes, QPushButton*& button) {
  QGroupBox* frame = MakeFrame(parent, name, title);
  auto* grid = new QGridLayout(frame);
  for (int k = 0; k <= 6; ++k) {
    auto* box = new QCheckBox(QString("%1:%2").arg(k).arg(6 - k), frame);
    box->setObjectName(QString("%1_%2").arg(box_name).arg(k));
    box->setChecked(kSplitDefaults[static_cast<std::size_t>(k)]);
    boxes[static_cast<std::size_t>(k)] = box;
  }
  // "0:6 1:5 2:4" above "6:0 5:1 4:2", and "3:3" to the right between the rows.
  for (int column = 0; column < 3; ++column) {
    grid->addWidget(boxes[static_cast<std::size_t>(column)], 0, column);
    grid->addWidget(boxes[static_cast<std::size_t>(6 - column)], 1, column);
  }
  grid->addWidget(boxes[3], 0, 3, 2, 1, Qt::AlignVCenter);
  button = MakeButton(frame, button_name, "Filtern");
  grid->addWidget(button, 0, 5, 2, 1, Qt::AlignVCenter);
  grid->setColumnStretch(4, 1);
  return frame;
}

// The default name carries today's date with dashes, matching the width reserved in the
// constructor.
void frmHaupt::StartUp() {
  txtDatei->setText("plovenna ergebnis " +
                    QString::fromStdString(FormatIsoDashed(platform_.Today())) + ".txt");
  FinishWindow();
}

// A cancelled pick leaves everything as it was. A new list resets shown_ and filtered_, so closing
// does not ask about a list that has not been filtered.
void frmHaupt::OpenTipList() {
  std::optional<std::vector<TipRow>> tips = PickTipList();
  if (!tips) return;
  tip_model_->BeginReset();
  tips_ = std::move(*tips);
  tip_model_->EndReset();
  shown_->Forget();
  filtered_ = false;
  if (!tips_.empty())
    lstTippliste->setCurrentIndex(tip_model_->index(0, 0));
  else
    platform_.ShowInformation(this, "Die Datei enthält keine Tippreihen!", "Information");
  UpdateCounter();
}

// Reversed bounds are swapped first, so the filter always gets lower ≤ upper and the lists show
// what was applied. Each item's text parses back to its sum.
void frmHaupt::FilterSum() {
  if (cboSumme2->currentIndex() < cboSumme1->currentIndex()) {
    const int lower = cboSumme2->currentIndex();
    cboSumme2->setCurrentIndex(cboSumme1->currentIndex());
    cboSumme1->setCurrentIndex(lower);
  }
  RunFilter(SumFilter{cboSumme1->currentText().toInt(), cboSumme2->currentText().toInt()},
            fraSumme);
}

void frmHaupt::FilterHighLow() { FilterSplit(SplitKey::kHigh, chkHT, fraHochTief); }
void frmHaupt::FilterEvenOdd() { FilterSplit(SplitKey::kEven, chkGU, fraGeradeUngerade); }
void frmHaupt::FilterExternalInternal() {
  FilterSplit(SplitKey::kInternal, chkEI, fraExternIntern);
}

void frmHaupt::FilterSplit(SplitKey key, const std::array<QCheckBox*, 7>& boxes,
                           const QGroupBox* frame) {
  RunFilter(SplitFilter{key, Ticked(boxes)}, frame);
}

void frmHaupt::FilterDecades() { RunFilter(DecadeFilter{Ticked(chkDekaden)}, fraDekaden); }

// Scans every option, so the last checked one wins; kDefaultRun stays when none is checked.
void frmHaupt::FilterNeighbours() {
  int run = kDefaultRun;
  for (std::size_t k = 0; k < optNachbarn.size(); ++k)
    if (optNachbarn[k]->isChecked()) run = kShortestRun + static_cast<int>(k);
  RunFilter(NeighbourFilter{run}, fraNachbarn);
}

// Only a run that removed tips marks the list as filtered and drops the shown file, because an
// unchanged list still matches what was saved. The message uses the singular only for exactly 1,
// and the frame's title becomes the caption.
void frmHaupt::RunFilter(const TipFilter& filter, const QGroupBox* frame) {
  tip_model_->BeginReset();
  const int removed = ApplyFilter(tips_, filter);
  tip_model_->EndReset();
  if (removed > 0) {
    shown_->Forget();
    filtered_ = true;
  }
  if (!tips_.empty()) lstTippliste->setCurrentIndex(tip_model_->index(0, 0));
  UpdateCounter();
  const std::string count =
      GroupDigits(std::to_string(removed), platform_.DecimalSeparator().toStdString());
  platform_.ShowInformation(
      this,
      QString::fromStdString(count) +
          (removed == 1 ? " Tippreihe ausgefiltert!" : " Tippreihen ausgefiltert!"),
      frame->title());
}

void frmHaupt::UpdateCounter() {
  UpdateTipCounter(platform_, lblZaehler, static_cast<std::int64_t>(tips_.size()), cents_per_tip_,
                   kCounterPattern);
}

// Saves the current tips_, an empty list included; shown_ then records the result, folder and name
// for ShowResult and closeEvent.
void frmHaupt::Save() {
  const TipList list =
      FilterResultTipList(TipTexts(tips_), platform_.Today(), Title().toStdString());
  const std::string separator = platform_.DecimalSeparator().toStdString();
  const SaveResult result =
      SaveTypedFile(platform_, this, TextFolder(platform_), txtDatei->text(),
                    [&](const std::filesystem::path& path) {
                      return WriteTipList(path, list, cents_per_tip_, separator);
                    });
  shown_->Saved(result, TextFolder(platform_), txtDatei->text());
}

void frmHaupt::ShowResult() { shown_->Show(platform_, this); }

// MayClose gets true only when a non-empty filtered list is not the file last saved and shown.
void frmHaupt::closeEvent(QCloseEvent* event) {
  if (MayClose(platform_, this, filtered_ && !tips_.empty() && !shown_->Current()))
    event->accept();
  else
    event->ignore();
}

}  // namespace zalvero
