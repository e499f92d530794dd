// The main window with every secondary window registered, as the program starts it: each menu
// command computes first where it must, opens its window modally over the main window, and hands it
// what the main window shows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "common/widgets/Application.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/checks/CheckWindows.h"
#include "main/checks/frmPruefTotal.h"
#include "main/checks/frmPruefen.h"
#include "main/context/testing/DrawFixtures.h"
#include "main/export/ExportWindows.h"
#include "main/mainwindow/DrawWindows.h"
#include "main/mainwindow/frmHaupt.h"
#include "main/tips/TipWindows.h"

namespace zalvero {

using namespace zalvero::testing;

// Registers every secondary-window opener on the main window, so that menu commands open the real
// windows instead of doing nothing.
class MainProgramTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

  std::unique_ptr<ProgramTables> tables_;
  // Destroyed in cleanup before the folder it reads from.
  std::unique_ptr<frmHaupt> main_;

 private slots:
  // Runs once for the whole case set, before any window exists.
  void initTestCase() { SetUpApplication(*qApp); }

  void init() {
    MakeAppFolder();
    // Forty Saturday draws; the cases below expect the newest one at index 39.
    folder_->Write("Samstag.txt", FortySaturdays());
    folder_->Write("Mittwoch.txt", "07.01.2004  07 08 09 10 11 12 / 13");
    tables_ = std::make_unique<ProgramTables>();
    main_ = std::make_unique<frmHaupt>(*platform_, *tables_);
    // The openers belong to the main window and are registered before StartUp and show, as the
    // program does.
    WindowOpeners& openers = main_->Openers();
    RegisterDrawWindows(openers);
    RegisterTipWindows(openers);
    RegisterCheckWindows(openers);
    RegisterExportWindows(openers);
    QVERIFY(main_->StartUp());
    main_->show();
  }

  void cleanup() {
    main_.reset();
    folder_.reset();
  }

