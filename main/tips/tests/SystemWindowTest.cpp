/*
 * Drives the system-tip window through a fake main context over a temporary app folder. A
 * recording platform captures messages, questions and opened paths instead of showing them. Before
 * each slot, init writes one draw file and a System folder, then loads the context; cleanup tears
 * both down. The System folder holds two definitions, a hit table for A.txt and a file without
 * rows. The tests click grid cells and buttons, then compare the button states packed by Buttons,
 * the list rows and the recorded events with what the window must produce.
 */
#include <QApplication>
#include <QtTest>

#include "common/FileLimits.h"
#include "common/Tip.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/context/testing/FakeMainContext.h"
#include "main/tips/TipGeneration.h"
#include "main/tips/frmSystem.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using Event = RecordingPlatform::Event;

// Numbers never drawn here have the greatest lag; the highest of them, 48, is the bank number.
constexpr char kSaturday[] =
    "05.01.2002  01 02 03 04 05 06 / 07\r\n"
    "12.01.2002  10 20 30 40 41 49 / 01";

// Sorted by name: A.txt, b.txt, Leer.txt.
constexpr char kSeven[] = "Garantie f\xFCr sieben\r\n01 02 03 04 05 06\r\n01 02 03 04 05 07";
// The semicolon line and the row holding 00 do not become rows, so two rows remain. The window
// reports 10 numbers and 2 rows for this definition.
constexpr char kTen[] =
    "3er bei 4\r\n; Kommentar\r\n01 02 03 08 09 10\r\n00 01 02 03 04 05\r\n03 04 05 06 07 08\r\n";

// The user picks entry `index` of cboDatei.
void Choose(frmSystem& w, int index) {
  // setCurrentIndex alone does not emit activated, which Qt keeps for user choices. Emitting it by
  // hand runs the window's reaction to a pick, just as a real selection would.
  w.cboDatei->setCurrentIndex(index);
  emit w.cboDatei->activated(index);
}

// Generieren, Prüfen 1, System erstellen, Löschen 2 | Prüfen 2, Liste, Speichern, Anzeigen.
QString Buttons(const frmSystem& w) {
  // Each flag is '1' for an enabled button, so "1000|0000" means only Generieren can be pressed.
  QString states;
  for (const QPushButton* b : {w.cmdGenerieren, w.cmdPruefen1, w.cmdEinfuegen, w.cmdLoeschen2})
    states += b->isEnabled() ? '1' : '0';
  states += '|';
  const TipListFrame& l = *w.fraTippliste;
  for (const QPushButton* b : {l.cmdPruefen2, l.cmdListeLoeschen, l.cmdSpeichern, l.cmdAnzeigen})
    states += b->isEnabled() ? '1' : '0';
  return states;
}

}  // namespace

