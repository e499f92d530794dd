/*
 * Drives the frmHaupt window and the frmDatenbank picker through Qt Test. Before each test, init
 * writes a tip list and two draw files into the app folder. Start replaces both pickers with
 * lambdas that return picked_file_ and picked_draw_, so a test sets one of these and then clicks
 * cmdOeffnen or cmdDatenbank. Numbers are marked by clicking grid cells, and a bonus is chosen
 * through the combo box plus its activated signal. The tests then compare the result lists, labels
 * and the messages recorded by the platform.
 */
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "common/testing/TempFolder.h"
#include "common/widgets/NumberGrid.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/testing/ToolWindowTest.h"
#include "tools/hitcheck/frmDatenbank.h"
#include "tools/hitcheck/frmHaupt.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using Event = RecordingPlatform::Event;

QString Selected(const QAbstractItemView* view) { return view->currentIndex().data().toString(); }

// A cell counts as shown when its picture holds a pixmap; cell n sits at index n − 1 because
// numbers run from 1 to 49.
bool Shows(const NumberGrid* grid, int n) {
  return !grid->imgTipp[std::size_t(n - 1)]->pixmap().isNull();
}

void Click(NumberGrid* grid, int n) {
  QTest::mouseClick(grid->imgTipp[std::size_t(n - 1)], Qt::LeftButton);
}

QList<int> Marked(const NumberGrid* grid) {
  QList<int> marked;
  grid->GridMarks().ForEach([&](int n) { marked << n; });
  return marked;
}

// Only lines of exactly six numbers become tips. The header, the blank lines, the seven-number
// line and the footer are skipped, and the text after the fourth tip is dropped, which leaves
// three tips.
constexpr const char* kTips =
    "Normal-Tippliste vom 11.12.2024\r\n\r\n"
    "40 41 42 43 44 45\r\n"
    "03 12 25 33 41 47\r\n"
    "01 02 03 04 05 06 07\r\n"  // seven numbers: no tip
    "03 12 20 21 22 47  Kommentar\r\n"
    "\r\nZalvero 7.70 Kestrum";

constexpr const char* kSaturday =
    "Ziehungen Samstag\r\n"
    "09.10.1955  03 12 25 31 40 44 /   \r\n"
    "15.03.2008  03 12 25 31 40 44 / 47";

}  // namespace

class FrmHauptTest : public QObject, protected ToolWindowFixture<frmHaupt> {
  Q_OBJECT

 private:
  std::filesystem::path picked_file_;
  std::string picked_draw_;

  // Each picker lambda reads its field when called, not when Start runs, so a test can change its
  // choice between clicks.
  frmHaupt& Start() {
    frmHaupt& w = StartWindow([this](QWidget*) { return picked_file_; },
                              [this](QWidget*) { return picked_draw_; });
    w.show();
    return w;
  }

  // Opens liste.txt, giving the three tips of kTips in file order.
  frmHaupt& StartWithTips() {
    frmHaupt& w = Start();
    picked_file_ = folder_->Path() / "Text" / "liste.txt";
    w.cmdOeffnen->click();
    return w;
  }

  void MarkSix(frmHaupt& w) {
    for (int n : {3, 12, 25, 31, 40, 44}) Click(w.picTipp, n);
  }

  // Entry n − 1 of the bonus list is number n. setCurrentIndex alone does not emit activated, and
  // the window reacts only to activated, so the signal is emitted by hand to imitate a user's
  // choice.
  void ChooseBonus(frmHaupt& w, int n) {
    w.cboZusatzzahl->setCurrentIndex(n - 1);
    emit w.cboZusatzzahl->activated(n - 1);
  }

 private slots:

  void init() {
    MakeAppFolder();
    folder_->Write("Text/liste.txt", kTips);
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("Mittwoch.txt",
                   "02.01.2008  01 02 03 04 05 06 / 07\r\n09.01.2008  10 11 12 13 14 15 / 16\r\n");
    // Cleared so that no choice carries over from the previous test.
    picked_file_.clear();
    picked_draw_.clear();
  }
  void cleanup() { CloseWindow(); }