  // Each row gives an action's object name and the expected "objectName: title" of the window it
  // opens.
  void theTipMenuComputesFirstAndOpensEachWindowModally_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("Normal") << "mnuTippNormal"
                            << "frmNormal: Normaltipp - Samstagslotto";
    QTest::newRow("Minimal") << "mnuTippMinimal"
                             << "frmMinimal: Minimaltipp - Samstagslotto";
    QTest::newRow("System") << "mnuTippSystem"
                            << "frmSystem: Systemtipp - Samstagslotto";
    QTest::newRow("Favoriten") << "mnuTippFavoriten"
                               << "frmFavoriten: Favoriten - Samstagslotto";
  }

  void theTipMenuComputesFirstAndOpensEachWindowModally() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    // Moving the start date leaves a computation pending, so the case can see whether it runs
    // before the window opens.
    main_->cboDatum1->setCurrentIndex(1);
    QVERIFY(main_->cmdBerechnen->isEnabled());
    QString seen;
    bool computed = false;
    WhileModal([&] { main_->findChild<QAction*>(action)->trigger(); },
               [&](QWidget* opened) {
                 seen = opened->objectName() + ": " + opened->windowTitle();
                 // This is read while the modal window is open, so a disabled button proves the
                 // computation came first.
                 computed = !main_->cmdBerechnen->isEnabled();
               });
    QCOMPARE(seen, window);
    QVERIFY(computed);
  }

  void theCheckMenuOpensAnEmptyCheckOverTheWholeDrawList() {
    main_->cboDatum1->setCurrentIndex(2);
    // A tip left in the tables must not reach the check window, which opens without marks and
    // clears it.
    tables_->check_tip = "03 11 17 25 38 49";
    bool seen = false;
    WhileModal([&] { main_->mnuTippPruefen->trigger(); },
               [&](QWidget* window) {
                 auto* w = qobject_cast<frmPruefen*>(window);
                 QVERIFY(w != nullptr);
                 seen = true;
                 QCOMPARE(w->windowTitle(), QStringLiteral("Prüfen - Samstagslotto"));
                 QCOMPARE(main_->cursor().shape(), Qt::WaitCursor);
                 QCOMPARE(w->picTipp->GridMarks(), NumberSet());
                 QCOMPARE(Items(w->cboDatum1), Items(main_->cboDatum1));
                 QCOMPARE(Items(w->cboDatum2), Items(main_->cboDatum2));
                 QCOMPARE(w->cboDatum1->currentIndex(), 0);
                 // The check covers the whole list, from index 0 to 39, whatever range the main
                 // window shows.
                 QCOMPARE(w->cboDatum2->currentIndex(), 39);
                 QCOMPARE(Items(w->lstErgebnis), QStringList());
               });
    QVERIFY(seen);
    QCOMPARE(main_->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(tables_->check_tip.empty());
  }

  void theTotalCheckMenuOpensWithoutMarks() {
    // Marks left from before must not reach the total check, which opens with an empty grid.
    tables_->total_check_marks = SetOf({1, 2, 3});
    bool seen = false;
    WhileModal([&] { main_->mnuTippPruefenTotal->trigger(); },
               [&](QWidget* window) {
                 auto* w = qobject_cast<frmPruefTotal*>(window);
                 QVERIFY(w != nullptr);
                 seen = true;
                 QCOMPARE(w->windowTitle(), QStringLiteral("Prüfen Total - Samstagslotto"));
                 QCOMPARE(w->picTipp->GridMarks(), NumberSet());
                 QCOMPARE(w->cboDatum2->currentIndex(), 39);
                 QCOMPARE(w->txtDatei->text(), QStringLiteral("sa-pruefen-total-01-07-2024.txt"));
               });
    QVERIFY(seen);
  }

  void theExportMenuComputesFirstAndOpensTheExports() {
    // Start at index 20; both exports compute the 20 draws from there to index 39.
    main_->cboDatum1->setCurrentIndex(20);
    QStringList seen;
    for (QAction* item : {main_->mnuDatHtmlSpeichern, main_->mnuDatExpCsv})
      WhileModal([item] { item->trigger(); },
                 [&seen](QWidget* modal) {
                   seen << modal->objectName() + " " +
                               modal->findChild<QLabel*>("lblJahr1")->text();
                 });
    // Both export windows get the same start date from the main window.
    QCOMPARE(seen, QStringList({"frmHtmlSave 15.05.2004", "frmCsvSave 15.05.2004"}));
    QVERIFY(!main_->cmdBerechnen->isEnabled());
    QCOMPARE(main_->RangeSize(), 20);
  }

  void everyControlOfEveryWindowSaysWhatItIs_data() {
    QTest::addColumn<QString>("action");
    // The empty action stands for the main window itself, whose controls are checked without
    // opening anything.
    for (const char* action :
         {"", "mnuZhgEingeben", "mnuZhgDownloaden", "mnuTippNormal", "mnuTippMinimal",
          "mnuTippSystem", "mnuTippPruefen", "mnuTippPruefenTotal", "mnuTippFavoriten",
          "mnuInfoEinstellungen", "mnuInfoUeber", "mnuDatHtmlSpeichern", "mnuDatExpCsv"})
      QTest::newRow(*action != 0 ? action : "main window") << QString::fromLatin1(action);
  }

  void everyControlOfEveryWindowSaysWhatItIs() {
    QFETCH(QString, action);
    QStringList faults;
    if (action.isEmpty()) {
      faults = UnnamedControls(main_.get());
    } else {
      bool seen = false;
      WhileModal([&] { main_->findChild<QAction*>(action)->trigger(); },
                 [&](QWidget* window) {
                   seen = true;
                   faults = UnnamedControls(window);
                 });
      QVERIFY(seen);
    }
    // Every unnamed control is listed in the failure message, one per line.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::MainProgramTest)
#include "MainProgramTest.moc"
