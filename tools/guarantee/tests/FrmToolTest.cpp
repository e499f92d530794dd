/*
 * Drives the guarantee-system window through a recording platform. The tests cover the start-up
 * state, switching systems, regenerating, saving with the later open-file action, and the hit
 * analysis against the shipped Saturday history. Each test starts from a fresh app folder with two
 * draws and a fixed today, so generated names and headings are known in advance. Each test closes
 * the window afterwards.
 */
#include <algorithm>
#include <map>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "common/Tip.h"
#include "common/TipListFile.h"
#include "common/testing/TempFolder.h"
#include "common/testing/TipTexts.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/testing/ToolWindowTest.h"
#include "tools/guarantee/frmTool.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

// Each generated list is a sorted list of six distinct ascending numbers per row.
void VerifyGeneratedList(const QListView* list, int rows) {
  const std::vector<std::string> tips = Tips(list);
  QCOMPARE(int(tips.size()), rows);
  // The rows must stand in text order among themselves, not only within each row.
  QVERIFY(std::is_sorted(tips.begin(), tips.end()));
  // Writing the read numbers back must give the same text, so each row is already six distinct
  // two-digit numbers in ascending order.
  for (const std::string& tip : tips) QCOMPARE(WriteTipLine(ReadTipLine(tip).Numbers()), tip);
  QCOMPARE(list->currentIndex().row(), 0);
}

}  // namespace

class FrmToolTest : public QObject, protected ToolWindowFixture<frmTool> {
  Q_OBJECT

 private:
  frmTool& Start() { return StartWindow(); }

 private slots:

  void init() {
    MakeAppFolderWithTwoDraws();
    // A fixed today makes the dashed date in file names and the dotted date in headings
    // predictable.
    platform_->today = Date{5, 3, 2008};
  }
  void cleanup() { CloseWindow(); }

  void startsWithTheNineteenRowSystemGenerated() {
    frmTool& w = Start();
    QCOMPARE(w.windowTitle(), QString("Sendravik 1.11"));
    QCOMPARE(w.cboSysDatei->count(), 2);
    QCOMPARE(w.cboSysDatei->itemText(1), QString("3er Garantie (163)"));
    QCOMPARE(w.cboSysDatei->currentText(), QString("2er Garantie (19)"));
    QCOMPARE(w.cboSystem->count(), 19);
    QCOMPARE(w.cboSystem->currentText(), QString("01 04 05 06 07 08"));
    QCOMPARE(
        w.txtTippsystem->toPlainText(),
        QString("Tippsystem für 49 Zahlen in 19 Tippreihen - bei jeder Ziehung ist mindestens ein "
                "2er garantiert."));
    QVERIFY(w.txtTippsystem->isReadOnly());
    VerifyGeneratedList(w.lstTippliste, 19);
    QCOMPARE(w.lblZaehler->text(), QString("19 Tipps - 22,80  €"));
    QCOMPARE(w.txtDatei->text(), QString("2er-garantie-05-03-2008.txt"));
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(w.cboDatum2->currentIndex(), 1);
    QVERIFY(w.cmdAnalyse->isEnabled());
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    // Start-up must record no platform event at all.
    QVERIFY(platform_->events.empty());
  }

  void aMissingDrawFileEndsTheTool() { VerifyAMissingDrawFileEndsTheTool(); }

  void choosingTheOtherSystemShowsAndGeneratesIt() {
    frmTool& w = Start();
    // Analysing first fills lstGesamt, so the later check proves that switching systems clears old
    // results.
    w.cmdAnalyse->click();
    QVERIFY(!Items(w.lstGesamt).isEmpty());
    w.cboSysDatei->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the test emits it as a user choice would.
    emit w.cboSysDatei->activated(1);
    QCOMPARE(w.cboSystem->count(), 163);
    QCOMPARE(w.cboSystem->currentText(), QString("01 02 03 04 05 06"));
    QVERIFY(
        w.txtTippsystem->toPlainText().startsWith("Tippsystem für 49 Zahlen in 163 Tippreihen"));
    VerifyGeneratedList(w.lstTippliste, 163);
    QCOMPARE(w.lblZaehler->text(), QString("163 Tipps - 195,60  €"));
    QCOMPARE(w.txtDatei->text(), QString("3er-garantie-05-03-2008.txt"));
    QVERIFY(Items(w.lstGesamt).isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());
  }

