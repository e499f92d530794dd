/*
 * Tests for the widget kit: each slot builds its widgets on the stack, hands them to the kit's
 * factories, FrameDialog, the tool window calls, LinesModel or PairRows, and reads the outcome
 * back through plain Qt APIs, screen pixels or key clicks. initTestCase runs SetUpApplication on
 * the running application before any other slot, so every test sees the kit's application setup.
 * The data-driven slots get their rows from the matching _data slot.
 */
#include <string>
#include <vector>

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QtTest>

#include "common/widgets/Application.h"
#include "common/widgets/IconStrip.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/PairedLists.h"
#include "common/widgets/WindowKit.h"
#include "common/widgets/testing/ModelRows.h"

namespace zalvero {
namespace {

// Returns the Name text the accessibility interface reports, which is what a screen reader
// announces for the widget.
QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

class WindowKitTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this once, before the first test slot.
  void initTestCase() { SetUpApplication(*qApp); }

  // Worked through the captions: the label takes D, so Speichern takes S and Anzeigen takes A at
  // their word starts. Suchen finds S taken and falls to u. Daten finds D and a taken and takes t.
  // Ss finds both letters taken and stays bare. Letters are treated without regard to case.
  void everyButtonGetsItsOwnLetterAndCtrlSSaves() {
    QDialog dialog;
    auto* body = new QVBoxLayout;
    auto* date = MakeLabel(&dialog, QString(), QStringLiteral("&Datum:"));
    auto* box = new QLineEdit(&dialog);
    date->setBuddy(box);
    body->addWidget(date);
    body->addWidget(box);
    QStringList captions = {"Speichern",   "Anzeigen", "Suchen", "Daten",
                            "HTML Header", "Alles",    "Ss"};
    QList<QPushButton*> buttons;
    for (const QString& caption : captions) {
      // Only the first button gets the object name cmdSpeichern; the test expects Ctrl+S to click
      // that button.
      buttons << MakeButton(&dialog, buttons.isEmpty() ? "cmdSpeichern" : "", caption);
      body->addWidget(buttons.back());
    }
    // With no owner; the mnemonics read below are already in the captions when FrameDialog
    // returns.
    FrameDialog(&dialog, "frmTest", "Test", body, nullptr);
    QStringList shown;
    for (QPushButton* button : buttons) shown << button->text();
    // Word starts first; "D" belongs to the label; a caption without a free letter stays bare.
    QCOMPARE(shown, QStringList({"&Speichern", "&Anzeigen", "S&uchen", "Da&ten", "&HTML Header",
                                 "A&lles", "Ss"}));

    QSignalSpy saved(buttons.front(), &QPushButton::clicked);
    dialog.show();
    // The key events are sent to the window handle, so the dialog must be active before they
    // arrive.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
    // A disabled save button must swallow Ctrl+S, so the count stays at 1.
    buttons.front()->setEnabled(false);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved.count(), 1);
  }

  // Each factory is called as (parent, object name, caption), and each must set all three on the
  // control it returns.
  void factoriesTakeParentNameAndCaptionInThatOrder() {
    QWidget parent;
    struct Case {
      QWidget* control;
      const char* name;
      QString caption;
    };
    const std::vector<Case> cases = {
        {MakeButton(&parent, "cmdSpeichern", "Speichern"), "cmdSpeichern", "Speichern"},
        {MakeLabel(&parent, "lblDatei", "Dateiname:"), "lblDatei", "Dateiname:"},
        {MakeFrame(&parent, "fraTippliste", "Tippliste"), "fraTippliste", "Tippliste"},
    };
    for (const Case& c : cases) {
      QCOMPARE(c.control->parent(), &parent);
      QCOMPARE(c.control->objectName(), QString(c.name));
      // What a screen reader says is what the control shows.
      QCOMPARE(AccessibleName(c.control), c.caption);
    }
    // MakeFrame builds a QGroupBox, and the caption becomes its title.
    QCOMPARE(qobject_cast<QGroupBox*>(cases[2].control)->title(), QString("Tippliste"));
  }

