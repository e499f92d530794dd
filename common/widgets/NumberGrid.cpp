/*
 * Builds the 7 × 7 ticket grid and routes every way of choosing a number through one path. A mouse
 * press, Space or an assistive action on a NumberCell emits a signal that reaches Choose, then
 * ToggleMark, then RefreshGrid, which repaints and emits Refreshed. Paint is the only place that
 * sets cell pictures, accessible names and the single Tab stop from marks_, reacting_ and
 * tab_stop_. Any change to either set must therefore be followed by Paint, directly or through
 * RefreshGrid.
 */
#include "common/widgets/NumberGrid.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/Tip.h"

namespace zalvero {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 139;
constexpr int kLabelHeight = 17;
constexpr int kCellStep = 20;
constexpr int kCellsTop = 32;
constexpr int kCellSize = 18;

// A frame one pixel high with no border, whose background is filled with the window text colour,
// so it draws as a rule kLabelWidth + 1 pixels wide.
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

// The name a screen reader speaks, for example "17" or "17, angekreuzt".
QString CellName(int n, bool marked) {
  return marked ? QStringLiteral("%1, angekreuzt").arg(n) : QString::number(n);
}

// A screen reader hears a cell as a check box it can toggle, not as a picture.
class NumberCellAccessible : public QAccessibleWidget {
 public:
  explicit NumberCellAccessible(NumberCell* cell)
      : QAccessibleWidget(cell, QAccessible::CheckBox) {}

  // Reports the mark from the cell itself, so the state read always matches what the grid last
  // passed to ShowState.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Cell()->Marked();
    return state;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  // Toggle and press both go through Activated, so an assistive toggle takes the same path as
  // Space, including the beep when the mark is refused.
  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) emit Cell()->Activated(Cell()->Number());
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return {QStringLiteral("Leertaste")};
  }

 private:
  NumberCell* Cell() const { return static_cast<NumberCell*>(widget()); }
};

// The grid starts with every number reacting; SetReactingNumbers narrows this later.
NumberSet AllNumbers() {
  NumberSet all;
  for (int n = 1; n <= 49; ++n) all.Add(n);
  return all;
}

}  // namespace

// Matches on the qualified class name; any other object gets nullptr, which leaves it to the other
// accessibility factories.
QAccessibleInterface* NumberCellAccessibility(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("zalvero::NumberCell") && object->isWidgetType())
    return new NumberCellAccessible(static_cast<NumberCell*>(object));
  return nullptr;
}

// Click focus only, until the grid's first Paint runs SetTabStop and picks the one cell that Tab
// reaches.
NumberCell::NumberCell(int number, QWidget* parent) : QLabel(parent), number_(number) {
  setObjectName(QStringLiteral("imgTipp_%1").arg(number));
  setScaledContents(true);
  setFocusPolicy(Qt::ClickFocus);
  setAccessibleName(CellName(number, false));
}

void NumberCell::ShowState(bool reacting, bool marked) {
  const bool changed = marked != marked_;
  marked_ = marked;
  // A cell that does not react gets an empty name, so a screen reader passes over a blank cell.
  setAccessibleName(reacting ? CellName(number_, marked) : QString());
  // The state passed here is a mask naming the flag that changed, not the new value; the event is
  // sent only when the mark really flipped.
  if (changed && QAccessible::isActive()) {
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(this, state);
    QAccessible::updateAccessibility(&event);
  }
}

void NumberCell::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
      // A held Space falls through to QLabel, so the mark flips once per press and not with every
      // auto-repeat.
      if (event->isAutoRepeat()) break;
      emit Activated(number_);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      emit MoveRequested(number_, event->key());
      return;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void NumberCell::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  // Acts on the press, not the release, and does not pass the press on to QLabel.
  emit Pressed(number_);
}

void NumberCell::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double-click comes as the double-click: a double-click on a cell is one
  // click, so the mark does not flip back.
  if (event->button() != Qt::LeftButton) QLabel::mouseDoubleClickEvent(event);
}

void NumberCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The hand-set pixels grow whole at 150 % or 200 %: smoothed, the digits would blur.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A cell that does not react was cleared and has a null pixmap, so only the focus frame, if any,
  // is drawn.
  if (const QPixmap shown = pixmap(); !shown.isNull()) painter.drawPixmap(rect(), shown);
  if (!hasFocus()) return;
  // The style's dotted focus frame vanishes on the cell's own red frame; a frame in the
  // selection colour over it is plain to see.
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  // The 2-pixel pen is centred on a rectangle inset by one pixel, so the whole frame stays inside
  // the 18-pixel cell.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

