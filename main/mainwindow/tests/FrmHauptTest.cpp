/*
 * Drives the main window frmHaupt through Qt Test against a RecordingPlatform and a temporary app
 * folder that holds a Saturday and a Wednesday draw file. Before each case, init writes both files
 * and fresh ProgramTables. Start then optionally writes a settings file and builds the window over
 * the fixture's platform and those tables. Cases call StartUp, act through menus, combo boxes,
 * icons, keys or pointer events, and check the widgets, the shared tables and the platform's
 * recorded events. The platform headers serve one case: Windows holds a file open unshared, while
 * other systems check the effective user before removing read permission.
 */
#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>

#include "common/FileLimits.h"
#include "common/testing/LargeFiles.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/data/EqualChance.h"
#include "main/mainwindow/frmHaupt.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;

// Three Saturday draws behind a heading, and two Wednesday draws.
constexpr char kSaturday[] =
    "Lottozahlen Samstag\r\n"
    "05.01.2002  01 02 03 04 05 06 / 07\r\n"
    "12.01.2002  10 20 30 40 41 49 / 01\r\n"
    "19.01.2002  01 11 21 31 41 49 / 02";
// Ends with a line break, unlike kSaturday; switching to this file still lists exactly three
// dates, so the trailing break adds no draw.
constexpr char kWednesday[] =
    "02.01.2002  07 08 09 10 11 12 / 13\r\n"
    "09.01.2002  13 14 15 16 17 18 / 19\r\n"
    "16.01.2002  19 20 21 22 23 24 / 25\r\n";

// Takes a copy and strips the '&' mnemonic markers, so menu texts compare as they read on screen.
QString Plain(QString menu_text) { return menu_text.remove('&'); }

}  // namespace