  void startsWithBonusOneHiddenAndThePickerOverIt() {
    frmHaupt w(*platform_);
    w.StartUp();
    QCOMPARE(w.windowTitle(), QString("Morquell 1.21"));
    // The 60 entries are the numbers 01 to 49, "keine" for no bonus, and SZ 0 to SZ 9.
    QCOMPARE(w.cboZusatzzahl->count(), 60);
    QCOMPARE(w.cboZusatzzahl->itemText(48), QString("49"));
    QCOMPARE(w.cboZusatzzahl->itemText(49), QString("keine"));
    QCOMPARE(w.cboZusatzzahl->itemText(50), QString("SZ 0"));
    QCOMPARE(w.cboZusatzzahl->itemText(59), QString("SZ 9"));
    QCOMPARE(w.cboZusatzzahl->currentText(), QString("01"));
    // The bonus 01 is chosen at start, so its cell is hidden while every other cell stays shown.
    QVERIFY(!Shows(w.picTipp, 1));
    QVERIFY(Shows(w.picTipp, 2) && Shows(w.picTipp, 49));
    QVERIFY(Marked(w.picTipp).isEmpty());
    QCOMPARE(w.cboTreffer->count(), 6);
    QCOMPARE(w.cboTreffer->itemText(0), QString("1er"));
    QCOMPARE(w.cboTreffer->currentText(), QString("3er"));
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    QVERIFY(!w.cmdAnalyse->isEnabled());

    ShowAndChooseFirstFile(w, 3);
  }

  void openingTakesTheTipLinesInFileOrder() {
    frmHaupt& w = StartWithTips();
    QCOMPARE(Items(w.lstTippliste),
             QStringList({"40 41 42 43 44 45", "03 12 25 33 41 47", "03 12 20 21 22 47"}));
    QCOMPARE(w.lstTippliste->currentIndex().row(), 0);
    // Three tips cost 3,60 €, which is 1,20 € each.
    QCOMPARE(w.lblZaehler->text(), QString("3 Tipps - 3,60 €"));
    QVERIFY(platform_->events.empty());

    // The only number line has eight numbers, so nothing is checkable: the list and counter are
    // cleared and one information message is recorded.
    folder_->Write("Text/leer.txt", "Total-Check vom 01.07.2024\r\n01 02 03 04 05 06 07 08");
    picked_file_ = folder_->Path() / "Text" / "leer.txt";
    w.cmdOeffnen->click();
    QVERIFY(Items(w.lstTippliste).isEmpty());
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    const std::vector<Event> expected = {
        {Kind::kInformation, "Die Datei enthält keine prüfbaren Tippreihen!", "Information"}};
    QVERIFY(platform_->events == expected);
  }

