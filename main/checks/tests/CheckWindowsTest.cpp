/*
 * Drives the single check (frmPruefen) and the total check (frmPruefTotal) against a fake main
 * context over five Saturday draws. The tests compare the counts per class, the counts expected by
 * chance, the hit list, the tip profile, the button states and the saved result file. Each test
 * gets a fresh AppFolder with Samstag.txt and a one-line Mittwoch.txt, registers the check openers
 * and loads Samstag, so every window starts on all five draws. The recording platform answers
 * questions from a scripted list and logs questions, errors and opened paths as events for the
 * tests to compare.
 */
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "common/Tip.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/checks/CheckWindows.h"
#include "main/checks/frmPruefTotal.h"
#include "main/checks/frmPruefen.h"
#include "main/context/testing/FakeMainContext.h"
#include "main/tips/TipWindows.h"
#include "main/tips/frmSystem.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using Event = RecordingPlatform::Event;

// For the tip 03 11 17 25 38 49: 4er + Zz, 3er, 2er + Zz (not listed), nothing, 3er.
const char* const kDraws[] = {
    "05.01.2002  03 11 17 25 40 41 / 38", "12.01.2002  03 11 17 33 34 35 / 01",
    "19.01.2002  03 11 20 21 22 23 / 17", "26.01.2002  01 02 04 05 06 07 / 08",
    "02.02.2002  11 17 38 40 41 42 / 43",
};
// The tip the classes listed above kDraws are reckoned for, in the sorted two-digit form the
// windows show.
constexpr char kTip[] = "03 11 17 25 38 49";

// The five draws as one draw file, with CR LF between lines and none after the last.
std::string DrawFile() {
  std::string file;
  for (const char* line : kDraws) file += std::string(file.empty() ? "" : "\r\n") + line;
  return file;
}

// A hit-list entry as the windows show it: the draw's line, two spaces, then the class; Hit(1,
// "3er") is the second draw with "  3er".
QString Hit(int draw, const char* hit) { return QString(kDraws[draw]) + "  " + hit; }

// A colour mark shows its colour through the palette's Window role, not as text.
QColor Colour(const QLabel* mark) { return mark->palette().color(QPalette::Window); }

// The four value boxes, then the colour marks where there are any.
QStringList Profile(const CheckWindow& w) {
  // Slots 0 to 3 are read as text and later slots as colour names; null slots are skipped, which
  // is why the total check's profile has only the four values.
  QStringList profile;
  for (std::size_t k = 0; k < w.lblStatistik.size(); ++k)
    if (w.lblStatistik[k] != nullptr)
      profile << (k < 4 ? w.lblStatistik[k]->text() : Colour(w.lblStatistik[k]).name());
  return profile;
}

// Analyse, Speichern, Anzeigen.
QString Buttons(const CheckWindow& w) {
  // One character per button in that order, '1' when enabled: "110" means Analyse and Speichern
  // work but Anzeigen does not.
  QString states;
  for (const QPushButton* b : {w.cmdAnalyse, w.cmdSpeichern, w.cmdAnzeigen})
    states += b->isEnabled() ? '1' : '0';
  return states;
}

const QString kWhite = QStringLiteral("#ffffff");
// The profile with no tip: four empty values and four white marks.
const QStringList kEmptyProfile = {"", "", "", "", kWhite, kWhite, kWhite, kWhite};
// 03 11 17 25 38 49: three low, one even, two external, sum 143.
const QStringList kTipProfile = {"3:3",     "1:5",     "2:4",     "143",
                                 "#008000", "#ffff00", "#008000", "#008000"};

}  // namespace

