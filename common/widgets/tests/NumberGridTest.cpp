/*
 * Checks the 49-number grid as a user and a screen reader meet it: its fixed pixel layout, marking
 * by left click, double-click, keys and the accessible toggle action, the mark limit, cells
 * switched off by SetReactingNumbers, and how PaintMarks differs from SetMarks. Cells are read
 * back through the public imgTipp labels and compared picture by picture with NumberPictures. A
 * QSignalSpy counts Refreshed to prove which actions report a change. Keyboard tests drive a real
 * window through the window system, so they wait for it to be active before pressing keys.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <vector>

#include "common/widgets/Application.h"
#include "common/widgets/NumberGrid.h"

namespace zalvero {
namespace {

enum class Shows { kBlank, kPlain, kCrossed };

// Tells a cell's state by comparing its pixmap with the plain and crossed pictures for that
// number. A null pixmap means blank. Any other picture aborts the whole run through qFatal instead
// of returning a wrong state.
Shows CellShows(const NumberGrid& grid, const NumberPictures& pictures, int n) {
  // Cells are indexed from zero, so number n is imgTipp[n - 1].
  const QPixmap shown = grid.imgTipp[static_cast<std::size_t>(n - 1)]->pixmap();
  if (shown.isNull()) return Shows::kBlank;
  if (shown.toImage() == pictures.Crossed(n).toImage()) return Shows::kCrossed;
  if (shown.toImage() == pictures.Plain(n).toImage()) return Shows::kPlain;
  qFatal("cell %d shows a foreign picture", n);
}

void Click(NumberGrid& grid, int n) {
  QTest::mouseClick(grid.imgTipp[static_cast<std::size_t>(n - 1)], Qt::LeftButton);
}

// What a widget gets from the window system for a double-click: the second press arrives as a
// double-click event.
void DoubleClick(NumberGrid& grid, int n) {
  QLabel* cell = grid.imgTipp[static_cast<std::size_t>(n - 1)];
  // The plain click delivers a full press and release first, as the window system does, so the
  // cell has seen one complete click before the double-click event arrives.
  Click(grid, n);
  const QPointF centre = QRectF(cell->rect()).center();
  // Built at the cell's centre in local coordinates and mapped to global for the screen position.
  // It is sent with sendEvent, so it is handled before the closing release.
  QMouseEvent twice(QEvent::MouseButtonDblClick, centre, cell->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cell, &twice);
  QTest::mouseRelease(cell, Qt::LeftButton);
}

// A grid between two other controls, as a window has it, driven by keys through the window
// system so that focus moves as it does for a user.
struct KeyboardWindow {
  QWidget window;
  // Members are built in declaration order, so `window` exists before `before` is parented to it.
  // The grid and button get no parent here; the layout hands them to the window, which then
  // deletes all three.
  QLineEdit* before = new QLineEdit(&window);
  NumberGrid* grid;
  QPushButton* after;

  KeyboardWindow(const NumberPictures& pictures, int limit) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    grid = new NumberGrid(pictures, limit, NumberGrid::TipLabel::kWith);
    layout->addWidget(grid);
    after = new QPushButton(QStringLiteral("Weiter"));
    layout->addWidget(after);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Keys go to the window handle, not a widget, so Qt routes them to whichever widget has focus.
    // That is what lets Tab and the arrow keys move focus.
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }
  int FocusedNumber() const {
    // Returns 0 when focus is outside the grid; no cell has that number.
    auto* cell = qobject_cast<NumberCell*>(QApplication::focusWidget());
    return cell != nullptr ? cell->Number() : 0;
  }
};

NumberSet Set(std::initializer_list<int> numbers) {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

}  // namespace

class NumberGridTest : public QObject {
  Q_OBJECT

  NumberPictures pictures_;

 private slots:
  // Runs once before all tests, so every grid is built under the program's own application setup.
  void initTestCase() { SetUpApplication(*qApp); }

  void cellsAndLabelsStandWhereTheTicketHasThem() {
    NumberGrid grid(pictures_, 6, NumberGrid::TipLabel::kWith);
    // With the label row the grid is 165 by 207. The grid without lblTipp2 further down is 22
    // pixels shorter.
    QCOMPARE(grid.size(), QSize(165, 207));
    QCOMPARE(grid.objectName(), QStringLiteral("picTipp"));
    QCOMPARE(grid.lblTipp1->geometry(), QRect(12, 6, 139, 17));
    QCOMPARE(grid.lblTipp1->text(), QStringLiteral("Zahlen ankreuzen"));
    QCOMPARE(grid.linTipp_1->geometry(), QRect(12, 24, 140, 1));
    QCOMPARE(grid.linTipp_2->geometry(), QRect(12, 177, 140, 1));
    QCOMPARE(grid.lblTipp2->geometry(), QRect(12, 182, 139, 17));
    QCOMPARE(grid.lblTipp2->text(), QString());
    struct Cell {
      int n;
      QRect place;
    };
    // Cells are 18 pixels square on a 20-pixel pitch, seven to a row, starting at (12, 32). Number
    // 25 is index 24, so row 3 and column 3; it stands at x = 12 + 3·20 = 72 and y = 32 + 3·20 =
    // 92.
    for (const Cell& cell :
         {Cell{1, {12, 32, 18, 18}}, Cell{7, {132, 32, 18, 18}}, Cell{8, {12, 52, 18, 18}},
          Cell{25, {72, 92, 18, 18}}, Cell{49, {132, 152, 18, 18}}}) {
      // Each cell must be both a child named imgTipp_n and the same object as imgTipp[n - 1].
      // Lookup by name and indexing into the array then reach the same label.
      QLabel* img = grid.findChild<QLabel*>(QStringLiteral("imgTipp_%1").arg(cell.n));
      QVERIFY(img == grid.imgTipp[static_cast<std::size_t>(cell.n - 1)]);
      QCOMPARE(img->geometry(), cell.place);
    }
    // A fresh grid shows every number plain, none blank or crossed.
    for (int n = 1; n <= 49; ++n) QCOMPARE(CellShows(grid, pictures_, n), Shows::kPlain);

    NumberGrid without(pictures_, 24, NumberGrid::TipLabel::kWithout);
    QCOMPARE(without.size(), QSize(165, 185));
    // Without the label the pointer is null and no child of that name exists, so code using
    // lblTipp2 has to test it first.
    QVERIFY(without.lblTipp2 == nullptr && without.findChild<QLabel*>("lblTipp2") == nullptr);
  }

  void clicksMarkUnmarkAndListTheMarksAscending() {
    NumberGrid grid(pictures_, 6, NumberGrid::TipLabel::kWith);
    grid.show();
    QSignalSpy refreshed(&grid, &NumberGrid::Refreshed);
    // Clicked out of order as 17, 3, 40, the marks are listed ascending and padded to two digits
    // in lblTipp2.
    for (int n : {17, 3, 40}) Click(grid, n);
    QCOMPARE(grid.lblTipp2->text(), QStringLiteral("03 17 40"));
    QCOMPARE(grid.GridMarks(), Set({3, 17, 40}));
    QCOMPARE(CellShows(grid, pictures_, 17), Shows::kCrossed);
    QCOMPARE(CellShows(grid, pictures_, 18), Shows::kPlain);
    // There is one Refreshed per accepted click, and each carries the whole current set of marks,
    // not only the number that changed.
    QCOMPARE(refreshed.count(), 3);
    QCOMPARE(refreshed.last().at(0).value<NumberSet>(), Set({3, 17, 40}));

    Click(grid, 17);
    QCOMPARE(grid.lblTipp2->text(), QStringLiteral("03 40"));
    QCOMPARE(CellShows(grid, pictures_, 17), Shows::kPlain);
    QCOMPARE(refreshed.count(), 4);

    // Only the left button marks, as on the desktop the ticket knows only clicks.
    QTest::mouseClick(grid.imgTipp[0], Qt::RightButton);
    QCOMPARE(grid.GridMarks(), Set({3, 40}));

    // A double-click is one click: the mark does not flip back.
    DoubleClick(grid, 25);
    QCOMPARE(grid.GridMarks(), Set({3, 25, 40}));
    // The second double-click unmarks 25 again. Each double-click counts as one change, so the spy
    // ends at 4 + 2 = 6.
    DoubleClick(grid, 25);
    QCOMPARE(grid.GridMarks(), Set({3, 40}));
    QCOMPARE(refreshed.count(), 6);
  }

  void aMarkBeyondTheLimitIsRefusedWithoutARefresh_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("six numbers") << 6;
    QTest::newRow("favourites") << 24;
    QTest::newRow("no limit") << 49;
  }

  void aMarkBeyondTheLimitIsRefusedWithoutARefresh() {
    QFETCH(int, limit);
    NumberGrid grid(pictures_, limit, NumberGrid::TipLabel::kWith);
    grid.show();
    QSignalSpy refreshed(&grid, &NumberGrid::Refreshed);
    // Clicking 1 up to the limit fills the grid exactly, with one refresh per click.
    for (int n = 1; n <= limit; ++n) Click(grid, n);
    QCOMPARE(grid.GridMarks().Count(), limit);
    QCOMPARE(refreshed.count(), limit);
    // With limit 49 every number is already marked, so nothing is left to refuse and this step is
    // skipped.
    if (limit < 49) {
      Click(grid, 49);
      QCOMPARE(grid.GridMarks().Count(), limit);
      QVERIFY(!grid.GridMarks().Contains(49));
      QCOMPARE(CellShows(grid, pictures_, 49), Shows::kPlain);
      QCOMPARE(refreshed.count(), limit);
    }
    // Unmarking frees a place for another number.
    Click(grid, 2);
    // For limit 6, unmarking 2 leaves five marks and 49 becomes the sixth. For limit 49, 2 itself
    // is marked again. Either way the count is back at the limit.
    const int other = limit < 49 ? 49 : 2;
    Click(grid, other);
    QVERIFY(grid.GridMarks().Contains(other));
    QCOMPARE(grid.GridMarks().Count(), limit);
  }

  void cellsThatDoNotReactStayBlankAndIgnoreClicks() {
    NumberGrid grid(pictures_, 6, NumberGrid::TipLabel::kWith);
    grid.show();
    // Numbers outside this set show no picture and take no part in marking.
    grid.SetReactingNumbers(Set({2, 9, 30, 31, 44, 45, 46}));
    QSignalSpy refreshed(&grid, &NumberGrid::Refreshed);
    QCOMPARE(CellShows(grid, pictures_, 1), Shows::kBlank);
    QCOMPARE(CellShows(grid, pictures_, 9), Shows::kPlain);
    // A click on a blank cell neither marks nor signals, so the spy stays at zero.
    Click(grid, 1);
    QVERIFY(grid.GridMarks().Empty());
    QCOMPARE(refreshed.count(), 0);
    Click(grid, 30);
    Click(grid, 9);
    QCOMPARE(grid.lblTipp2->text(), QStringLiteral("09 30"));
    QCOMPARE(CellShows(grid, pictures_, 30), Shows::kCrossed);
    QCOMPARE(CellShows(grid, pictures_, 1), Shows::kBlank);
  }

  void theKeyboardAloneMarksNumbers() {
    // A limit of 2 lets the test reach the refusal with few key presses.
    KeyboardWindow w(pictures_, 2);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.before->setFocus();
    w.Press(Qt::Key_Tab);
    QCOMPARE(w.FocusedNumber(), 1);
    // Right steps along the row, 1 to 2 to 3, and Space then marks 3.
    w.Press(Qt::Key_Right);
    w.Press(Qt::Key_Right);
    w.Press(Qt::Key_Space);
    // Down moves one row, seven numbers on: 3 + 7 = 10.
    w.Press(Qt::Key_Down);
    QCOMPARE(w.FocusedNumber(), 10);
    w.Press(Qt::Key_Space);
    QCOMPARE(w.grid->GridMarks(), Set({3, 10}));
    QCOMPARE(w.grid->lblTipp2->text(), QStringLiteral("03 10"));
    // The limit holds for keys as for clicks.
    w.Press(Qt::Key_End);
    QCOMPARE(w.FocusedNumber(), 49);
    // Both places are taken, so Space on 49 is refused just as a third click would be.
    w.Press(Qt::Key_Space);
    QCOMPARE(w.grid->GridMarks(), Set({3, 10}));
    w.Press(Qt::Key_Left);
    w.Press(Qt::Key_Down);  // at the bottom edge the focus stays
    QCOMPARE(w.FocusedNumber(), 48);

    // One Tab leaves the grid, one Shift+Tab comes back to where the user was.
    w.Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.after);
    w.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // The grid keeps its own focused cell, 48, and gives it focus again on the way back instead of
    // restarting at 1. The whole grid is a single Tab stop.
    QCOMPARE(w.FocusedNumber(), 48);
    w.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.before);
  }

  void theKeyboardSkipsCellsThatDoNotReact() {
    KeyboardWindow w(pictures_, 6);
    // Only 2, 9, 30 and 45 react, and the first Tab lands on 2, the lowest of them.
    w.grid->SetReactingNumbers(Set({2, 9, 30, 45}));
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.before->setFocus();
    w.Press(Qt::Key_Tab);
    QCOMPARE(w.FocusedNumber(), 2);
    // Down keeps the column and skips blank cells: from 9 it passes 16 and 23 to reach 30.
    w.Press(Qt::Key_Down);
    QCOMPARE(w.FocusedNumber(), 9);
    w.Press(Qt::Key_Down);
    QCOMPARE(w.FocusedNumber(), 30);
    w.Press(Qt::Key_Down);  // nothing reacts below 30
    QCOMPARE(w.FocusedNumber(), 30);
    // Right moves on to the next reacting number even when it lies rows further down. Nothing from
    // 31 to 44 reacts, so focus reaches 45.
    w.Press(Qt::Key_Right);
    QCOMPARE(w.FocusedNumber(), 45);
    // A blank cell is taken out of the focus chain entirely, not only skipped by the arrow keys.
    QCOMPARE(w.grid->imgTipp[0]->focusPolicy(), Qt::NoFocus);
    // A click on a blank cell leaves the Tab stop where it was.
    Click(*w.grid, 1);
    w.before->setFocus();
    w.Press(Qt::Key_Tab);
    QCOMPARE(w.FocusedNumber(), 45);
    // Taking away the cell the user stood on moves the Tab stop to a cell that reacts.
    w.grid->SetReactingNumbers(Set({5, 6}));
    w.before->setFocus();
    w.Press(Qt::Key_Tab);
    // With 45 no longer reacting, the Tab stop moves to 5, the lower of the two numbers that now
    // react.
    QCOMPARE(w.FocusedNumber(), 5);
  }

  void screenReadersHearEachCellAsACheckBoxWithItsNumber() {
    NumberGrid grid(pictures_, 6, NumberGrid::TipLabel::kWith);
    grid.show();
    // SetMarks marks 17 without any click, so the accessible state has to follow marks made in
    // code too.
    grid.SetMarks(Set({17}));
    // Index 16 is number 17, and index 17 is number 18.
    QAccessibleInterface* marked = QAccessible::queryAccessibleInterface(grid.imgTipp[16]);
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(grid.imgTipp[17]);
    QVERIFY(marked != nullptr && plain != nullptr);
    QCOMPARE(marked->role(), QAccessible::CheckBox);
    // A marked cell's name adds ", angekreuzt" after the number. An unmarked cell's name is the
    // number alone.
    QCOMPARE(marked->text(QAccessible::Name), QStringLiteral("17, angekreuzt"));
    QVERIFY(marked->state().checked && marked->state().focusable);
    QCOMPARE(plain->text(QAccessible::Name), QStringLiteral("18"));
    QVERIFY(!plain->state().checked);
    // The reader's own toggle action marks as a click does.
    plain->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(grid.GridMarks(), Set({17, 18}));
    QCOMPARE(plain->text(QAccessible::Name), QStringLiteral("18, angekreuzt"));
  }

  void paintingMarksLeavesTheWindowsButtonsAlone() {
    NumberGrid grid(pictures_, 24, NumberGrid::TipLabel::kWithout);
    QSignalSpy refreshed(&grid, &NumberGrid::Refreshed);
    // PaintMarks changes only the pictures: 5 is crossed, but Refreshed is not emitted, so code
    // listening to Refreshed is not triggered.
    grid.PaintMarks(Set({5, 6}));
    QCOMPARE(CellShows(grid, pictures_, 5), Shows::kCrossed);
    QCOMPARE(refreshed.count(), 0);
    // SetMarks replaces the marks rather than adding to them: 5 goes back to plain, 7 is crossed,
    // and one Refreshed follows.
    grid.SetMarks(Set({7}));
    QCOMPARE(CellShows(grid, pictures_, 5), Shows::kPlain);
    QCOMPARE(CellShows(grid, pictures_, 7), Shows::kCrossed);
    QCOMPARE(refreshed.count(), 1);
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::NumberGridTest)
#include "NumberGridTest.moc"
