/*
 * Drives the tool window through its fixture and a recording platform: init builds a temporary app
 * folder with two draw files and fixes the day, each test starts the window, clicks its controls
 * and reads lists, labels and written files back, and cleanup closes it. Helpers parse the list
 * rows back into numbers, so the tests check structure (eight tips using 48 numbers once each, or
 * 64 rows using each eight times) rather than particular random values. Only the analysis test
 * switches to the shipped data, and it recounts the hits independently from the draw texts.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <map>
#include <set>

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
#include "tools/optimised/frmTool.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

// Rows of the list view as plain strings, in display order.
std::vector<std::string> Tips(const QListView* list) {
  std::vector<std::string> tips;
  for (const QString& entry : Items(list)) tips.push_back(entry.toStdString());
  return tips;
}

// How often each number stands in the list; every row must be a TipLine of six ascending numbers.
std::map<int, int> Uses(const QListView* list) {
  std::map<int, int> uses;
  for (const std::string& tip : Tips(list)) {
    const NumberSet numbers = ReadTipLine(tip).Numbers();
    // A row that is not six numbers, or whose parsed numbers do not write back to the same text
    // (the ascending two-digit form), empties the whole map, so the callers' size checks fail.
    if (numbers.Count() != 6 || WriteTipLine(numbers) != tip) return {};
    numbers.ForEach([&](int n) { ++uses[n]; });
  }
  return uses;
}

// Eight sorted rows, the first one current, and 48 distinct numbers each used exactly once, so the
// eight tips split 48 numbers without overlap.
void VerifyEightTipsOverFortyEightNumbers(const QListView* list) {
  const std::vector<std::string> tips = Tips(list);
  QCOMPARE(int(tips.size()), 8);
  QVERIFY(std::is_sorted(tips.begin(), tips.end()));
  QCOMPARE(list->currentIndex().row(), 0);
  const std::map<int, int> uses = Uses(list);
  QCOMPARE(int(uses.size()), 48);
  for (const auto& [n, count] : uses) QCOMPARE(count, 1);
}

}  // namespace

class FrmToolTest : public QObject, protected ToolWindowFixture<frmTool> {
  Q_OBJECT

 private:
  // StartWindow comes from the fixture; the alias keeps the call sites short.
  frmTool& Start() { return StartWindow(); }

 private slots:

  void init() {
    MakeAppFolderWithTwoDraws();
    // A fixed day makes the proposed file name predictable.
    platform_->today = Date{5, 3, 2008};
  }
  void cleanup() { CloseWindow(); }

  void startsWithEightTipsOverFortyEightNumbers() {
    frmTool& w = Start();
    QCOMPARE(w.windowTitle(), QString("Ferunda 2.11"));
    VerifyEightTipsOverFortyEightNumbers(w.lstTippliste);
    // The count label prices by tip count: 9,60 for 8 tips here and 76,80 for 64 later, the same
    // 1,20 per tip.
    QCOMPARE(w.lblZaehler->text(), QString("8 Tipps - 9,60  €"));
    QCOMPARE(w.txtDatei->text(), QString("ferunda-05-03-2008.txt"));
    QVERIFY(w.optZahlNein[0]->isChecked());
    QCOMPARE(w.optZahlNein[0]->text(), QString("Beliebige Zahl NICHT berücksichtigen (Zufall)"));
    QCOMPARE(w.cboZahlNein->count(), 49);
    QCOMPARE(w.cboZahlNein->currentText(), QString("01"));
    QVERIFY(!w.cboZahlNein->isEnabled());
    QCOMPARE(w.cmdSystem->text(), QString("&System 64 mit 3er Verschiebung"));
    QVERIFY(w.cmdSystem->isEnabled());
    QVERIFY(w.cmdAnalyse->isEnabled());
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    // No dialog or path opening happens during a normal start.
    QVERIFY(platform_->events.empty());
  }

  void aMissingDrawFileEndsTheTool() { VerifyAMissingDrawFileEndsTheTool(); }

  // Analysing disables cmdAnalyse until the list changes; picking the second option regenerates at
  // once, which enables it again.
  void aChosenNumberIsLeftOutAndEveryChoiceRegenerates() {
    frmTool& w = Start();
    w.cmdAnalyse->click();
    QVERIFY(!w.cmdAnalyse->isEnabled());
    w.optZahlNein[1]->click();
    QVERIFY(w.cboZahlNein->isEnabled());
    QVERIFY(w.cmdAnalyse->isEnabled());
    // The combo still stands on its first entry, "01", so 1 is the number left out.
    QVERIFY(!Uses(w.lstTippliste).contains(1));

    w.cmdSystem->click();
    // Index 16 of the 49 entries reads "17"; the activated signal is emitted by hand because
    // setCurrentIndex alone does not fire it, and it regenerates from the widened state back to
    // eight tips.
    w.cboZahlNein->setCurrentIndex(16);
    emit w.cboZahlNein->activated(16);
    VerifyEightTipsOverFortyEightNumbers(w.lstTippliste);
    QVERIFY(!Uses(w.lstTippliste).contains(17));
    QVERIFY(w.cmdSystem->isEnabled());

    const QStringList before = Items(w.lstTippliste);
    // Going back to chance disables the combo but keeps its choice, and still draws a new list.
    w.optZahlNein[0]->click();
    QVERIFY(!w.cboZahlNein->isEnabled());
    QCOMPARE(w.cboZahlNein->currentText(), QString("17"));
    QVERIFY(Items(w.lstTippliste) != before);
    VerifyEightTipsOverFortyEightNumbers(w.lstTippliste);
  }

  // Widening keeps every base tip among the 64 distinct rows, so each of the 48 numbers then
  // stands in eight rows.
  void wideningMakesSixtyFourRowsOnceUntilTheNextGeneration() {
    frmTool& w = Start();
    const std::vector<std::string> base = Tips(w.lstTippliste);
    w.cmdAnalyse->click();
    w.cmdSystem->click();
    const std::vector<std::string> rows = Tips(w.lstTippliste);
    QCOMPARE(int(rows.size()), 64);
    QVERIFY(std::is_sorted(rows.begin(), rows.end()));
    QCOMPARE(int(std::set<std::string>(rows.begin(), rows.end()).size()), 64);
    for (const std::string& tip : base)
      QVERIFY(std::find(rows.begin(), rows.end(), tip) != rows.end());
    const std::map<int, int> uses = Uses(w.lstTippliste);
    QCOMPARE(int(uses.size()), 48);
    for (const auto& [n, count] : uses) QCOMPARE(count, 8);
    QCOMPARE(w.lblZaehler->text(), QString("64 Tipps - 76,80  €"));
    QCOMPARE(w.lstTippliste->currentIndex().row(), 0);
    QVERIFY(!w.cmdSystem->isEnabled());
    QVERIFY(w.cmdAnalyse->isEnabled());
    // Widening clears the earlier totals of the analysis.
    QVERIFY(Items(w.lstGesamt).isEmpty());

    // A new generation brings back eight tips and unlocks widening again.
    w.cmdGenerieren->click();
    VerifyEightTipsOverFortyEightNumbers(w.lstTippliste);
    QVERIFY(w.cmdSystem->isEnabled());
    QCOMPARE(w.lblZaehler->text(), QString("8 Tipps - 9,60  €"));
  }

  void savingWritesTheListUnderItsHeadingAndShowingOpensIt() {
    frmTool& w = Start();
    w.cmdSystem->click();
    // The day changes after start: the file keeps the name proposed at start, while its heading
    // carries the day of saving.
    platform_->today = Date{6, 3, 2008};
    w.cmdSpeichern->click();
    const auto path = folder_->Path() / "Text" / "ferunda-05-03-2008.txt";
    const auto lines = ReadLines(path);
    QVERIFY(lines.has_value());
    QCOMPARE(lines->front(), std::string("Ferunda vom 06.03.2008"));
    QCOMPARE((*lines)[1], std::string("f\xFCr Samstagslotto"));
    QCOMPARE((*lines)[3], std::string("Tippanzahl = 64 / Einsatz = 76,80 Euro"));
    QCOMPARE((*lines)[lines->size() - 2], std::string("Ferunda 2.11 (Zusatztool f\xFCr Zalvero)"));
    // The tips written to the file match the list rows one for one.
    QCOMPARE(testing::ReadTipTexts(path), Tips(w.lstTippliste));
    QVERIFY(w.cmdAnzeigen->isEnabled());
    // Showing asks the platform to open the saved file, then disables itself until the next save.
    w.cmdAnzeigen->click();
    QCOMPARE(platform_->events.back().kind, Kind::kOpenPath);
    QCOMPARE(AnySeparator(platform_->events.back().text), AnySeparator(path));
    QVERIFY(!w.cmdAnzeigen->isEnabled());

    // A new list is not the file saved.
    platform_->answers = {true};  // replaces the file
    w.cmdSpeichern->click();
    QVERIFY(w.cmdAnzeigen->isEnabled());
    // A new list is no longer what was saved, so showing is disabled.
    w.cmdGenerieren->click();
    QVERIFY(!w.cmdAnzeigen->isEnabled());
  }

  // The widened rows over the whole Saturday history, counted here the plain way over the texts.
  void analysisOfTheRealHistoryMatchesAPlainCount() {
    // Switches to the shipped data folder so the analysis runs over its full Saturday draw file.
    platform_->app_folder = ZALVERO_SHIPPED_DATA;
    frmTool& w = Start();
    w.cmdSystem->click();
    w.cmdAnalyse->click();
    const auto draws = ReadDrawFile(std::string(ZALVERO_SHIPPED_DATA) + "/Samstag.txt");
    std::map<std::string, int> totals;
    int hits = 0;
    for (const std::string& line : *draws) {
      const Draw draw = ReadDrawLine(line);
      for (const std::string& tip : Tips(w.lstTippliste)) {
        int matches = 0;
        bool bonus = false;
        for (int k = 0; k < 6; ++k) {
          // Rows are two-digit numbers joined by single spaces, so the k-th number starts at
          // offset 3k; for k = 2 that is offset 6.
          const int n = std::stoi(tip.substr(std::size_t(3 * k), 2));
          matches += int(std::count(draw.numbers.begin(), draw.numbers.end(), n));
          bonus = bonus || n == draw.bonus;
        }
        // Fewer than three matches is not a hit and is not counted.
        if (matches < 3) continue;
        ++hits;
        // The bonus suffix is only added below six matches, so a six with the bonus number still
        // counts as plain "6er".
        ++totals[std::to_string(matches) + "er" + (bonus && matches < 6 ? " + Zz" : "")];
      }
    }
    // lstErgebnis holds one row per hit.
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

// QTEST_MAIN supplies the application object and runs every private slot in turn.
QTEST_MAIN(zalvero::FrmToolTest)
#include "FrmToolTest.moc"
