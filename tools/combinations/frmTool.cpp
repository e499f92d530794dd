/*
 * Builds the window that counts how often pairs or triples of numbers were drawn together over a
 * chosen range of draws, and shows them in two lists. The constructor lays out the draw range,
 * result and option frames, hands the range combo boxes to a ToolDrawRange, and gives each list
 * its own CombinationListModel. StartUp loads the first draw file. From then on, every change of
 * range or option goes through SettingsChanged, which empties both lists and the expected-count
 * label and enables cmdBerechnen. Calculate then counts the range, fills both models from one
 * shared set of counts, and disables the button until the next change.
 */
#include "tools/combinations/frmTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "tools/combinations/CombinationCounts.h"
#include "tools/combinations/CombinationListModel.h"
#include "tools/combinations/ToolInfo.h"

namespace zalvero {

namespace {

// The minimum list height is set so that this many rows show at once.
constexpr int kResultRowsShown = 20;
// Index into kWeeks that StartUp selects; it must stay within the seven entries.
constexpr int kDefaultWeeks = 4;  // the fifth entry, "52"
// Number of last weeks counted when chkWochen is checked. Calculate reads the chosen text as an
// integer, so each entry must be a plain number.
constexpr const char* kWeeks[] = {"4", "8", "13", "26", "52", "260", "520"};
// The list of weeks stands in the blank gap of this caption.
constexpr const char* kWeeksCaption = "Nur die letzten                   Wochen checken";
// The caption's text up to the gap, measured to find where cboWochen begins; it must match the
// start of kWeeksCaption.
constexpr const char* kBeforeGap = "Nur die letzten ";
// Its width is the least width given to cboWochen.
constexpr const char* kGap = "                 ";
// The caption changes 49 times, but the desktop only shows it once events are processed.
constexpr qint64 kCaptionRefreshMs = 100;

// Sizes a result list so that a triple with a three-digit count fits beside the scroll bar with 24
// pixels to spare. The height fits kResultRowsShown rows of font height plus two pixels inside the
// frame.
QListView* MakeResultList(QWidget* parent, const char* name) {
  QListView* list = MakeLongListView(parent, name);
  const QFontMetrics metrics(list->font());
  list->setMinimumWidth(metrics.horizontalAdvance("000 mal 00 / 00 / 00") + 24 +
                        list->verticalScrollBar()->sizeHint().width());
  list->setMinimumHeight(kResultRowsShown * (metrics.height() + 2) + 2 * list->frameWidth());
  return list;
}

// Out-of-range rows are ignored. An empty list, where the caller passes rowCount() - 1 = -1, is
// therefore left without a current row.
void SelectRow(QListView* list, int row) {
  if (row < 0 || row >= list->model()->rowCount()) return;
  const QModelIndex index = list->model()->index(row, 0);
  list->setCurrentIndex(index);
  list->scrollTo(index);
}

// Puts `list` over the blank gap of the check box's caption, with the box as tall as the list.
void PlaceInGap(QCheckBox* box, QComboBox* list) {
  // The style is asked where the text starts in a box at its size hint, because the check
  // indicator's width and spacing depend on the style.
  QStyleOptionButton option;
  option.initFrom(box);
  option.text = box->text();
  option.rect = QRect(QPoint(0, 0), box->sizeHint());
  const int text_left =
      box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
  const QFontMetrics metrics(box->font());
  const int left = text_left + metrics.horizontalAdvance(kBeforeGap);
  // The list is as wide as the gap, but never narrower than the combo box itself needs.
  const int width = std::max(metrics.horizontalAdvance(kGap), list->minimumSizeHint().width());
  const int height = list->sizeHint().height();
  // The list is a child of the box, so its geometry is relative to the box. The box must be at
  // least as tall as the list so that the list is not clipped.
  box->setMinimumHeight(height);
  list->setGeometry(left, 0, width, height);
}

}  // namespace

frmTool::frmTool(Platform& platform) : ToolWindow(platform, "frmTool", kToolName, kToolVersion) {
  QWidget* area = Area();
  auto* frames = MakeAreaLayout<QVBoxLayout>();

  fraDatenbank = MakeFrame(area, "fraDatenbank", "Datenbank");
  const DrawRangeControls range = MakeDrawRangeControls(fraDatenbank);
  cboDatei = range.cboDatei;
  cboZiehungen = range.cboZiehungen;
  cboDatum1 = range.cboDatum1;
  cboDatum2 = range.cboDatum2;
  cmdBerechnen = MakeButton(fraDatenbank, "cmdBerechnen", "Berechnen");
  // Stays off until StartUp's SettingsChanged finds draws in the range.
  cmdBerechnen->setEnabled(false);
  auto* draws = new QGridLayout(fraDatenbank);
  draws->addWidget(MakeLabel(fraDatenbank, {}, "Datei:"), 0, 0);
  draws->addWidget(cboDatei, 0, 1);
  draws->addWidget(MakeLabel(fraDatenbank, {}, "Ziehungen:"), 0, 2);
  draws->addWidget(cboZiehungen, 0, 3, 1, 2);
  draws->addWidget(MakeLabel(fraDatenbank, {}, "von:"), 1, 0);
  draws->addWidget(cboDatum1, 1, 1);
  draws->addWidget(MakeLabel(fraDatenbank, {}, "bis:"), 1, 2);
  draws->addWidget(cboDatum2, 1, 3);
  draws->addWidget(cmdBerechnen, 1, 4, Qt::AlignRight);
  draws->setColumnStretch(4, 1);

  fraErgebnis = MakeFrame(area, "fraErgebnis", "Ergebnis");
  lblErwartet = MakeLabel(fraErgebnis, "lblErwartet", QString());
  lblErwartet->setAccessibleName("Zufall erwartet");
  // Empty until a count, and still as high: the window keeps one size.
  lblErwartet->setMinimumHeight(lblErwartet->fontMetrics().height());
  lstDreier = MakeResultList(fraErgebnis, "lstDreier");
  lstDreierSort = MakeResultList(fraErgebnis, "lstDreierSort");
  NameControl(lstDreier, "Sortiert nach Zahlen");
  NameControl(lstDreierSort, "Sortiert nach Anzahl");
  auto* results = new QGridLayout(fraErgebnis);
  results->addWidget(lblErwartet, 0, 0, 1, 2);
  results->addWidget(MakeLabel(fraErgebnis, {}, "Sortiert nach Zahlen:"), 1, 0);
  results->addWidget(lstDreier, 2, 0);
  results->addWidget(MakeLabel(fraErgebnis, {}, "Sortiert nach Anzahl:"), 1, 1);
  results->addWidget(lstDreierSort, 2, 1);

  fraOptionen = MakeFrame(area, "fraOptionen", "Optionen");
  const char* kinds[] = {"2er Kombinationen", "3er Kombinationen"};
  // kinds holds one caption per element of optCheck; Calculate treats optCheck[1] as triples.
  for (std::size_t k = 0; k < optCheck.size(); ++k) {
    optCheck[k] = new QRadioButton(kinds[k], fraOptionen);
    optCheck[k]->setObjectName(QString("optCheck_%1").arg(k + 1));
  }
  optCheck[0]->setChecked(true);
  chkNull = new QCheckBox("Nur gezogene Kombinationen (>0 mal) anzeigen", fraOptionen);
  chkNull->setObjectName("chkNull");
  chkNull->setChecked(true);
  chkWochen = new QCheckBox(kWeeksCaption, fraOptionen);
  chkWochen->setObjectName("chkWochen");
  // Created as a child of chkWochen rather than of the frame, so PlaceInGap can position it inside
  // the check box's caption.
  cboWochen = new QComboBox(chkWochen);
  cboWochen->setObjectName("cboWochen");
  NameControl(cboWochen, "Anzahl Wochen");
  for (const char* weeks : kWeeks) cboWochen->addItem(weeks);
  // Only ChooseWeeks enables it, and only while chkWochen is checked.
  cboWochen->setEnabled(false);
  PlaceInGap(chkWochen, cboWochen);
  auto* options = new QGridLayout(fraOptionen);
  options->addWidget(optCheck[0], 0, 0);
  options->addWidget(optCheck[1], 1, 0);
  options->addWidget(chkNull, 0, 1);
  options->addWidget(chkWochen, 1, 1);
  options->setColumnStretch(1, 1);

  frames->addWidget(fraDatenbank);
  // Only the result frame takes extra height when the window grows.
  frames->addWidget(fraErgebnis, 1);
  frames->addWidget(fraOptionen);

  // The window owns both models through their QObject parent.
  by_numbers_ = new CombinationListModel(this);
  by_count_ = new CombinationListModel(this);
  lstDreier->setModel(by_numbers_);
  lstDreierSort->setModel(by_count_);

  range_ = new ToolDrawRange(platform_, this, range);
  // Every load reports its default range as a change, so this also covers the Click of cboDatei.
  connect(range_, &ToolDrawRange::RangeChanged, this, &frmTool::SettingsChanged);
  // activated fires on a user choice, not on setCurrentIndex from code, so StartUp's index change
  // does not run SettingsChanged.
  connect(cboWochen, &QComboBox::activated, this, &frmTool::SettingsChanged);
  // clicked comes from user clicks and click(), not from setChecked, so only those reset the
  // lists.
  connect(chkNull, &QCheckBox::clicked, this, &frmTool::SettingsChanged);
  for (QRadioButton* option : optCheck)
    connect(option, &QRadioButton::clicked, this, &frmTool::SettingsChanged);
  // ChooseWeeks clears the lists like every other change, and also enables or disables cboWochen.
  connect(chkWochen, &QCheckBox::clicked, this, &frmTool::ChooseWeeks);
  connect(cmdBerechnen, &QPushButton::clicked, this, &frmTool::Calculate);
}

bool frmTool::StartUp() {
  // If the first draw file fails to load, start-up ends before the window is finished.
  if (!range_->SelectDrawFile(0)) return false;
  // Setting the index from code emits no activated signal, so the explicit SettingsChanged below
  // sets the button state for the loaded range.
  cboWochen->setCurrentIndex(kDefaultWeeks);
  SettingsChanged();
  FinishWindow();
  return true;
}

void frmTool::SettingsChanged() {
  by_numbers_->Clear();
  by_count_->Clear();
  lblErwartet->clear();
  // Without draws there is nothing to count.
  cmdBerechnen->setEnabled(!range_->IsEmpty());
}

void frmTool::ChooseWeeks() {
  SettingsChanged();
  cboWochen->setEnabled(chkWochen->isChecked());
}

void frmTool::Calculate() {
  // Download or the main program may have added draws since the tool loaded the file.
  range_->FollowDrawFile();
  // If the followed file leaves no draws in the range, nothing is counted and the lists stay as
  // they are.
  if (range_->IsEmpty()) return;
  // The caption shows 0% at once; the callback below raises it as counting proceeds.
  setWindowTitle(QString::fromStdString(CalculationCaption(0)));
  WaitCursor wait(platform_);
  if (chkWochen->isChecked()) {
    const int count = static_cast<int>(range_->Lines().size());
    // More weeks than draws: the whole file.
    range_->SelectRange(std::max(0, count - cboWochen->currentText().toInt()), count - 1);
  }
  // A range chosen back to front is swapped here, so First is not after Last when counting.
  range_->PutRangeInOrder();

  const CombinationKind kind =
      optCheck[1]->isChecked() ? CombinationKind::kTriples : CombinationKind::kPairs;
  // A shared pointer to const, so both models read one copy of the counts and keep it alive while
  // they show rows.
  auto counts = std::make_shared<const CombinationCounts>(
      CountCombinations(range_->Draws(), range_->First(), range_->Last(), kind));
  // Both lists stay empty while events are processed during the count below.
  by_numbers_->Clear();
  by_count_->Clear();
  QElapsedTimer since_refresh;
  since_refresh.start();
  // The callback gets each number x from 1 to 49 in rising order and sets the caption every time.
  // Pending events other than user input are processed at most once per kCaptionRefreshMs, so the
  // caption shows without letting clicks in mid-calculation.
  std::vector<std::int32_t> shown = ShownCombinations(*counts, chkNull->isChecked(), [&](int x) {
    setWindowTitle(QString::fromStdString(CalculationCaption(CalculationPercent(x))));
    if (since_refresh.elapsed() >= kCaptionRefreshMs) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      since_refresh.restart();
    }
  });
  // The same rows, reordered by count with the lowest first.
  std::vector<std::int32_t> sorted = SortedByCount(*counts, shown);
  by_numbers_->Show(counts, std::move(shown));
  by_count_->Show(counts, std::move(sorted));
  // The number list starts on its first entry; the count list starts on its last, the highest
  // count.
  SelectRow(lstDreier, 0);
  SelectRow(lstDreierSort, by_count_->rowCount() - 1);
  // The expectation is for the draws actually counted, Last - First + 1, e.g. 52 after a weeks
  // override, written with the platform's decimal separator.
  lblErwartet->setText(QString::fromStdString(ExpectedCombinationsText(
      range_->Last() - range_->First() + 1, platform_.DecimalSeparator().toStdString())));

  // Counting the same settings again would give the same lists; the next SettingsChanged enables
  // the button again.
  cmdBerechnen->setEnabled(false);
  // Restores the normal caption after the progress captions.
  setWindowTitle(Title());
}

}  // namespace zalvero