  void generatingAgainMakesANewListOfTheSameSize() {
    frmTool& w = Start();
    const QStringList before = Items(w.lstTippliste);
    w.cmdAnalyse->click();
    // A name the user typed must give way to the generated one.
    w.txtDatei->setText("eigener-name.txt");
    w.cmdGenerieren->click();
    QVERIFY(Items(w.lstTippliste) != before);
    VerifyGeneratedList(w.lstTippliste, 19);
    QCOMPARE(w.txtDatei->text(), QString("2er-garantie-05-03-2008.txt"));
    QVERIFY(Items(w.lstErgebnis).isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());
  }

  void savingWritesTheListUnderItsHeading() {
    frmTool& w = Start();
    w.cboSysDatei->setCurrentIndex(1);
    emit w.cboSysDatei->activated(1);
    w.cmdSpeichern->click();
    const auto path = folder_->Path() / "Text" / "3er-garantie-05-03-2008.txt";
    const auto lines = ReadLines(path);
    QVERIFY(lines.has_value());
    QCOMPARE(lines->front(), std::string("3er Garantie-System vom 05.03.2008"));
    QCOMPARE((*lines)[1], std::string("f\xFCr Samstagslotto"));
    // 163 tips give a stake of 195,60, the same as the window's counter.
    QCOMPARE((*lines)[3], std::string("Tippanzahl = 163 / Einsatz = 195,60 Euro"));
    QCOMPARE((*lines)[lines->size() - 2],
             std::string("Sendravik 1.11 (Zusatztool f\xFCr Zalvero)"));
    QCOMPARE(testing::ReadTipTexts(path), Tips(w.lstTippliste));
    QVERIFY(w.cmdAnzeigen->isEnabled());

    w.cmdAnzeigen->click();
    QCOMPARE(platform_->events.back().kind, Kind::kOpenPath);
    QCOMPARE(AnySeparator(platform_->events.back().text), AnySeparator(path));

    // A new list, or the other system, is not the file saved.
    for (const int system : {1, 0}) {
      // The file exists from the first save, so the recorded answer confirms replacing it.
      platform_->answers = {true};  // replaces the file
      w.cmdSpeichern->click();
      QVERIFY(w.cmdAnzeigen->isEnabled());
      // The first pass re-chooses the system already shown. That still regenerates, so it still
      // makes the saved file stale.
      w.cboSysDatei->setCurrentIndex(system);
      emit w.cboSysDatei->activated(system);
      QVERIFY(!w.cmdAnzeigen->isEnabled());
    }
  }

  // The whole Saturday history against the 163 rows, counted here the plain way over the texts.
  void analysisOfTheRealHistoryMatchesAPlainCount() {
    // Uses the data shipped with the program instead of the two-draw folder.
    platform_->app_folder = ZALVERO_SHIPPED_DATA;
    frmTool& w = Start();
    w.cboSysDatei->setCurrentIndex(1);
    emit w.cboSysDatei->activated(1);
    w.cmdAnalyse->click();

    const auto draws = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
    QCOMPARE(w.cboZiehungen->count(), 3693);
    const std::vector<std::string> tips = Tips(w.lstTippliste);
    std::map<std::string, int> totals;
    int hits = 0;
    for (const std::string& line : *draws) {
      const Draw draw = ReadDrawLine(line);
      for (const std::string& tip : tips) {
        int matches = 0;
        bool bonus = false;
        for (int k = 0; k < 6; ++k) {
          // Tip texts hold each number as two digits plus a space, so number k starts at column
          // 3k.
          const int n = std::stoi(tip.substr(3 * k, 2));
          // Adds one for each tip number found among the drawn numbers, however often it appears
          // there.
          matches += std::count(draw.numbers.begin(), draw.numbers.end(), n) > 0;
          bonus = bonus || n == draw.bonus;
        }
        if (matches < 3) continue;
        ++hits;
        // The bonus mark is kept off the 6er class, so a full match counts as "6er" whether or not
        // the bonus number is in the tip.
        ++totals[std::to_string(matches) + "er" + (bonus && matches < 6 ? " + Zz" : "")];
      }
    }
    // lstErgebnis holds one entry per tip and draw pair with at least three matches.
    QCOMPARE(Items(w.lstErgebnis).size(), hits);
    QStringList expected;
    for (const char* cls : {"3er", "3er + Zz", "4er", "4er + Zz", "5er", "5er + Zz", "6er"})
      if (totals[cls] > 0)
        expected << QString("%1 mal %2").arg(totals[cls], 5, 10, QChar('0')).arg(cls);
    QCOMPARE(Items(w.lstGesamt), expected);
  }

  void everyControlSaysWhatItIs() { VerifyEveryControlSaysWhatItIs(Start()); }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::FrmToolTest)
#include "FrmToolTest.moc"
