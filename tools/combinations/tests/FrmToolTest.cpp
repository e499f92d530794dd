/*
 * Drives the combinations window through its public controls, using a temporary app folder with a
 * generated sixty-draw Saturday file and a one-draw Wednesday file. Each test starts a fresh
 * window from the fixture, changes controls as a user would, clicks cmdBerechnen and checks the
 * list texts, current rows, label and captions; cleanup closes the window. The list model is
 * checked on its own under Qt's model tester, and one test runs on the shipped real history.
 */
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/testing/TempFolder.h"
#include "common/widgets/testing/ModelRows.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/testing/ToolWindowTest.h"
#include "tools/combinations/CombinationListModel.h"
#include "tools/combinations/frmTool.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

// Every caption the window shows, in order.
class CaptionRecorder : public QObject, protected AppFolderFixture {
 public:
  // Installed at construction, so only captions set after that are recorded.
  explicit CaptionRecorder(QWidget* window) : window_(window) { window->installEventFilter(this); }
  QStringList captions;

 protected:
  // Returns false so the window still handles every event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowTitleChange)
      captions << window_->windowTitle();
    return false;
  }

 private:
  QWidget* window_;
};

// 60 weekly draws; draw k (from 0) holds 01, 02, k + 3 and three numbers no other draw holds in
// this order, so that the pair 01 / 02 is drawn in every draw of a range.
std::string SixtyDraws() {
  // A heading line comes before the draw lines.
  std::string file = "Ziehungen Samstag\r\n";
  for (int k = 0; k < 60; ++k) {
    // The third number runs from 03 to 42 and repeats after 40 draws.
    const int a = 3 + k % 40;
    char line[40];
    // The day runs 1 to 28 and the month advances every 28 draws, so each line has its own date in
    // file order.
    std::snprintf(line, sizeof line, "%02d.%02d.20%02d  01 02 %02d 45 46 47 / 48\r\n", 1 + k % 28,
                  1 + k / 28, 10, a);
    file += line;
  }
  return file;
}

}  // namespace

class FrmToolTest : public QObject, protected ToolWindowFixture<frmTool> {
  Q_OBJECT

 private:
  frmTool& Start() { return StartWindow(); }

  // setCurrentIndex alone emits no activated signal, so the test emits it by hand as a user choice
  // would.
  static void Select(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

 private slots:
  void init() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", SixtyDraws());
    // A second draw file, entry 1 of cboDatei.
    folder_->Write("Mittwoch.txt", "02.01.2008  01 02 03 04 05 06 / 07");
  }
  void cleanup() { CloseWindow(); }

  // Under Qt's model tester, which checks every signal against the rows before and after.
  void combinationModelListsTheChosenCombinationsInTheirOrder() {
    auto counts = std::make_shared<CombinationCounts>();
    counts->kind = CombinationKind::kPairs;
    counts->counts.assign(kPairCount, 0);
    counts->counts[0] = 47;
    counts->counts[kPairCount - 1] = 3;
    CombinationListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);

