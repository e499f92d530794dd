/*
 * Builds the controls shared by the tool windows. AnalysisPanel lays out the draw-range lists from
 * MakeDrawRangeControls above the hits list, with the totals and expected lists side by side below
 * it. List sizes come from the list font: sample entry texts are measured, and the text indent,
 * spare pixels and scroll bar are added, so a usual entry fits without clipping. The loose Make
 * functions each build one named piece of a "Tippliste" frame. TipListColumn stacks those pieces
 * in one vertical layout in the order its Add methods are called.
 */
#include "toolkit/widgets/ToolControls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "common/Chance.h"
#include "common/GameSettings.h"
#include "common/Money.h"
#include "common/widgets/PairedLists.h"
#include "common/widgets/Platform.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

namespace {

// The longest usual entry of lstErgebnis; the list is made wide enough to show it whole.
constexpr const char* kWidestHit = "00.00.0000  00 00 00 00 00 00 / 00  5er + Zz (163)";
constexpr const char* kHitNumbersStart = "00.00.0000  ";
constexpr const char* kHitResultStart = "00.00.0000  00 00 00 00 00 00 / 00  ";
constexpr int kTotalsRows = 7;
// The totals and what chance expects share the width of the hits list; a rarer class scrolls.
constexpr const char* kWideExpected = "0,0000013 mal 5er + Zz";

// Two pixels per row on top of the font height leave a little room between entries.
int RowHeight(const QWidget* list) { return QFontMetrics(list->font()).height() + 2; }

// Rows plus both sides of the frame plus two spare pixels. For example, font height 14 gives 16
// per row, so 7 rows with a frame of 1 give 7 * 16 + 2 + 2 = 116.
int ListHeight(const QListView* list, int rows) {
  return rows * RowHeight(list) + 2 * list->frameWidth() + 2;
}

// Where the text of an entry starts inside the list.
int TextIndent(const QListView* list) {
  // Frame, the style's focus margin and one pixel; the headings use the same indent so they line
  // up with the entry text.
  return list->frameWidth() +
         list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

}  // namespace

AnalysisPanel::AnalysisPanel(QWidget* parent) : QGroupBox("Tippanalyse", parent) {
  setObjectName("fraTippanalyse");
  const DrawRangeControls range = MakeDrawRangeControls(this);
  cboDatei = range.cboDatei;
  cboZiehungen = range.cboZiehungen;
  cboDatum1 = range.cboDatum1;
  cboDatum2 = range.cboDatum2;
  lstErgebnis = MakeLongListView(this, "lstErgebnis");
  lstGesamt = MakeLongListView(this, "lstGesamt");
  NameControl(lstErgebnis, "Trefferliste");
  NameControl(lstGesamt, "Gesamtergebnis");
  lstErwartet = MakeLongListView(this, "lstErwartet");
  lstErwartet->setAccessibleName("Zufall erwartet");
  lblNichtGetroffen = MakeUnhitLabel(this);

  const QFontMetrics metrics(lstErgebnis->font());
  const int indent = TextIndent(lstErgebnis);
  // Indent, sample text, 8 spare pixels, the scroll bar and the right-hand frame together keep
  // kWidestHit from being cut off or hidden under the scroll bar.
  lstErgebnis->setMinimumWidth(indent + metrics.horizontalAdvance(kWidestHit) + 8 +
                               lstErgebnis->verticalScrollBar()->sizeHint().width() +
                               lstErgebnis->frameWidth());
  // Twelve rows is only the least height; row stretch 3 in the grid gives the hits list all extra
  // height.
  lstErgebnis->setMinimumHeight(ListHeight(lstErgebnis, 12));
  for (QListView* totals : {lstGesamt, lstErwartet}) {
    totals->setFixedHeight(ListHeight(totals, kTotalsRows));
    // With the size hint ignored, the two lists share the width by their equal column stretch. The
    // explicit minimum width set next still holds.
    totals->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Measured with the hits list's font, which `metrics` was taken from.
    totals->setMinimumWidth(indent + metrics.horizontalAdvance(kWideExpected) + 8 +
                            totals->verticalScrollBar()->sizeHint().width());
  }

  // The headings stand over the parts of the entries they name.
  auto* headings = new QWidget(this);
  auto* heading_row = new QHBoxLayout(headings);
  heading_row->setContentsMargins(indent, 0, 0, 0);
  heading_row->setSpacing(0);
  // Each column names a prefix of a sample entry that ends where the next column's part begins;
  // the last column has none and takes what is left.
  const struct {
    const char* name;
    const char* text;
    const char* next_start;
  } columns[] = {{"lblDatum", "Datum", kHitNumbersStart},
                 {"lblZahlen", "Zahlen", kHitResultStart},
                 {"lblErgebnis", "Ergebnis (Tipp)", nullptr}};
  // `used` adds up the fixed widths so far, so each label gets only the distance from its own
  // start to the next prefix's end. If "00.00.0000  " measures 80 and the longer prefix 240, then
  // Datum gets 80 and Zahlen gets 160.
  int used = 0;
  for (const auto& column : columns) {
    QLabel* label = MakeLabel(headings, column.name, column.text);
    if (column.next_start != nullptr) {
      // Qt::AlignLeft keeps cboDatum2 at its own width instead of filling the stretching column 3.
      const int width = metrics.horizontalAdvance(column.next_start) - used;
      label->setFixedWidth(width);
      used += width;
    }
    heading_row->addWidget(label);
  }
  // The stretch takes the remaining width, so the fixed label widths are not widened and the
  // headings stay over their parts of the entries.
  heading_row->addStretch(1);

  // Grid rows: 0 file and draws, 1 dates, 2 headings, 3 hits, 4 the totals block; the headings and
  // lists span all four columns.
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(MakeLabel(this, {}, "Datei:"), 0, 0);
  grid->addWidget(cboDatei, 0, 1);
  grid->addWidget(MakeLabel(this, {}, "Ziehungen:"), 0, 2);
  grid->addWidget(cboZiehungen, 0, 3);
  grid->addWidget(MakeLabel(this, {}, "von:"), 1, 0);
  grid->addWidget(cboDatum1, 1, 1);
  grid->addWidget(MakeLabel(this, {}, "bis:"), 1, 2);
  // Qt::AlignLeft keeps cboDatum2 at its own width instead of filling the stretching column 3.
  grid->addWidget(cboDatum2, 1, 3, Qt::AlignLeft);
  grid->addWidget(headings, 2, 0, 1, 4);
  grid->addWidget(lstErgebnis, 3, 0, 1, 4);
  // A separate grid so the totals and expected lists split the full width evenly, independent of
  // the columns of the combo rows above; the unhit label spans both.
  auto* totals = new QGridLayout;
  totals->setHorizontalSpacing(6);
  totals->setVerticalSpacing(4);
  totals->addWidget(MakeLabel(this, {}, "Gesamtergebnis:"), 0, 0);
  totals->addWidget(lstGesamt, 1, 0);
  totals->addWidget(MakeLabel(this, "lblErwartet", QString::fromUtf8(kExpectedCaption)), 0, 1);
  totals->addWidget(lstErwartet, 1, 1);
  totals->addWidget(lblNichtGetroffen, 2, 0, 1, 2);
  totals->setColumnStretch(0, 1);
  totals->setColumnStretch(1, 1);
  grid->addLayout(totals, 4, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
}

// An empty model leaves the list untouched; otherwise the last row becomes current and is scrolled
// into view.
void SelectLast(QListView* list) {
  const int rows = list->model()->rowCount();
  if (rows == 0) return;
  const QModelIndex last = list->model()->index(rows - 1, 0);
  list->setCurrentIndex(last);
  list->scrollTo(last);
}

QLabel* MakeTipCounter(QWidget* parent, const Platform& platform) {
  // No tips cost nothing at any stake.
  return MakeCounterLabel(
      parent, QString::fromStdString(CounterText(0, kDefaultStakeCents, "0.00",
                                                 platform.DecimalSeparator().toStdString())));
}

QListView* MakeTipList(QWidget* parent, int rows) {
  QListView* list = MakeLongListView(parent, "lstTippliste");
  NameControl(list, "Tippliste");
  const QFontMetrics metrics(list->font());
  // Room for one tip of six two-digit numbers, with 12 spare pixels and the scroll bar.
  list->setMinimumWidth(TextIndent(list) + metrics.horizontalAdvance("00 00 00 00 00 00") + 12 +
                        list->verticalScrollBar()->sizeHint().width());
  list->setMinimumHeight(ListHeight(list, rows));
  return list;
}

QPushButton* MakeAnalyseButton(QWidget* parent) {
  QPushButton* button = MakeButton(parent, "cmdAnalyse", "Analyse >>");
  button->setEnabled(false);
  return button;
}

QPushButton* MakeOpenButton(QWidget* parent) { return MakeButton(parent, "cmdOeffnen", "Öffnen"); }

SavingControls MakeSavingControls(QWidget* parent) {
  SavingControls controls;
  controls.txtDatei = MakeFileNameBox(parent, "txtDatei");
  controls.cmdSpeichern = MakeButton(parent, "cmdSpeichern", "Speichern");
  controls.cmdAnzeigen = MakeButton(parent, "cmdAnzeigen", "Anzeigen");
  return controls;
}

// Members are initialised in declaration order, so the counter is made before the list and both
// before any added button. That creation order gives the tab order.
TipListColumn::TipListColumn(QWidget* parent, const Platform& platform, int rows)
    : QGroupBox(QStringLiteral("Tippliste"), parent),
      lblZaehler(MakeTipCounter(this, platform)),
      lstTippliste(MakeTipList(this, rows)),
      column_(new QVBoxLayout(this)) {
  setObjectName("fraTippliste");
  column_->addWidget(lblZaehler);
  // Stretch 1 gives the list all extra height; the buttons keep their natural height.
  column_->addWidget(lstTippliste, 1);
}

// Each added button goes at the bottom of the column, so buttons appear and tab in the order of
// the calls.
QPushButton* TipListColumn::AddButton(const QString& name, const QString& caption) {
  QPushButton* button = MakeButton(this, name, caption);
  column_->addWidget(button);
  return button;
}

QPushButton* TipListColumn::AddAnalyseButton() {
  QPushButton* button = MakeAnalyseButton(this);
  column_->addWidget(button);
  return button;
}

QPushButton* TipListColumn::AddOpenButton() {
  QPushButton* button = MakeOpenButton(this);
  column_->addWidget(button);
  return button;
}

// Until this runs, txtDatei, cmdSpeichern and cmdAnzeigen stay null; a tool that does not write
// its list never calls it.
void TipListColumn::AddFileRow() {
  const SavingControls controls = MakeSavingControls(this);
  txtDatei = controls.txtDatei;
  cmdSpeichern = controls.cmdSpeichern;
  cmdAnzeigen = controls.cmdAnzeigen;
  // Six pixels set the file-name row apart from the tool's buttons; the two file buttons then
  // share one row.
  column_->addSpacing(6);
  column_->addWidget(MakeLabel(this, {}, "Dateiname:"));
  column_->addWidget(txtDatei);
  auto* file_buttons = new QHBoxLayout;
  file_buttons->addWidget(cmdSpeichern);
  file_buttons->addWidget(cmdAnzeigen);
  column_->addLayout(file_buttons);
}

}  // namespace zalvero