// Each private slot is one Qt Test case; the fixture supplies folder_, platform_ and
// MakeAppFolder, which the slots below use.
class FrmHauptTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

 private:
  // The window keeps a reference to these tables, so it must be destroyed before they are
  // replaced; cleanup resets window_ before the next init makes new tables.
  std::unique_ptr<ProgramTables> tables_;
  std::unique_ptr<frmHaupt> window_;

  // Builds the window over a fresh AppFolder with the given settings file ("" = none).
  frmHaupt& Start(const std::string& settings = "") {
    // Written before construction so that StartUp finds it; an empty string leaves the folder
    // without Kelvorn.ini, so StartUp falls back to the defaults.
    if (!settings.empty()) folder_->Write("Kelvorn.ini", settings);
    // Construction alone builds the menus; StartUp is left to each case, so a case can inspect the
    // window before anything is loaded.
    window_ = std::make_unique<frmHaupt>(*platform_, *tables_);
    return *window_;
  }

 private slots:
  // Runs before every case, so each case sees unedited draw files and empty tables.
  void init() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("Mittwoch.txt", kWednesday);
    tables_ = std::make_unique<ProgramTables>();
  }
  // The window goes first because it refers to the platform and tables; the folder, with every
  // file a case wrote, is removed after it.
  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void startsWithTheDefaultsWhenThereIsNoSettingsFile() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    QCOMPARE(w.windowTitle(), QString("Zalvero"));
    QCOMPARE(w.lblStatus->text(), QString("Kestrum"));
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    // The start-date list follows the file's order, oldest first.
    QCOMPARE(Items(w.cboDatum1), QStringList({"05.01.2002", "12.01.2002", "19.01.2002"}));
    // The draw list shows the newest draw.
    QCOMPARE(w.cboZiehungen->currentText(), QString("19.01.2002  01 11 21 31 41 49 / 02"));
    // With no settings, the range spans every draw: indexes 0 to 2 of the three.
    QCOMPARE(w.RangeStart(), 0);
    QCOMPARE(w.RangeEnd(), 2);
    QCOMPARE(w.cboStatistik->currentText(), QString("Häufigkeit"));
    QCOMPARE(w.cboMethode->currentText(), QString("Methode 1"));
    // The range was computed during StartUp, so there is nothing left to compute.
    QVERIFY(!w.cmdBerechnen->isEnabled());
    QVERIFY(w.mnuDatSamstag->isChecked() && !w.mnuDatMittwoch->isChecked());
    QVERIFY(w.mnuStatistik[0]->isChecked());
    // Numbers 1, 41 and 49 each appear in two of the three Saturday draws, so the highest count is
    // 2.
    QCOMPARE(w.lblHoch->text(), QString("Hoch = 2"));
    QCOMPARE(w.lblZiehungen->text(), QString("Ziehungen = 3"));
    // Number 1 (drawn twice, the highest) stands full height in green; number 7 (never drawn, at
    // the average 0) lies flat in red at the base.
    const QImage& chart = w.picStatistik->Image();
    // The chart's base row is two pixels above its bottom edge.
    const int base = frmHaupt::kChartHeight - 2;
    QCOMPARE(chart.pixelColor(7, base), QColor(0, 128, 0));
    QCOMPARE(chart.pixelColor(7, 2), QColor(0, 128, 0));
    QCOMPARE(chart.pixelColor(67, base), QColor(255, 0, 0));
    // Two pixels above the base, the column of number 7 is still white, so its bar has no height.
    QCOMPARE(chart.pixelColor(67, base - 2), QColor(Qt::white));
    QCOMPARE(w.cboFavoriten->count(), 24);
    QCOMPARE(w.cboFavoriten->currentIndex(), 0);
    // Number 49 is drawn on 12.01 and 19.01, so its frequency is 2.
    QCOMPARE(tables_->statistics.number[49][StatisticsTables::kFrequency], 2);
    // Every wait cursor set during start-up has been released.
    QCOMPARE(platform_->wait_cursor_depth, 0);
    // A normal start records no error, opened path or companion start.
    QVERIFY(platform_->events.empty());
  }

  void readsFileMethodAndRangeFromTheSettings() {
    // Datei=1 picks the second file, Ziehungen=1 keeps the last draw only, and Methode=2 picks the
    // third method.
    frmHaupt& w = Start("[Start]\r\nDatei=1\r\nZiehungen=1\r\nMethode=2\r\n");
    QVERIFY(w.StartUp());
    QCOMPARE(w.cboDatei->currentText(), QString("Mittwoch"));
    QVERIFY(w.mnuDatMittwoch->isChecked() && !w.mnuDatSamstag->isChecked());
    QCOMPARE(w.cboMethode->currentText(), QString("Methode 3"));
    QCOMPARE(w.RangeStart(), 2);  // the newest draw only
    QCOMPARE(w.lblZiehungen->text(), QString("Ziehungen = 1"));
  }

  void handEditedSettingsOutOfRangeFallBackToTheDefaults() {
    // File 7, a negative draw count, method 9 and an empty Favoriten section are all rejected, and
    // each falls back on its own to the default.
    frmHaupt& w = Start("[Start]\r\nDatei=7\r\nZiehungen=-3\r\nMethode=9\r\n[Favoriten]\r\n");
    QVERIFY(w.StartUp());
    QCOMPARE(w.cboDatei->currentText(), QString("Samstag"));
    QCOMPARE(w.cboMethode->currentText(), QString("Methode 1"));
    QCOMPARE(w.RangeStart(), 0);
  }

  void aMissingDrawFileEndsTheProgramWithItsMessage() {
    // The default file is removed, so start-up fails on the first load.
    std::filesystem::remove(folder_->Path() / "Samstag.txt");
    frmHaupt& w = Start();
    // StartUp reports failure, and the platform records the error naming the file, followed by the
    // end of the program.
    QVERIFY(!w.StartUp());
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, "Datei wurde nicht gefunden!", "Datei: Samstag.txt"},
        {Kind::kEndProgram, "", ""}};
    QVERIFY(platform_->events == expected);
  }

  void anUnreadableDrawFileIsNamedSoAndEndsTheProgram() {
#ifdef _WIN32
    // Windows has no mode bits that refuse a read; a file another program holds open unshared does.
    const HANDLE held = ::CreateFileW((folder_->Path() / "Samstag.txt").c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Without a held handle, the read would succeed and the case would check nothing.
    QVERIFY(held != INVALID_HANDLE_VALUE);
    // The handle is closed when the case ends, before cleanup removes the folder.
    const auto release = qScopeGuard([held] { ::CloseHandle(held); });
#else
    // Root reads the file regardless of its mode bits, so the failure could not be produced.
    if (::geteuid() == 0) QSKIP("root reads a file without read permission");
    // Removing every permission makes the read fail while the file still exists, which separates
    // this message from the not-found one.
    std::filesystem::permissions(folder_->Path() / "Samstag.txt", std::filesystem::perms::none);
#endif
    frmHaupt& w = Start();
    QVERIFY(!w.StartUp());
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, "Die Datei konnte nicht gelesen werden!", "Datei: Samstag.txt"},
        {Kind::kEndProgram, "", ""}};
    QVERIFY(platform_->events == expected);
  }

  void aDrawFileBeyondItsLimitIsNamedSoAndEndsTheProgram() {
    // Half the byte limit, counted in lines each over thirty bytes long, puts the file well beyond
    // kMaxDrawFileBytes.
    testing::WriteRepeated(folder_->Path() / "Samstag.txt", "", "\r\n", kMaxDrawFileBytes / 2,
                           "09.10.1955  03 12 13 16 23 41 / 00");
    frmHaupt& w = Start();
    QVERIFY(!w.StartUp());
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, QString::fromUtf8(kDrawFileTooLargeMessage), "Datei: Samstag.txt"},
        {Kind::kEndProgram, "", ""}};
    QVERIFY(platform_->events == expected);
  }

  void settingsWithAFractionAreRounded() {
    // Fractions are rounded: Datei 0.6 becomes 1 (Mittwoch) and Methode 2.6 becomes 3 (Methode 4).
    folder_->Write("Kelvorn.ini", "[Start]\r\nDatei=0.6\r\nMethode=2.6\r\n");
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    QCOMPARE(w.cboDatei->currentText(), QString("Mittwoch"));
    QCOMPARE(w.cboMethode->currentText(), QString("Methode 4"));
  }

  // A file copied from an archive may come in lower case; on Windows that is the same file.
  void drawFilesAreFoundWithoutRegardToCase() {
    // Both renamings change only the case: one file goes all lower case, the other all upper case.
    std::filesystem::rename(folder_->Path() / "Samstag.txt", folder_->Path() / "samstag.txt");
    std::filesystem::rename(folder_->Path() / "Mittwoch.txt", folder_->Path() / "MITTWOCH.TXT");
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    QVERIFY(platform_->events.empty());
    // A non-empty range shows that the draws were actually read.
    QVERIFY(w.RangeSize() > 0);
    w.mnuDatMittwoch->trigger();
    QVERIFY(platform_->events.empty());
    QVERIFY(w.RangeSize() > 0);
  }

  void aFileWithoutDrawsStartsEmptyAndFlat() {
    // A heading with no draw line under it.
    folder_->Write("Samstag.txt", "nur eine Überschrift\r\n");
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    QCOMPARE(w.cboDatum1->count(), 0);
    QCOMPARE(w.RangeSize(), 0);
    QCOMPARE(w.lblZiehungen->text(), QString("Ziehungen = 0"));
    QCOMPARE(w.lblHoch->text(), QString("Hoch = 0"));
    // With no draws, the chi-square line shows the too-few-draws text instead of a value.
    QCOMPARE(w.lblChiQuadrat->text(), QString::fromUtf8(kTooFewDrawsText));
    // The button is forced on; clicking it computes the empty range without error and turns it off
    // again.
    w.cmdBerechnen->setEnabled(true);
    w.cmdBerechnen->click();
    QVERIFY(!w.cmdBerechnen->isEnabled());
  }

  void frequencyAndSuperzahlChartsSayWhetherTheyShowMoreThanChance() {
    // The Superzahl is written with an S here, which the Saturday file lacks.
    folder_->Write("Mittwoch.txt",
                   "06.05.2026  01 02 03 04 05 06 / S6\r\n"
                   "13.05.2026  07 08 09 10 11 12 / S6\r\n"
                   "20.05.2026  13 14 15 16 17 18 / S5");
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    // A screen reader reads the accessible name: it is the line itself.
    const auto says = [&w](const QString& text) {
      // The label's text and its accessible name must both match, so sighted and screen-reader
      // users read the same line.
      return w.lblChiQuadrat->text() == text && w.lblChiQuadrat->accessibleName() == text;
    };
    // 18 numbers drawn, three of them twice: (24 · 49/18 − 18) · 48/43.
    // Three fair draws share three numbers or more in 36,8 % of cases.
    QVERIFY(
        says("Chi-Quadrat = 52,84 bei 48 Freiheitsgraden, p = 0,37 (simuliert): mit Zufall "
             "vereinbar"));
    // Rückstand gets no chi-square line, yet the label keeps an accessible name, so it is never
    // nameless.
    w.mnuStatistik[1]->trigger();
    QCOMPARE(w.lblChiQuadrat->text(), QString());
    QCOMPARE(w.lblChiQuadrat->accessibleName(), QString("Chi-Quadrat-Test"));
    w.mnuStatistik[7]->trigger();  // these draws carry no Superzahl
    QVERIFY(says(QString::fromUtf8(kTooFewDrawsText)));
    // The Superzahl statistic stays selected across the file switch and is recomputed over the
    // Wednesday draws.
    w.mnuDatMittwoch->trigger();
    // Three Superzahlen 6, 6, 5: 0,3 expected of each digit, (2² + 1²) / 0,3 − 3; a digit
    // comes twice or more in 28 of 100 sequences of three.
    QVERIFY(
        says("Chi-Quadrat = 13,67 bei 9 Freiheitsgraden, p = 0,280 (exakt gezählt): mit "
             "Zufall vereinbar"));
    // The count of draws that carry a Superzahl is shown in parentheses.
    QCOMPARE(w.lblZiehungen->text(), QString("Ziehungen = 3 (3 mit SZ)"));
  }

  void aChangedRangeIsComputedFirstAndPutInOrder() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    // The start is set after the end (index 2 against index 1), so the range is reversed and not
    // yet computed.
    w.cboDatum1->setCurrentIndex(2);
    w.cboDatum2->setCurrentIndex(1);
    QVERIFY(w.cmdBerechnen->isEnabled());

    w.mnuTippPruefen->trigger();  // the checks have ranges of their own
    QVERIFY(w.cmdBerechnen->isEnabled());

    // Opening the normal tip computes the pending range and swaps its bounds, giving start 1 and
    // end 2.
    w.mnuTippNormal->trigger();
    QVERIFY(!w.cmdBerechnen->isEnabled());
    QCOMPARE(w.RangeStart(), 1);
    QCOMPARE(w.RangeEnd(), 2);
    QCOMPARE(w.lblZiehungen->text(), QString("Ziehungen = 2"));
    // Of the draws on 12.01 and 19.01, only the latter holds number 1.
    QCOMPARE(tables_->statistics.number[1][StatisticsTables::kFrequency], 1);
  }

  void switchingTheFileReloadsAndResetsTheRange() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    // A changed start date must not survive the file switch.
    w.cboDatum1->setCurrentIndex(2);
    w.mnuDatMittwoch->trigger();
    QCOMPARE(w.cboDatei->currentText(), QString("Mittwoch"));
    QVERIFY(w.mnuDatMittwoch->isChecked() && !w.mnuDatSamstag->isChecked());
    QCOMPARE(Items(w.cboDatum2), QStringList({"02.01.2002", "09.01.2002", "16.01.2002"}));
    // The new file starts over at its first draw and is computed at once.
    QCOMPARE(w.RangeStart(), 0);
    QVERIFY(!w.cmdBerechnen->isEnabled());
    w.mnuDatSamstag->trigger();
    QCOMPARE(w.cboDatum1->count(), 3);
    QVERIFY(w.mnuDatSamstag->isChecked() && !w.mnuDatMittwoch->isChecked());
  }

  // Each click on icon 4 moves to the next statistic and wraps around after the eighth.
  void iconFourCyclesThroughTheEightStatistics() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    QStringList seen;
    for (int i = 0; i < 8; ++i) {
      QTest::mouseClick(w.imgIconbar->Icon(4), Qt::LeftButton);
      seen << w.cboStatistik->currentText();
      // The checked menu item follows the combo box index, so the two share one order.
      QVERIFY(
          w.mnuStatistik[static_cast<std::size_t>(w.cboStatistik->currentIndex())]->isChecked());
    }
    QCOMPARE(seen, QStringList({"Rückstand", "Zusatzzahl", "Tief/Hoch", "Gerade/Ungerade",
                                "Extern/Intern", "Quersumme", "Superzahl", "Häufigkeit"}));
    // Menu index 6 is Quersumme, the same index as in the combo box.
    w.mnuStatistik[6]->trigger();
    QCOMPARE(w.cboStatistik->currentText(), QString("Quersumme"));
    QVERIFY(w.mnuStatistik[6]->isChecked() && !w.mnuStatistik[0]->isChecked());
    w.mnuStatistik[7]->trigger();
    // Each statistic item is named with its index, which lets other code and cases look it up.
    QCOMPARE(w.mnuStatistik[7]->objectName(), QString("mnuStatistik_7"));
    QCOMPARE(w.cboStatistik->currentText(), QString("Superzahl"));
    QVERIFY(w.mnuStatistik[7]->isChecked() && !w.mnuStatistik[6]->isChecked());
  }

  void pointingShowsTheIconTextsAndTheEditionElsewhere() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QEvent enter(QEvent::Enter);
    // Entering icon 6 puts that icon's text in the status line.
    QApplication::sendEvent(w.imgIconbar->Icon(6), &enter);
    QCOMPARE(w.lblStatus->text(), QString("Minimal-Tipp"));
    // Near the top, in the middle of the bar and between icons, the status line shows the edition
    // name again.
    QMouseEvent move(QEvent::MouseMove, QPointF(w.imgIconbar->width() / 2, 2), QPointF(),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.imgIconbar, &move);
    QCOMPARE(w.lblStatus->text(), QString("Kestrum"));

    // The first column of the chart belongs to number 1; the last column at kChartWidth - 1
    // belongs to number 49.
    QMouseEvent left(QEvent::MouseMove, QPointF(0, 10), QPointF(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.picStatistik, &left);
    QCOMPARE(w.lblZahl->text(), QString("Zahl 01 = 2"));
    QMouseEvent right(QEvent::MouseMove, QPointF(frmHaupt::kChartWidth - 1, 10), QPointF(),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.picStatistik, &right);
    QCOMPARE(w.lblZahl->text(), QString("Zahl 49 = 2"));
    // The same move over the draw picture clears the number read-out.
    QApplication::sendEvent(w.picZiehungsdaten, &left);
    QCOMPARE(w.lblZahl->text(), QString());
  }

  // The keyboard and the screen reader get what the pointer gets: each bar's read-out.
  void theChartReadsOutByKeyAndDescribesItself() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    w.show();
    // Key clicks go to the active window and reach the focused chart, so the window must be active
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focus alone selects the first bar and shows its read-out.
    w.picStatistik->setFocus();
    QCOMPARE(w.lblZahl->text(), QString("Zahl 01 = 2"));
    QStringList seen;
    // Right moves to 02, End to 49, Right stays on 49 without wrapping, Home returns to 01, and
    // Left stays on 01.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Right, Qt::Key_Home, Qt::Key_Left}) {
      QTest::keyClick(w.windowHandle(), key);
      seen << w.lblZahl->text();
    }
    QCOMPARE(seen, QStringList({"Zahl 02 = 1", "Zahl 49 = 2", "Zahl 49 = 2", "Zahl 01 = 2",
                                "Zahl 01 = 2"}));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(w.picStatistik);
    // The chart's accessible name is the word Diagramm followed by the statistic's name.
    QCOMPARE(chart->text(QAccessible::Name), QString("Diagramm Häufigkeit"));
    const QString description = chart->text(QAccessible::Description);
    // The description carries the high and low labels and the read-outs of both end bars, so a
    // screen reader gets the chart without the pointer.
    for (const QString& part : {w.lblHoch->text(), w.lblTief->text(), QString("Zahl 01 = 2"),
                                QString("Zahl 49 = 2"), QString("nicht bei null")})
      QVERIFY2(description.contains(part), qPrintable(part));
  }

  // Through the window system, as the real pointer moves: the label under the pointer hands each
  // move on to its parents unless the bar takes it.
  void theIconTextStaysWhileThePointerRestsOnTheIcon() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The read-out is set first, so the case can show that crossing the icons leaves it alone.
    QTest::mouseMove(w.picStatistik, QPoint(0, 10));
    QCOMPARE(w.lblZahl->text(), QString("Zahl 01 = 2"));
    // Each icon's tooltip and status text come from the same IconBar::StatusText entry.
    for (int k = 1; k <= IconBar::kIconCount; ++k) {
      QLabel* icon = w.imgIconbar->Icon(k);
      QCOMPARE(icon->toolTip(), QString::fromUtf8(IconBar::StatusText(k)));
      // Two moves inside the icon, then a short wait, let the window system deliver the events
      // before the status line is read.
      QTest::mouseMove(icon, QPoint(10, 10));
      QTest::mouseMove(icon, QPoint(14, 12));
      QTest::qWait(20);
      QCOMPARE(w.lblStatus->text(), QString::fromUtf8(IconBar::StatusText(k)));
    }
    // After passing over every icon, the read-out from the chart is still the same.
    QCOMPARE(w.lblZahl->text(), QString("Zahl 01 = 2"));
    // The bar between the icons names the edition and keeps the read-out too.
    QTest::mouseMove(w.imgIconbar, QPoint(w.imgIconbar->width() / 2, 3));
    QCOMPARE(w.lblStatus->text(), QString("Kestrum"));
    QCOMPARE(w.lblZahl->text(), QString("Zahl 01 = 2"));
  }

  void theLauncherOpensFoldersFilesAndTools() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    // The files are created after start-up; the launcher only hands their paths to the platform.
    folder_->Write("Html/a.htm", "");
    folder_->Write("Text/a.txt", "");
    folder_->Write("Kelvorn.htm", "");
    w.mnuDatHtmlOeffnen->trigger();
    w.mnuDatTextOeffnen->trigger();
    w.mnuDatExportOeffnen->trigger();
    w.mnuZhgBearbeiten->trigger();
    w.mnuInfoInformation->trigger();
    // Every tool action starts its companion program, in menu order.
    for (QAction* tool : w.mnuTools) tool->trigger();
    const QString app = platform_->app_folder;
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kOpenPath, app + "/Html/", ""},       {Kind::kOpenPath, app + "/Text/", ""},
        {Kind::kOpenPath, app + "/Export/", ""},     {Kind::kOpenPath, app + "/Samstag.txt", ""},
        {Kind::kOpenPath, app + "/Kelvorn.htm", ""}, {Kind::kStartCompanion, "Grastolin", ""},
        {Kind::kStartCompanion, "Sendravik", ""},    {Kind::kStartCompanion, "Morquell", ""},
        {Kind::kStartCompanion, "Wistrabel", ""},    {Kind::kStartCompanion, "Ferunda", ""},
        {Kind::kStartCompanion, "Plovenna", ""},
    };
    QVERIFY(AnySeparator(platform_->events) == AnySeparator(expected));

    // Without a program for the file the desktop does nothing; the user is told.
    platform_->events.clear();
    // The recording platform now reports that the desktop could not open the file, so the window
    // must report it.
    platform_->desktop_opens = false;
    w.mnuInfoInformation->trigger();
    QVERIFY(AnySeparator(platform_->events) ==
            AnySeparator(
                {{Kind::kOpenPath, app + "/Kelvorn.htm", ""},
                 {Kind::kError, "Die Datei konnte nicht geöffnet werden!", "Datei: kelvorn.htm"}}));

    // Installed, the help page is this version's, never the user's copy of an older one.
    platform_->events.clear();
    platform_->desktop_opens = true;
    // Once a shipped folder is set, the help page is opened from it even though the app folder
    // still has its own Kelvorn.htm.
    platform_->shipped_folder = app + "/installiert";
    folder_->Write("installiert/Kelvorn.htm", "");
    w.mnuInfoInformation->trigger();
    QVERIFY(AnySeparator(platform_->events) ==
            AnySeparator({{Kind::kOpenPath, app + "/installiert/Kelvorn.htm", ""}}));
  }

  void theMenusHoldEveryItemInItsPlace() {
    // StartUp is not called: the menus exist as soon as the window is constructed.
    frmHaupt& w = Start();
    QStringList menus;
    for (QAction* menu : w.menuBar()->actions()) {
      QStringList items;
      for (QAction* item : menu->menu()->actions())
        items << (item->isSeparator() ? QString("-") : Plain(item->text()));
      menus << Plain(menu->text()) + ": " + items.join(", ");
    }
    QCOMPARE(
        menus,
        QStringList({
            "Datei: Html öffnen, Html speichern, Text öffnen, Export öffnen, -, Exportieren, -, "
            "Samstag, Mittwoch, -, Beenden",
            "Ziehung: Eingeben, Bearbeiten, -, Downloaden",
            "Statistik: Häufigkeit, Rückstand, Zusatzzahl, Tief/Hoch, "
            "Gerade/Ungerade, Extern/Intern, Quersumme, Superzahl",
            "Tipp: Normal, Minimal, System, -, Prüfen, Prüfen Total, -, Favoriten",
            "Info: Einstellungen, -, Information, Über",
            "Zusatztools: Grastolin, Sendravik, Morquell, Wistrabel, Ferunda, Plovenna",
        }));
  }

  // Changing the method chooses the favourites again from the statistics already computed.
  void methodChangeChoosesAgainWithoutComputing() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    const FavouriteList before = tables_->favourites;
    const StatisticsTables statistics = tables_->statistics;
    w.cboMethode->setCurrentIndex(1);
    QVERIFY(tables_->favourites != before);
    w.cboMethode->setCurrentIndex(0);
    // Going back to the first method gives the same favourites, so the choice repeats for the same
    // statistics.
    QVERIFY(tables_->favourites == before);
    QVERIFY(tables_->statistics == statistics);
    // The first favourite appears in the list as a two-digit number padded with a zero.
    QCOMPARE(w.cboFavoriten->itemText(0),
             QString::asprintf("%02d", static_cast<int>(tables_->favourites[0])));
  }

  void beendenClosesTheWindow() {
    frmHaupt& w = Start();
    QVERIFY(w.StartUp());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Icon 9 closes the window, which leaves it hidden.
    QTest::mouseClick(w.imgIconbar->Icon(9), Qt::LeftButton);
    QVERIFY(!w.isVisible());
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::FrmHauptTest)
#include "FrmHauptTest.moc"
