/*
 * Drives the normal, minimal and favourites windows and the check hand-over through a fake main
 * context over a temporary app folder holding two draw files. A recording platform stands in for
 * message boxes, questions and opened paths. Each test queues answers in platform_->answers
 * beforehand and compares the recorded events afterwards. Button states are packed into one string
 * by Buttons. Saved files are read back from the Text folder and compared whole or by their count
 * line.
 */
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

#include "common/SettingsFile.h"
#include "common/Tip.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/context/testing/FakeMainContext.h"
#include "main/data/Favourites.h"
#include "main/tips/CheckHandOver.h"
#include "main/tips/TipGeneration.h"
#include "main/tips/TipWindows.h"
#include "main/tips/frmFavoriten.h"
#include "main/tips/frmMinimal.h"
#include "main/tips/frmNormal.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using Event = RecordingPlatform::Event;

// Numbers never drawn here have the greatest lag; the highest of them, 48, is the bank number.
constexpr char kSaturday[] =
    "05.01.2002  01 02 03 04 05 06 / 07\r\n"
    "12.01.2002  10 20 30 40 41 49 / 01\r\n"
    "19.01.2002  01 11 21 31 41 49 / 02";
constexpr char kWednesday[] = "02.01.2002  07 08 09 10 11 12 / 13";

// The items of the count and bank-number lists: TwoDigits(4) gives 01, 02, 03, 04.
QStringList TwoDigits(int last) {
  QStringList items;
  for (int n = 1; n <= last; ++n) items << QString::asprintf("%02d", n);
  return items;
}

// Parses a list row back into its numbers for membership checks.
NumberSet TipNumbers(const QString& line) { return ReadTipLine(line.toStdString()).Numbers(); }

// The button states of a tip window, in one string so a failure shows them all:
// Generieren, Prüfen 1, Einfügen, Löschen 2, Automatik | Prüfen 2, Löschen, Liste, Speichern,
// Anzeigen.
QString Buttons(const TipWindow& w) {
  QString states;
  for (const QPushButton* b :
       {w.cmdGenerieren, w.cmdPruefen1, w.cmdEinfuegen, w.cmdLoeschen2, w.cmdAutomatik})
    states += b->isEnabled() ? '1' : '0';
  states += '|';
  const TipListFrame& l = *w.fraTippliste;
  for (const QPushButton* b :
       {l.cmdPruefen2, l.cmdLoeschen, l.cmdListeLoeschen, l.cmdSpeichern, l.cmdAnzeigen})
    states += b->isEnabled() ? '1' : '0';
  return states;
}

}  // namespace

class TipWindowsTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

  std::unique_ptr<FakeMainContext> main_;

  // The folder path as the platform reports it, for comparing with opened paths.
  QString TextFolder() const { return platform_->app_folder + "/Text"; }

  std::string ReadText(const char* name) const {
    return testing::TempFolder::Read(folder_->Path() / "Text" / name);
  }

  // The file a save of `tips` writes on 01.07.2024, by the layout of the tip-list file.
  static std::string Expected(const char* heading, const QStringList& tips, const char* count,
                              const char* options) {
    // Heading and day, the draw name, a blank, the count, a blank, one line per tip, a blank, the
    // options, a blank and two footer lines. The last line has no CRLF after it.
    std::string file =
        std::string(heading) + "01.07.2024\r\nf\xFCr Samstagslotto\r\n\r\n" + count + "\r\n\r\n";
    for (const QString& tip : tips) file += tip.toStdString() + "\r\n";
    return file + "\r\n" + options +
           "\r\n\r\nZalvero 7.70 Kestrum\r\n\xA9 2026 Zalvero-Entwicklung";
  }

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }

  void init() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("Mittwoch.txt", kWednesday);
    // The context is loaded only after the draw files exist, since Load reads them.
    main_ = std::make_unique<FakeMainContext>(*platform_);
    QVERIFY(main_->Load("Samstag"));
    main_->owner.show();
  }

  void cleanup() {
    main_.reset();
    folder_.reset();
  }

  void normalStartsEmptyWithTheDefaultOptions() {
    frmNormal w(*main_);
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("frmNormal"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Normaltipp - Samstagslotto"));
    QVERIFY(w.isModal());
    // Without marks Generieren and Automatik work, while the list buttons wait for rows.
    QCOMPARE(Buttons(w), QStringLiteral("10001|00000"));
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
    QCOMPARE(w.picTipp->lblTipp2->text(), QString());
    QCOMPARE(Items(w.cboAutomatik), TwoDigits(12));
    // Automatik offers 1 … 12 tips and starts at 12.
    QCOMPARE(w.cboAutomatik->currentText(), QStringLiteral("12"));
    const TipOptionsFrame& o = *w.fraTippoptionen;
    QVERIFY(o.isEnabled());
    // Unlike the system window, the normal window has the bank number ticked and its list enabled.
    QVERIFY(!o.chkFavoriten->isChecked() && o.chkHochquoten->isChecked() &&
            o.chkBankzahl->isChecked());
    QCOMPARE(Items(o.cboBankzahl), TwoDigits(49));
    QCOMPARE(o.cboBankzahl->currentText(), QStringLiteral("48"));
    QVERIFY(o.cboBankzahl->isEnabled());
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("0 Tipps - 0,00 €"));
    QCOMPARE(w.fraTippliste->lstTippliste->count(), 0);
    QCOMPARE(w.fraTippliste->txtDatei->text(), QStringLiteral("sa-normaltipp-01-07-2024.txt"));
    for (const char* name :
         {"picTipp",       "imgTipp_49",   "lblTipp2",         "cmdGenerieren", "cmdPruefen1",
          "cmdEinfuegen",  "cmdLoeschen2", "cboAutomatik",     "cmdAutomatik",  "chkFavoriten",
          "chkHochquoten", "chkBankzahl",  "cboBankzahl",      "lblZaehler",    "lstTippliste",
          "cmdPruefen2",   "cmdLoeschen",  "cmdListeLoeschen", "txtDatei",      "cmdSpeichern",
          "cmdAnzeigen"})
      QVERIFY2(w.findChild<QWidget*>(name) != nullptr, name);
  }

  void theStakeFromTheSettingsPricesTheCounterAndTheFile_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QByteArray>("count_line");
    // Each row gives a settings file, the counter after two tips and the count line of the saved
    // file. A stake of 1,05 gives 2,10, 0.5 is read with its point as 0,50 and gives 1,00, and 250
    // yields the default 1,20.
    QTest::newRow("no settings file") << QByteArray() << QStringLiteral("2 Tipps - 2,40  €")
                                      << QByteArray("Tippanzahl = 2 / Einsatz = 2,40 Euro");
    QTest::newRow("a stake of its own")
        << QByteArray("[Spiel]\r\nEinsatz=1,05\r\n") << QStringLiteral("2 Tipps - 2,10  €")
        << QByteArray("Tippanzahl = 2 / Einsatz = 2,10 Euro");
    QTest::newRow("a point in the file")
        << QByteArray("[Spiel]\r\nEinsatz=0.5\r\n") << QStringLiteral("2 Tipps - 1,00  €")
        << QByteArray("Tippanzahl = 2 / Einsatz = 1,00 Euro");
    QTest::newRow("an absurd stake gives the default")
        << QByteArray("[Spiel]\r\nEinsatz=250\r\n") << QStringLiteral("2 Tipps - 2,40  €")
        << QByteArray("Tippanzahl = 2 / Einsatz = 2,40 Euro");
  }

  void theStakeFromTheSettingsPricesTheCounterAndTheFile() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, counter);
    QFETCH(QByteArray, count_line);
    // With no file the folder stays without settings.
    if (!settings.isEmpty()) folder_->Write("Kelvorn.ini", settings.toStdString());
    // A context of its own, loaded after the settings file is written; the window is never shown.
    FakeMainContext main(*platform_);
    QVERIFY(main.Load("Samstag"));
    frmNormal w(main);
    for (int tip = 0; tip < 2; ++tip) {
      Click(w.cmdGenerieren);
      Click(w.cmdEinfuegen);
    }
    QCOMPARE(w.fraTippliste->lblZaehler->text(), counter);
    // A fixed name so that the file can be read back.
    w.fraTippliste->txtDatei->setText(QStringLiteral("preis.txt"));
    Click(w.fraTippliste->cmdSpeichern);
    QVERIFY(ReadText("preis.txt").find(count_line.toStdString()) != std::string::npos);
  }

  // The AppFolder may have any name a user folder has (C:\Users\Jürgen\…), and amounts follow the
  // separator of the user's regional settings.
  void aTipListIsSavedIntoAnAppFolderOfAnyNameWithTheUsersSeparator() {
    // A folder name with non-ASCII letters, spaces and a currency sign, inside the temporary
    // folder.
    const std::filesystem::path folder =
        folder_->Path() / std::filesystem::path(u8"Jürgen Straße 5 €");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(folder_->Path() / "Samstag.txt", folder / "Samstag.txt");
    platform_->app_folder = FromFilePath(folder);
    // The platform's separator decides the 1.20 in both the counter and the saved file.
    platform_->decimal_separator = QStringLiteral(".");
    FakeMainContext main(*platform_);
    QVERIFY(main.Load("Samstag"));
    frmNormal w(main);
    w.show();
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("0 Tipps - 0.00 €"));
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("1 Tipp - 1.20  €"));
    w.fraTippliste->txtDatei->setText(QStringLiteral("Liste für Jürgen.txt"));
    Click(w.fraTippliste->cmdSpeichern);
    QVERIFY(platform_->events.empty());
    const std::string file = testing::TempFolder::Read(
        folder / "Text" / std::filesystem::path(u8"Liste für Jürgen.txt"));
    QVERIFY(file.find("Tippanzahl = 1 / Einsatz = 1.20 Euro") != std::string::npos);
    // Anzeigen opens the file just saved, under the folder's full name.
    Click(w.fraTippliste->cmdAnzeigen);
    QCOMPARE(AnySeparator(platform_->events.back().text),
             AnySeparator(FromFilePath(folder) + QStringLiteral("/Text/Liste für Jürgen.txt")));
  }

  void normalGridAllowsSixMarksAndSwitchesItsButtons() {
    frmNormal w(*main_);
    w.show();
    // Marks are shown sorted, so 17, 3, 40 read as 03 17 40, and Prüfen 1 and Einfügen wait for
    // six.
    for (int n : {17, 3, 40}) ClickCell(w.picTipp, n);
    QCOMPARE(w.picTipp->lblTipp2->text(), QStringLiteral("03 17 40"));
    QCOMPARE(Buttons(w), QStringLiteral("10011|00000"));
    for (int n : {1, 2, 49}) ClickCell(w.picTipp, n);
    QCOMPARE(Buttons(w), QStringLiteral("11111|00000"));
    // A seventh mark is refused, so the label keeps the six.
    ClickCell(w.picTipp, 20);
    QCOMPARE(w.picTipp->lblTipp2->text(), QStringLiteral("01 02 03 17 40 49"));
    // Unmarking one of six turns Prüfen 1 and Einfügen off again.
    ClickCell(w.picTipp, 17);
    QCOMPARE(Buttons(w), QStringLiteral("10011|00000"));
    Click(w.cmdLoeschen2);
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
    QCOMPARE(w.picTipp->lblTipp2->text(), QString());
    QCOMPARE(Buttons(w), QStringLiteral("10001|00000"));

    // Unticking the bank number disables its list.
    QTest::mouseClick(w.fraTippoptionen->chkBankzahl, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!w.fraTippoptionen->chkBankzahl->isChecked() &&
            !w.fraTippoptionen->cboBankzahl->isEnabled());
  }

  void normalGeneratesInsertsAndRemovesTips() {
    frmNormal w(*main_);
    w.show();
    QListWidget* list = w.fraTippliste->lstTippliste;
    Click(w.cmdGenerieren);
    const QString tip = w.picTipp->lblTipp2->text();
    QVERIFY(IsTipLine(tip.toStdString()));
    // The generated tip holds 48, the number with the greatest lag, as the bank number.
    QVERIFY(TipNumbers(tip).Contains(48));
    QCOMPARE(Buttons(w), QStringLiteral("11111|00000"));
    QCOMPARE(list->count(), 0);

    Click(w.cmdEinfuegen);
    Click(w.cmdEinfuegen);
    QCOMPARE(Items(list), QStringList({tip, tip}));
    // Insert appends, so the same tip twice makes two rows with the second one selected.
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("2 Tipps - 2,40  €"));
    QCOMPARE(Buttons(w), QStringLiteral("11111|11110"));

    // Unmarking a number changes the grid before a new tip is generated and inserted as the third
    // row.
    ClickCell(w.picTipp, tip.left(2).toInt());
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    const QString third = list->item(2)->text();
    list->setCurrentRow(0);
    // Deleting row 0 of three leaves the first tip and the third one, with row 1 selected.
    Click(w.fraTippliste->cmdLoeschen);
    QCOMPARE(Items(list), QStringList({tip, third}));
    QCOMPARE(list->currentRow(), 1);
    // Two more deletes empty the list, which turns every list button off.
    Click(w.fraTippliste->cmdLoeschen);
    Click(w.fraTippliste->cmdLoeschen);
    QCOMPARE(list->count(), 0);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("0 Tipps - 0,00  €"));
    QCOMPARE(Buttons(w), QStringLiteral("11111|00000"));

    // Enter in the name box presses no button, and Escape does not throw the window away.
    const NumberSet marks = w.picTipp->GridMarks();
    QTest::keyClick(w.fraTippliste->txtDatei, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    // Neither key changed the marks or the list.
    QCOMPARE(w.picTipp->GridMarks(), marks);
    QCOMPARE(list->count(), 0);
  }

  void normalAutomatikAppendsTheChosenNumberOfTipsUnderTheOptions() {
    frmNormal w(*main_);
    w.show();
    QListWidget* list = w.fraTippliste->lstTippliste;
    // Index 2 of the list 01 … 49 is 3, a low-quota number.
    w.fraTippoptionen->cboBankzahl->setCurrentIndex(2);  // the low-quota number 3
    // The first press adds the default 12 tips.
    Click(w.cmdAutomatik);
    // Index 4 is 05, so the second press adds five tips. That makes 17 rows and 17 × 1,20 = 20,40,
    // with the last row selected and shown in the grid label.
    w.cboAutomatik->setCurrentIndex(4);
    Click(w.cmdAutomatik);
    QCOMPARE(list->count(), 17);
    QCOMPARE(list->currentRow(), 16);
    QCOMPARE(w.picTipp->lblTipp2->text(), list->item(16)->text());
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("17 Tipps - 20,40  €"));
    for (const QString& tip : Items(list)) {
      QVERIFY(IsTipLine(tip.toStdString()));
      const NumberSet numbers = TipNumbers(tip);
      QVERIFY2(numbers.Contains(3), qPrintable(tip));
      // The bank number 3 appears in every tip, and the other low-quota numbers in none.
      for (int low : kLowQuotaNumbers)
        QVERIFY2(low == 3 || !numbers.Contains(low), qPrintable(tip));
    }

    // Liste löschen empties the list and resets the counter.
    Click(w.fraTippliste->cmdListeLoeschen);
    QCOMPARE(list->count(), 0);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("0 Tipps - 0,00 €"));
    QCOMPARE(Buttons(w), QStringLiteral("11111|00000"));
  }

  // The window manager's close (Alt+F4) and the close box both end in the same question.
  void closingOverUnsavedTipsAsksFirst() {
    // A window without rows closes without asking.
    frmNormal empty(*main_);
    empty.show();
    QVERIFY(empty.close());
    QVERIFY(platform_->events.empty());

    frmNormal w(*main_);
    w.show();
    TipListFrame& l = *w.fraTippliste;
    Click(w.cmdAutomatik);
    const QStringList tips = Items(l.lstTippliste);
    // Answering no keeps the window open with its twelve rows, and the question names the window.
    platform_->answers = {false};
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(Items(l.lstTippliste), tips);
    const Event question{Kind::kQuestion,
                         "Die Tipps wurden noch nicht gespeichert. Trotzdem schließen?",
                         "Normaltipp - Samstagslotto"};
    QCOMPARE(platform_->events, std::vector<Event>{question});

    // Saved, the list closes at once, even after the grid changed; a new tip asks again.
    Click(l.cmdSpeichern);
    // The tooltip of Anzeigen names the file that was saved.
    QVERIFY(l.cmdAnzeigen->toolTip().endsWith("sa-normaltipp-01-07-2024.txt"));
    ClickCell(w.picTipp, 7);
    // Inserting a row after the save makes the list unsaved again.
    Click(w.cmdEinfuegen);
    platform_->events.clear();
    platform_->answers = {false};
    QVERIFY(!w.close());
    QCOMPARE(platform_->events, std::vector<Event>{question});
    platform_->answers = {true};  // replacing the file saved before
    Click(l.cmdSpeichern);
    // A grid change alone, after the save, lets the window close without a question.
    ClickCell(w.picTipp, 7);
    platform_->events.clear();
    QVERIFY(w.close());
    QVERIFY(platform_->events.empty());
    // No question came up beyond those that were answered.
    QCOMPARE(platform_->unscripted_questions, 0);
  }

  void normalSavesTheListAndShowsTheFile() {
    frmNormal w(*main_);
    w.show();
    TipListFrame& l = *w.fraTippliste;
    // Index 2 is 03, so Automatik makes three tips. Einfügen then repeats the last one shown,
    // giving four rows at 4,80.
    w.cboAutomatik->setCurrentIndex(2);
    Click(w.cmdAutomatik);
    Click(w.cmdEinfuegen);  // a repeated tip is saved as it stands
    Click(l.cmdSpeichern);
    // The options line carries the default bank number 48.
    const std::string expected = Expected("Normal-Tippliste vom ", Items(l.lstTippliste),
                                          "Tippanzahl = 4 / Einsatz = 4,80 Euro",
                                          "Favoriten = Nein / Hochquoten = Ja / Bankzahl = 48");
    QCOMPARE(ReadText("sa-normaltipp-01-07-2024.txt"), expected);
    QVERIFY(platform_->events.empty());
    // After a save all ten buttons are on.
    QCOMPARE(Buttons(w), QStringLiteral("11111|11111"));

    // The list saved, whatever the box says now.
    l.txtDatei->setText("SA-Normaltipp-02-07-2024.txt");
    // Opens the file last saved rather than the name now in the box, and the button is off
    // afterwards.
    Click(l.cmdAnzeigen);
    QCOMPARE(
        AnySeparator(platform_->events.back()),
        AnySeparator(Event{Kind::kOpenPath, TextFolder() + "/sa-normaltipp-01-07-2024.txt", {}}));
    QVERIFY(!l.cmdAnzeigen->isEnabled());

    // Replacing asks first; "Nein" keeps the file and the state of "Anzeigen".
    l.txtDatei->setText("sa-normaltipp-01-07-2024.txt");
    // The list is emptied and one row inserted, so the second save differs from the first.
    Click(l.cmdListeLoeschen);
    Click(w.cmdEinfuegen);
    platform_->events.clear();
    // The first answer refuses the overwrite and leaves the file and Anzeigen as they were. The
    // second answer accepts it.
    platform_->answers = {false, true};
    Click(l.cmdSpeichern);
    QCOMPARE(ReadText("sa-normaltipp-01-07-2024.txt"), expected);
    QVERIFY(!l.cmdAnzeigen->isEnabled());
    Click(l.cmdSpeichern);
    const Event question{Kind::kQuestion, "Die Datei existiert schon! Überschreiben?",
                         "Datei: sa-normaltipp-01-07-2024.txt"};
    QCOMPARE(platform_->events, (std::vector<Event>{question, question}));
    // The file now holds the one-row list at 1 × 1,20.
    QVERIFY(ReadText("sa-normaltipp-01-07-2024.txt").find("Tippanzahl = 1 / Einsatz = 1,20 Euro") !=
            std::string::npos);
    QVERIFY(l.cmdAnzeigen->isEnabled());
    QCOMPARE(platform_->unscripted_questions, 0);

    // Any change of the grid disables "Anzeigen" again.
    ClickCell(w.picTipp, w.picTipp->lblTipp2->text().left(2).toInt());
    QVERIFY(!l.cmdAnzeigen->isEnabled());
  }

  void namesThatLeaveTheTextFolderAndFailedWritesAreReported() {
    frmNormal w(*main_);
    w.show();
    TipListFrame& l = *w.fraTippliste;
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    // One name climbs out of the Text folder and the other is absolute. Each is refused with one
    // error whose title shows the name in lower case.
    for (const QString name : {"../Samstag.txt", "/tmp/x.txt"}) {
      platform_->events.clear();
      l.txtDatei->setText(name);
      Click(l.cmdSpeichern);
      QCOMPARE(platform_->events.size(), std::size_t{1});
      QCOMPARE(platform_->events[0].kind, Kind::kError);
      QCOMPARE(platform_->events[0].title, "Datei: " + name.toLower());
      QVERIFY(!l.cmdAnzeigen->isEnabled());
    }
    // The draw file that the first name points at is untouched.
    QCOMPARE(testing::TempFolder::Read(folder_->Path() / "Samstag.txt"), std::string(kSaturday));

    // An edited name is never shown: the file saved is.
    l.txtDatei->setText("ok.txt");
    Click(l.cmdSpeichern);
    l.txtDatei->setText("../Samstag.txt");
    platform_->events.clear();
    Click(l.cmdAnzeigen);
    QVERIFY(AnySeparator(platform_->events) ==
            AnySeparator({{Kind::kOpenPath, TextFolder() + "/ok.txt", {}}}));

    // A Text folder that cannot take the file: nothing looks saved.
    std::filesystem::remove_all(folder_->Path() / "Text");
    // A plain file named Text takes the folder's place, so writing into it fails.
    folder_->Write("Text", "not a folder");
    platform_->events.clear();
    l.txtDatei->setText("ok.txt");
    Click(l.cmdSpeichern);
    QCOMPARE(platform_->events,
             (std::vector<Event>{
                 {Kind::kError, "Die Datei konnte nicht gespeichert werden!", "Datei: ok.txt"}}));
    // A failed save leaves Anzeigen off.
    QVERIFY(!l.cmdAnzeigen->isEnabled());
  }

  void pruefenHandsTheTipToTheCheckWindow() {
    frmNormal w(*main_);
    w.show();
    QStringList handed;
    bool hourglass = false;
    // Records the tip handed over and whether the wait cursor is set while the check window opens.
    main_->Openers().check = [&](MainContext& main) {
      handed << QString::fromStdString(main.Tables().check_tip);
      hourglass = w.cursor().shape() == Qt::WaitCursor;
    };
    for (int n : {5, 6, 7, 8, 9, 10}) ClickCell(w.picTipp, n);
    Click(w.cmdPruefen1);
    QVERIFY(hourglass);
    // The cursor is back to an arrow once the opener returns.
    QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
    // The six marks become row 0, and a generated tip becomes row 1.
    Click(w.cmdEinfuegen);
    Click(w.cmdGenerieren);
    Click(w.cmdEinfuegen);
    QListWidget* list = w.fraTippliste->lstTippliste;
    list->setCurrentRow(0);
    Click(w.fraTippliste->cmdPruefen2);
    // A double-click arrives as a click followed by the double-click event.
    const QPoint second = list->visualItemRect(list->item(1)).center();
    // The single click only selects row 1 and the double click hands it over, so three tips are
    // handed over in all.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(handed,
             QStringList({"05 06 07 08 09 10", "05 06 07 08 09 10", list->item(1)->text()}));
    // check_tip is cleared after each hand-over.
    QVERIFY(main_->tables.check_tip.empty());

    main_->tables.check_tip = "01 02 03 04 05 06";
    platform_->answers.push_back(true);  // "Trotzdem schließen?" over the unsaved tips
    w.close();
    // Closing also clears a check_tip set from outside.
    QVERIFY(main_->tables.check_tip.empty());

    // The marks of a system grid go to the total check and stay there.
    NumberSet total;
    main_->Openers().total_check = [&](MainContext& main) {
      total = main.Tables().total_check_marks;
    };
    // Unlike check_tip, the marks stay in the tables after the total check has opened.
    HandOverMarks(*main_, &w, SetOf({1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(total, SetOf({1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(main_->tables.total_check_marks, total);
  }

  void minimalOffersOnlyTheFavourites() {
    std::iota(main_->tables.favourites.begin(), main_->tables.favourites.end(), 10);  // 10 … 33
    frmMinimal w(*main_);
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("frmMinimal"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Minimaltipp - Samstagslotto"));
    QCOMPARE(Buttons(w), QStringLiteral("10001|00000"));
    // Automatik offers 1 … 4 tips and starts at 4.
    QCOMPARE(Items(w.cboAutomatik), TwoDigits(4));
    QCOMPARE(w.cboAutomatik->currentText(), QStringLiteral("04"));
    const TipOptionsFrame& o = *w.fraTippoptionen;
    // For minimal tips the options are fixed: favourites on, high quota and bank number off, and
    // none of them can be changed.
    QVERIFY(!o.isEnabled());
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             o.chkFavoriten, o.chkHochquoten, o.chkBankzahl, o.cboBankzahl})
      QVERIFY(!control->isEnabled());
    QVERIFY(o.chkFavoriten->isChecked() && !o.chkHochquoten->isChecked() &&
            !o.chkBankzahl->isChecked());
    QCOMPARE(o.cboBankzahl->currentText(), QStringLiteral("48"));
    QCOMPARE(w.fraTippliste->txtDatei->text(), QStringLiteral("sa-minimaltipp-01-07-2024.txt"));
    // Only favourite cells carry an image; 9 and 49 lie outside 10 … 33.
    QVERIFY(w.picTipp->imgTipp[8]->pixmap().isNull());   // 9
    QVERIFY(!w.picTipp->imgTipp[9]->pixmap().isNull());  // 10
    QVERIFY(w.picTipp->imgTipp[48]->pixmap().isNull());  // 49

    // Clicks on numbers that are not favourites are refused.
    ClickCell(w.picTipp, 9);
    ClickCell(w.picTipp, 49);
    QCOMPARE(w.picTipp->GridMarks(), NumberSet());
    for (int n : {33, 10}) ClickCell(w.picTipp, n);
    QCOMPARE(w.picTipp->lblTipp2->text(), QStringLiteral("10 33"));
    QCOMPARE(Buttons(w), QStringLiteral("10011|00000"));

    const NumberSet favourites = SetOf(main_->tables.favourites);
    // Each generated tip consists of six favourites.
    for (int round = 0; round < 20; ++round) {
      Click(w.cmdGenerieren);
      const NumberSet marks = w.picTipp->GridMarks();
      QCOMPARE(marks.Count(), 6);
      QCOMPARE(marks & favourites, marks);
    }
  }

  void minimalAutomatikSpreadsTheFavouritesAndSavesWithItsOptions() {
    std::iota(main_->tables.favourites.begin(), main_->tables.favourites.end(), 26);  // 26 … 49
    frmMinimal w(*main_);
    w.show();
    QListWidget* list = w.fraTippliste->lstTippliste;
    // The default four tips play all 24 favourites once: 24 different numbers, the smallest being
    // 26.
    Click(w.cmdAutomatik);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(w.fraTippliste->lblZaehler->text(), QStringLiteral("4 Tipps - 4,80  €"));
    std::set<int> played;
    for (const QString& tip : Items(list)) {
      QVERIFY(IsTipLine(tip.toStdString()));
      TipNumbers(tip).ForEach([&](int n) { played.insert(n); });
    }
    QCOMPARE(played.size(), std::size_t{24});
    QCOMPARE(*played.begin(), 26);

    // Index 1 is 02, so two more tips follow, and they share no number.
    w.cboAutomatik->setCurrentIndex(1);
    Click(w.cmdAutomatik);
    QCOMPARE(list->count(), 6);
    QCOMPARE((TipNumbers(list->item(4)->text()) & TipNumbers(list->item(5)->text())), NumberSet());

    // Six tips at 1,20 make 7,20, and the options line shows the fixed minimal options.
    Click(w.fraTippliste->cmdSpeichern);
    QCOMPARE(ReadText("sa-minimaltipp-01-07-2024.txt"),
             Expected("Minimal-Tippliste vom ", Items(list), "Tippanzahl = 6 / Einsatz = 7,20 Euro",
                      "Favoriten = Ja / Hochquoten = Nein / Bankzahl = Nein"));
  }

  void minimalWithTooFewDifferentFavouritesSaysSo() {
    // Method 5 from a hand-edited file: 20 different numbers, four of them twice.
    std::iota(main_->tables.favourites.begin(), main_->tables.favourites.end(), 1);
    // Copies 1 … 4 over positions 20 … 23, leaving 20 different numbers where Automatik needs 24.
    std::copy_n(main_->tables.favourites.begin(), 4, main_->tables.favourites.begin() + 20);
    frmMinimal w(*main_);
    w.show();
    Click(w.cmdAutomatik);
    QCOMPARE(w.fraTippliste->lstTippliste->count(), 0);
    QCOMPARE(platform_->events.size(), std::size_t{1});
    QCOMPARE(platform_->events[0].kind, Kind::kInformation);
    QVERIFY(platform_->events[0].text.contains("20 verschiedene"));
    Click(w.cmdGenerieren);  // six are enough for a tip
    QCOMPARE(w.picTipp->GridMarks().Count(), 6);

    // A list of one number repeated 24 times cannot fill even one tip, so Generieren leaves the
    // grid empty and says so.
    main_->tables.favourites.fill(7);
    frmMinimal few(*main_);
    few.show();
    Click(few.cmdGenerieren);
    QCOMPARE(few.picTipp->GridMarks(), NumberSet());
    QCOMPARE(platform_->events.back().kind, Kind::kInformation);
    QVERIFY(platform_->events.back().text.contains("nur 1 verschiedene"));
  }

  void favouritesEditorShowsTheFavouritesAndEnablesAtTwentyFour() {
    main_->Choose(0, 2, 0, 2);
    frmFavoriten w(*main_);
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("frmFavoriten"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Favoriten - Samstagslotto"));
    QStringList crossed;
    // The grid opens with the current favourites marked, in the order FavouriteTexts writes them.
    w.picTipp->GridMarks().ForEach([&](int n) { crossed << QString::asprintf("%02d", n); });
    QStringList favourites;
    for (const std::string& text : FavouriteTexts(main_->tables.favourites))
      favourites << QString::fromStdString(text);
    QCOMPARE(crossed, favourites);
    QCOMPARE(w.picTipp->height(), 185);
    // Both buttons wait for an edit.
    QVERIFY(!w.cmdUebernehmen->isEnabled() && !w.cmdSpeichern->isEnabled());

    const int kept = main_->tables.favourites[0];
    // Unmarking a favourite leaves 23 marks, still too few.
    ClickCell(w.picTipp, kept);
    QVERIFY(!w.cmdUebernehmen->isEnabled() && !w.cmdSpeichern->isEnabled());
    int other = 1;
    while (w.picTipp->GridMarks().Contains(other) || other == kept) ++other;
    ClickCell(w.picTipp, other);
    // With 24 marks after an edit, both buttons come on.
    QVERIFY(w.cmdUebernehmen->isEnabled() && w.cmdSpeichern->isEnabled());
    ClickCell(w.picTipp, kept);  // a 25th mark is refused
    QCOMPARE(w.picTipp->GridMarks().Count(), 24);
    QVERIFY(!w.picTipp->GridMarks().Contains(kept));
  }

  void favouritesEditorTakesOverAndStoresAsMethodFive() {
    frmFavoriten w(*main_);
    w.show();
    const std::vector<int> chosen = {2,  3,  5,  7, 11, 13, 17, 19, 23, 29, 31, 37,
                                     41, 43, 47, 1, 4,  6,  8,  9,  10, 12, 14, 15};
    // Unmarks the current favourites first, leaving an empty grid.
    for (int n = 1; n <= 49; ++n)
      if (w.picTipp->GridMarks().Contains(n)) ClickCell(w.picTipp, n);
    for (int n : chosen) ClickCell(w.picTipp, n);
    FavouriteList ascending{};
    std::copy(chosen.begin(), chosen.end(), ascending.begin());
    // The editor stores the favourites in ascending order, whatever the click order.
    std::sort(ascending.begin(), ascending.end());

    Click(w.cmdUebernehmen);
    QCOMPARE(main_->tables.favourites, ascending);
    // favourites_shown goes up with each take-over and each save.
    QCOMPARE(main_->favourites_shown, 1);
    // Übernehmen is spent, but Speichern can still write the list.
    QVERIFY(!w.cmdUebernehmen->isEnabled() && w.cmdSpeichern->isEnabled());

    // Emptying the tables shows that Speichern also puts the grid's numbers back into them.
    main_->tables.favourites = {};
    Click(w.cmdSpeichern);
    QVERIFY(!w.cmdSpeichern->isEnabled());
    QCOMPARE(main_->tables.favourites, ascending);
    QCOMPARE(main_->favourites_shown, 2);
    const auto ini = folder_->Path() / "Kelvorn.ini";
    // Each favourite is written to the settings file as Zahl1 … Zahl24 under [Favoriten].
    for (std::size_t k = 0; k < ascending.size(); ++k)
      QCOMPARE(ReadSetting(ini, "Favoriten", "Zahl" + std::to_string(k + 1), ""),
               std::to_string(ascending[k]));
    QVERIFY(platform_->events.empty());
    // Method 5 of the main window reads them back.
    QCOMPARE(ReadStoredFavourites(ini), ascending);
  }

  void favouritesEditorReportsASettingsFileItCannotWrite() {
    // A folder with the settings file's name makes the write fail.
    std::filesystem::create_directory(folder_->Path() / "Kelvorn.ini");
    const FavouriteList before = main_->tables.favourites;
    frmFavoriten w(*main_);
    w.show();
    const int first = before[0];
    ClickCell(w.picTipp, first);
    // Unmarking and re-marking the first favourite is an edit that keeps the same 24 numbers.
    ClickCell(w.picTipp, first);
    Click(w.cmdSpeichern);
    QCOMPARE(platform_->events,
             (std::vector<Event>{{Kind::kError, "Die Favoriten konnten nicht gespeichert werden!",
                                  "Datei: kelvorn.ini"}}));
    // After the failure Speichern stays on for another try, and the tables keep their favourites.
    QVERIFY(w.cmdSpeichern->isEnabled());
    QCOMPARE(main_->tables.favourites, before);
  }
};

}  // namespace zalvero

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(zalvero::TipWindowsTest)
#include "TipWindowsTest.moc"
