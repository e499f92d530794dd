#include "common/widgets/NumberGrid.h"

#include <QEvent>
#include <QMouseEvent>

#include "common/Tip.h"

namespace zalvero {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 139;
constexpr int kLabelHeight = 17;
constexpr int kCellStep = 20;
constexpr int kCellsTop = 32;
constexpr int kCellSize = 18;

QFrame* MakeLine(QWidget* parent, const QString& name, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::NoFrame);
  line->setGeometry(kMargin, y, kLabelWidth + 1, 1);
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
  line->setPalette(palette);
  return line;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(kMargin, top, kLabelWidth, kLabelHeight);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

NumberSet AllNumbers() {
  NumberSet all;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  return all;
}

}  // namespace

NumberGrid::NumberGrid(const NumberPictures& pictures, int limit, TipLabel tip_label,
                       QWidget* parent)
    : QFrame(parent), pictures_(pictures), limit_(limit), reacting_(AllNumbers()) {
  setObjectName(QStringLiteral("picTipp"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFixedSize(kWidth, tip_label == TipLabel::kWith ? kHeightWithTipLabel : kHeightWithoutTipLabel);
  // The system's window colour, as on a paper ticket.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, white.color(QPalette::Base));
  setPalette(white);

  lblTipp1 = MakeLabel(this, QStringLiteral("lblTipp1"), 6, QStringLiteral("Zahlen ankreuzen"));
  linTipp_1 = MakeLine(this, QStringLiteral("linTipp_1"), 24);
  for (int n = 1; n <= 49; ++n) {
    const int row = (n - 1) / 7;
    const int column = (n - 1) % 7;
    auto* cell = new QLabel(this);
    cell->setObjectName(QStringLiteral("imgTipp_%1").arg(n));
    cell->setGeometry(kMargin + kCellStep * column, kCellsTop + kCellStep * row, kCellSize,
                      kCellSize);
    cell->setScaledContents(true);
    cell->installEventFilter(this);
    imgTipp[static_cast<std::size_t>(n - 1)] = cell;
  }
  if (tip_label == TipLabel::kWith) {
    linTipp_2 = MakeLine(this, QStringLiteral("linTipp_2"), 177);
    lblTipp2 = MakeLabel(this, QStringLiteral("lblTipp2"), 182, QString());
  }
  Paint();
}

void NumberGrid::SetReactingNumbers(NumberSet numbers) {
  reacting_ = numbers;
  Paint();
}

void NumberGrid::ToggleMark(int n) {
  if (!reacting_.Contains(n)) return;
  marks_.Toggle(n);
  if (marks_.Count() > limit_) {
    marks_.Toggle(n);
    return;
  }
  RefreshGrid();
}

void NumberGrid::SetMarks(NumberSet marks) {
  marks_ = marks;
  RefreshGrid();
}

void NumberGrid::PaintMarks(NumberSet marks) {
  marks_ = marks;
  Paint();
}

void NumberGrid::RefreshGrid() {
  Paint();
  emit Refreshed(marks_);
}

void NumberGrid::Paint() {
  for (int n = 1; n <= 49; ++n) {
    QLabel* cell = imgTipp[static_cast<std::size_t>(n - 1)];
    if (!reacting_.Contains(n))
      cell->clear();
    else
      cell->setPixmap(marks_.Contains(n) ? pictures_.Crossed(n) : pictures_.Plain(n));
  }
  if (lblTipp2 != nullptr) lblTipp2->setText(QString::fromStdString(WriteTipLine(marks_)));
}

bool NumberGrid::eventFilter(QObject* watched, QEvent* event) {
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int n = 1; n <= 49; ++n) {
      if (watched == imgTipp[static_cast<std::size_t>(n - 1)]) {
        // The second press of a double-click comes as the double-click: a double-click on a
        // cell is one click, so the mark does not flip back.
        if (event->type() == QEvent::MouseButtonPress) ToggleMark(n);
        return true;
      }
    }
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace zalvero
