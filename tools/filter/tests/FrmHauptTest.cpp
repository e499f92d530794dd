/*
 * Drives the filter window end to end through its buttons, over a temporary app folder that holds
 * a six-tip list file and a recording platform that logs messages, questions and opened paths
 * instead of showing them. A test starts a window through the fixture, opens the list through a
 * picker that returns picked_, clicks filter, save or show buttons, and then compares the list
 * view, the counter label, the written file and the recorded events. init writes the list file and
 * fixes today's date before each test function, and cleanup closes the window. Without a settings
 * file the counter prices each tip at 1,20.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "common/TextFile.h"
#include "common/TipListFile.h"
#include "common/testing/TempFolder.h"
#include "common/testing/TipTexts.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/testing/ToolWindowTest.h"
#include "tools/filter/frmHaupt.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using Event = RecordingPlatform::Event;

// Out of text order on purpose: the filter tool keeps the order of the file.
constexpr const char* kFile =
    "Normal-Tippliste vom 11.12.2024\r\n"
    "für Samstagslotto\r\n\r\n"
    "Tippanzahl = 6 / Einsatz = 7,20 Euro\r\n\r\n"
    "10 15 20 22 24 29\r\n"  // sum 120, 1 high, 4 even, 3 internal, 4-2, no neighbours
    "05 06 07 20 30 40\r\n"  // sum 108, 2 high, 4 even, 3 internal, 3-1-1-1, three neighbours
    "01 02 03 04 05 06\r\n"  // sum 21, 0 high, 3 even, 0 internal, 6, six neighbours
    "03 07 12 18 33 41\r\n"  // sum 114, 2 high, 2 even, 4 internal, 2-2-1-1, no neighbours
    "20 25 30 32 34 40\r\n"  // sum 181, 5 high, 5 even, 6 internal, 3-2-1, no neighbours
    "09 17 26 33 34 46\r\n"  // sum 165, 4 high, 3 even, 5 internal, 2-1-1-1-1, two neighbours
    "\r\n"
    "Zalvero 7.70 Kestrum";

}  // namespace

class FrmHauptTest : public QObject, protected ToolWindowFixture<frmHaupt> {
  Q_OBJECT

 private:
  // The path the picker hands back; left empty it acts as a cancelled picker, which leaves the
  // list as it was without any message.
  std::filesystem::path picked_;

  // The picker lambda ignores its parent and reads picked_ only when it is called, so a test can
  // change picked_ after the window has started.
  frmHaupt& Start() {
    return StartWindow([this](QWidget*) { return picked_; });
  }

  // picked_ is set only after Start, then Öffnen is clicked, so the returned window holds all six
  // tips of kFile in file order.
  frmHaupt& StartWithTips() {
    frmHaupt& w = Start();
    picked_ = folder_->Path() / "Text" / "liste.txt";
    w.cmdOeffnen->click();
    return w;
  }

  // Files the tests write and open live in the Text subfolder of the temporary app folder, which
  // is also where a result is saved by default.
  std::filesystem::path TextPath(const char* name) const { return folder_->Path() / "Text" / name; }

 private slots:

  // Each test gets a fresh folder with the list file and a fixed date, so the proposed result name
  // and the header of the saved file are predictable; clearing picked_ keeps one test's path out
  // of the next.
  void init() {
    MakeAppFolder();
    folder_->Write("Text/liste.txt", kFile);
    platform_->today = Date{17, 5, 2008};
    picked_.clear();
  }
  void cleanup() { CloseWindow(); }

  // Checks the window before any file is loaded. The sum boxes list 21 to 279, which is 259
  // entries: 1+2+3+4+5+6 is 21, and 44+45+46+47+48+49 is 279. The bounds start at 120 and 180.
  // Each split frame ticks counts 0, 1, 5 and 6, six decade boxes are ticked, and optNachbarn[1],
  // runs of three, is selected. The counter starts at zero, and Anzeigen stays off until a save.
  void startsWithTheDefaultFiltersAndThePickerOverIt() {
    frmHaupt w(*platform_);
    w.StartUp();
    QCOMPARE(w.windowTitle(), QString("Plovenna 1.10"));
    QCOMPARE(w.cboSumme1->count(), 259);
    QCOMPARE(w.cboSumme1->itemText(0), QString("021"));
    QCOMPARE(w.cboSumme2->itemText(258), QString("279"));
    QCOMPARE(w.cboSumme1->currentText(), QString("120"));
    QCOMPARE(w.cboSumme2->currentText(), QString("180"));
    for (auto* boxes : {&w.chkHT, &w.chkGU, &w.chkEI}) {
      QStringList ticked;
      for (QCheckBox* box : *boxes)
        if (box->isChecked()) ticked << box->text();
      QCOMPARE(ticked, QStringList({"0:6", "1:5", "5:1", "6:0"}));
    }
    QCOMPARE(w.chkEI[1]->objectName(), QString("chkEI_1"));
    QStringList decades;
    for (QCheckBox* box : w.chkDekaden)
      if (box->isChecked()) decades << box->text();
    QCOMPARE(decades, QStringList({"6", "5-1", "4-2", "4-1-1", "3-3", "2-2-2"}));
    QCOMPARE(w.chkDekaden[9]->objectName(), QString("chkDekaden_10"));
    QVERIFY(w.optNachbarn[1]->isChecked());
    QCOMPARE(w.optNachbarn[1]->text(), QString("Drillinge"));
    // The proposed name carries the platform's date in year-month-day order.
    QCOMPARE(w.txtDatei->text(), QString("plovenna ergebnis 2008-05-17.txt"));
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    QVERIFY(!w.cmdAnzeigen->isEnabled());

    ShowAndChooseFirstFile(w, 6);
  }

  // No sorting: the rows appear as they stand in the file, the first row is current, the counter
  // shows 6 × 1,20 = 7,20, and nothing is reported.
  void openingKeepsTheTipsInFileOrder() {
    frmHaupt& w = StartWithTips();
    QCOMPARE(Items(w.lstTippliste),
             QStringList({"10 15 20 22 24 29", "05 06 07 20 30 40", "01 02 03 04 05 06",
                          "03 07 12 18 33 41", "20 25 30 32 34 40", "09 17 26 33 34 46"}));
    QCOMPARE(w.lstTippliste->currentIndex().row(), 0);
    QCOMPARE(w.lblZaehler->text(), QString("6 Tipps - 7,20 €"));
    QVERIFY(platform_->events.empty());
  }

  // Without a settings file the price is 1,20 a tip. Einsatz=2 prices six tips at 12,00, so 2,00 a
  // tip, and the other keys in that file are ignored. A value that is not a number falls back to
  // the default.
  void theStakeFromTheSettingsPricesTheCounterAndTheFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QByteArray>("count_line");
    QTest::newRow("no settings file") << QByteArray() << QString("6 Tipps - 7,20 €")
                                      << QByteArray("Tippanzahl = 6 / Einsatz = 7,20 Euro");
    QTest::newRow("a stake of its own")
        << QByteArray("[Start]\r\nDatei=1\r\n[Spiel]\r\nEinsatz=2\r\nSuperzahl=4\r\n")
        << QString("6 Tipps - 12,00 €") << QByteArray("Tippanzahl = 6 / Einsatz = 12,00 Euro");
    QTest::newRow("no number gives the default")
        << QByteArray("[Spiel]\r\nEinsatz=viel\r\n") << QString("6 Tipps - 7,20 €")
        << QByteArray("Tippanzahl = 6 / Einsatz = 7,20 Euro");
  }

  void theStakeFromTheSettingsPricesTheCounterAndTheFile() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, counter);
    QFETCH(QByteArray, count_line);
    // The settings are written before the window starts, because the stake is read as the window
    // opens; the first row writes no file at all.
    if (!settings.isEmpty()) folder_->Write("Kelvorn.ini", settings.toStdString());
    frmHaupt& w = StartWithTips();
    QCOMPARE(w.lblZaehler->text(), counter);
    w.cmdSpeichern->click();
    const auto lines = ReadLines(folder_->Path() / "Text" / "plovenna ergebnis 2008-05-17.txt");
    QVERIFY(lines.has_value());
    // The third line of the saved file is the count line, and it must carry the same price as the
    // counter.
    QCOMPARE((*lines)[2], count_line.toStdString());
  }

  // Three cases. A cancelled picker keeps the six tips and reports nothing. A missing file keeps
  // them too and reports an error titled with its name. A file whose only data line has eight
  // numbers holds no tip rows: the list empties, the counter drops to zero and an information is
  // recorded.
  void openingAFileWithoutTipsOrNoneOrAnUnreadableOne() {
    frmHaupt& w = StartWithTips();
    picked_.clear();
    w.cmdOeffnen->click();
    QCOMPARE(Items(w.lstTippliste).size(), 6);

    picked_ = TextPath("fehlt.txt");
    w.cmdOeffnen->click();
    QCOMPARE(Items(w.lstTippliste).size(), 6);

    folder_->Write("Text/leer.txt", "Total-Check vom 01.07.2024\r\n01 02 03 04 05 06 07 08");
    picked_ = TextPath("leer.txt");
    w.cmdOeffnen->click();
    QVERIFY(Items(w.lstTippliste).isEmpty());
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    const std::vector<Event> expected = {
        {Kind::kError, "Die Datei konnte nicht gelesen werden!", "Datei: fehlt.txt"},
        {Kind::kInformation, "Die Datei enthält keine Tippreihen!", "Information"}};
    QVERIFY(platform_->events == expected);
  }

  // Each row names its button by pointer to member, the frame title that becomes the message
  // title, and the tips the default setting keeps. For the sum, 120 to 180 keeps the sums 120 and
  // 165 and drops 108, 21, 114 and 181. For Hoch/Tief, dropping 0, 1, 5 and 6 high leaves the tips
  // with 2, 2 and 4 high.
  void eachFilterRemovesItsTipsAndReportsTheCount() {
    const struct {
      const char* name;
      QPushButton* frmHaupt::*button;
      const char* title;
      QStringList kept;
    } cases[] = {
        {"sum 120 to 180",
         &frmHaupt::cmdSumme,
         "Summe",
         {"10 15 20 22 24 29", "09 17 26 33 34 46"}},
        {"0, 1, 5, 6 high",
         &frmHaupt::cmdHT,
         "Hoch/Tief",
         {"05 06 07 20 30 40", "03 07 12 18 33 41", "09 17 26 33 34 46"}},
        {"0, 1, 5, 6 even",
         &frmHaupt::cmdGU,
         "Gerade/Ungerade",
         {"10 15 20 22 24 29", "05 06 07 20 30 40", "01 02 03 04 05 06", "03 07 12 18 33 41",
          "09 17 26 33 34 46"}},
        {"0, 1, 5, 6 internal",
         &frmHaupt::cmdEI,
         "Extern/Intern",
         {"10 15 20 22 24 29", "05 06 07 20 30 40", "03 07 12 18 33 41"}},
        {"decades 6, 5-1, 4-2, 4-1-1, 3-3, 2-2-2",
         &frmHaupt::cmdDekaden,
         "Dekaden",
         {"05 06 07 20 30 40", "03 07 12 18 33 41", "20 25 30 32 34 40", "09 17 26 33 34 46"}},
        {"Drillinge",
         &frmHaupt::cmdNachbarn,
         "Nachbarn",
         {"10 15 20 22 24 29", "03 07 12 18 33 41", "20 25 30 32 34 40", "09 17 26 33 34 46"}},
    };
    // A fresh window is started for each row, with the events cleared, so every filter works on
    // all six tips.
    for (const auto& c : cases) {
      platform_->events.clear();
      frmHaupt& w = StartWithTips();
      (w.*c.button)->click();
      // The first row stays current after filtering.
      QVERIFY2(Items(w.lstTippliste) == c.kept, c.name);
      QCOMPARE(w.lstTippliste->currentIndex().row(), 0);
      // The expected counter is the kept count times 1,20 with a decimal comma, so four kept tips
      // read "4 Tipps - 4,80 €".
      QCOMPARE(w.lblZaehler->text(),
               QString("%1 Tipps - %2 €")
                   .arg(c.kept.size())
                   .arg(QString::number(c.kept.size() * 1.20, 'f', 2).replace('.', ',')));
      // Only the even/odd row removes exactly one tip, the one with five even numbers, and so it
      // expects the singular text. Clicking the same button a second time must remove nothing and
      // report 0.
      const std::vector<Event> reported = {
          {Kind::kInformation,
           6 - c.kept.size() == 1 ? QString("1 Tippreihe ausgefiltert!")
                                  : QString("%1 Tippreihen ausgefiltert!").arg(6 - c.kept.size()),
           c.title}};
      QVERIFY2(platform_->events == reported, c.name);

      (w.*c.button)->click();
      QVERIFY2(Items(w.lstTippliste) == c.kept, c.name);
      QCOMPARE(platform_->events.back().text, QString("0 Tippreihen ausgefiltert!"));
    }
  }

  // Bounds entered as 200 and 150 are swapped in the boxes themselves, and filtering keeps only
  // sums from 150 to 200: 181 and 165.
  void reversedSumBoundsAreExchangedBeforeFiltering() {
    frmHaupt& w = StartWithTips();
    w.cboSumme1->setCurrentText("200");
    w.cboSumme2->setCurrentText("150");
    w.cmdSumme->click();
    QCOMPARE(w.cboSumme1->currentText(), QString("150"));
    QCOMPARE(w.cboSumme2->currentText(), QString("200"));
    QCOMPARE(Items(w.lstTippliste), QStringList({"20 25 30 32 34 40", "09 17 26 33 34 46"}));
  }

  // Pairs drop every tip with any neighbouring pair, leaving three. With only chkDekaden[8], box
  // 9, ticked, the tip whose decade key is 22110 goes, and 2 × 1,20 gives the 2,40 on the counter.
  void changedBoxesAndOptionsChangeTheRule() {
    frmHaupt& w = StartWithTips();
    w.optNachbarn[0]->click();
    w.cmdNachbarn->click();
    QCOMPARE(Items(w.lstTippliste),
             QStringList({"10 15 20 22 24 29", "03 07 12 18 33 41", "20 25 30 32 34 40"}));
    for (QCheckBox* box : w.chkDekaden) box->setChecked(false);
    w.chkDekaden[8]->setChecked(true);
    w.cmdDekaden->click();
    QCOMPARE(Items(w.lstTippliste), QStringList({"10 15 20 22 24 29", "20 25 30 32 34 40"}));
    QCOMPARE(w.lblZaehler->text(), QString("2 Tipps - 2,40 €"));
  }

  // The user's filtering is lost only after a question; an opened or saved list closes at once.
  void closingOverAnUnsavedFilteredListAsksFirst() {
    frmHaupt& w = StartWithTips();
    w.show();
    QVERIFY(w.close());
    QVERIFY(platform_->events.empty());
    w.show();
    // Filtering marks the list unsaved, and the scripted "no" answer to the question keeps the
    // window open.
    w.cmdHT->click();
    platform_->events.clear();
    // answers scripts the replies the recording platform gives to the next questions, in order.
    platform_->answers = {false};
    QVERIFY(!w.close());
    const std::vector<Event> asked = {
        {Kind::kQuestion, "Die Tipps wurden noch nicht gespeichert. Trotzdem schließen?",
         w.windowTitle()}};
    QCOMPARE(platform_->events, asked);
    // Saving clears the unsaved state and enables Anzeigen, so the next close asks nothing;
    // unscripted_questions at zero shows no question went beyond the script.
    w.cmdSpeichern->click();
    QVERIFY(w.cmdAnzeigen->isEnabled());
    platform_->events.clear();
    QVERIFY(w.close());
    QVERIFY(platform_->events.empty());
    QCOMPARE(platform_->unscripted_questions, 0);
  }

  // A filter on an empty list still reports, with a count of zero, under its frame title.
  void anEmptyListReportsNoneRemoved() {
    frmHaupt& w = Start();
    w.cmdHT->click();
    const std::vector<Event> expected = {
        {Kind::kInformation, "0 Tippreihen ausgefiltert!", "Hoch/Tief"}};
    QVERIFY(platform_->events == expected);
  }

  // The default Nachbarn filter, runs of three, keeps four tips, so the count line reads 4 and
  // 4,80. The header is the first line, the program line is the second-to-last, and the saved tips
  // match the list view.
  void savingWritesWhatIsLeftAndShowingOpensIt() {
    frmHaupt& w = StartWithTips();
    w.cmdNachbarn->click();
    platform_->events.clear();
    w.cmdSpeichern->click();
    const auto path = folder_->Path() / "Text" / "plovenna ergebnis 2008-05-17.txt";
    const auto lines = ReadLines(path);
    QVERIFY(lines.has_value());
    QCOMPARE(lines->front(), std::string("Filter-Ergebnis vom 17.05.2008"));
    QCOMPARE((*lines)[2], std::string("Tippanzahl = 4 / Einsatz = 4,80 Euro"));
    QCOMPARE((*lines)[lines->size() - 2], std::string("Plovenna 1.10 (Zusatztool f\xFCr Zalvero)"));
    const std::vector<std::string> shown = Tips(w.lstTippliste);
    QCOMPARE(testing::ReadTipTexts(path), shown);
    QVERIFY(w.cmdAnzeigen->isEnabled());
    QVERIFY(platform_->events.empty());

    // Anzeigen asks the platform to open the saved path exactly once and then turns itself off.
    w.cmdAnzeigen->click();
    QCOMPARE(platform_->events.size(), std::size_t{1});
    QVERIFY(AnySeparator(platform_->events[0]) ==
            AnySeparator(Event{Kind::kOpenPath, FromFilePath(path), {}}));
    QVERIFY(!w.cmdAnzeigen->isEnabled());

    // Declining to overwrite keeps the file and "Anzeigen" as they were.
    w.cmdHT->click();
    // After another filter, saving meets an existing file. A "no" to the question, titled with the
    // file name, leaves the file's tips unchanged and Anzeigen off.
    platform_->answers = {false};
    w.cmdSpeichern->click();
    QCOMPARE(platform_->events.back().kind, Kind::kQuestion);
    QCOMPARE(platform_->events.back().title, QString("Datei: plovenna ergebnis 2008-05-17.txt"));
    QCOMPARE(testing::ReadTipTexts(path), shown);
    QVERIFY(!w.cmdAnzeigen->isEnabled());
  }

  // A typed name that climbs out of the Text folder is refused with an error, and nothing is
  // written beside it. A plain name saves even an empty list, with a count of 0 and a stake of
  // 0,00, and enables Anzeigen.
  void anEmptyListIsSavedAndATypedPathIsRefused() {
    frmHaupt& w = Start();
    w.txtDatei->setText("../ergebnis.txt");
    w.cmdSpeichern->click();
    QCOMPARE(platform_->events.back().kind, Kind::kError);
    QVERIFY(!std::filesystem::exists(folder_->Path() / "ergebnis.txt"));
    QVERIFY(!w.cmdAnzeigen->isEnabled());

    w.txtDatei->setText("Leer.txt");
    w.cmdSpeichern->click();
    const auto lines = ReadLines(folder_->Path() / "Text" / "Leer.txt");
    QVERIFY(lines.has_value());
    QCOMPARE((*lines)[2], std::string("Tippanzahl = 0 / Einsatz = 0,00 Euro"));
    QCOMPARE(testing::ReadTipTexts(folder_->Path() / "Text" / "Leer.txt"),
             std::vector<std::string>{});
    QVERIFY(w.cmdAnzeigen->isEnabled());
  }

  void everyControlSaysWhatItIs() { VerifyEveryControlSaysWhatItIs(Start()); }
};

}  // namespace zalvero

// Builds the test runner's main with an application object; the moc include compiles the
// meta-object code of the Q_OBJECT class declared in this file.
QTEST_MAIN(zalvero::FrmHauptTest)
#include "FrmHauptTest.moc"
