/*
 * Qt tests of the widgets shared by the tools. HostWindow builds the draw range, the tip analysis
 * and the list saving on one window, the way a tool does. Before each test, the fixture makes an
 * app folder holding a Saturday and a Wednesday draw file. A RecordingPlatform stands between the
 * widgets and the user: it records messages, questions, opened paths, the end of the program and
 * the wait-cursor depth, and it supplies answers and the decimal separator. The tests drive the
 * widgets through clicks and calls, then compare list rows, captions, written files and recorded
 * events. The frmDatei picker is tested on its own.
 */
#include <sys/stat.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "common/TextFile.h"
#include "common/TipListFile.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/WindowKit.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/ModelRows.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/widgets/ToolControls.h"
#include "toolkit/widgets/ToolHitsModel.h"
#include "toolkit/widgets/ToolTipListSaving.h"
#include "toolkit/widgets/frmDatei.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

// A heading line and three draws, with no break after the last one.
constexpr char kSaturday[] =
    "Lottozahlen Samstag\r\n"
    "05.01.2002  01 02 03 04 05 06 / 07\r\n"
    "12.01.2002  10 20 30 40 41 49 / 01\r\n"
    "19.01.2002  01 11 21 31 41 49 / 02";
// No heading, and a break after the last draw.
constexpr char kWednesday[] =
    "02.01.2002  07 08 09 10 11 12 / 13\r\n"
    "09.01.2002  13 14 15 16 17 18 / 19\r\n";
constexpr char kTitle[] = "Werkzeug 1.00";

// The smallest window that binds all of the shared tool code, as a tool does.
class HostWindow : public QMainWindow {
 public:
  // ToolDrawRange is built before ToolTipAnalysis and ToolTipListSaving because both take it by
  // reference, and the saving also takes the analysis. FinishToolWindow comes last, once every
  // control is placed.
  explicit HostWindow(Platform& platform) {
    QWidget* area = SetUpToolWindow(this, "frmTool");
    auto* row = new QHBoxLayout(area);
    QGroupBox* tips = MakeFrame(area, "fraTippliste", "Tippliste");
    auto* column = new QVBoxLayout(tips);
    lblZaehler = MakeTipCounter(tips, platform);
    lstTippliste = MakeTipList(tips, 6);
    cmdAnalyse = MakeAnalyseButton(tips);
    txtDatei = MakeFileNameBox(tips, "txtDatei");
    cmdSpeichern = MakeButton(tips, "cmdSpeichern", "Speichern");
    cmdAnzeigen = MakeButton(tips, "cmdAnzeigen", "Anzeigen");
    for (QWidget* w : std::initializer_list<QWidget*>{lblZaehler, lstTippliste, cmdAnalyse,
                                                      txtDatei, cmdSpeichern, cmdAnzeigen})
      column->addWidget(w);
    panel = new AnalysisPanel(area);
    row->addWidget(tips);
    row->addWidget(panel);
    range = new ToolDrawRange(platform, this, panel->RangeControls());
    // The analysis receives the tip list, its counter and button, and the panel's four result
    // controls.
    analysis = new ToolTipAnalysis(platform, this, *range,
                                   {lstTippliste, lblZaehler, cmdAnalyse, panel->lstErgebnis,
                                    panel->lstGesamt, panel->lstErwartet, panel->lblNichtGetroffen},
                                   kTitle);
    // The saving receives the file name box and its two buttons.
    saving = new ToolTipListSaving(platform, this, *range, *analysis,
                                   {txtDatei, cmdSpeichern, cmdAnzeigen}, kTitle);
    FinishToolWindow(this, kTitle);
  }

  // The controls are kept as public raw pointers so the tests can reach them directly.
  QLabel* lblZaehler;
  QListView* lstTippliste;
  QPushButton* cmdAnalyse;
  QLineEdit* txtDatei;
  QPushButton* cmdSpeichern;
  QPushButton* cmdAnzeigen;
  AnalysisPanel* panel;
  ToolDrawRange* range;
  ToolTipAnalysis* analysis;
  ToolTipListSaving* saving;
};