// AppFolderFixture supplies folder_ and platform_. main_ is the context that every window under
// test is built on.
class SystemWindowTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

  std::unique_ptr<FakeMainContext> main_;

  void OpenMain() {
    // Must follow the writes in init, because Load reads the draw file from the app folder and the
    // check fails when it is missing.
    main_ = std::make_unique<FakeMainContext>(*platform_);
    QVERIFY(main_->Load("Samstag"));
    main_->owner.show();
  }

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }

  void init() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("System/b.txt", kTen);
    folder_->Write("System/A.txt", kSeven);
    // A description alone, with no rows, for the test of an empty definition.
    folder_->Write("System/Leer.txt", "nur eine Beschreibung");
    // The hit table that Gewinn opens while A.txt is chosen.
    folder_->Write("System/Tabelle/A.htm", "<html></html>");
    OpenMain();
  }

  void cleanup() {
    // Reset in this order so the context is gone before the folder it was loaded from is removed.
    main_.reset();
    folder_.reset();
  }

  void opensWithTheFirstSystemOfTheFolder() {
    frmSystem w(*main_);
    w.show();
    QCoreApplication::processEvents();
    QCOMPARE(w.objectName(), QStringLiteral("frmSystem"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Systemtipp - Samstagslotto"));
    QVERIFY(w.isModal());
    QCOMPARE(Items(w.cboDatei), QStringList({"A.txt", "b.txt", "Leer.txt"}));
    QCOMPARE(w.cboDatei->currentIndex(), 0);
    QCOMPARE(Items(w.cboSystem), QStringList({"01 02 03 04 05 06", "01 02 03 04 05 07"}));
    QCOMPARE(w.cboSystem->currentIndex(), 0);
    // kSeven gives seven numbers and two rows, and the third label is its first line.
    QCOMPARE(w.lblSystem[0]->text(), QStringLiteral("7"));
    QCOMPARE(w.lblSystem[1]->text(), QStringLiteral("2"));
    QCOMPARE(w.lblSystem[2]->text(), QStringLiteral("Garantie für sieben"));
    // The proposed file name ends in the name of the chosen definition.
    QCOMPARE(w.fraTippliste->txtDatei->text(), QStringLiteral("sa-2024-07-01-sys-A.txt"));
    // Without marks only Generieren works; Prüfen 1 and System erstellen wait for a full set of
    // marks.
    QCOMPARE(Buttons(w), QStringLiteral("1000|0000"));
    QVERIFY(w.cmdGewinn->isEnabled());
    QCOMPARE(w.cmdEinfuegen->text(), QStringLiteral("&System erstellen"));
    QCOMPARE(w.picTipp->height(), 185);
    QVERIFY(w.picTipp->lblTipp2 == nullptr);
    const TipOptionsFrame& o = *w.fraTippoptionen;
    // In the system window the bank-number box is off and locked, yet its list still shows the
    // number with the greatest lag.
    QVERIFY(!o.chkFavoriten->isChecked() && o.chkHochquoten->isChecked());
    QVERIFY(!o.chkBankzahl->isChecked() && !o.chkBankzahl->isEnabled());
    QVERIFY(!o.cboBankzahl->isEnabled());
    QCOMPARE(o.cboBankzahl->currentText(), QStringLiteral("48"));
    // The list frame has no single-row delete, and the grid has no tip label.
    QVERIFY(w.fraTippliste->cmdLoeschen == nullptr);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("0 Tipps - 0,00 €"));
    // Opening with a valid definition records no message.
    QVERIFY(platform_->events.empty());
    for (const char* name :
         {"fraTippsystem", "cboDatei",     "cboSystem",    "lblSystem_1",      "lblSystem_2",
          "lblSystem_3",   "cmdGewinn",    "picTipp",      "cmdGenerieren",    "cmdPruefen1",
          "cmdEinfuegen",  "cmdLoeschen2", "chkFavoriten", "chkHochquoten",    "chkBankzahl",
          "cboBankzahl",   "lstTippliste", "cmdPruefen2",  "cmdListeLoeschen", "txtDatei",
          "cmdSpeichern",  "cmdAnzeigen"})
      QVERIFY2(w.findChild<QWidget*>(name) != nullptr, name);
  }

  void marksUpToTheSizeAndBuildsEveryRow() {
    frmSystem w(*main_);
    w.show();
    // With six marks only Löschen 2 joins Generieren, since a system of seven needs all seven.
    for (int n : {47, 3, 8, 15, 22, 30}) ClickCell(w.picTipp, n);
    QCOMPARE(Buttons(w), QStringLiteral("1001|0000"));
    ClickCell(w.picTipp, 41);
    QCOMPARE(Buttons(w), QStringLiteral("1111|0000"));
    ClickCell(w.picTipp, 49);  // the eighth mark is refused
    QCOMPARE(w.picTipp->GridMarks(), SetOf({3, 8, 15, 22, 30, 41, 47}));

    QListWidget* list = w.fraTippliste->lstTippliste;
    // Each press inserts one row per definition row, taking the k-th smallest mark for number k.
    // With marks 3 8 15 22 30 41 47, row 01 … 06 gives 03 08 15 22 30 41, and row 01 … 05 07 gives
    // 03 08 15 22 30 47.
    Click(w.cmdEinfuegen);
    Click(w.cmdEinfuegen);
    const QStringList rows = {"03 08 15 22 30 41", "03 08 15 22 30 47"};
    QCOMPARE(Items(list), rows + rows);
    QCOMPARE(list->currentRow(), 3);
    // Four rows at the default 1,20 each cost 4,80, and the last inserted row stays selected.
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("4 Tipps - 4,80  €"));
    // Anzeigen stays off until the list is saved.
    QCOMPARE(Buttons(w), QStringLiteral("1111|1110"));

    // Clearing the marks turns off Prüfen 1, System erstellen and Löschen 2 but leaves the list
    // and its buttons alone.
    Click(w.cmdLoeschen2);
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
    QCOMPARE(Buttons(w), QStringLiteral("1000|1110"));
    // Escape does not throw the list away.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
  }

  void choosingAnotherSystemClearsTheMarksAndKeepsTheList() {
    frmSystem w(*main_);
    w.show();
    for (int n = 1; n <= 7; ++n) ClickCell(w.picTipp, n);
    Click(w.cmdEinfuegen);
    // Picking b.txt drops the marks made for the old system but keeps the two rows already built.
    // The proposed name follows the new file.
    Choose(w, 1);
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
    QCOMPARE(w.SystemSize(), 10);
    QCOMPARE(Items(w.cboSystem), QStringList({"01 02 03 08 09 10", "03 04 05 06 07 08"}));
    QCOMPARE(w.lblSystem[0]->text(), QStringLiteral("10"));
    QCOMPARE(w.lblSystem[1]->text(), QStringLiteral("2"));
    QCOMPARE(w.lblSystem[2]->text(), QStringLiteral("3er bei 4"));
    QCOMPARE(w.fraTippliste->txtDatei->text(), QStringLiteral("sa-2024-07-01-sys-b.txt"));
    QCOMPARE(w.fraTippliste->lstTippliste->count(), 2);
    QCOMPARE(Buttons(w), QStringLiteral("1000|1110"));
    // Eleven clicks on a system of ten leave ten marks, because the eleventh is refused.
    for (int n = 1; n <= 11; ++n) ClickCell(w.picTipp, n);
    QCOMPARE(w.picTipp->GridMarks().Count(), 10);
    QCOMPARE(Buttons(w), QStringLiteral("1111|1110"));
  }

  void generatesHighQuotaNumbersForTheSystem() {
    frmSystem w(*main_);
    w.show();
    // b.txt asks for ten marks.
    Choose(w, 1);
    const NumberSet high = SetOf(kHighQuotaNumbers);
    const NumberSet low = SetOf(kLowQuotaNumbers);
    // Hochquoten is on by default, so each of twenty draws must fill the whole system, hold at
    // least four high-quota numbers and no low-quota one.
    for (int round = 0; round < 20; ++round) {
      Click(w.cmdGenerieren);
      const NumberSet marks = w.picTipp->GridMarks();
      QCOMPARE(marks.Count(), 10);
      QVERIFY((marks & high).Count() >= 4);
      QCOMPARE((marks & low), NumberSet());
      QCOMPARE(Buttons(w).left(4), QStringLiteral("1111"));
    }
  }

  void savesTheListAndOpensTheHitTable() {
    frmSystem w(*main_);
    w.show();
    // With favourites ticked, the options line of the saved file reads Favoriten = Ja.
    w.fraTippoptionen->chkFavoriten->setChecked(true);
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    // The save goes into the Text folder under the proposed name. The file holds the heading, the
    // draw name, the count and stake (2 rows × 1,20 = 2,40), the rows, the options and a footer,
    // all with CRLF line ends.
    Click(w.fraTippliste->cmdSpeichern);
    const QStringList tips = Items(w.fraTippliste->lstTippliste);
    QCOMPARE(testing::TempFolder::Read(folder_->Path() / "Text" / "sa-2024-07-01-sys-A.txt"),
             "System-Tippliste vom 01.07.2024\r\nf\xFCr Samstagslotto\r\n\r\n"
             "Tippanzahl = 2 / Einsatz = 2,40 Euro\r\n\r\n" +
                 tips[0].toStdString() + "\r\n" + tips[1].toStdString() +
                 "\r\n\r\nFavoriten = Ja / Hochquoten = Ja / Bankzahl = Nein\r\n\r\n"
                 "Zalvero 7.70 Kestrum\r\n\xA9 2026 Zalvero-Entwicklung");
    // After a save Anzeigen comes on as well.
    QCOMPARE(Buttons(w), QStringLiteral("1111|1111"));

    // The page, made for 1,20 Euro a row, opens with the stake of the settings.
    folder_->Write("Kelvorn.ini", "[Spiel]\r\nEinsatz=1,00\r\n");
    folder_->Write("System/Tabelle/A.htm",
                   "<p>mit 7 Zahlen in 7 Tippreihen, Einsatz 8,40 Euro je Ziehung (1,20 Euro je "
                   "Tippreihe).</p>\r\n");
    // The settings file is written only now, after the window opened, so the stake must be read
    // when Gewinn is pressed. The click rewrites the table at 1,00 per row, so 7 rows give 7,00
    // instead of 7 × 1,20 = 8,40, and it opens the table through the platform.
    Click(w.cmdGewinn);
    QCOMPARE(
        AnySeparator(platform_->events),
        AnySeparator({{Kind::kOpenPath, platform_->app_folder + "/System/Tabelle/A.htm", {}}}));
    QCOMPARE(testing::TempFolder::Read(folder_->Path() / "System" / "Tabelle" / "A.htm"),
             std::string("<p>mit 7 Zahlen in 7 Tippreihen, Einsatz 7,00 Euro je Ziehung (1,00 Euro "
                         "je Tippreihe).</p>\r\n"));
  }

  void handsTheMarksToTheTotalCheckAndTipsToTheSingleCheck() {
    NumberSet total;
    QStringList single;
    // The openers stand in for the check windows and record what the context holds at the moment
    // each one is opened.
    main_->Openers().total_check = [&](MainContext& main) {
      total = main.Tables().total_check_marks;
    };
    main_->Openers().check = [&](MainContext& main) {
      single << QString::fromStdString(main.Tables().check_tip);
    };
    frmSystem w(*main_);
    w.show();
    for (int n : {2, 4, 6, 8, 10, 12, 14}) ClickCell(w.picTipp, n);
    // Prüfen 1 needs all seven marks and hands them to the total check as one set.
    Click(w.cmdPruefen1);
    QCOMPARE(total, SetOf({2, 4, 6, 8, 10, 12, 14}));
    Click(w.cmdEinfuegen);
    QListWidget* list = w.fraTippliste->lstTippliste;
    list->setCurrentRow(0);
    Click(w.fraTippliste->cmdPruefen2);
    QCOMPARE(single, QStringList({"02 04 06 08 10 12"}));
    // The single tip is cleared from the tables once the opener has run.
    QVERIFY(main_->tables.check_tip.empty());

    main_->tables.check_tip = "01 02 03 04 05 06";
    platform_->answers.push_back(true);  // "Trotzdem schließen?" over the unsaved tips
    // Closing clears both hand-over fields, including a tip that was set from outside.
    w.close();
    QVERIFY(main_->tables.check_tip.empty());
    QCOMPARE(main_->tables.total_check_marks, NumberSet());
  }

  void aDefinitionWithoutRowsSaysSoAndBuildsNothing() {
    frmSystem w(*main_);
    w.show();
    // Leer.txt has a description and no rows.
    Choose(w, 2);
    QCOMPARE(platform_->events,
             (std::vector<Event>{{Kind::kInformation, "Die Systemdatei enthält keine Tippreihen!",
                                  "Datei: Leer.txt"}}));
    // A definition without rows has size 0, every button is off and grid clicks are refused.
    QCOMPARE(w.SystemSize(), 0);
    QCOMPARE(w.cboSystem->count(), 0);
    QCOMPARE(w.lblSystem[0]->text(), QStringLiteral("0"));
    QCOMPARE(Buttons(w), QStringLiteral("0000|0000"));
    ClickCell(w.picTipp, 5);
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
  }

  void aVanishedDefinitionIsReportedAndKeepsTheMarks() {
    frmSystem w(*main_);
    w.show();
    for (int n = 1; n <= 7; ++n) ClickCell(w.picTipp, n);
    // The file vanishes after the folder was listed, so its name is still in the box.
    std::filesystem::remove(folder_->Path() / "System" / "b.txt");
    Choose(w, 1);
    QCOMPARE(platform_->events,
             (std::vector<Event>{{Kind::kError, "Datei wurde nicht gefunden!", "Datei: b.txt"}}));
    QCOMPARE(w.picTipp->GridMarks().Count(), 7);
    // The proposed name still refers to A.txt.
    QCOMPARE(w.fraTippliste->txtDatei->text(), QStringLiteral("sa-2024-07-01-sys-A.txt"));
    // Only Löschen 2 stays on, because the seven marks remain but no usable definition backs them.
    QCOMPARE(Buttons(w), QStringLiteral("0001|0000"));
  }

  void aSystemBeyondItsLimitIsNamedAndKeepsTheMarks() {
    frmSystem w(*main_);
    w.show();
    for (int n = 1; n <= 7; ++n) ClickCell(w.picTipp, n);
    // One heading line and kMaxSystemRows + 1 rows, which is one row more than the limit.
    testing::WriteRepeated(folder_->Path() / "System" / "b.txt", "Riesig\r\n",
                           "01 02 03 04 05 07\r\n", kMaxSystemRows + 1, "");
    Choose(w, 1);
    QCOMPARE(platform_->events,
             (std::vector<Event>{
                 {Kind::kError, QString::fromUtf8(kTooManySystemRowsMessage), "Datei: b.txt"}}));
    // The oversized definition loads no rows at all.
    QCOMPARE(w.cboSystem->count(), 0);
    QCOMPARE(w.picTipp->GridMarks().Count(), 7);
  }

  void anEmptyFolderOpensTheWindowAndSaysSo() {
    // With no System folder there is no definition to list.
    std::filesystem::remove_all(folder_->Path() / "System");
    frmSystem w(*main_);
    QVERIFY(platform_->events.empty());  // not before the window is on the screen
    w.show();
    // QTRY_COMPARE spins the event loop until the message arrives, since it appears only after
    // show.
    QTRY_COMPARE(platform_->events.size(), std::size_t{1});
    QCOMPARE(platform_->events[0].kind, Kind::kInformation);
    QCOMPARE(platform_->events[0].text,
             QStringLiteral("Im Ordner System wurde keine Systemdatei (*.txt) gefunden!"));
    QCOMPARE(w.cboDatei->count(), 0);
    QVERIFY(!w.cmdGewinn->isEnabled());
    QCOMPARE(Buttons(w), QStringLiteral("0000|0000"));
  }

  void theShippedSystemsBuildTheirRows() {
    // The context is dropped before MakeAppFolder replaces the folder it was loaded from.
    main_.reset();
    MakeAppFolder();
    folder_->Write("Samstag.txt", kSaturday);
    // The whole System folder of the shipped data is copied, from the path named by this macro.
    std::filesystem::copy(std::filesystem::path(ZALVERO_SHIPPED_DATA) / "System",
                          folder_->Path() / "System", std::filesystem::copy_options::recursive);
    OpenMain();
    frmSystem w(*main_);
    w.show();
    const int full = w.cboDatei->findText("VEW 012.txt");
    QVERIFY(full >= 0);
    // This definition has 924 rows. One press of System erstellen must add them all as well-formed
    // tip lines without any message.
    Choose(w, full);
    QCOMPARE(w.lblSystem[1]->text(), QStringLiteral("924"));
    w.fraTippoptionen->chkFavoriten->setChecked(true);
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    QCOMPARE(w.fraTippliste->lstTippliste->count(), 924);
    for (const QString& tip : Items(w.fraTippliste->lstTippliste))
      QVERIFY2(IsTipLine(tip.toStdString()), qPrintable(tip));
    QVERIFY(platform_->events.empty());
  }
};

}  // namespace zalvero

// QTEST_MAIN supplies main, creates the application and runs every private slot, with init and
// cleanup around each one. The .moc include below is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(zalvero::SystemWindowTest)
#include "SystemWindowTest.moc"
