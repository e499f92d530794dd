/*
 * Makes the controls and layouts the export dialogs share, and the helpers that read their
 * choices: buttons and name boxes with minimum widths, the box showing the main window's range,
 * the statistic and date lists, and the handlers that keep the two date lists in order.
 * SelectedLines turns the two date indexes into a span of the main window's draw lines, and
 * ProposedDrawsName reads the years of a file name from that span. Draw lines are Windows-1252
 * bytes, so text taken from them is decoded before it reaches Qt.
 */
#include "main/export/ExportWindowParts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Windows1252.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/WindowKit.h"
#include "main/context/MainContext.h"
#include "main/data/Chart.h"

namespace zalvero::export_parts {

namespace {

constexpr int kButtonWidth = 92;
constexpr int kNameBoxWidth = 200;
// As wide as the lists were when they measured their dates; the layout may widen them.
constexpr int kDateListWidth = 110;

// QString::fromStdString reads its argument as UTF-8, so the bytes are decoded first.
QString FromBytes(std::string_view bytes) {
  return QString::fromStdString(DecodeWindows1252(bytes));
}

// Both indexes are read before either is set, because setting one emits its signal and runs the
// ordering handlers. The start gets the smaller index first, so the nested handler sees equal
// indexes and does not swap again.
void Exchange(QComboBox* cboDatum1, QComboBox* cboDatum2) {
  const int old_start = cboDatum1->currentIndex();
  const int old_end = cboDatum2->currentIndex();
  cboDatum1->setCurrentIndex(old_end);
  cboDatum2->setCurrentIndex(old_start);
}

}  // namespace

QPushButton* MakeExportButton(QWidget* parent, const QString& name, const QString& caption) {
  QPushButton* button = MakeButton(parent, name, caption);
  button->setMinimumWidth(kButtonWidth);
  return button;
}

QLineEdit* MakeExportNameBox(QWidget* parent, const QString& name) {
  QLineEdit* box = MakeFileNameBox(parent, name);
  box->setMinimumWidth(kNameBoxWidth);
  return box;
}

QFrame* MakeVerticalLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QFrame* MakeMainRangeBox(QWidget* parent, const MainContext& main, QLabel*& lblJahr1,
                         QLabel*& lblJahr2, const QColor& border) {
  QFrame* box = MakeBorderBox(parent, QStringLiteral("fraZeitraum"), border);
  // DateAt gives an empty text for an index outside the draw lines.
  lblJahr1 = MakeLabel(box, QStringLiteral("lblJahr1"), FromBytes(DateAt(main, main.RangeStart())));
  lblJahr2 = MakeLabel(box, QStringLiteral("lblJahr2"), FromBytes(DateAt(main, main.RangeEnd())));
  for (QLabel* date : {lblJahr1, lblJahr2}) {
    QFont bold = date->font();
    bold.setBold(true);
    date->setFont(bold);
  }
  QLabel* note = MakeLabel(box, QStringLiteral("lblHinweis"), QString::fromUtf8(kRangeNote));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->addWidget(MakeLabel(box, QString(), QStringLiteral("von:")), 0, 0);
  grid->addWidget(lblJahr1, 0, 1);
  grid->addWidget(MakeLabel(box, QString(), QStringLiteral("bis:")), 0, 2);
  grid->addWidget(lblJahr2, 0, 3);
  // Column 4 takes the spare width and keeps the dates at the left; the note spans all five
  // columns of row 1.
  grid->setColumnStretch(4, 1);
  grid->addWidget(note, 1, 0, 1, 5);
  return box;
}

QComboBox* MakeStatisticList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("cboStatistik"));
  NameControl(list, QStringLiteral("Statistik"));
  // The items follow StatisticNames, so an item's index is its Statistic value.
  for (const char* name : StatisticNames()) list->addItem(QString::fromUtf8(name));
  // Nothing is selected until FinishDialog chooses an item, so any valid choice emits
  // currentIndexChanged.
  list->setCurrentIndex(-1);
  return list;
}

QComboBox* MakeDateList(QWidget* parent, const QString& name, MainContext& main) {
  QComboBox* list = MakeLongComboBox(parent, name, kDateListWidth, ListWidth::kAtLeast);
  // Without the room a long list keeps for an icon, the date lists stand as high as the dialogs'
  // other boxes.
  list->setIconSize(QSize(0, 0));
  // The main window cannot change its draws while this modal window is open.
  list->setModel(new LinesModel(main.DrawLines(), LinesModel::kDate, list));
  // Starts unselected, as the statistic list does.
  list->setCurrentIndex(-1);
  return list;
}