// folder_ and platform_ come from AppFolderFixture; every test slot runs against a fresh temporary
// AppFolder.
class CheckWindowsTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

  std::unique_ptr<FakeMainContext> main_;

  // Result files are written to the Text folder of the AppFolder, so saves are checked by reading
  // them back from there.
  std::string ReadText(const std::string& name) const {
    return testing::TempFolder::Read(folder_->Path() / "Text" / name);
  }

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }

  void init() {
    // Mittwoch.txt holds only the first draw; the Superzahl test overwrites it with its own three.
    MakeAppFolder();
    folder_->Write("Samstag.txt", DrawFile());
    folder_->Write("Mittwoch.txt", kDraws[0]);
    main_ = std::make_unique<FakeMainContext>(*platform_);
    RegisterCheckWindows(main_->Openers());
    // Load chooses all five draws as the range, as the main window starts.
    QVERIFY(main_->Load("Samstag"));
    main_->owner.show();
  }

  void cleanup() {
    // The context is released before the folder it reads from.
    main_.reset();
    folder_.reset();
  }

  void singleCheckAnalysesAHandedOverTipAtOnce() {
    // A tip waiting in tables.check_tip makes the window analyse as soon as it is built, with no
    // click.
    main_->tables.check_tip = kTip;
    frmPruefen w(*main_);
    w.show();
    QCOMPARE(w.picTipp->GridMarks(), SetOf({3, 11, 17, 25, 38, 49}));
    QCOMPARE(w.picTipp->lblTipp2->text(), QString(kTip));
    // Two 3er (draws 1 and 4) and one 4er + Zz (draw 0); draw 2's 2er + Zz is below the listed
    // classes. Classes run from low to high.
    QCOMPARE(Items(w.lstGesamt), QStringList({"002 mal 3er", "001 mal 4er + Zz"}));
    // The highest class listed is the selected row.
    QCOMPARE(w.lstGesamt->currentRow(), 1);
    // Five draws with a Zusatzzahl: 5 × 229 600 / 13 983 816 plain 3er and so on, row for row
    // beside the totals; the classes not hit under both.
    QCOMPARE(Items(w.lstErwartet), QStringList({"0,082 mal 3er", "0,00023 mal 4er + Zz"}));
    QCOMPARE(w.lstErwartet->currentRow(), 1);
    QCOMPARE(
        w.lblNichtGetroffen->text(),
        QStringLiteral("Nicht getroffen, Zufall erwartet: 0,0062 mal 3er + Zz; 0,0046 mal 4er; "
                       "0,000090 mal 5er; 0,0000021 mal 5er + Zz; 0,00000036 mal 6er"));
    QCOMPARE(Items(w.lstErgebnis), QStringList({Hit(0, "4er + Zz"), Hit(1, "3er"), Hit(4, "3er")}));
    // The hit list keeps file order and selects its last entry.
    QCOMPARE(w.lstErgebnis->currentIndex().row(), 2);
    QCOMPARE(Profile(w), kTipProfile);
    // The proposed file name carries the tip.
    QCOMPARE(w.txtDatei->text(), QStringLiteral("sa-pruefen-03 11 17 25 38 49.txt"));
    // Anzeigen stays off until a file has been saved.
    QCOMPARE(Buttons(w), QStringLiteral("110"));

    // A system row in its own order marks the same tip; a repeated number marks fewer and waits.
    main_->tables.check_tip = "49 38 25 17 11 03";
    frmPruefen unordered(*main_);
    // The numbers are shown sorted, so both orders give the same tip and the same analysis.
    QCOMPARE(unordered.picTipp->lblTipp2->text(), QString(kTip));
    QCOMPARE(unordered.lstGesamt->count(), 2);
    main_->tables.check_tip = "03 03 11 17 25 38";
    frmPruefen repeated(*main_);
    // The repeated 03 counts once and leaves five marks: nothing is analysed and every button is
    // off.
    QCOMPARE(repeated.picTipp->GridMarks(), SetOf({3, 11, 17, 25, 38}));
    QCOMPARE(repeated.lstGesamt->count(), 0);
    QCOMPARE(Buttons(repeated), QStringLiteral("000"));
  }

  void singleCheckMarkChangesClearTheResults() {
    main_->tables.check_tip = kTip;
    frmPruefen w(*main_);
    w.show();
    ClickCell(w.picTipp, 1);  // a seventh mark is refused and changes nothing
    QCOMPARE(w.lstGesamt->count(), 2);
    // Clicking a marked number unmarks it; with five marks left, every result, the file name and
    // the profile are cleared.
    ClickCell(w.picTipp, 49);
    QCOMPARE(w.picTipp->lblTipp2->text(), QStringLiteral("03 11 17 25 38"));
    QCOMPARE(w.lstGesamt->count(), 0);
    QCOMPARE(w.lstErwartet->count(), 0);
    QCOMPARE(w.lblNichtGetroffen->text(), QString());
    QCOMPARE(Items(w.lstErgebnis), QStringList());
    QCOMPARE(w.txtDatei->text(), QString());
    QCOMPARE(Profile(w), kEmptyProfile);
    QCOMPARE(Buttons(w), QStringLiteral("000"));

    for (int n : {3, 11, 17, 25, 38}) ClickCell(w.picTipp, n);  // unmarks them
    // Six new marks enable only Analyse: a tip built by clicks waits for the command instead of
    // analysing at once.
    for (int n : {44, 45, 46, 47, 48, 49}) ClickCell(w.picTipp, n);
    QCOMPARE(Buttons(w), QStringLiteral("100"));
    Click(w.cmdAnalyse);
    // 44 to 49 hit no draw, so both lists show a single "keine Treffer" row, which is also
    // selected.
    QCOMPARE(Items(w.lstGesamt), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.lstErgebnis), QStringList({"keine Treffer"}));
    QCOMPARE(w.lstErgebnis->currentIndex().row(), 0);
    // 44 to 49: all high, three even, all external, and 44 + 45 + 46 + 47 + 48 + 49 = 279.
    QCOMPARE(Profile(w),
             QStringList({"0:6", "3:3", "6:0", "279", "#ff0000", "#008000", "#ff0000", "#ff0000"}));
    Click(w.cmdSpeichern);
    // With no hits the saved file still has both result sections, each reading "keine Treffer".
    const std::string file = ReadText("sa-pruefen-44 45 46 47 48 49.txt");
    QVERIFY(file.find("--- Gesamtergebnis\r\nkeine Treffer\r\n\r\n--- Einzelergebnisse\r\n"
                      "keine Treffer\r\n") != std::string::npos);
  }

  void singleCheckRangeChangesClearAndKeepTheOrder() {
    main_->tables.check_tip = kTip;
    frmPruefen w(*main_);
    w.show();
    // Narrowing the range to draws 0 and 1 clears the results and the file name and leaves only
    // Analyse enabled.
    Pick(w.cboDatum2, 1);
    QCOMPARE(w.lstGesamt->count(), 0);
    QCOMPARE(Items(w.lstErgebnis), QStringList());
    QCOMPARE(w.txtDatei->text(), QString());
    QCOMPARE(Buttons(w), QStringLiteral("100"));
    QCOMPARE(Profile(w), kTipProfile);  // the profile stays
    Click(w.cmdAnalyse);
    // Over draws 0 and 1 only: draw 0's 4er + Zz and draw 1's 3er.
    QCOMPARE(Items(w.lstGesamt), QStringList({"001 mal 3er", "001 mal 4er + Zz"}));

    // "bis:" before "von:", "von:" after "bis:", and "von:" moved on while "bis:" stands first.
    const struct {
      const char* name;
      int first, last;  // before
      bool pick_last;   // which list the user changes
      // The index picked in the list named by pick_last.
      int picked;
      // The indexes both lists must show after the pick.
      int new_first, new_last;
    } cases[] = {
        {"bis before von", 3, 4, true, 1, 1, 3},
        {"von after bis", 0, 2, false, 4, 2, 4},
        {"von after bis on the first draw", 0, 0, false, 3, 0, 3},
    };
    for (const auto& c : cases) {
      // bis goes to the last draw first, so setting von never places it after bis while a case is
      // set up; the check below confirms the setup left von where it was put.
      w.cboDatum2->setCurrentIndex(4);
      w.cboDatum1->setCurrentIndex(c.first);
      w.cboDatum2->setCurrentIndex(c.last);
      QCOMPARE(w.cboDatum1->currentIndex(), c.first);
      // Pick changes the list as the user would.
      Pick(c.pick_last ? w.cboDatum2 : w.cboDatum1, c.picked);
      QVERIFY2(
          w.cboDatum1->currentIndex() == c.new_first && w.cboDatum2->currentIndex() == c.new_last,
          c.name);
    }
  }

  void singleCheckSavesTheResultFileAndShowsIt() {
    main_->tables.check_tip = kTip;
    frmPruefen w(*main_);
    w.show();
    // No file by that name exists yet, so it is written without a question; the empty event list
    // below confirms that no message appeared.
    Click(w.cmdSpeichern);
    const std::string name = "sa-pruefen-03 11 17 25 38 49.txt";
    // The tip, its statistics, the database with its range, the totals and each hit, as CR LF
    // sections split by blank lines.
    const std::string expected =
        "--- Tipp\r\n03 11 17 25 38 49\r\n\r\n"
        "--- Statistik\r\nTief/Hoch 3:3\r\nGerade/Ungerade 1:5\r\nExtern/Intern 2:4\r\n"
        "Quersumme 143\r\n\r\n"
        "--- Datenbank\r\nSamstagslotto\r\nvom 05.01.2002\r\nbis 02.02.2002\r\n\r\n"
        "--- Gesamtergebnis\r\n002 mal 3er\r\n001 mal 4er + Zz\r\n\r\n"
        "--- Einzelergebnisse\r\n" +
        Hit(0, "4er + Zz").toStdString() + "\r\n" + Hit(1, "3er").toStdString() + "\r\n" +
        Hit(4, "3er").toStdString() +
        "\r\n\r\nZalvero 7.70 Kestrum\r\n\xA9 2026 Zalvero-Entwicklung";
    QCOMPARE(ReadText(name), expected);
    QVERIFY(platform_->events.empty());
    // After a save Anzeigen is enabled; showing the file asks the platform to open its path and
    // turns Anzeigen off again.
    QCOMPARE(Buttons(w), QStringLiteral("111"));
    Click(w.cmdAnzeigen);
    QCOMPARE(
        AnySeparator(platform_->events.back()),
        AnySeparator(Event{
            Kind::kOpenPath, platform_->app_folder + "/Text/" + QString::fromStdString(name), {}}));
    QCOMPARE(Buttons(w), QStringLiteral("110"));

    // "Nein" keeps the file; a name that leaves the Text folder is refused.
    platform_->events.clear();
    // The overwrite question is answered "Nein", so the file must keep its contents.
    platform_->answers = {false};
    Click(w.cmdSpeichern);
    QCOMPARE(platform_->events,
             (std::vector<Event>{{Kind::kQuestion, "Die Datei existiert schon! Überschreiben?",
                                  "Datei: " + QString::fromStdString(name)}}));
    QCOMPARE(ReadText(name), expected);
    // A name that climbs out of the Text folder gives an error, and the draw file it points at
    // stays untouched.
    w.txtDatei->setText("../Samstag.txt");
    Click(w.cmdSpeichern);
    QCOMPARE(platform_->events.back().kind, Kind::kError);
    QCOMPARE(testing::TempFolder::Read(folder_->Path() / "Samstag.txt"), DrawFile());
    // Every question asked had a scripted answer.
    QCOMPARE(platform_->unscripted_questions, 0);

    // A Text folder that cannot take the file: nothing looks saved.
    Click(w.cmdAnalyse);
    // A plain file named Text stands where the folder was, so the write cannot succeed.
    std::filesystem::remove_all(folder_->Path() / "Text");
    folder_->Write("Text", "not a folder");
    w.txtDatei->setText("ok.txt");
    Click(w.cmdSpeichern);
    QCOMPARE(platform_->events.back(),
             (Event{Kind::kError, "Die Datei konnte nicht gespeichert werden!", "Datei: ok.txt"}));
    // After the failed save Anzeigen stays off, as if nothing had been saved.
    QCOMPARE(Buttons(w), QStringLiteral("110"));
  }

  void checksCountThePlayersSuperzahlFromTheSettings() {
    // The settings give the player's Superzahl as 6: draws ending in S6 match it, the S5 draw does
    // not.
    folder_->Write("Kelvorn.ini", "[Spiel]\r\nEinsatz=1,20\r\nSuperzahl=6\r\n");
    // Against the tip: draw 0 has 03 11 and S6 (2er + SZ), draw 1 has 03 11 17 and S5 (3er), draw
    // 2 has five tip numbers and S6 (5er + SZ).
    const char* const draws[] = {"06.05.2026  03 11 20 21 22 23 / S6",
                                 "13.05.2026  03 11 17 21 22 23 / S5",
                                 "20.05.2026  03 11 17 25 38 22 / S6"};
    folder_->Write("Mittwoch.txt", std::string(draws[0]) + "\r\n" + draws[1] + "\r\n" + draws[2]);
    QVERIFY(main_->Load("Mittwoch"));
    main_->tables.check_tip = kTip;
    frmPruefen single(*main_);
    // 2er + SZ is listed, though a plain 2er is not.
    QCOMPARE(Items(single.lstGesamt),
             QStringList({"001 mal 2er + SZ", "001 mal 3er", "001 mal 5er + SZ"}));
    // Each class a tenth with the Superzahl, nine tenths without.
    QCOMPARE(Items(single.lstErwartet),
             QStringList({"0,040 mal 2er + SZ", "0,048 mal 3er", "0,0000055 mal 5er + SZ"}));
    QCOMPARE(
        single.lblNichtGetroffen->text(),
        QStringLiteral("Nicht getroffen, Zufall erwartet: 0,0053 mal 3er + SZ; 0,0026 mal 4er; "
                       "0,00029 mal 4er + SZ; 0,000050 mal 5er; 0,00000019 mal 6er; "
                       "0,000000021 mal 6er + SZ"));
    QCOMPARE(Items(single.lstErgebnis),
             QStringList({QString(draws[0]) + "  2er + SZ", QString(draws[1]) + "  3er",
                          QString(draws[2]) + "  5er + SZ"}));

    // The total check takes its marks from tables.total_check_marks and writes counts with four
    // digits.
    for (int n : {3, 11, 17, 25, 38, 49}) main_->tables.total_check_marks.Add(n);
    frmPruefTotal total(*main_);
    QCOMPARE(Items(total.lstGesamt),
             QStringList({"0001 mal 2er + SZ", "0001 mal 3er", "0001 mal 5er + SZ"}));
    // A higher lowest class clears the expected counts until Analyse runs again; then only the 5er
    // + SZ remains.
    Pick(total.cboTreffer, 3);
    QCOMPARE(total.lstErwartet->count(), 0);
    Click(total.cmdAnalyse);
    QCOMPARE(Items(total.lstGesamt), QStringList({"0001 mal 5er + SZ"}));
    QCOMPARE(Items(total.lstErwartet), QStringList({"0,0000055 mal 5er + SZ"}));
    QVERIFY(total.lblNichtGetroffen->text().startsWith(
        "Nicht getroffen, Zufall erwartet: 0,0026 mal 4er; "));
  }

  void totalCheckAnalysesHandedOverMarksAtOnce() {
    // With all 49 marked, every draw's six numbers and its bonus number are marked.
    for (int n = 1; n <= 49; ++n) main_->tables.total_check_marks.Add(n);
    frmPruefTotal w(*main_);
    w.show();
    QCOMPARE(w.picTipp->GridMarks().Count(), 49);
    // Each of the five draws is a 6er + Zz, and chance expects the same 5,0.
    QCOMPARE(Items(w.lstGesamt), QStringList({"0005 mal 6er + Zz"}));
    QCOMPARE(Items(w.lstErwartet), QStringList({"5,0 mal 6er + Zz"}));
    QCOMPARE(Items(w.lstErgebnis).size(), 5);
    QCOMPARE(Items(w.lstErgebnis).last(), Hit(4, "6er + Zz"));
    QCOMPARE(w.lstErgebnis->currentIndex().row(), 4);
    // 1 to 49 split 24:25 in each ratio, and their sum is 49 × 50 / 2 = 1225.
    QCOMPARE(Profile(w), QStringList({"24:25", "24:25", "24:25", "1225"}));
    QCOMPARE(Buttons(w), QStringLiteral("110"));
    // The total check's file name carries no marks.
    QCOMPARE(w.txtDatei->text(), QStringLiteral("sa-pruefen-total-01-07-2024.txt"));
  }

  void totalCheckLowestClassAndMarksClearTheResults() {
    // No marks are handed over, so the window opens empty and analyses nothing.
    frmPruefTotal w(*main_);
    w.show();
    // A single mark enables Analyse only.
    ClickCell(w.picTipp, 17);
    QCOMPARE(Buttons(w), QStringLiteral("100"));
    // The first lowest class lists 1er hits.
    Pick(w.cboTreffer, 0);
    Click(w.cmdAnalyse);
    // 17 is only the bonus number of the third draw: not listed.
    QCOMPARE(Items(w.lstErgebnis), QStringList({Hit(0, "1er"), Hit(1, "1er"), Hit(4, "1er")}));
    QCOMPARE(Items(w.lstGesamt), QStringList({"0003 mal 1er"}));
    // 6/49 a draw; a single mark that is the Zusatzzahl matches nothing and lists nothing.
    QCOMPARE(Items(w.lstErwartet), QStringList({"0,61 mal 1er"}));
    // 17 alone: one low number, odd, internal, sum 17.
    QCOMPARE(Profile(w), QStringList({"1:0", "0:1", "0:1", "17"}));

    // Another lowest class clears the results and disables Speichern, but the profile stays.
    Pick(w.cboTreffer, 1);
    QCOMPARE(w.lstGesamt->count(), 0);
    QCOMPARE(Items(w.lstErgebnis), QStringList());
    QCOMPARE(Buttons(w), QStringLiteral("100"));
    QCOMPARE(Profile(w), QStringList({"1:0", "0:1", "0:1", "17"}));
    Click(w.cmdAnalyse);
    QCOMPARE(Items(w.lstGesamt), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.lstErwartet), QStringList({"keine Treffer"}));  // one mark never makes 2er

    // Unmarking the only mark empties the profile and turns every button off; the file name stays.
    ClickCell(w.picTipp, 17);
    QCOMPARE(Profile(w), QStringList({"", "", "", ""}));
    QCOMPARE(Buttons(w), QStringLiteral("000"));
    QCOMPARE(w.txtDatei->text(), QStringLiteral("sa-pruefen-total-01-07-2024.txt"));
  }

  void totalCheckSavesAllMarksAndTheLowestClass() {
    frmPruefTotal w(*main_);
    w.show();
    // Seven marks, one more than a tip holds.
    for (int n : {3, 11, 17, 25, 38, 49, 40}) ClickCell(w.picTipp, n);
    // The range starts at the second draw, leaving draw 0 out.
    Pick(w.cboDatum1, 1);
    Click(w.cmdAnalyse);
    Click(w.cmdSpeichern);
    // The total file adds "ab 3er", the lowest class, before the range; draw 1 gives 3er (03 11
    // 17) and draw 4 gives 4er (11 17 38 40).
    QCOMPARE(ReadText("sa-pruefen-total-01-07-2024.txt"),
             "--- Tipp\r\n03 11 17 25 38 40 49\r\n\r\n"
             "--- Statistik\r\nTief/Hoch 3:4\r\nGerade/Ungerade 2:5\r\nExtern/Intern 2:5\r\n"
             "Quersumme 183\r\n\r\n"
             "--- Datenbank\r\nSamstagslotto\r\nab 3er\r\nvom 12.01.2002\r\nbis 02.02.2002\r\n\r\n"
             "--- Gesamtergebnis\r\n0001 mal 3er\r\n0001 mal 4er\r\n\r\n"
             "--- Einzelergebnisse\r\n" +
                 Hit(1, "3er").toStdString() + "\r\n" + Hit(4, "4er").toStdString() +
                 "\r\n\r\nZalvero 7.70 Kestrum\r\n\xA9 2026 Zalvero-Entwicklung");
    QCOMPARE(Buttons(w), QStringLiteral("111"));
  }

  void theSystemTipHandsItsMarksToTheTotalCheck() {
    // The system window's openers join the check openers registered in init.
    RegisterTipWindows(main_->Openers());
    folder_->Write("System/Zehn.txt", "3er bei 4\r\n01 02 03 04 05 06\r\n05 06 07 08 09 10");
    frmSystem system(*main_);
    system.show();
    const NumberSet marks = SetOf({3, 11, 17, 25, 38, 40, 41, 42, 43, 49});
    // Ten marks on the system window's grid.
    marks.ForEach([&](int n) { ClickCell(system.picTipp, n); });
    bool seen = false;
    // cmdPruefen1 opens the total check modally; the second function inspects it while it is open.
    WhileModal([&] { Click(system.cmdPruefen1); },
               [&](QWidget* window) {
                 auto* w = qobject_cast<frmPruefTotal*>(window);
                 QVERIFY(w != nullptr);
                 seen = true;
                 QCOMPARE(w->picTipp->GridMarks(), marks);
                 QCOMPARE(w->cboTreffer->currentText(), QStringLiteral("3er"));
                 // Draws 0 and 4 have all six numbers and their bonus among the ten marks (6er +
                 // Zz); draw 1 has 03 11 17 (3er).
                 QCOMPARE(Items(w->lstGesamt), QStringList({"0001 mal 3er", "0002 mal 6er + Zz"}));
                 QCOMPARE(Buttons(*w), QStringLiteral("110"));
               });
    // Fails when the modal window never appeared.
    QVERIFY(seen);
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::CheckWindowsTest)
#include "CheckWindowsTest.moc"