  void sixMarksEnableTheAnalysisAndItsResultsStayUntilAChange() {
    frmHaupt& w = StartWithTips();
    // Against the draw 3 12 25 31 40 44 with bonus 47, the first tip hits 40 and 44 (2er), the
    // second hits 3, 12, 25 and 47 (3er + Zz), and the third hits 3, 12 and 47 (2er + Zz). With
    // 3er as the minimum, only the second tip is listed, under its position 2.
    ChooseBonus(w, 47);
    MarkSix(w);
    QCOMPARE(Marked(w.picTipp), QList<int>({3, 12, 25, 31, 40, 44}));
    QVERIFY(w.cmdAnalyse->isEnabled());

    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstErgebnis), QStringList({"03 12 25 33 41 47  3er + Zz (2)"}));
    QCOMPARE(Items(w.lstGesamt), QStringList({"0001 mal 3er + Zz"}));
    QCOMPARE(Selected(w.lstErgebnis), QString("03 12 25 33 41 47  3er + Zz (2)"));
    QCOMPARE(Selected(w.lstGesamt), QString("0001 mal 3er + Zz"));
    // Three tips of six against one draw with a Zusatzzahl, row for row beside the totals.
    QCOMPARE(Items(w.lstErwartet), QStringList({"0,0037 mal 3er + Zz"}));
    QCOMPARE(Selected(w.lstErwartet), QString("0,0037 mal 3er + Zz"));
    // Lists every class from the minimum upward that no tip hit, each with the count chance would
    // expect.
    QCOMPARE(w.lblNichtGetroffen->text(),
             QString("Nicht getroffen, Zufall erwartet: 0,049 mal 3er; 0,0028 mal 4er; "
                     "0,00014 mal 4er + Zz; 0,000054 mal 5er; 0,0000013 mal 5er + Zz; "
                     "0,00000021 mal 6er"));
    QVERIFY(w.cmdAnalyse->isEnabled());

    // A seventh mark is refused and leaves the results.
    Click(w.picTipp, 7);
    QCOMPARE(Marked(w.picTipp).size(), 6);
    QCOMPARE(Items(w.lstGesamt).size(), 1);

    // Choosing 1er clears all results. Analysing again lists the two 2er tips as well.
    w.cboTreffer->setCurrentIndex(0);
    emit w.cboTreffer->activated(0);
    QVERIFY(Items(w.lstErgebnis).isEmpty() && Items(w.lstGesamt).isEmpty());
    QVERIFY(Items(w.lstErwartet).isEmpty());
    QVERIFY(w.lblNichtGetroffen->text().isEmpty());
    w.cmdAnalyse->click();
    QVERIFY(w.lblNichtGetroffen->text().startsWith(
        "Nicht getroffen, Zufall erwartet: 1,1 mal 1er; 0,14 mal 1er + Zz; "));
    QCOMPARE(Items(w.lstErgebnis),
             QStringList({"40 41 42 43 44 45  2er (1)", "03 12 25 33 41 47  3er + Zz (2)",
                          "03 12 20 21 22 47  2er + Zz (3)"}));
    QCOMPARE(Items(w.lstGesamt),
             QStringList({"0001 mal 2er", "0001 mal 2er + Zz", "0001 mal 3er + Zz"}));

    // Clicking a marked cell unmarks it. Five marks clear the results and disable the analysis.
    Click(w.picTipp, 44);
    QVERIFY(Items(w.lstErgebnis).isEmpty() && Items(w.lstGesamt).isEmpty());
    QVERIFY(!w.cmdAnalyse->isEnabled());
  }

  void choosingAMarkedNumberAsBonusUnmarksAndHidesIt() {
    frmHaupt& w = StartWithTips();
    QVERIFY(!Shows(w.picTipp, 1));
    // The hidden bonus cell cannot be marked.
    Click(w.picTipp, 1);
    QVERIFY(Marked(w.picTipp).isEmpty());
    MarkSix(w);
    w.cmdAnalyse->click();
    // The previous bonus 1 is shown again, and 25 is unmarked and hidden, leaving five marks.
    ChooseBonus(w, 25);
    QCOMPARE(Marked(w.picTipp), QList<int>({3, 12, 31, 40, 44}));
    QVERIFY(!Shows(w.picTipp, 25));
    QVERIFY(Shows(w.picTipp, 1));
    QVERIFY(!w.cmdAnalyse->isEnabled());
    QVERIFY(Items(w.lstErgebnis).isEmpty() && Items(w.lstGesamt).isEmpty());
  }

  void takingADrawMarksItsNumbersAndHidesItsBonusInOneStep() {
    frmHaupt& w = StartWithTips();
    // This earlier mark is replaced by the draw's six numbers rather than added to them.
    Click(w.picTipp, 5);
    picked_draw_ = "15.03.2008  03 12 25 31 40 44 / 47";
    w.cmdDatenbank->click();
    QCOMPARE(Marked(w.picTipp), QList<int>({3, 12, 25, 31, 40, 44}));
    QCOMPARE(w.cboZusatzzahl->currentText(), QString("47"));
    QVERIFY(!Shows(w.picTipp, 47));
    QVERIFY(w.cmdAnalyse->isEnabled());
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstGesamt), QStringList({"0001 mal 3er + Zz"}));

    // Before the bonus number existed: no bonus chosen, every cell shown, no bonus counted.
    picked_draw_ = "09.10.1955  03 12 25 31 40 44 /   ";
    w.cmdDatenbank->click();
    QCOMPARE(w.cboZusatzzahl->currentText(), QString("keine"));
    QCOMPARE(w.Bonus(), 0);
    for (int n = 1; n <= 49; ++n) QVERIFY(Shows(w.picTipp, n));
    QCOMPARE(Marked(w.picTipp), QList<int>({3, 12, 25, 31, 40, 44}));
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstGesamt), QStringList({"0001 mal 3er"}));

    // Closing the picker without a choice changes nothing.
    picked_draw_.clear();
    w.cmdDatenbank->click();
    QCOMPARE(Items(w.lstGesamt), QStringList({"0001 mal 3er"}));
  }

  void aSuperzahlDrawCountsWithThePlayersSuperzahl() {
    // The ini sets the stake and makes 6 the player's Superzahl. The draw's "S6" then selects SZ
    // 6, and no cell is hidden because a Superzahl is not a grid number.
    folder_->Write("Kelvorn.ini", "[Spiel]\r\nEinsatz=1,20\r\nSuperzahl=6\r\n");
    frmHaupt& w = StartWithTips();
    picked_draw_ = "18.07.2026  03 12 25 31 40 44 / S6";
    w.cmdDatenbank->click();
    QCOMPARE(w.cboZusatzzahl->currentText(), QString("SZ 6"));
    for (int n = 1; n <= 49; ++n) QVERIFY(Shows(w.picTipp, n));
    w.cmdAnalyse->click();
    // The 2er + SZ wins, so it is listed although the 3er is the lowest class.
    QCOMPARE(Items(w.lstErgebnis),
             QStringList({"40 41 42 43 44 45  2er + SZ (1)", "03 12 25 33 41 47  3er + SZ (2)",
                          "03 12 20 21 22 47  2er + SZ (3)"}));
    QCOMPARE(Items(w.lstGesamt), QStringList({"0002 mal 2er + SZ", "0001 mal 3er + SZ"}));
    // 2er + SZ: 3 × 185115 / 13983816, about 0.0397, shown as 0,040.
    QCOMPARE(Items(w.lstErwartet), QStringList({"0,040 mal 2er + SZ", "0,0053 mal 3er + SZ"}));
    QVERIFY(w.lblNichtGetroffen->text().endsWith("; 0,000000021 mal 6er + SZ"));
    // The widest entry would show whole even beside the vertical scroll bar, and never needs a
    // horizontal one.
    QCoreApplication::processEvents();
    QVERIFY(!w.lstErwartet->horizontalScrollBar()->isVisible());
    // If the vertical bar is visible, the viewport is already narrowed by it. Otherwise the width
    // the bar would take is subtracted, and 4 pixels are kept as a margin.
    const int bar = w.lstErwartet->verticalScrollBar()->isVisible()
                        ? 0
                        : w.lstErwartet->verticalScrollBar()->sizeHint().width();
    QVERIFY(w.lstErwartet->viewport()->width() - bar >=
            w.lstErwartet->fontMetrics().horizontalAdvance("0,000000079 mal 6er + SZ") + 4);

    // Another Superzahl: the same tips without it.
    w.cboZusatzzahl->setCurrentIndex(w.cboZusatzzahl->findText("SZ 5"));
    emit w.cboZusatzzahl->activated(w.cboZusatzzahl->currentIndex());
    QVERIFY(Items(w.lstGesamt).isEmpty());
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstGesamt), QStringList({"0001 mal 3er"}));
  }

  // With no tip list opened, all three lists read "keine Treffer".
  void anEmptyTipListGivesNoHitsInBothLists() {
    frmHaupt& w = Start();
    MarkSix(w);
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstErgebnis), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.lstGesamt), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.lstErwartet), QStringList({"keine Treffer"}));
  }

  void drawPickerOffersTheDrawsOfEitherFileWithTheNewestChosen() {
    QWidget owner;
    frmDatenbank picker(*platform_, &owner);
    QCOMPARE(picker.windowTitle(), QString("Datenbank"));
    QVERIFY(picker.StartUp());
    // Samstag is offered first, and the last line of its file is chosen, which is the newest draw.
    QCOMPARE(picker.cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(
        Items(picker.cboZiehungen->view()),
        QStringList({"09.10.1955  03 12 25 31 40 44 /   ", "15.03.2008  03 12 25 31 40 44 / 47"}));
    QCOMPARE(picker.cboZiehungen->currentIndex(), 1);
    VerifyEveryControlSaysWhatItIs(picker);

    // Switching to the second file reloads the draw list with that file's two lines. cmdEinfuegen
    // then returns the chosen line unchanged.
    picker.cboDatei->setCurrentIndex(1);
    emit picker.cboDatei->activated(1);
    QCOMPARE(picker.cboZiehungen->count(), 2);
    picker.cboZiehungen->setCurrentIndex(0);
    picker.cmdEinfuegen->click();
    QCOMPARE(picker.Result(), std::string("02.01.2008  01 02 03 04 05 06 / 07"));
    QVERIFY(platform_->events.empty());
  }

  void aMissingDrawFileInThePickerEndsTheProgram() {
    // With Samstag.txt removed, PickDraw returns an empty string after an error naming the file
    // and a request to end the program.
    std::filesystem::remove(folder_->Path() / "Samstag.txt");
    QWidget owner;
    QCOMPARE(PickDraw(*platform_, &owner), std::string());
    const std::vector<Event> expected = {
        {Kind::kError, "Datei wurde nicht gefunden!", "Datei: Samstag.txt"},
        {Kind::kEndProgram, {}, {}}};
    QVERIFY(platform_->events == expected);
  }

  void everyControlSaysWhatItIs() { VerifyEveryControlSaysWhatItIs(Start()); }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::FrmHauptTest)
#include "FrmHauptTest.moc"