  void labelsAreCentredVerticallyAndPlacedAcrossAsAsked_data() {
    QTest::addColumn<int>("across");
    QTest::newRow("left") << int(Qt::AlignLeft);
    QTest::newRow("right") << int(Qt::AlignRight);
    QTest::newRow("centre") << int(Qt::AlignHCenter);
  }

  // The horizontal part comes from the row, and AlignVCenter is always added. For example,
  // AlignRight is expected back as AlignRight | AlignVCenter.
  void labelsAreCentredVerticallyAndPlacedAcrossAsAsked() {
    QFETCH(int, across);
    QWidget parent;
    QLabel* label = MakeLabel(&parent, "lblZahl", "Zahl", Qt::Alignment(across));
    QCOMPARE(label->alignment(), Qt::Alignment(across) | Qt::AlignVCenter);
  }

  // In a QDialog a push button is autoDefault unless told otherwise, so Return in a line edit
  // would press it and close the dialog. The test checks that no click occurs, that the dialog
  // stays open and that Return types nothing.
  void enterInATextBoxPressesNoKitButton() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = MakeFileNameBox(&dialog, "txtDatei");
    QPushButton* button = MakeButton(&dialog, "cmdSpeichern", "Speichern");
    layout->addWidget(box);
    layout->addWidget(button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    dialog.show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(box->text().isEmpty());
  }

  // A label is a QFrame too: a border meant for the box must not frame the label inside it.
  void borderBoxDrawsItsBorderAroundItselfOnly() {
    // The 8-pixel side margins keep the label off the border. So the blue colour must show in the
    // first and last column of the middle row, but not at the label's left edge.
    QWidget host;
    QFrame* box = MakeBorderBox(&host, "fraHinweis", QColor(0, 0, 255));
    QLabel* label = MakeLabel(box, "lblHinweis", "Hinweis");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(label);
    host.show();
    const QImage image = box->grab().toImage();
    const int middle = image.height() / 2;
    QCOMPARE(image.pixelColor(0, middle), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(image.width() - 1, middle), QColor(0, 0, 255));
    QVERIFY(image.pixelColor(label->geometry().left(), middle) != QColor(0, 0, 255));
  }

  // A combo sized from its entries would have to measure every one. The test fills two combos with
  // 3000 entries and checks that each size hint still equals that of an empty combo made the same
  // way.
  void longComboBoxesNeverMeasureTheirEntries() {
    QWidget host;
    auto* row = new QHBoxLayout(&host);
    QComboBox* fixed = MakeLongComboBox(&host, "cboZiehungen", 120);
    QComboBox* grows = MakeLongComboBox(&host, "cboDatum1", 80, ListWidth::kAtLeast);
    row->addWidget(fixed, 1);
    row->addWidget(grows, 1);
    // 3000 entries of 60 digit characters each, far wider than either combo.
    const QStringList entries(3000, QString(60, u'8'));
    fixed->addItems(entries);
    grows->addItems(entries);
    QWidget empty;
    QCOMPARE(fixed->sizeHint(), MakeLongComboBox(&empty, "leer", 120)->sizeHint());
    QCOMPARE(grows->sizeHint(),
             MakeLongComboBox(&empty, "leer", 80, ListWidth::kAtLeast)->sizeHint());

    // Both combos get stretch 1 in an 800-pixel row, yet the fixed one stays at 120. The kAtLeast
    // one grows past its minimum of 80.
    host.resize(800, 60);
    host.show();
    QCOMPARE(fixed->width(), 120);
    QVERIFY(grows->width() > 80);
    QCOMPARE(grows->minimumWidth(), 80);
    for (QComboBox* combo : {fixed, grows}) {
      QCOMPARE(combo->maxVisibleItems(), 20);
      QVERIFY(qobject_cast<QListView*>(combo->view())->uniformItemSizes());
    }
  }