QHBoxLayout* DateRangeRow(QWidget* parent, QComboBox* cboDatum1, QComboBox* cboDatum2) {
  auto* dates = new QHBoxLayout;
  QLabel* from = MakeLabel(parent, QString(), QStringLiteral("von:"));
  QLabel* to = MakeLabel(parent, QString(), QStringLiteral("bis:"));
  from->setBuddy(cboDatum1);
  to->setBuddy(cboDatum2);
  NameControl(cboDatum1, QStringLiteral("Von Datum"));
  NameControl(cboDatum2, QStringLiteral("Bis Datum"));
  dates->addWidget(from);
  // Both lists get stretch 1 and share the spare width equally.
  dates->addWidget(cboDatum1, 1);
  dates->addSpacing(8);
  dates->addWidget(to);
  dates->addWidget(cboDatum2, 1);
  return dates;
}

void KeepRangeInOrder(QComboBox* cboDatum1, QComboBox* cboDatum2, QWidget* context,
                      const std::function<void()>& changed) {
  // An end chosen before the start swaps the two, e.g. start 5 and end 2 become start 2 and end 5;
  // changed runs either way.
  QObject::connect(cboDatum2, &QComboBox::currentIndexChanged, context,
                   [cboDatum1, cboDatum2, changed] {
                     if (cboDatum2->currentIndex() < cboDatum1->currentIndex())
                       Exchange(cboDatum1, cboDatum2);
                     changed();
                   });
  QObject::connect(cboDatum1, &QComboBox::currentIndexChanged, context,
                   [cboDatum1, cboDatum2, changed] {
                     // Swaps only when both lists have a selection, so setting the start while the
                     // end still reads -1 leaves both as they are.
                     if (cboDatum1->currentIndex() >= 0 && cboDatum2->currentIndex() >= 0 &&
                         cboDatum2->currentIndex() < cboDatum1->currentIndex())
                       Exchange(cboDatum1, cboDatum2);
                     changed();
                   });
}

std::span<const std::string> SelectedLines(const MainContext& main, const QComboBox* cboDatum1,
                                           const QComboBox* cboDatum2) {
  const int start = cboDatum1->currentIndex();
  const int end = cboDatum2->currentIndex();
  const int count = static_cast<int>(main.DrawLines().size());
  // No selection, an end before the start or an end past the lines gives an empty span; the range
  // is inclusive, so start 2 and end 4 give three lines.
  if (start < 0 || end < start || end >= count) return {};
  return std::span(main.DrawLines())
      .subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start + 1));
}

QString ProposedStatisticName(const MainContext& main, int statistic, ExportKind kind) {
  // An index out of range, -1 for no selection included, gives an empty name.
  if (statistic < 0 || statistic >= kStatisticCount) return {};
  return QString::fromStdString(StatisticFileName(main.DrawFileName().toStdString(),
                                                  static_cast<Statistic>(statistic), kind));
}

QString ProposedDrawsName(const MainContext& main, std::span<const std::string> lines,
                          ExportKind kind) {
  if (lines.empty()) return {};
  // The first ten characters are the dates: the first line gives the start, the last line the end.
  const std::string_view start = std::string_view(lines.front()).substr(0, 10);
  const std::string_view end = std::string_view(lines.back()).substr(0, 10);
  return FromBytes(DrawsFileName(main.DrawFileName().toStdString(), start, end, kind));
}

bool RefuseEmptyBonusChart(MainContext& main, QWidget* owner, int statistic) {
  // With no statistic chosen there is nothing to refuse.
  if (statistic < 0) return false;
  const char* message =
      BonusMessage(main.Tables().statistics, static_cast<Statistic>(statistic),
                   main.DrawFileName().toStdString(), main.RangeEnd(), main.RangeSize());
  // A null message lets the save go on; otherwise the message is shown and true tells the caller
  // to stop.
  if (message == nullptr) return false;
  main.GetPlatform().ShowInformation(owner, QString::fromUtf8(message),
                                     QStringLiteral("Speichern nicht möglich..."));
  return true;
}

std::string DateAt(const MainContext& main, int index) {
  if (index < 0 || index >= static_cast<int>(main.DrawLines().size())) return {};
  // The first ten characters of a draw line are its date.
  return main.DrawLines()[static_cast<std::size_t>(index)].substr(0, 10);
}

QLayout* StackFrames(QWidget* statistic_frame, QWidget* draws_frame) {
  auto* body = new QVBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->setSpacing(8);
  body->addWidget(statistic_frame);
  body->addWidget(draws_frame);
  return body;
}

}  // namespace zalvero::export_parts