// Returns -1 when the view has no current index, because an invalid QModelIndex has row -1.
int SelectedRow(const QAbstractItemView* view) { return view->currentIndex().row(); }

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. The fixture
// provides folder_ and platform_.
class ToolWidgetsTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

 private:
  std::unique_ptr<HostWindow> window_;

  // Each test builds its own window, and any window from an earlier start is destroyed.
  HostWindow& Start() {
    window_ = std::make_unique<HostWindow>(*platform_);
    return *window_;
  }

  // Sets the tips, refreshes the counter, clears any results and loads the first draw file, in the
  // order a tool takes after reading a tip list.
  HostWindow& StartWithTips(const std::vector<std::string>& tips) {
    HostWindow& w = Start();
    w.analysis->SetTips(tips);
    w.analysis->UpdateTipCounter("0.00 ");
    w.analysis->ResetAnalysis();
    // QVERIFY returns from the enclosing function on failure, which a function returning
    // HostWindow& cannot do, so it is run inside a void lambda.
    [&] { QVERIFY(w.range->SelectDrawFile(0)); }();
    return w;
  }

 private slots:

  // Every test starts with both draw files freshly written.
  void init() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("Mittwoch.txt", kWednesday);
  }
  // The window is destroyed before the folder it read from is removed.
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  // Loading a file makes its whole history the range: from the first date to the last, with the
  // draw list on the newest draw. No message is raised, and the wait cursor ends balanced.
  void startsEmptyAndLoadsTheWholeFileAsRange() {
    HostWindow& w = Start();
    QCOMPARE(w.windowTitle(), QString(kTitle));
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    QVERIFY(!w.cmdAnalyse->isEnabled());
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    QCOMPARE(Items(w.panel->cboDatei), QStringList({"Samstag", "Mittwoch"}));

    QVERIFY(w.range->SelectDrawFile(0));
    QCOMPARE(w.panel->cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(Items(w.panel->cboZiehungen), QStringList({"05.01.2002  01 02 03 04 05 06 / 07",
                                                        "12.01.2002  10 20 30 40 41 49 / 01",
                                                        "19.01.2002  01 11 21 31 41 49 / 02"}));
    QCOMPARE(Items(w.panel->cboDatum1), QStringList({"05.01.2002", "12.01.2002", "19.01.2002"}));
    QCOMPARE(Items(w.panel->cboDatum2), Items(w.panel->cboDatum1));
    QCOMPARE(w.panel->cboZiehungen->currentIndex(), 2);
    QCOMPARE(w.panel->cboDatum1->currentIndex(), 0);
    QCOMPARE(w.panel->cboDatum2->currentIndex(), 2);
    QVERIFY(w.cmdAnalyse->isEnabled());
    QCOMPARE(platform_->wait_cursor_depth, 0);
    QVERIFY(platform_->events.empty());
  }

  // Amounts take the separator of the user's regional settings, on screen and in the file.
  void amountsUseThePlatformsDecimalSeparator() {
    // The label shows 2 tips as "2.40" with two spaces before the euro sign. The file written from
    // the same state uses the same point.
    platform_->decimal_separator = QStringLiteral(".");
    HostWindow& w = StartWithTips({"01 02 03 10 11 12", "04 05 06 07 08 09"});
    QCOMPARE(w.lblZaehler->text(), QString("2 Tipps - 2.40  €"));
    w.txtDatei->setText("punkt.txt");
    QCOMPARE(w.saving->SaveToolTipList("Liste"), SaveResult::kWritten);
    const std::string file = testing::TempFolder::Read(folder_->Path() / "Text" / "punkt.txt");
    QVERIFY(file.find("Tippanzahl = 2 / Einsatz = 2.40 Euro") != std::string::npos);
  }

  void drawFilesAreFoundWithoutRegardToCase() {
    // Only the case of the name changes, so the file is still found even on a case-sensitive file
    // system.
    std::filesystem::rename(folder_->Path() / "Samstag.txt", folder_->Path() / "SAMSTAG.TXT");
    HostWindow& w = Start();
    QVERIFY(w.range->SelectDrawFile(0));
    QCOMPARE(w.panel->cboDatum1->count(), 3);
    QVERIFY(platform_->events.empty());
  }

  void choosingTheOtherFileLoadsIt() {
    HostWindow& w = StartWithTips({"01 02 03 10 11 12"});
    // Analysing first leaves results on screen, which the file change must clear.
    w.cmdAnalyse->click();
    QSignalSpy changes(w.range, &ToolDrawRange::RangeChanged);
    w.panel->cboDatei->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice, so
    // the signal is raised by hand.
    emit w.panel->cboDatei->activated(1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(Items(w.panel->cboDatum1), QStringList({"02.01.2002", "09.01.2002"}));
    // The range's end moves to the last of the new file's two draws.
    QCOMPARE(w.panel->cboDatum2->currentIndex(), 1);
    QVERIFY(Items(w.panel->lstErgebnis).isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());
  }

  // A missing draw file raises an error naming the file and then ends the tool. SelectDrawFile
  // returns false.
  void aMissingDrawFileEndsTheTool() {
    std::filesystem::remove(folder_->Path() / "Samstag.txt");
    HostWindow& w = Start();
    QVERIFY(!w.range->SelectDrawFile(0));
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, "Datei wurde nicht gefunden!", "Datei: Samstag.txt"},
        {Kind::kEndProgram, "", ""}};
    QVERIFY(platform_->events == expected);
    QCOMPARE(platform_->wait_cursor_depth, 0);
  }

  void aDrawFileBeyondItsLimitIsRefusedByName() {
    // The file is filled with line breaks of two bytes each, up to kMaxDrawFileBytes, and the
    // Saturday draws are appended, which pushes the file beyond the limit.
    testing::WriteRepeated(folder_->Path() / "Samstag.txt", "", "\r\n", kMaxDrawFileBytes / 2,
                           std::string(kSaturday));
    HostWindow& w = Start();
    // Unlike a missing file, an oversized one raises only the error and does not end the tool.
    // SelectDrawFile still returns true, with no draws loaded.
    QVERIFY(w.range->SelectDrawFile(0));
    QCOMPARE(w.panel->cboZiehungen->count(), 0);
    QVERIFY(!w.cmdAnalyse->isEnabled());
    QVERIFY((platform_->events == std::vector<RecordingPlatform::Event>{
                                      {Kind::kError, QString::fromUtf8(kDrawFileTooLargeMessage),
                                       "Datei: Samstag.txt"}}));
  }

  void aFileWithoutDrawsLeavesNothingToAnalyse() {
    // A heading with no draw line gives empty lists and First() of -1.
    folder_->Write("Samstag.txt", "nur eine Überschrift\r\n");
    HostWindow& w = StartWithTips({"01 02 03 10 11 12"});
    QCOMPARE(w.panel->cboZiehungen->count(), 0);
    QCOMPARE(w.panel->cboDatum1->count(), 0);
    QCOMPARE(w.range->First(), -1);
    QVERIFY(!w.cmdAnalyse->isEnabled());
    // Called directly despite the disabled button, the analysis shows nothing and leaves the title
    // alone.
    w.analysis->AnalyseTipList();
    QVERIFY(Items(w.panel->lstGesamt).isEmpty());
    QCOMPARE(w.windowTitle(), QString(kTitle));
    QVERIFY(platform_->events.empty());
  }

  void analysisPutsTheRangeInOrderAndShowsHitsTotalsAndProgress() {
    // The tip list is sorted as text, so "01 10 20 30 40 41" becomes tip 1 and "40 41 49 01 02 03"
    // tip 2. The tips themselves are not reordered.
    HostWindow& w = StartWithTips({"40 41 49 01 02 03", "01 10 20 30 40 41"});
    QCOMPARE(Items(w.lstTippliste), QStringList({"01 10 20 30 40 41", "40 41 49 01 02 03"}));
    QCOMPARE(SelectedRow(w.lstTippliste), 0);
    QCOMPARE(w.lblZaehler->text(), QString("2 Tipps - 2,40  €"));
    // The range is set backwards here, and the analysis swaps it to run from draw 0 to draw 2.
    w.panel->cboDatum1->setCurrentIndex(2);
    w.panel->cboDatum2->setCurrentIndex(0);
    QSignalSpy captions(&w, &QWidget::windowTitleChanged);

    w.cmdAnalyse->click();
    QCOMPARE(w.panel->cboDatum1->currentIndex(), 0);
    QCOMPARE(w.panel->cboDatum2->currentIndex(), 2);
    QStringList shown;
    for (const auto& arguments : captions) shown << arguments.at(0).toString();
    // One caption is shown per draw at its start: offsets 0, 1 and 2 of 3 give 0, 33 and 67
    // percent. After the last draw, the title returns.
    QCOMPARE(shown, QStringList({"Analyse läuft...0%", "Analyse läuft...33%", "Analyse läuft...67%",
                                 kTitle}));
    // Tip 2 against the last draw matches 41, 49 and 01 and holds the bonus 02. Tip 1 matches only
    // 01 and 41 there and is no hit.
    QCOMPARE(Items(w.panel->lstErgebnis),
             QStringList({"05.01.2002  01 02 03 04 05 06 / 07  3er (2)",
                          "12.01.2002  10 20 30 40 41 49 / 01  5er + Zz (1)",
                          "12.01.2002  10 20 30 40 41 49 / 01  3er + Zz (2)",
                          "19.01.2002  01 11 21 31 41 49 / 02  3er + Zz (2)"}));
    QCOMPARE(Items(w.panel->lstGesamt),
             QStringList({"00001 mal 3er", "00002 mal 3er + Zz", "00001 mal 5er + Zz"}));
    // Two tips against three draws with a Zusatzzahl: row for row beside the totals, the classes
    // nobody hit under both.
    QCOMPARE(Items(w.panel->lstErwartet),
             QStringList({"0,10 mal 3er", "0,0074 mal 3er + Zz", "0,0000026 mal 5er + Zz"}));
    QCOMPARE(w.panel->lblNichtGetroffen->text(),
             QString("Nicht getroffen, Zufall erwartet: 0,0055 mal 4er; 0,00027 mal 4er + Zz; "
                     "0,00011 mal 5er; 0,00000043 mal 6er"));
    // Each filled list ends with its last row selected.
    QCOMPARE(SelectedRow(w.panel->lstErgebnis), 3);
    QCOMPARE(SelectedRow(w.panel->lstGesamt), 2);
    QCOMPARE(SelectedRow(w.panel->lstErwartet), 2);
    // The analyse button stays off until the range or the tips change.
    QVERIFY(!w.cmdAnalyse->isEnabled());
    QCOMPARE(platform_->wait_cursor_depth, 0);
  }

  // Another program adds a draw while the tool is open: the next analysis reads it, the range's
  // start kept and its end on the newest draw.
  void theAnalysisReadsTheDrawFileAsItIsNow() {
    HostWindow& w = StartWithTips({"01 02 03 04 05 06"});
    w.panel->cboDatum1->setCurrentIndex(1);
    // Draw 26.01.2002 is added behind the open window.
    QVERIFY(ReplaceFile(*folder_ / "Samstag.txt",
                        std::string(kSaturday) + "\r\n26.01.2002  01 02 03 04 05 06 / 07"));
    w.cmdAnalyse->click();
    QCOMPARE(w.panel->cboDatum1->currentText(), QString("12.01.2002"));
    QCOMPARE(w.panel->cboDatum2->currentText(), QString("26.01.2002"));
    QCOMPARE(Items(w.panel->lstErgebnis),
             QStringList({"26.01.2002  01 02 03 04 05 06 / 07  6er (1)"}));
    // Once the analysis has read the new draw, FollowDrawFile reports false.
    QVERIFY(!w.range->FollowDrawFile());
  }

  void analysisCountsThePlayersSuperzahlFromTheSettings() {
    // The settings file gives the player's Superzahl as 6.
    folder_->Write("Kelvorn.ini", "[Spiel]\r\nSuperzahl=6\r\n");
    // 27.04 matches 01 and 02 with the Zusatzzahl 06, and "2er + Zz" is no class. 04.05 matches
    // two numbers with Superzahl 6, which equals the player's, so it is "2er + SZ". 18.05 matches
    // three numbers, but S5 is not the player's 6, so it is a plain 3er.
    folder_->Write("Samstag.txt",
                   "27.04.2013  01 02 13 14 15 16 / 06\r\n"
                   "04.05.2013  01 02 13 14 15 16 / S6\r\n"
                   "11.05.2013  01 02 03 04 05 06 / S6\r\n"
                   "18.05.2013  01 02 03 14 15 16 / S5");
    HostWindow& w = StartWithTips({"01 02 03 04 05 06"});
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.panel->lstErgebnis),
             QStringList({"04.05.2013  01 02 13 14 15 16 / S6  2er + SZ (1)",
                          "11.05.2013  01 02 03 04 05 06 / S6  6er + SZ (1)",
                          "18.05.2013  01 02 03 14 15 16 / S5  3er (1)"}));
    QCOMPARE(Items(w.panel->lstGesamt),
             QStringList({"00001 mal 2er + SZ", "00001 mal 3er", "00001 mal 6er + SZ"}));
    // One draw with a Zusatzzahl, three with a Superzahl.
    QCOMPARE(Items(w.panel->lstErwartet),
             QStringList({"0,040 mal 2er + SZ", "0,064 mal 3er", "0,000000021 mal 6er + SZ"}));
    QCOMPARE(w.panel->lblNichtGetroffen->text(),
             QString("Nicht getroffen, Zufall erwartet: 0,0012 mal 3er + Zz; 0,0053 mal 3er + SZ; "
                     "0,0035 mal 4er; 0,000045 mal 4er + Zz; 0,00029 mal 4er + SZ; "
                     "0,000068 mal 5er; 0,00000043 mal 5er + Zz; 0,0000055 mal 5er + SZ; "
                     "0,00000026 mal 6er"));
  }

  // With draws 1 to 1, exactly two captions appear: "0%" and then the title.
  void aRangeOfOneDrawShowsZeroPercentThenTheTitle() {
    HostWindow& w = StartWithTips({"01 02 03 10 11 12"});
    w.panel->cboDatum1->setCurrentIndex(1);
    w.panel->cboDatum2->setCurrentIndex(1);
    QSignalSpy captions(&w, &QWidget::windowTitleChanged);
    w.cmdAnalyse->click();
    QCOMPARE(captions.count(), 2);
    QCOMPARE(captions.at(0).at(0).toString(), QString("Analyse läuft...0%"));
    QCOMPARE(Items(w.panel->lstErgebnis), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.panel->lstGesamt), QStringList({"keine Treffer"}));
    // Beside it, the hits chance expects of one tip in one draw.
    QCOMPARE(Items(w.panel->lstErwartet), QStringList({"0,019 Treffer"}));
  }

  // Moving the range start empties all four result controls and turns the analyse button back on.
  void aChangeOfRangeOrTipsClearsTheResults() {
    HostWindow& w = StartWithTips({"01 02 03 10 11 12"});
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.panel->lstGesamt), QStringList({"00001 mal 3er"}));
    QCOMPARE(Items(w.panel->lstErwartet).size(), 1);
    QVERIFY(!w.panel->lblNichtGetroffen->text().isEmpty());
    w.panel->cboDatum1->setCurrentIndex(1);
    QVERIFY(Items(w.panel->lstErgebnis).isEmpty());
    QVERIFY(Items(w.panel->lstGesamt).isEmpty());
    QVERIFY(Items(w.panel->lstErwartet).isEmpty());
    QVERIFY(w.panel->lblNichtGetroffen->text().isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());

    // From draw 1 on, the one tip hits nothing.
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.panel->lstGesamt), QStringList({"keine Treffer"}));
    // Clearing the tips and resetting also empties the results. The button stays enabled even with
    // no tips.
    w.analysis->SetTips(std::vector<TipRow>{});
    w.analysis->ResetAnalysis();
    QVERIFY(Items(w.panel->lstGesamt).isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());
  }

  // Under Qt's model tester, which checks every signal against the rows before and after.
  void hitsModelListsEachHitOrKeineTreffer() {
    const std::vector<std::string> lines = {"05.01.2002  01 02 03 04 05 06 / 07",
                                            "12.01.2002  10 20 30 40 41 49 / 01"};
    // The model keeps the draw lines and renders each hit from the line at its draw index.
    ToolHitsModel model(lines);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);

    // Rows keep the order given, not draw order. {1, 12, 3, true} reads as draw 1, tip 12, three
    // matches, with the bonus.
    model.Show({{1, 12, 3, true}, {0, 2, 6, false}});
    QCOMPARE(testing::DisplayedRows(model),
             QStringList({"12.01.2002  10 20 30 40 41 49 / 01  3er + Zz (12)",
                          "05.01.2002  01 02 03 04 05 06 / 07  6er (2)"}));
    // A nonzero unlisted count adds one closing row after the hits.
    model.Show({{0, 2, 6, false}}, 60521750);
    QCOMPARE(testing::DisplayedRows(model),
             QStringList({"05.01.2002  01 02 03 04 05 06 / 07  6er (2)",
                          "… und 60.521.750 weitere Treffer"}));
    // An empty result still shows one row, "keine Treffer", unlike Clear, which leaves no rows.
    model.Show({});
    QCOMPARE(testing::DisplayedRows(model), QStringList({"keine Treffer"}));
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Clearing a model that is already empty emits no reset.
    model.Clear();
    QCOMPARE(resets.count(), 0);
  }

  void savingWritesTheListAndShowingOpensIt() {
    // The file is written under the Text folder with the tips in sorted order and the tool's title
    // in the footer.
    HostWindow& w = StartWithTips({"07 08 09 10 11 12", "01 02 03 04 05 06"});
    w.txtDatei->setText("Liste.txt");
    QCOMPARE(w.saving->SaveToolTipList("Liste vom 01.07.2024"), SaveResult::kWritten);
    const auto path = folder_->Path() / "Text" / "Liste.txt";
    QCOMPARE(
        testing::TempFolder::Read(path),
        std::string("Liste vom 01.07.2024\r\nf\xFCr Samstagslotto\r\n\r\n"
                    "Tippanzahl = 2 / Einsatz = 2,40 Euro\r\n\r\n"
                    "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n\r\n"
                    "Werkzeug 1.00 (Zusatztool f\xFCr Zalvero)\r\n\xA9 2026 Zalvero-Entwicklung"));
    QVERIFY(w.cmdAnzeigen->isEnabled());

    // Opening the saved file records an open-path event and disables the button.
    w.cmdAnzeigen->click();
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    const RecordingPlatform::Event opened{Kind::kOpenPath, FromFilePath(path), {}};
    // AnySeparator lets the paths compare equal whichever slash direction they use.
    QVERIFY(AnySeparator(platform_->events.back()) == AnySeparator(opened));
  }

  void decliningToOverwriteChangesNothing() {
    HostWindow& w = StartWithTips({"01 02 03 04 05 06"});
    const auto path = folder_->Write("Text/Liste.txt", "alt");
    w.txtDatei->setText("Liste.txt");
    // The queued false answers the overwrite question, so the old contents stay.
    platform_->answers = {false};
    QCOMPARE(w.saving->SaveToolTipList("Liste"), SaveResult::kDeclined);
    QCOMPARE(testing::TempFolder::Read(path), std::string("alt"));
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    const RecordingPlatform::Event asked{
        Kind::kQuestion, "Die Datei existiert schon! Überschreiben?", "Datei: liste.txt"};
    QVERIFY(platform_->events == std::vector<RecordingPlatform::Event>{asked});
  }

  void aNameOutsideTextIsNeitherWrittenNorOpened() {
    HostWindow& w = StartWithTips({"01 02 03 04 05 06"});
    // A name that climbs out of the Text folder is refused, and nothing is written next to it.
    w.txtDatei->setText("../Liste.txt");
    QCOMPARE(w.saving->SaveToolTipList("Liste"), SaveResult::kRefused);
    QVERIFY(!std::filesystem::exists(folder_->Path() / "Liste.txt"));
    QVERIFY(!w.cmdAnzeigen->isEnabled());
    // Even a button enabled by force has nothing to open.
    w.cmdAnzeigen->setEnabled(true);
    w.cmdAnzeigen->click();
    // The forced click adds no event to the one the refused save left.
    QCOMPARE(platform_->events.size(), std::size_t{1});
  }

  void aTipListBeyondTheLimitIsRefusedByName() {
    const auto file = folder_->Path() / "Text" / "riesig.txt";
    std::filesystem::create_directories(file.parent_path());
    // One tip line more than kMaxTipRows.
    testing::WriteRepeated(file, "", "01 02 03 04 05 06\r\n", kMaxTipRows + 1, "");
    // With a null parent, the read returns no list, raises an error naming the file, and leaves
    // the wait cursor balanced.
    QVERIFY(!ReadPickedTipList(*platform_, nullptr, file));
    QVERIFY((platform_->events ==
             std::vector<RecordingPlatform::Event>{
                 {Kind::kError, QString::fromUtf8(kTooManyTipsMessage), "Datei: riesig.txt"}}));
    QCOMPARE(platform_->wait_cursor_depth, 0);
  }

  // Only names ending in .txt in any case that lead to ordinary files are listed, including
  // through a link. Hidden files, folders, FIFOs, devices and links to them are left out. The list
  // is sorted without regard to case.
  void pickerListsOnlyWhatResolvesToAnOrdinaryFile() {
#ifdef _WIN32
    // QSKIP returns from the test, but the code below still has to compile on Windows.
    QSKIP("Windows has no FIFO, MinGW makes no symbolic links and names are UTF-16, never bytes");
#endif
    const auto text = folder_->Path() / "Text";
    folder_->Write("Text/b.txt", "");
    folder_->Write("Text/A.TXT", "");
    folder_->Write("Text/.versteckt.txt", "");
    folder_->Write("Text/notiz.doc", "");
#ifndef _WIN32
    // ::mkfifo does not exist on Windows, hence the guard even after the skip.
    QCOMPARE(::mkfifo((text / "fifo.txt").c_str(), 0600), 0);
#endif
    std::filesystem::create_symlink(text / "fifo.txt", text / "zur-fifo.txt");
    std::filesystem::create_symlink("/dev/zero", text / "null.txt");
    std::filesystem::create_symlink(text / "b.txt", text / "c-verweis.txt");
    std::filesystem::create_directory(text / "ordner.txt");
    // A name that is no valid UTF-8 is listed as the system shows it, and opens.
    const std::string odd = "liste-\xE4.txt";
    folder_->Write("Text/" + odd, "01 02 03 04 05 06");
    const std::vector<std::filesystem::path> names =
        TipListNames(QString::fromStdString(text.string()));
    QCOMPARE(names, (std::vector<std::filesystem::path>{"A.TXT", "b.txt", "c-verweis.txt", odd}));
    QCOMPARE(ReadPickedTipList(*platform_, nullptr, text / names.back()),
             (std::optional<std::vector<TipRow>>{{TipRow("01 02 03 04 05 06")}}));
    frmDatei picker(*platform_, nullptr);
    // The picker shows the undecodable byte as U+FFFD, yet Result gives back the path exactly as
    // stored.
    QCOMPARE(picker.filDatei->item(3)->text(), QString("liste-\uFFFD.txt"));
    picker.filDatei->setCurrentRow(3);
    picker.cmdOeffnen->click();
    QCOMPARE(picker.Result(), text / odd);
  }

  void pickerListsTheTextFilesWithTheFirstSelected() {
    folder_->Write("Text/b.txt", "");
    folder_->Write("Text/A.TXT", "");
    folder_->Write("Text/notiz.doc", "");
    folder_->Write("Text/.versteckt.txt", "");
    std::filesystem::create_directories(folder_->Path() / "Text" / "ordner.txt");
    QWidget owner;
    frmDatei picker(*platform_, &owner);
    QCOMPARE(picker.windowTitle(), QString("Datei öffnen"));
    // The folder is shown relative to the app folder, with a backslash.
    QCOMPARE(picker.lblOrdner->text(), QString("Ordner \\Text"));
    QStringList names;
    for (int i = 0; i < picker.filDatei->count(); ++i) names << picker.filDatei->item(i)->text();
    QCOMPARE(names, QStringList({"A.TXT", "b.txt"}));
    // The first file is selected at once, so opening needs no extra click.
    QCOMPARE(picker.filDatei->currentRow(), 0);

    picker.cmdOeffnen->click();
    QCOMPARE(picker.Result(), folder_->Path() / "Text" / "A.TXT");
    QCOMPARE(picker.result(), int(QDialog::Accepted));
  }

  void pickerChoosesByDoubleClick() {
    folder_->Write("Text/a.txt", "");
    folder_->Write("Text/b.txt", "");
    frmDatei picker(*platform_, nullptr);
    // The picker is shown so the item's rectangle is valid for the mouse events.
    picker.show();
    QListWidgetItem* second = picker.filDatei->item(1);
    const QRect cell = picker.filDatei->visualItemRect(second);
    QTest::mouseClick(picker.filDatei->viewport(), Qt::LeftButton, {}, cell.center());
    // A double-click on an item chooses it, as the open button does.
    QTest::mouseDClick(picker.filDatei->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(picker.Result(), folder_->Path() / "Text" / "b.txt");
  }

  void pickerWithoutFilesChoosesNothing() {
    frmDatei picker(*platform_, nullptr);
    QCOMPARE(picker.filDatei->count(), 0);
    // A new user learns how to make a tip list, and can leave or look elsewhere.
    QVERIFY(picker.lblHinweis->isVisibleTo(&picker));
    QVERIFY(picker.lblHinweis->text().contains("Tipp > Normal"));
    // The open button is disabled. Clicking a disabled QAbstractButton does nothing, so Result
    // stays empty and the dialog keeps its default result, Rejected.
    QVERIFY(!picker.cmdOeffnen->isEnabled());
    QVERIFY(picker.cmdAbbrechen->isEnabled() && picker.cmdAndere->isEnabled());
    picker.cmdOeffnen->click();
    QVERIFY(picker.Result().empty());
    QCOMPARE(picker.result(), int(QDialog::Rejected));

    // Closed by its title bar, the modal picker hands back nothing.
    folder_->Write("Text/a.txt", "");
    // The zero-delay timer fires once the modal picker's event loop is running and closes it as
    // the title bar would.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(PickTipListFile(*platform_, nullptr).empty());
    frmDatei listed(*platform_, nullptr);
    QVERIFY(!listed.lblHinweis->isVisibleTo(&listed));
    // Once accessibility is installed, every control of the listed picker must have an accessible
    // name.
    InstallAccessibility();
    QCOMPARE(UnnamedControls(&listed), QStringList());
    listed.cmdAbbrechen->click();
    QVERIFY(listed.Result().empty());
    QCOMPARE(listed.result(), int(QDialog::Rejected));
  }

  void pickerOpensATipListFromAnotherFolder() {
    folder_->Write("Anderswo/meine liste.txt", "01 02 03 04 05 06");
    const std::filesystem::path elsewhere = folder_->Path() / "Anderswo" / "meine liste.txt";
    frmDatei picker(*platform_, nullptr);
    // WhileModal runs the first lambda and hands the modal widget it opens to the second. A
    // QVERIFY there returns only from that lambda.
    WhileModal([&] { picker.cmdAndere->click(); },
               [&](QWidget* modal) {
                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                 QVERIFY(dialog != nullptr);
                 dialog->selectFile(FromFilePath(elsewhere));
                 // accept is a slot, so it can be invoked by name to close the file dialog as if
                 // OK were pressed.
                 QMetaObject::invokeMethod(dialog, "accept");
               });
    QCOMPARE(picker.Result(), elsewhere);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
  }
};

}  // namespace zalvero

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(zalvero::ToolWidgetsTest)
#include "ToolWidgetsTest.moc"