    // Rows appear in the order given, not in index order; the last pair index is 48 / 49.
    model.Show(counts, {kPairCount - 1, 0, 1});
    QCOMPARE(testing::DisplayedRows(model),
             QStringList({"003 mal 48 / 49", "047 mal 01 / 02", "000 mal 01 / 03"}));
    // An empty row list and Clear both leave no rows, each through a reset the tester checks.
    model.Show(counts, {});
    QCOMPARE(model.rowCount(), 0);
    model.Show(counts, {0});
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
  }

  void startsOnTheWholeSaturdayFileReadyToCalculate() {
    frmTool& w = Start();
    QCOMPARE(w.windowTitle(), QString("Grastolin 1.21"));
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(w.cboZiehungen->count(), 60);
    QCOMPARE(w.cboDatum1->currentIndex(), 0);
    QCOMPARE(w.cboDatum2->currentIndex(), 59);
    QVERIFY(w.optCheck[0]->isChecked());
    QCOMPARE(w.optCheck[1]->text(), QString("3er Kombinationen"));
    QVERIFY(w.chkNull->isChecked());
    QCOMPARE(w.chkNull->text(), QString("Nur gezogene Kombinationen (>0 mal) anzeigen"));
    QVERIFY(!w.chkWochen->isChecked());
    QCOMPARE(w.chkWochen->text(), QString("Nur die letzten                   Wochen checken"));
    QCOMPARE(w.cboWochen->count(), 7);
    QCOMPARE(w.cboWochen->itemText(6), QString("520"));
    QCOMPARE(w.cboWochen->currentText(), QString("52"));
    QVERIFY(!w.cboWochen->isEnabled());
    QVERIFY(w.cmdBerechnen->isEnabled());
    QVERIFY(Items(w.lstDreier).isEmpty() && Items(w.lstDreierSort).isEmpty());
    QCOMPARE(w.lblErwartet->text(), QString());
    QVERIFY(platform_->events.empty());
  }

  void aMissingDrawFileEndsTheTool() { VerifyAMissingDrawFileEndsTheTool(); }

  // The range 10 to 10 is the single draw holding 01 02 13 45 46 47.
  void oneDrawGivesItsFifteenPairsOrTwentyTriples() {
    const struct {
      int option;
      int entries;
      const char* first;
      const char* last_by_count;
    } cases[] = {{0, 15, "001 mal 01 / 02", "001 mal 46 / 47"},
                 {1, 20, "01 mal 01 / 02 / 13", "01 mal 45 / 46 / 47"}};
    for (const auto& c : cases) {
      frmTool& w = Start();
      CaptionRecorder recorder(&w);
      w.optCheck[std::size_t(c.option)]->click();
      Select(w.cboDatum1, 10);
      Select(w.cboDatum2, 10);
      w.cmdBerechnen->click();
      const QStringList by_numbers = Items(w.lstDreier);
      QCOMPARE(by_numbers.size(), c.entries);
      QCOMPARE(by_numbers.front(), QString(c.first));
      QCOMPARE(w.lstDreier->currentIndex().row(), 0);
      QCOMPARE(Items(w.lstDreierSort).size(), c.entries);
      // Among equal counts, the count list ends on the highest numbers.
      QCOMPARE(w.lstDreierSort->currentIndex().data().toString(), QString(c.last_by_count));
      QCOMPARE(w.lblErwartet->text(),
               QString("Zufall erwartet in 1 Ziehung: jedes Paar 0,013 mal, jeden Dreier 0,0011 "
                       "mal"));
      QVERIFY(!w.cmdBerechnen->isEnabled());

      // 51 captions: 0% before counting, one per number 1 to 49, and then the normal title.
      QCOMPARE(recorder.captions.size(), 51);
      QCOMPARE(recorder.captions.front(), QString("Berechnung läuft...0%"));
      QCOMPARE(recorder.captions[1], QString("Berechnung läuft...2%"));
      QCOMPARE(recorder.captions[49], QString("Berechnung läuft...100%"));
      QCOMPARE(recorder.captions.back(), QString("Grastolin 1.21"));
    }
  }

  // Each case counts first, so the lists are full before the change that must empty them.
  void everyChangeEnablesTheCalculationAndEmptiesTheLists() {
    const struct {
      const char* name;
      std::function<void(frmTool&)> change;
    } cases[] = {
        {"von:", [](frmTool& w) { Select(w.cboDatum1, 3); }},
        {"bis:", [](frmTool& w) { Select(w.cboDatum2, 3); }},
        {"weeks", [](frmTool& w) { Select(w.cboWochen, 1); }},
        {"chkNull", [](frmTool& w) { w.chkNull->click(); }},
        {"triples", [](frmTool& w) { w.optCheck[1]->click(); }},
        {"pairs again", [](frmTool& w) { w.optCheck[0]->click(); }},
        {"chkWochen", [](frmTool& w) { w.chkWochen->click(); }},
        {"draw file", [](frmTool& w) { Select(w.cboDatei, 1); }},
    };
    for (const auto& c : cases) {
      frmTool& w = Start();
      w.cmdBerechnen->click();
      QVERIFY2(!Items(w.lstDreier).isEmpty(), c.name);
      c.change(w);
      QVERIFY2(w.cmdBerechnen->isEnabled(), c.name);
      QVERIFY2(Items(w.lstDreier).isEmpty() && Items(w.lstDreierSort).isEmpty(), c.name);
      QVERIFY2(w.lblErwartet->text().isEmpty(), c.name);
    }
    // chkWochen decides whether cboWochen can be used.
    frmTool& w = Start();
    w.chkWochen->click();
    QVERIFY(w.cboWochen->isEnabled());
    w.chkWochen->click();
    QVERIFY(!w.cboWochen->isEnabled());
  }

  // With sixty draws, the weeks entries 52, 13 and 260 give starts of 60 - 52 = 8, 60 - 13 = 47
  // and 0. The end is always the last draw, whatever range was chosen before.
  void theLastWeeksOverrideTheRangeAndMoreWeeksTakeTheWholeFile() {
    const struct {
      int weeks_entry;
      int first;
      const char* pair_total;
      const char* expected;  // of the draws counted, not of the range chosen
    } cases[] = {{4, 8, "052 mal 01 / 02", "in 52 Ziehungen: jedes Paar 0,66 mal"},
                 {2, 47, "013 mal 01 / 02", "in 13 Ziehungen: jedes Paar 0,17 mal"},
                 {5, 0, "060 mal 01 / 02", "in 60 Ziehungen: jedes Paar 0,77 mal"}};
    for (const auto& c : cases) {
      frmTool& w = Start();
      Select(w.cboDatum1, 20);
      Select(w.cboDatum2, 30);
      w.chkWochen->click();
      Select(w.cboWochen, c.weeks_entry);
      w.cmdBerechnen->click();
      QCOMPARE(w.cboDatum1->currentIndex(), c.first);
      QCOMPARE(w.cboDatum2->currentIndex(), 59);
      QCOMPARE(Items(w.lstDreier).front(), QString(c.pair_total));
      // 0,66, 0,17 and 0,77 are 15 / 1176 times 52, 13 and 60 draws.
      QVERIFY2(w.lblErwartet->text().contains(c.expected), qPrintable(w.lblErwartet->text()));
      // 45 / 46 / 47 stand in every draw as well, and come last among the equal counts.
      QCOMPARE(w.lstDreierSort->currentIndex().data().toString(),
               QString(c.pair_total).left(8) + "46 / 47");
    }
  }

  void aReversedRangeIsExchangedBeforeCounting() {
    frmTool& w = Start();
    Select(w.cboDatum1, 9);
    Select(w.cboDatum2, 0);
    w.cmdBerechnen->click();
    QCOMPARE(w.cboDatum1->currentIndex(), 0);
    QCOMPARE(w.cboDatum2->currentIndex(), 9);
    // Draws 0 to 9 each hold 01 / 02, so it counts 10.
    QCOMPARE(Items(w.lstDreier).front(), QString("010 mal 01 / 02"));
  }

  // The whole real Saturday history, every triple listed: the sorted list is the other one in text
  // order.
  void allTriplesOfTheRealHistoryFillBothLists() {
    // Runs on the shipped real history instead of the generated file.
    platform_->app_folder = ZALVERO_SHIPPED_DATA;
    frmTool& w = Start();
    w.optCheck[1]->click();
    w.chkNull->click();
    w.cmdBerechnen->click();
    const QStringList by_numbers = Items(w.lstDreier);
    QStringList by_count = Items(w.lstDreierSort);
    QCOMPARE(by_numbers.size(), 18424);
    // mid(2) skips the two-digit count, which depends on the history.
    QCOMPARE(by_numbers.front().mid(2), QString(" mal 01 / 02 / 03"));
    QCOMPARE(by_numbers.back().mid(2), QString(" mal 47 / 48 / 49"));
    QStringList text_order = by_numbers;
    text_order.sort();
    // The count is zero-padded ahead of the numbers, so sorting by count equals sorting the texts.
    QCOMPARE(by_count, text_order);
    // The current row of the count list is its last one, 18423.
    QCOMPARE(w.lstDreierSort->currentIndex().row(), 18423);
  }

  void everyControlSaysWhatItIs() { VerifyEveryControlSaysWhatItIs(Start()); }
};

}  // namespace zalvero

// Runs the test class inside a QApplication, which the widget tests need.
QTEST_MAIN(zalvero::FrmToolTest)
#include "FrmToolTest.moc"
