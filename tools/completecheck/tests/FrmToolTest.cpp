#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/TipListFile.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/testing/ToolWindowTest.h"
#include "toolkit/widgets/frmDatei.h"
#include "tools/completecheck/frmTool.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

// A list as the guarantee tool saves it, tips in list order with one of them twice.
const TipList kSaved{"2er Garantie-System vom 01.07.2024",
                     "Samstag",
                     {"01 02 03 10 11 12", "07 08 09 10 11 12", "01 02 03 10 11 12"},
                     {},
                     ToolSignature("Sendravik 1.11")};

}  // namespace

class FrmToolTest : public QObject, protected ToolWindowFixture<frmTool> {
  Q_OBJECT

 private:
  std::filesystem::path picked_;  // what the stand-in picker hands back
  int pickings_ = 0;

  // Each Open click returns whatever picked_ holds at that moment. An empty path plays the part of
  // a cancelled picker.
  frmTool& Start() {
    return StartWindow([this](QWidget*) {
      ++pickings_;
      return picked_;
    });
  }

  // Creates the Text subfolder when needed and returns the path, so that a case can hand it to the
  // picker.
  std::filesystem::path Saved(const std::string& name) {
    const auto path = folder_->Path() / "Text" / name;
    std::filesystem::create_directories(path.parent_path());
    // Written at an older price: the counter prices what it reads with today's stake.
    WriteTipList(path, kSaved, 75, ",");
    return path;
  }

 private slots:

  // Runs before each case: a fresh folder with two draws and a picker that has not been asked yet.
  void init() {
    MakeAppFolderWithTwoDraws();
    picked_.clear();
    pickings_ = 0;
  }
  void cleanup() { CloseWindow(); }

  // Built by hand rather than through Start, so the state right after StartUp is checked: empty
  // counter, the Saturday file, the second date selected.
  void startsWithSaturdayAndThePickerOverIt() {
    Saved("liste.txt");
    frmTool w(*platform_);
    QVERIFY(w.StartUp());
    QCOMPARE(w.windowTitle(), QString("Wistrabel 1.11"));
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(w.cboDatum2->currentIndex(), 1);
    QVERIFY(w.cmdAnalyse->isEnabled());

    ShowAndChooseFirstFile(w, 3);
  }

  void openingReadsTheTipsOfAToolFileInOrder() {
    frmTool& w = Start();
    picked_ = Saved("liste.txt");
    w.cmdOeffnen->click();
    // The list comes back sorted, with the duplicate tip next to its twin, and the first row is
    // selected.
    QCOMPARE(Items(w.lstTippliste),
             QStringList({"01 02 03 10 11 12", "01 02 03 10 11 12", "07 08 09 10 11 12"}));
    QCOMPARE(w.lstTippliste->currentIndex().row(), 0);
    // Three tips at 1,20 € each give 3,60 €, the stake counted today rather than the 75 written
    // into the file.
    QCOMPARE(w.lblZaehler->text(), QString("3 Tipps - 3,60 €"));
    QVERIFY(platform_->events.empty());

    w.cmdAnalyse->click();
    // Both copies of "01 02 03 10 11 12" match three numbers of the draw on 05.01.2002. The 07 of
    // the other tip is only the draw's bonus number, so that tip has no hit.
    QCOMPARE(Items(w.lstGesamt), QStringList({"00002 mal 3er"}));
    QCOMPARE(Items(w.lstErgebnis), QStringList({"05.01.2002  01 02 03 04 05 06 / 07  3er (1)",
                                                "05.01.2002  01 02 03 04 05 06 / 07  3er (2)"}));
    QVERIFY(!w.cmdAnalyse->isEnabled());

    // Opening the same file again clears both result lists and enables analysis again.
    w.cmdOeffnen->click();
    QCOMPARE(Items(w.lstTippliste).size(), 3);
    QVERIFY(Items(w.lstGesamt).isEmpty());
    QVERIFY(Items(w.lstErgebnis).isEmpty());
    QVERIFY(w.cmdAnalyse->isEnabled());
  }

  void aFileWithoutTipsSaysSoAndAnalysesToNoHits() {
    frmTool& w = Start();
    picked_ = Saved("liste.txt");
    w.cmdOeffnen->click();
    // A file with only a header and an eight-number line holds no tip this tool can check.
    picked_ =
        folder_->Write("Text/leer.txt", "Total-Check vom 01.07.2024\r\n01 02 03 04 05 06 07 08");
    w.cmdOeffnen->click();
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kInformation, "Die Datei enthält keine prüfbaren Tippreihen!", "Information"}};
    // Only the information message is recorded, because the earlier successful open left no event.
    QVERIFY(platform_->events == expected);
    QVERIFY(Items(w.lstTippliste).isEmpty());
    QCOMPARE(w.lblZaehler->text(), QString("0 Tipps - 0,00 €"));
    w.cmdAnalyse->click();
    QCOMPARE(Items(w.lstGesamt), QStringList({"keine Treffer"}));
    QCOMPARE(Items(w.lstErgebnis), QStringList({"keine Treffer"}));
  }

  void aCancelledPickerChangesNothing() {
    frmTool& w = Start();
    picked_ = Saved("liste.txt");
    w.cmdOeffnen->click();
    w.cmdAnalyse->click();
    picked_.clear();
    w.cmdOeffnen->click();
    // Two pickings prove the picker was asked again; the empty path it returned changed neither
    // the list nor the results.
    QCOMPARE(pickings_, 2);
    QCOMPARE(Items(w.lstTippliste).size(), 3);
    QCOMPARE(Items(w.lstGesamt), QStringList({"00002 mal 3er"}));
    QVERIFY(platform_->events.empty());
  }

  void aFileThatCannotBeReadKeepsTheList() {
    frmTool& w = Start();
    picked_ = Saved("liste.txt");
    w.cmdOeffnen->click();
    // Removing the file after the first open makes the second read fail. The error names the file,
    // and the old list and counter stay.
    std::filesystem::remove(folder_->Path() / "Text" / "liste.txt");
    w.cmdOeffnen->click();
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, "Die Datei konnte nicht gelesen werden!", "Datei: liste.txt"}};
    QVERIFY(platform_->events == expected);
    QCOMPARE(Items(w.lstTippliste).size(), 3);
    QCOMPARE(w.lblZaehler->text(), QString("3 Tipps - 3,60 €"));
  }

  void everyControlSaysWhatItIs() { VerifyEveryControlSaysWhatItIs(Start()); }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::FrmToolTest)
#include "FrmToolTest.moc"
