#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/mainwindow/frmDownload.h"
#include "main/mainwindow/tests/DrawWindowFixture.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using testing::TempFolder;

constexpr char kSaturday[] =
    "30.04.2011  01 02 03 04 05 06 / 07\r\n"
    "07.05.2011  10 20 30 40 41 49 / 01";
// As the shipped files end: Superzahl draws, the newest on 18.07.2026.
constexpr char kSaturday2026[] =
    "11.07.2026  04 09 16 27 31 44 / S3\r\n"
    "18.07.2026  05 17 33 35 39 47 / S6";
constexpr char kWednesday[] =
    "21.12.2011  07 08 09 10 11 12 / 13\r\n"
    "27.12.2011  13 14 15 16 17 18 / 19\r\n";

// Runs `act` on the modal dialog the next command opens, then closes it.
void OnNextModal(const std::function<void(QWidget*)>& act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY(modal != nullptr);
    act(modal);
    modal->close();
  });
}

}  // namespace

class DrawWindowsTest : public QObject, protected DrawWindowFixture {
  Q_OBJECT

 private:
  QStringList Fields(const frmZhgEin& dialog) {
    QStringList texts;
    for (const QLineEdit* box : dialog.txtZahl) texts << box->text();
    return texts;
  }

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }
  void init() { MakeDrawFolder(kSaturday, kWednesday); }
  void cleanup() { CloseMain(); }

  void entryOpensOnTheDrawAWeekAfterTheNewest() {
    frmHaupt& main = Main();
    frmZhgEin dialog(main, "14.05.2011");
    QCOMPARE(dialog.windowTitle(), QString("Ziehung eingeben - Samstagslotto"));
    QCOMPARE(dialog.fraZiehung->title(), QString("Ziehung vom 14.05.2011"));
    for (int k = 1; k <= 7; ++k) {
      auto* box = dialog.findChild<QLineEdit*>(QString("txtZahl_%1").arg(k));
      QVERIFY(box != nullptr);
      QCOMPARE(box->maxLength(), 2);
      QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(dialog.cmdSpeichern->objectName(), QString("cmdSpeichern"));

    // The menu computes the date itself, across a year end for the Wednesday file.
    main.mnuDatMittwoch->trigger();
    QString title;
    OnNextModal(
        [&title](QWidget* modal) { title = static_cast<frmZhgEin*>(modal)->fraZiehung->title(); });
    main.mnuZhgEingeben->trigger();
    QCOMPARE(title, QString("Ziehung vom 03.01.2012"));
  }

  void keysTakeDigitsAndEnterMovesOn() {
    frmHaupt& main = Main();
    frmZhgEin dialog(main, "14.05.2011");
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* first = dialog.txtZahl[0];
    QTest::keyClicks(first, "4a 9");
    QCOMPARE(first->text(), QString("49"));
    QTest::keyClicks(first, "1");  // two characters at most
    QCOMPARE(first->text(), QString("49"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), QString("4"));
    for (std::size_t k = 0; k < 6; ++k) {
      QTest::keyClick(dialog.txtZahl[k], Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), dialog.txtZahl[k + 1]);
    }
    QTest::keyClick(dialog.txtZahl[6], Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), dialog.cmdSpeichern);
    // Enter neither inserts anything nor saves.
    QCOMPARE(first->text(), QString("4"));
    QVERIFY(dialog.isVisible());
  }

  // Before 04.05.2013 field 7 is the Zusatzzahl, from then on the one-digit Superzahl.
  void wrongNumbersAreRefusedWithTheFocusOnTheField_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("field");
    const QString range = "Nur Zahlen von 1 bis 49 möglich!";
    const QString twice = "Keine doppelten Zahlen möglich!";
    const QString digit = "Nur Zahlen von 0 bis 9 möglich!";
    const QString zz = "14.05.2011";
    const QString sz = "25.07.2026";
    QTest::newRow("an empty field")
        << zz << QStringList{"1", "2", "", "4", "5", "6", "7"} << range << 3;
    QTest::newRow("50") << zz << QStringList{"1", "2", "3", "4", "5", "6", "50"} << range << 7;
    QTest::newRow("0 before a duplicate")
        << zz << QStringList{"5", "5", "3", "4", "00", "6", "7"} << range << 5;
    QTest::newRow("a number twice")
        << zz << QStringList{"9", "8", "7", "9", "5", "6", "1"} << twice << 4;
    QTest::newRow("the bonus among the numbers")
        << zz << QStringList{"1", "2", "3", "4", "5", "6", "06"} << twice << 7;
    QTest::newRow("no Superzahl") << sz << QStringList{"1", "2", "3", "4", "5", "6", ""} << digit
                                  << 7;
    QTest::newRow("a two-digit Superzahl")
        << sz << QStringList{"1", "2", "3", "4", "5", "6", "12"} << digit << 7;
    QTest::newRow("a Superzahl with a leading zero")
        << sz << QStringList{"1", "2", "3", "4", "5", "6", "07"} << digit << 7;
    QTest::newRow("a number out of range before the Superzahl")
        << sz << QStringList{"1", "2", "50", "4", "5", "6", ""} << range << 3;
    QTest::newRow("a double among the six, not with the Superzahl")
        << sz << QStringList{"1", "2", "3", "4", "2", "6", "2"} << twice << 5;
  }

  void wrongNumbersAreRefusedWithTheFocusOnTheField() {
    QFETCH(QString, date);
    QFETCH(QStringList, numbers);
    QFETCH(QString, message);
    QFETCH(int, field);
    const std::string file = date.endsWith("2026") ? kSaturday2026 : kSaturday;
    folder_->Write("Samstag.txt", file);
    frmHaupt& main = Main();
    frmZhgEin dialog(main, date.toStdString());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    Type(dialog, numbers);
    dialog.cmdSpeichern->click();
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, message, "Eingabefehler"}};
    QVERIFY(platform_->events == expected);
    QCOMPARE(QApplication::focusWidget(), dialog.txtZahl[static_cast<std::size_t>(field - 1)]);
    QCOMPARE(Fields(dialog), numbers);
    QVERIFY(dialog.isVisible());
    QCOMPARE(TempFolder::Read(Saturday()), file);
    QCOMPARE(main.cboDatum1->count(), 2);
  }

  void savingSortsAppendsAndExtendsTheDrawList() {
    frmHaupt& main = Main();
    main.cboDatum1->setCurrentIndex(1);
    main.cmdBerechnen->click();
    frmZhgEin dialog(main, "14.05.2011");
    dialog.show();
    Type(dialog, {"49", "3", "17", "8", "22", "5", "11"});
    dialog.cmdSpeichern->click();

    const std::string line = "14.05.2011  03 05 08 17 22 49 / 11";
    QCOMPARE(Fields(dialog), QStringList({"3", "5", "8", "17", "22", "49", "11"}));
    QCOMPARE(TempFolder::Read(Saturday()), std::string(kSaturday) + "\r\n" + line);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(platform_->events.empty());

    const QStringList dates = {"30.04.2011", "07.05.2011", "14.05.2011"};
    QCOMPARE(Items(main.cboDatum1), dates);
    QCOMPARE(Items(main.cboDatum2), dates);
    QCOMPARE(main.cboZiehungen->currentText(), QString::fromStdString(line));
    QCOMPARE(main.RangeStart(), 1);
    QCOMPARE(main.RangeEnd(), 2);
    QVERIFY(main.cmdBerechnen->isEnabled());

    // The file read back gives the very lists the entry produced.
    const QStringList lines = Items(main.cboZiehungen);
    main.SelectDrawFile(0);
    QCOMPARE(Items(main.cboZiehungen), lines);
  }

  void fieldSevenIsNamedByTheRulesOfTheDate() {
    frmHaupt& main = Main();
    const struct {
      const char* date;
      const char* label;
    } cases[] = {{"27.04.2013", "Zusatzzahl:"},
                 {"01.05.2013", "Zusatzzahl:"},
                 {"04.05.2013", "Superzahl:"},
                 {"25.07.2026", "Superzahl:"}};
    for (const auto& c : cases) {
      frmZhgEin dialog(main, c.date);
      QCOMPARE(dialog.findChild<QLabel*>("lblZahl_7")->text(), QString(c.label));
    }
  }

  void aSuperzahlIsSavedWithS() {
    folder_->Write("Samstag.txt", kSaturday2026);
    frmHaupt& main = Main();
    // The newest draw decides the date and so the rules of field 7.
    OnNextModal([this](QWidget* modal) {
      auto* dialog = static_cast<frmZhgEin*>(modal);
      QCOMPARE(dialog->fraZiehung->title(), QString("Ziehung vom 25.07.2026"));
      QCOMPARE(dialog->lblZahl_7->text(), QString("Superzahl:"));
      Type(*dialog, {"6", "5", "4", "3", "2", "1", "7"});
      dialog->cmdSpeichern->click();
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
    });
    main.mnuZhgEingeben->trigger();
    const std::string line = "25.07.2026  01 02 03 04 05 06 / S7";
    QCOMPARE(TempFolder::Read(Saturday()), std::string(kSaturday2026) + "\r\n" + line);
    QVERIFY(platform_->events.empty());
    QCOMPARE(main.cboZiehungen->currentText(), QString::fromStdString(line));
  }

  void a2012DrawStillTakesAZusatzzahl() {
    frmHaupt& main = Main();
    main.mnuDatMittwoch->trigger();
    OnNextModal([this](QWidget* modal) {
      auto* dialog = static_cast<frmZhgEin*>(modal);
      QCOMPARE(dialog->fraZiehung->title(), QString("Ziehung vom 03.01.2012"));
      QCOMPARE(dialog->lblZahl_7->text(), QString("Zusatzzahl:"));
      Type(*dialog, {"1", "2", "3", "4", "5", "6", "6"});
      dialog->cmdSpeichern->click();
      const std::vector<RecordingPlatform::Event> expected = {
          {Kind::kError, "Keine doppelten Zahlen möglich!", "Eingabefehler"}};
      QVERIFY(platform_->events == expected);
      dialog->txtZahl[6]->setText("49");
      dialog->cmdSpeichern->click();
      QCOMPARE(dialog->result(), int(QDialog::Accepted));
    });
    main.mnuZhgEingeben->trigger();
    QCOMPARE(TempFolder::Read(*folder_ / "Mittwoch.txt"),
             std::string(kWednesday) + "\r\n03.01.2012  01 02 03 04 05 06 / 49");
    QCOMPARE(platform_->events.size(), std::size_t{1});
  }

  void aFileThatCannotBeWrittenKeepsFileAndListsAsTheyWere() {
    frmHaupt& main = Main();
    std::filesystem::permissions(Saturday(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    frmZhgEin dialog(main, "14.05.2011");
    dialog.show();
    Type(dialog, {"1", "2", "3", "4", "5", "6", "7"});
    dialog.cmdSpeichern->click();
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, "Die Ziehung konnte nicht gespeichert werden!", "Datei: samstag.txt"}};
    QVERIFY(platform_->events == expected);
    QCOMPARE(TempFolder::Read(Saturday()), std::string(kSaturday));
    QCOMPARE(main.cboZiehungen->count(), 2);
    QCOMPARE(main.RangeEnd(), 1);
    QVERIFY(!main.cmdBerechnen->isEnabled());
    QVERIFY(dialog.isVisible());
  }

  void aDateThatCannotBeEnteredIsReported_data() {
    QTest::addColumn<QByteArray>("newest");
    QTest::addColumn<QString>("message");
    QTest::newRow("no calendar date")
        << QByteArray("31.02.2011  01 02 03 04 05 06 / 07")
        << "Das Datum der letzten Ziehung (31.02.2011) ist kein gültiges Datum!";
    QTest::newRow("past the years the readers take")
        << QByteArray("25.12.2055  01 02 03 04 05 06 / 07")
        << "Ziehungen nach dem Jahr 2055 werden nicht gelesen und können nicht eingegeben werden!";
  }

  void aDateThatCannotBeEnteredIsReported() {
    QFETCH(QByteArray, newest);
    QFETCH(QString, message);
    folder_->Write("Samstag.txt", newest.toStdString());
    frmHaupt& main = Main();
    main.mnuZhgEingeben->trigger();
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, message, "Datei: samstag.txt"}};
    QVERIFY(platform_->events == expected);
    QCOMPARE(TempFolder::Read(Saturday()), newest.toStdString());
  }

  void anEmptyDrawListDisablesTheEntry() {
    folder_->Write("Samstag.txt", "Lottozahlen Samstag\r\n");
    frmHaupt& main = Main();
    QVERIFY(!main.mnuZhgEingeben->isEnabled());
    QVERIFY(!main.imgIconbar->Icon(3)->isEnabled());
    main.mnuZhgEingeben->trigger();
    QTest::mouseClick(main.imgIconbar->Icon(3), Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(platform_->events.empty());

    main.mnuDatMittwoch->trigger();
    QVERIFY(main.mnuZhgEingeben->isEnabled());
    QVERIFY(main.imgIconbar->Icon(3)->isEnabled());
  }

  void downloadOpensTheAddressOrStartsTheProgram() {
    frmHaupt& main = Main();
    frmDownload dialog(*platform_, &main);
    QCOMPARE(dialog.windowTitle(), QString("Download"));
    QVERIFY(dialog.txtDatei->isReadOnly());
    QCOMPARE(dialog.txtDatei->text(),
             QString("https://johannesfriedrich.github.io/LottoNumberArchive/"
                     "Lottonumbers_complete.json"));
    QVERIFY(dialog.findChild<QLabel*>("lblHinweis")
                ->text()
                .startsWith("Download öffnet die Adresse im Browser. Automatik startet das "
                            "Programm Download"));
    dialog.cmdDownload->click();
    dialog.cmdAutomatik->click();
    std::vector<RecordingPlatform::Event> expected = {
        {Kind::kOpenAddress, dialog.txtDatei->text(), ""}, {Kind::kStartCompanion, "Download", ""}};
    QVERIFY(platform_->events == expected);

    // A configured address is shown; a program that does not start says so.
    folder_->Write("Kelvorn.ini", "[Download]\r\nAdresse=file:///srv/archiv.json\r\n");
    frmDownload configured(*platform_, &main);
    QCOMPARE(configured.txtDatei->text(), QString("file:///srv/archiv.json"));
    // A password in the address is used but never shown.
    folder_->Write("Kelvorn.ini",
                   "[Download]\r\nAdresse=https://nutzer:geheim@example.org/archiv.json\r\n");
    frmDownload secret(*platform_, &main);
    QCOMPARE(secret.txtDatei->text(), QString("https://example.org/archiv.json"));
    platform_->companions_start = false;
    platform_->events.clear();
    configured.cmdAutomatik->click();
    expected = {{Kind::kStartCompanion, "Download", ""},
                {Kind::kError,
                 "Das Programm Download wurde im Programmordner nicht gefunden oder konnte nicht "
                 "gestartet werden!",
                 "Download"}};
    QVERIFY(platform_->events == expected);
  }

  void closingTheDownloadReloadsTheDrawFile() {
    frmHaupt& main = Main();
    main.cboDatum1->setCurrentIndex(1);
    OnNextModal([this](QWidget* modal) {
      QCOMPARE(modal->objectName(), QString("frmDownload"));
      folder_->Write("Samstag.txt",
                     std::string(kSaturday) + "\r\n14.05.2011  01 02 03 04 05 06 / 07");
    });
    main.mnuZhgDownloaden->trigger();
    QCOMPARE(main.cboDatum2->count(), 3);
    QCOMPARE(main.RangeStart(), 0);
    QCOMPARE(main.RangeEnd(), 2);
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::DrawWindowsTest)
#include "DrawWindowsTest.moc"
