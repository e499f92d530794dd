// The main window and the draw entry when other programs change the draw file: the entry judges
// the file, not the window, and the window follows the file.
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/Draw.h"
#include "common/TextFile.h"
#include "common/locking/testing/LockHolder.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/data/Statistics.h"
#include "main/mainwindow/tests/DrawWindowFixture.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

constexpr char kJune[] =
    "30.05.2026  01 02 03 04 05 06 / S1\r\n"
    "06.06.2026  07 08 09 10 11 12 / S2\r\n"
    "13.06.2026  13 14 15 16 17 18 / S3";
constexpr char kDownloaded[] = "20.06.2026  19 20 21 22 23 24 / S4";

constexpr char kChangedFile[] =
    "Die Ziehungsdatei wurde inzwischen von einem anderen Programm geändert. Die Ziehung vom "
    "20.06.2026 wurde nicht gespeichert; die Ziehungen werden neu geladen. Bitte prüfen Sie das "
    "Datum und speichern Sie erneut.";

std::vector<std::string> Dates(const std::string& bytes) {
  std::vector<std::string> dates;
  for (const std::string& line : TakenDrawLines(bytes)) dates.push_back(line.substr(0, 10));
  return dates;
}

}  // namespace

class DrawHistoryWindowsTest : public QObject, protected DrawWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }
  void init() {
    MakeDrawFolder(kJune, "03.06.2026  01 02 03 04 05 06 / S1");
    platform_->today = Date{13, 12, 2026};
  }
  void cleanup() { CloseMain(); }

  // The window still shows 13.06.2026 as the newest draw; another program appends 20.06.2026,
  // once before the save and once while it waits for the lock. The entry writes nothing, the window
  // reloads and the dialog offers the next date with the user's numbers kept.
  void aStaleWindowWritesNoFalseDraw_data() {
    QTest::addColumn<bool>("during_the_save");
    QTest::newRow("appended before") << false;
    QTest::newRow("appended while the save waits for the lock") << true;
  }
  void aStaleWindowWritesNoFalseDraw() {
    QFETCH(bool, during_the_save);
    frmHaupt& main = Main();
    frmZhgEin dialog(main, frmZhgEin::DatesToEnter(main));
    QCOMPARE(dialog.fraZiehung->title(), QString("Ziehung vom 20.06.2026"));
    dialog.show();
    Type(dialog, {"1", "2", "3", "4", "5", "6", "7"});

    LockHolder other;
    QVERIFY(other.Start(Saturday(), {"append", during_the_save ? "1000" : "0", kDownloaded}));
    if (!during_the_save) QCOMPARE(other.Finish(), 0);
    dialog.cmdSpeichern->click();
    if (during_the_save) QCOMPARE(other.Finish(), 0);

    const std::string after = std::string(kJune) + "\r\n" + kDownloaded;
    QCOMPARE(TempFolder::Read(Saturday()), after);
    const std::vector<RecordingPlatform::Event> refused = {
        {Kind::kError, kChangedFile, "Datei: samstag.txt"}};
    QVERIFY(platform_->events == refused);
    QCOMPARE(main.cboZiehungen->count(), 4);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.fraZiehung->title(), QString("Ziehung vom 27.06.2026"));
    QCOMPARE(dialog.txtZahl[6]->text(), QString("7"));

    dialog.cmdSpeichern->click();
    QCOMPARE(Dates(TempFolder::Read(Saturday())),
             (std::vector<std::string>{"30.05.2026", "06.06.2026", "13.06.2026", "20.06.2026",
                                       "27.06.2026"}));
    QCOMPARE(main.cboZiehungen->count(), 5);
    QCOMPARE(main.cboDatum2->currentText(), QString("27.06.2026"));
  }

  // Replaced by rename, as Download and editors save: the window reloads by itself, keeps the
  // range's start and lets an end on the newest draw follow the newest.
  void theWindowFollowsTheFileOnDisk() {
    frmHaupt& main = Main();
    main.cboDatum1->setCurrentIndex(1);
    main.cmdBerechnen->click();
    QVERIFY(ReplaceFile(Saturday(), std::string(kJune) + "\r\n" + kDownloaded +
                                        "\r\n27.06.2026  19 20 21 22 23 25 / S5"));
    QTRY_COMPARE_WITH_TIMEOUT(main.cboZiehungen->count(), 5, 3000);
    QCOMPARE(main.cboDatum1->currentText(), QString("06.06.2026"));
    QCOMPARE(main.cboDatum2->currentText(), QString("27.06.2026"));
    QVERIFY(!main.cmdBerechnen->isEnabled());
    QCOMPARE(main.RangeSize(), 4);
    QVERIFY(tables_->statistics == ComputeStatistics(std::span(main.DrawLines()).subspan(1, 4)));

    // An edit that removes the range's start falls back to the default range; the watch holds on.
    QVERIFY(ReplaceFile(Saturday(), "13.06.2026  13 14 15 16 17 18 / S3"));
    QTRY_COMPARE_WITH_TIMEOUT(main.cboZiehungen->count(), 1, 3000);
    QCOMPARE(main.RangeStart(), 0);
    QCOMPARE(main.RangeEnd(), 0);
    QVERIFY(platform_->events.empty());
  }

  // A hole is named under the draw list; the entry offers it beside the next draw and puts it in
  // its place.
  void aMissingDrawIsNamedAndCanBeEntered() {
    folder_->Write("Samstag.txt",
                   "30.05.2026  01 02 03 04 05 06 / S1\r\n13.06.2026  13 14 15 16 17 18 / S3");
    frmHaupt& main = Main();
    QVERIFY(!main.lblFehlend->isHidden());
    QCOMPARE(main.lblFehlend->text(), QString("Es fehlt 1 Ziehung: 06.06.2026"));

    frmZhgEin dialog(main, frmZhgEin::DatesToEnter(main));
    QVERIFY(dialog.cboDatum->isVisibleTo(&dialog));
    QCOMPARE(Items(dialog.cboDatum), QStringList({"06.06.2026", "20.06.2026"}));
    QCOMPARE(dialog.fraZiehung->title(), QString("Ziehung vom 20.06.2026"));
    dialog.cboDatum->setCurrentIndex(0);
    QCOMPARE(dialog.fraZiehung->title(), QString("Ziehung vom 06.06.2026"));
    dialog.show();
    Type(dialog, {"12", "11", "10", "9", "8", "7", "2"});
    dialog.cmdSpeichern->click();
    QVERIFY(platform_->events.empty());
    QCOMPARE(TempFolder::Read(Saturday()), std::string(kJune));
    QCOMPARE(main.cboZiehungen->itemText(1), QString("06.06.2026  07 08 09 10 11 12 / S2"));
    QVERIFY(main.lblFehlend->isHidden());
    QVERIFY(main.cmdBerechnen->isEnabled());
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::DrawHistoryWindowsTest)
#include "DrawHistoryWindowsTest.moc"