  // Rows can't be edited, and uniformItemSizes lets the view take one row's height for all rows.
  void longListViewsAreReadOnlyWithOneRowHeight() {
    QWidget parent;
    QListView* list = MakeLongListView(&parent, "lstErgebnis");
    QCOMPARE(list->objectName(), QString("lstErgebnis"));
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->uniformItemSizes());
  }

  void dialogCaptionsNameTheDrawFile_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Saturday") << "Ziehung eingeben"
                              << "Samstag"
                              << "Ziehung eingeben - Samstagslotto";
    QTest::newRow("Wednesday") << "Prüfen Total"
                               << "Mittwoch"
                               << "Prüfen Total - Mittwochslotto";
  }

  // The weekday file name gets "slotto" appended, after " - ". For example, "Samstag" yields
  // "Ziehung eingeben - Samstagslotto".
  void dialogCaptionsNameTheDrawFile() {
    QFETCH(QString, title);
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QCOMPARE(DrawFileCaption(title, file), caption);
  }

  // FrameDialog must give the dialog its name, title, fixed-size dialog flags, modality and the
  // owner as its parent. It must also centre the dialog over the owner and put the icon strip in
  // the left column.
  void framedDialogHasTheStripLeftAndSitsFixedOverItsOwner() {
    QWidget owner;
    owner.setGeometry(100, 100, 700, 500);
    owner.show();
    QDialog dialog(&owner);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    auto* box = new QLineEdit(&dialog);
    box->setFixedWidth(200);
    body->addWidget(box);
    box->setFocus();

    // The strip comes back for the geometry checks, which only hold once the dialog is shown.
    IconStrip* strip = FrameDialog(&dialog, "frmTest", "Test - Samstagslotto", body, &owner);

    QCOMPARE(dialog.objectName(), QString("frmTest"));
    QCOMPARE(dialog.windowTitle(), QString("Test - Samstagslotto"));
    QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowCloseButtonHint);
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.parentWidget(), &owner);
    // A focus chosen while building survives the frame.
    QCOMPARE(dialog.focusWidget(), box);
    const QRect outer = owner.frameGeometry();
    const QRect frame = dialog.frameGeometry();
    // Centred on the owner's outer frame with integer division. For example, a 700-pixel owner and
    // a 250-pixel dialog put the dialog's left edge 225 pixels in.
    QCOMPARE(frame.topLeft(), QPoint(outer.left() + (outer.width() - frame.width()) / 2,
                                     outer.top() + (outer.height() - frame.height()) / 2));

    dialog.show();
    QCOMPARE(strip->parentWidget(), &dialog);
    QCOMPARE(strip->geometry(), QRect(0, 0, IconStrip::kWidth, dialog.height()));
    QCOMPARE(box->geometry().left(), IconStrip::kWidth + 8);
    // The strip, the 8-pixel left margin, the 200-pixel line edit and the 8-pixel right margin add
    // up to the whole width, so the dialog is as small as its contents allow.
    QCOMPARE(dialog.width(), IconStrip::kWidth + 8 + 200 + 8);
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());
  }

  // The content is built in the area that SetUpToolWindow returns, and only then is
  // FinishToolWindow called. The test expects that call to set the title, allow minimising but not
  // maximising, and fix the window at its shown size.
  void toolWindowHasTheStripLeftAndAFixedSize() {
    QMainWindow window;
    QWidget* area = SetUpToolWindow(&window, "frmTool");
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(MakeFrame(area, "fraTippliste", "Tippliste"));
    FinishToolWindow(&window, "Werkzeug 1.00");
    window.show();

    QCOMPARE(window.objectName(), QString("frmTool"));
    QCOMPARE(window.windowTitle(), QString("Werkzeug 1.00"));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(area->geometry().left(), IconStrip::kWidth);
    QCOMPARE(window.findChild<IconStrip*>()->height(), window.height());
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
  }

  // Under Qt's model tester, which checks every signal against the rows before and after.
  void linesModelShowsLinesWholeOrTheirDateThroughResetsAndAppends() {
    // Both models read this one vector in place. Every change to it is bracketed by Begin and End
    // calls on both models, so each tester sees signals that match the rows.
    std::vector<std::string> lines;
    LinesModel whole(lines, LinesModel::kWhole);
    LinesModel dates(lines, LinesModel::kDate);
    QAbstractItemModelTester whole_tester(&whole,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester dates_tester(&dates,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(whole.rowCount(), 0);

    whole.BeginReset();
    dates.BeginReset();
    // Windows-1252 as the files hold it: 0x80 is "€", 0xE4 "ä", 0x9F "Ÿ".
    lines = {"05.01.2002  01 02 03 04 05 06 / 07", "K\xe4se \x80 3,50 und mehr", "\x9f"};
    whole.EndReset();
    dates.EndReset();
    QCOMPARE(testing::DisplayedRows(whole),
             QStringList({"05.01.2002  01 02 03 04 05 06 / 07", "Käse € 3,50 und mehr", "Ÿ"}));
    // kDate shows the first 10 characters of the decoded text. "Käse € 3,50 und mehr" is cut to
    // "Käse € 3,5", and the one-character "Ÿ" stays whole.
    QCOMPARE(testing::DisplayedRows(dates), QStringList({"05.01.2002", "Käse € 3,5", "Ÿ"}));

    // Inserting at the current size appends a row, here row 3.
    const int row = static_cast<int>(lines.size());
    whole.BeginInsert(row);
    dates.BeginInsert(row);
    lines.push_back("12.01.2002  10 20 30 40 41 49 / 01");
    whole.EndInsert();
    dates.EndInsert();
    QCOMPARE(testing::DisplayedRows(dates),
             QStringList({"05.01.2002", "Käse € 3,5", "Ÿ", "12.01.2002"}));
    // EditRole gives the whole line even though the model could show only the date, and no tooltip
    // is provided.
    QCOMPARE(whole.data(whole.index(3, 0), Qt::EditRole).toString(),
             QString("12.01.2002  10 20 30 40 41 49 / 01"));
    QVERIFY(!whole.data(whole.index(3, 0), Qt::ToolTipRole).isValid());

    whole.BeginReset();
    dates.BeginReset();
    lines.clear();
    whole.EndReset();
    dates.EndReset();
    QCOMPARE(dates.rowCount(), 0);
  }

  // Totals and what chance expects: one scrolls or moves, the other keeps beside it, whichever the
  // user touches; a list whose model is replaced in place keeps following.
  void pairedListsScrollAndMoveTogether() {
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* first = MakeLongListView(&window, "lstGesamt");
    auto* second = MakeLongListView(&window, "lstErwartet");
    auto* first_model = new QStringListModel(&window);
    auto* second_model = new QStringListModel(&window);
    first->setModel(first_model);
    second->setModel(second_model);
    for (QListView* list : {first, second}) {
      // Five text lines high, so 20 rows must scroll vertically.
      list->setFixedHeight(5 * list->fontMetrics().height());
      row->addWidget(list);
    }
    // Paired after the models are set, and before the rows arrive.
    PairRows(first, second);
    QStringList totals, expected;
    for (int k = 0; k < 20; ++k) {
      totals << QString("%1 mal %2er").arg(k).arg(k);
      expected << QString("Eine sehr lange Zeile, breiter als die Liste, Nummer %1").arg(k);
    }
    first_model->setStringList(totals);
    second_model->setStringList(expected);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The long lines of the second list must not bring up a horizontal scroll bar.
    QVERIFY(!second->horizontalScrollBar()->isVisible());
    // Scrolling works both ways: first to second at value 7, then second to first at the maximum.
    first->verticalScrollBar()->setValue(7);
    QCOMPARE(second->verticalScrollBar()->value(), 7);
    second->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
    QCOMPARE(first->verticalScrollBar()->value(), first->verticalScrollBar()->maximum());

    // The current row follows in both directions. Setting row 12 on the second list moves the
    // first, and Down on the first moves both to 13 while keeping their scroll positions equal.
    second->setCurrentIndex(second_model->index(12, 0));
    QCOMPARE(first->currentIndex().row(), 12);
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(second->currentIndex().row(), 13);
    QCOMPARE(second->verticalScrollBar()->value(), first->verticalScrollBar()->value());

    // setStringList resets the same model objects, and the pairing must still hold on the 3-row
    // lists.
    first_model->setStringList(totals.mid(0, 3));
    second_model->setStringList(expected.mid(0, 3));
    first->setCurrentIndex(first_model->index(2, 0));
    QCOMPARE(second->currentIndex().row(), 2);
  }
};

}  // namespace zalvero

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(zalvero::WindowKitTest)
#include "WindowKitTest.moc"