NumberGrid::NumberGrid(const NumberPictures& pictures, int limit, TipLabel tip_label,
                       QWidget* parent)
    : QFrame(parent), pictures_(pictures), limit_(limit), reacting_(AllNumbers()) {
  setObjectName(QStringLiteral("picTipp"));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  // Only the height depends on the tip label; the extra rows below the cells hold linTipp_2 and
  // lblTipp2.
  setFixedSize(kWidth, tip_label == TipLabel::kWith ? kHeightWithTipLabel : kHeightWithoutTipLabel);
  // The system's window colour, as on a paper ticket.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, white.color(QPalette::Base));
  setPalette(white);

  lblTipp1 = MakeLabel(this, QStringLiteral("lblTipp1"), 6, QStringLiteral("Zahlen ankreuzen"));
  linTipp_1 = MakeLine(this, QStringLiteral("linTipp_1"), 24);
  for (int n = 1; n <= 49; ++n) {
    // Numbers run row by row: 17 gives row 2 and column 2, so its cell sits at x 12 + 40 = 52 and
    // y 32 + 40 = 72.
    const int row = (n - 1) / 7;
    const int column = (n - 1) % 7;
    auto* cell = new NumberCell(n, this);
    cell->setGeometry(kMargin + kCellStep * column, kCellsTop + kCellStep * row, kCellSize,
                      kCellSize);
    // For the mouse, Choose's result is dropped, so a refused mark makes no sound.
    connect(cell, &NumberCell::Pressed, this, &NumberGrid::Choose);
    connect(cell, &NumberCell::Activated, this, [this](int number) {
      // A refused mark is silent for the pointer, which sees nothing change; the keyboard user
      // hears that the limit is reached.
      if (!Choose(number)) QApplication::beep();
    });
    connect(cell, &NumberCell::MoveRequested, this, &NumberGrid::MoveFocus);
    imgTipp[static_cast<std::size_t>(n - 1)] = cell;
  }
  if (tip_label == TipLabel::kWith) {
    linTipp_2 = MakeLine(this, QStringLiteral("linTipp_2"), 177);
    lblTipp2 = MakeLabel(this, QStringLiteral("lblTipp2"), 182, QString());
  }
  // Sets the pictures and the Tab stop before the grid is first shown; no Refreshed is emitted
  // from the constructor.
  Paint();
}

void NumberGrid::SetReactingNumbers(NumberSet numbers) {
  // Paint also moves the Tab stop off a cell that no longer reacts.
  reacting_ = numbers;
  Paint();
}

// Cells that do not react get NoFocus, so neither Tab nor a click gives them focus. Only the
// reacting cell numbered n takes Tab; the other reacting cells take clicks.
void NumberGrid::SetTabStop(int n) {
  tab_stop_ = n;
  for (int m = 1; m <= 49; ++m) {
    NumberCell* cell = imgTipp[static_cast<std::size_t>(m - 1)];
    if (!reacting_.Contains(m))
      cell->setFocusPolicy(Qt::NoFocus);
    else
      cell->setFocusPolicy(m == tab_stop_ ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

int NumberGrid::NextReacting(int from, int step) const {
  // From 3 with step -7 the first candidate is -4, so the loop ends and 0 comes back; from 8 with
  // step -1 it finds 7, at the end of the row above.
  for (int n = from + step; n >= 1 && n <= 49; n += step)
    if (reacting_.Contains(n)) return n;
  return 0;
}

void NumberGrid::MoveFocus(int from, int key) {
  // The next reacting cell in the direction of the key; the grid's edge stops the move, except
  // that left and right run on through the rows as the numbers do.
  int target = 0;
  switch (key) {
    case Qt::Key_Left:
      target = NextReacting(from, -1);
      break;
    case Qt::Key_Right:
      target = NextReacting(from, 1);
      break;
    case Qt::Key_Up:
      target = NextReacting(from, -7);
      break;
    case Qt::Key_Down:
      target = NextReacting(from, 7);
      break;
    case Qt::Key_Home:
      // Home scans up from 0 and End down from 50, so 1 and 49 are the first candidates.
      target = NextReacting(0, 1);
      break;
    case Qt::Key_End:
      target = NextReacting(50, -1);
      break;
    default:
      return;
  }
  // 0 means no reacting cell lies that way, so focus stays where it is.
  if (target == 0) return;
  // The Tab stop moves before setFocus, so a later Tab away and back returns to this cell.
  SetTabStop(target);
  imgTipp[static_cast<std::size_t>(target - 1)]->setFocus(Qt::OtherFocusReason);
}

void NumberGrid::ToggleMark(int n) {
  if (!reacting_.Contains(n)) return;
  // Toggles first and counts afterwards. With limit 6 and six marks, a seventh toggled in gives 7
  // > 6 and is taken back at once. Unmarking never goes over the limit.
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

// Every change of marks through the user or SetMarks ends here; PaintMarks skips the signal.
void NumberGrid::RefreshGrid() {
  Paint();
  emit Refreshed(marks_);
}

void NumberGrid::Paint() {
  for (int n = 1; n <= 49; ++n) {
    NumberCell* cell = imgTipp[static_cast<std::size_t>(n - 1)];
    if (!reacting_.Contains(n))
      cell->clear();
    else
      cell->setPixmap(marks_.Contains(n) ? pictures_.Crossed(n) : pictures_.Plain(n));
    // ShowState runs for every cell, so names and the accessible state change event follow each
    // repaint.
    cell->ShowState(reacting_.Contains(n), marks_.Contains(n));
  }
  // When no number reacts, NextReacting gives 0 and the Tab stop becomes 1, which SetTabStop then
  // leaves unfocusable.
  if (!reacting_.Contains(tab_stop_)) tab_stop_ = std::max(NextReacting(0, 1), 1);
  SetTabStop(tab_stop_);
  // The tip line exists only with TipLabel::kWith; without it lblTipp2 stays null.
  if (lblTipp2 != nullptr) lblTipp2->setText(QString::fromStdString(WriteTipLine(marks_)));
}

// ToggleMark returns nothing, so success is read from the count. Unmarking also counts: 5 marks
// becoming 4 gives true. Only a refused mark leaves the count as it was.
bool NumberGrid::Choose(int n) {
  if (!reacting_.Contains(n)) return false;
  SetTabStop(n);
  const int before = marks_.Count();
  ToggleMark(n);
  return marks_.Count() != before;
}

}  // namespace zalvero
