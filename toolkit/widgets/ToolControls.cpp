#include "toolkit/widgets/ToolControls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "common/Money.h"
#include "common/widgets/Centering.h"
#include "common/widgets/IconStrip.h"

namespace zalvero {

namespace {

// The longest usual entry of lstErgebnis; the list is made wide enough to show it whole.
constexpr const char* kWidestHit = "00.00.0000  00 00 00 00 00 00 / 00  5er + Zz (163)";
constexpr const char* kHitNumbersStart = "00.00.0000  ";
constexpr const char* kHitResultStart = "00.00.0000  00 00 00 00 00 00 / 00  ";
constexpr int kTotalsRows = 7;

QListView* MakeList(QWidget* parent, const char* name) {
  auto* list = new QListView(parent);
  list->setObjectName(name);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

int RowHeight(const QWidget* list) { return QFontMetrics(list->font()).height() + 2; }

int ListHeight(const QListView* list, int rows) {
  return rows * RowHeight(list) + 2 * list->frameWidth() + 2;
}

// Where the text of an entry starts inside the list.
int TextIndent(const QListView* list) {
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
  lstErgebnis = MakeList(this, "lstErgebnis");
  lstGesamt = MakeList(this, "lstGesamt");

  const QFontMetrics metrics(lstErgebnis->font());
  const int indent = TextIndent(lstErgebnis);
  lstErgebnis->setMinimumWidth(indent + metrics.horizontalAdvance(kWidestHit) + 8 +
                               lstErgebnis->verticalScrollBar()->sizeHint().width() +
                               lstErgebnis->frameWidth());
  lstErgebnis->setMinimumHeight(ListHeight(lstErgebnis, 12));
  lstGesamt->setFixedHeight(ListHeight(lstGesamt, kTotalsRows));

  // The headings stand over the parts of the entries they name.
  auto* headings = new QWidget(this);
  auto* heading_row = new QHBoxLayout(headings);
  heading_row->setContentsMargins(indent, 0, 0, 0);
  heading_row->setSpacing(0);
  const struct {
    const char* name;
    const char* text;
    const char* next_start;
  } columns[] = {{"lblDatum", "Datum", kHitNumbersStart},
                 {"lblZahlen", "Zahlen", kHitResultStart},
                 {"lblErgebnis", "Ergebnis (Tipp)", nullptr}};
  int used = 0;
  for (const auto& column : columns) {
    QLabel* label = MakeLabel(headings, column.text);
    label->setObjectName(column.name);
    if (column.next_start != nullptr) {
      const int width = metrics.horizontalAdvance(column.next_start) - used;
      label->setFixedWidth(width);
      used += width;
    }
    heading_row->addWidget(label);
  }
  heading_row->addStretch(1);

  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(MakeLabel(this, "Datei:"), 0, 0);
  grid->addWidget(cboDatei, 0, 1);
  grid->addWidget(MakeLabel(this, "Ziehungen:"), 0, 2);
  grid->addWidget(cboZiehungen, 0, 3);
  grid->addWidget(MakeLabel(this, "von:"), 1, 0);
  grid->addWidget(cboDatum1, 1, 1);
  grid->addWidget(MakeLabel(this, "bis:"), 1, 2);
  grid->addWidget(cboDatum2, 1, 3, Qt::AlignLeft);
  grid->addWidget(headings, 2, 0, 1, 4);
  grid->addWidget(lstErgebnis, 3, 0, 1, 4);
  grid->addWidget(MakeLabel(this, "Gesamtergebnis:"), 4, 0, 1, 4);
  grid->addWidget(lstGesamt, 5, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  grid->setRowStretch(3, 1);
}

QLabel* MakeTipCounter(QWidget* parent) {
  auto* label =
      new QLabel(QString::fromStdString(CounterText(0, "0.00", DecimalSeparator())), parent);
  label->setObjectName("lblZaehler");
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumHeight(QFontMetrics(label->font()).height() + 8);
  return label;
}

QListView* MakeTipList(QWidget* parent, int rows) {
  QListView* list = MakeList(parent, "lstTippliste");
  const QFontMetrics metrics(list->font());
  list->setMinimumWidth(TextIndent(list) + metrics.horizontalAdvance("00 00 00 00 00 00") + 12 +
                        list->verticalScrollBar()->sizeHint().width());
  list->setMinimumHeight(ListHeight(list, rows));
  return list;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

QPushButton* MakeAnalyseButton(QWidget* parent) {
  QPushButton* button = MakeButton(parent, "cmdAnalyse", "Analyse >>");
  button->setEnabled(false);
  return button;
}

QLineEdit* MakeFileNameBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName("txtDatei");
  return box;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& title) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  return frame;
}

QLabel* MakeLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

QWidget* SetUpToolWindow(QMainWindow* window, const char* name) {
  window->setObjectName(name);
  window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  auto* central = new QWidget(window);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(new IconStrip(central));
  auto* area = new QWidget(central);
  area->setObjectName("ToolArea");
  row->addWidget(area, 1);
  window->setCentralWidget(central);
  return area;
}

void FinishToolWindow(QMainWindow* window, const QString& caption) {
  window->setWindowTitle(caption);
  window->setFixedSize(window->sizeHint());
  CenterOnScreen(window);
}

}  // namespace zalvero
