/*
 * Drives the HTML and CSV export windows through a fake main window over a temporary app folder,
 * and checks the files they write and the events the recording platform logs. Each test loads
 * Saturday or Wednesday draws into FakeMainContext, opens frmHtmlSave or frmCsvSave over it and
 * clicks buttons or changes lists. It then reads the written file back as CR LF lines. The show
 * buttons are checked throughout: they turn on only after a save succeeds and turn off when the
 * statistic, the range or a later save no longer matches the saved file. Questions, messages and
 * opened paths arrive as RecordingPlatform events, and the answers to questions are queued in
 * platform_->answers.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "common/Date.h"
#include "common/Draw.h"
#include "common/FileLimits.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"
#include "main/context/testing/DrawFixtures.h"
#include "main/context/testing/FakeMainContext.h"
#include "main/export/ExportWindows.h"
#include "main/export/frmCsvSave.h"
#include "main/export/frmHtmlSave.h"

namespace zalvero {
namespace {

using namespace zalvero::testing;

using Kind = RecordingPlatform::Kind;
using testing::TempFolder;

// Three Wednesday draws within one year, with no line break after the last one.
constexpr char kWednesday[] =
    "07.01.2004  07 08 09 10 11 12 / 13\r\n"
    "14.01.2004  13 14 15 16 17 18 / 19\r\n"
    "21.01.2004  19 20 21 22 23 24 / 25";

// Splits a written file at each CR LF. Text after the last CR LF becomes a marker line, so a file
// without a final line break fails any comparison of lines. An empty file gives no lines.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  const std::string bytes = TempFolder::Read(file);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back("<no final line break>");
  return lines;
}

}  // namespace

class ExportWindowsTest : public QObject, protected AppFolderFixture {
  Q_OBJECT

 private:
  // Kept as a member so that the context outlives the windows a test opens on it; cleanup drops it
  // before the folder.
  std::unique_ptr<FakeMainContext> main_;

  // The main window over the fixture, with a computed range and a statistic selected.
  MainContext& Main(int file, int start, int end, int statistic) {
    // A file of 0 loads Samstag and any other value loads Mittwoch. start and end are draw
    // positions, and statistic indexes the statistic list as the tests use it: 0 Häufigkeit, 1
    // Rückstand, 2 Zusatzzahl, 4 Gerade/Ungerade, 6 Quersumme, 7 Superzahl.
    main_ = std::make_unique<FakeMainContext>(*platform_);
    // qFatal ends the whole run, since no test can go on without draws.
    if (!main_->Load(file == 0 ? "Samstag" : "Mittwoch")) qFatal("no draws");
    main_->Choose(start, end, statistic);
    return *main_;
  }
  std::filesystem::path Html(const char* name) const { return *folder_ / "Html" / name; }
  std::filesystem::path Export(const char* name) const { return *folder_ / "Export" / name; }

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }
  void init() {
    // Each test gets a fresh app folder holding the forty-draw Saturday fixture and the three
    // Wednesday draws.
    MakeAppFolder();
    folder_->Write("Samstag.txt", FortySaturdays());
    folder_->Write("Mittwoch.txt", kWednesday);
  }
  void cleanup() {
    main_.reset();
    folder_.reset();
  }

  // Positions 30 to 39 with Rückstand selected. The window takes over the statistic and its file
  // name, the first and last dates and positions of the range, and a draws name for the single
  // year. Nothing is saved yet, so both show buttons are off and no event is logged.
  void htmlStartsFromTheMainWindow() {
    MainContext& main = Main(0, 30, 39, 1);
    frmHtmlSave window(main);
    QCOMPARE(window.windowTitle(), QString("Html speichern - Samstagslotto"));
    QCOMPARE(window.cboStatistik->count(), 8);
    QCOMPARE(window.cboStatistik->itemText(7), QString("Superzahl"));
    QCOMPARE(window.cboStatistik->currentText(), QString("Rückstand"));
    QCOMPARE(window.txtDateiStat->text(), QString("sa-rueckstand.htm"));
    QCOMPARE(window.lblJahr1->text(), QString("24.07.2004"));
    QCOMPARE(window.lblJahr2->text(), QString("25.09.2004"));
    QVERIFY(window.lblJahr1->font().bold());
    QCOMPARE(window.cboDatum1->count(), 40);
    QCOMPARE(window.cboDatum1->currentIndex(), 30);
    QCOMPARE(window.cboDatum2->currentIndex(), 39);
    QCOMPARE(window.txtDateiZhg->text(), QString("sa2004.htm"));
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());
    QVERIFY(!window.cmdAnzeigenZhg->isEnabled());
    QVERIFY(platform_->events.empty());
  }

  // A negative index leaves that list alone. Traced from positions 30 to 35: choosing end 10 gives
  // 10 to 30, and choosing start 39 gives 35 to 39. Start 0 reaches into the year before, so the
  // name spans two years.
  void theOwnRangeIsKeptInOrder_data() {
    QTest::addColumn<int>("select_start");
    QTest::addColumn<int>("select_end");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("name");
    QTest::newRow("an end before the start exchanges") << -1 << 10 << 10 << 30 << "sa2004.htm";
    QTest::newRow("a start after the end exchanges") << 39 << -1 << 35 << 39 << "sa2004.htm";
    QTest::newRow("a start in the year before") << 0 << -1 << 0 << 35 << "sa2003-2004.htm";
    QTest::newRow("one draw") << -1 << 30 << 30 << 30 << "sa2004.htm";
  }

  void theOwnRangeIsKeptInOrder() {
    QFETCH(int, select_start);
    QFETCH(int, select_end);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, name);
    MainContext& main = Main(0, 30, 35, 0);
    frmCsvSave csv(main);
    frmHtmlSave html(main);
    // Saving the draws page first turns its show button on, so the range change below can be seen
    // turning it off.
    html.cmdSpeichernZhg->click();
    QVERIFY(html.cmdAnzeigenZhg->isEnabled());
    // Each list gets the same choice in both windows, and each window must order its own range in
    // the same way.
    for (QComboBox* list : {html.cboDatum1, csv.cboDatum1})
      if (select_start >= 0) list->setCurrentIndex(select_start);
    for (QComboBox* list : {html.cboDatum2, csv.cboDatum2})
      if (select_end >= 0) list->setCurrentIndex(select_end);
    QCOMPARE(html.cboDatum1->currentIndex(), start);
    QCOMPARE(html.cboDatum2->currentIndex(), end);
    QCOMPARE(html.txtDateiZhg->text(), name);
    QVERIFY(!html.cmdAnzeigenZhg->isEnabled());
    QCOMPARE(csv.cboDatum1->currentIndex(), start);
    QCOMPARE(csv.cboDatum2->currentIndex(), end);
    QCOMPARE(csv.txtDateiZhg->text(), QString(name).replace(".htm", ".csv"));
  }

  void aStatisticPageIsSavedInItsFrameAndShown() {
    // The header ends in CR LF and the footer in LF with no final break. The page still ends every
    // line with CR LF; otherwise Lines would add its marker and the size check would fail.
    folder_->Write("Html_Header1.txt", "<html>\r\n<body>\r\n");
    folder_->Write("Html_Footer1.txt", "</body>\n</html>");
    // The chi-square line below takes its decimal separator from the platform.
    platform_->decimal_separator = ".";
    MainContext& main = Main(0, 30, 39, 1);
    frmHtmlSave window(main);
    window.cboStatistik->setCurrentIndex(0);
    QCOMPARE(window.txtDateiStat->text(), QString("sa-haeufigkeit.htm"));
    window.cmdSpeichernStat->click();

    const std::vector<std::string> page = Lines(Html("sa-haeufigkeit.htm"));
    // Two header lines, the blank line, five opening lines (heading, text, div, table, range row),
    // 49 number rows, four closing lines, then the note, the test line and its weight note, and
    // two footer lines: 66 in all.
    QCOMPARE(page.size(), std::size_t{2 + 1 + 5 + 49 + 4 + 1 + 1 + 1 + 2});
    QCOMPARE(page[0], std::string("<html>"));
    QCOMPARE(page[1], std::string("<body>"));
    // The heading and the range row sit two lines later than on an unframed page, behind the two
    // header lines.
    QCOMPARE(page[3], std::string("<h1>Samstag &raquo; H&auml;ufigkeit</h1>"));
    QCOMPARE(page[7],
             std::string(
                 "  <tr><th colspan=3>10 Ziehungen &raquo; 24.07.2004 bis 25.09.2004</th></tr>"));
    // The test against equal chances last, with the user's decimal separator: ten draws are
    // simulated, and none of 50 000 fair ranges scattered as much.
    QCOMPARE(page[page.size() - 4],
             std::string("<p><b>Chi-Quadrat-Test gegen gleiche Chancen:</b> Chi-Quadrat = 197.40 "
                         "bei 48 Freiheitsgraden, p < 0.00006 (simuliert): auff&auml;llig</p>"));
    QCOMPARE(page[page.size() - 3].substr(0, 33), std::string("<p>Die sechs Zahlen einer Ziehung"));
    QCOMPARE(page[page.size() - 2], std::string("</body>"));
    QCOMPARE(page.back(), std::string("</html>"));
    QVERIFY(platform_->events.empty());

    // Showing opens the page last saved rather than the name typed since, and then turns the
    // button off again.
    QVERIFY(window.cmdAnzeigenStat->isEnabled());
    window.txtDateiStat->setText("anders.htm");  // typed after the save: not a page yet
    window.cmdAnzeigenStat->click();
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());
    const std::vector<RecordingPlatform::Event> opened = {
        {Kind::kOpenPath, platform_->app_folder + "/Html/sa-haeufigkeit.htm", ""}};
    QVERIFY(AnySeparator(platform_->events) == AnySeparator(opened));

    // A new save turns showing on, and choosing another statistic turns it off because the saved
    // page no longer belongs to it.
    window.cmdSpeichernStat->click();
    QVERIFY(window.cmdAnzeigenStat->isEnabled());
    window.cboStatistik->setCurrentIndex(3);
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());

    // A refused save after a good one leaves nothing to show: the page saved before is not the
    // one just asked for.
    window.cmdSpeichernStat->click();
    QVERIFY(window.cmdAnzeigenStat->isEnabled());
    window.txtDateiStat->setText("*.htm");
    window.cmdSpeichernStat->click();
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());
  }

  void anExistingPageIsReplacedOnlyAfterYes() {
    // Statistic 6 is Quersumme. The first answer, no, keeps the old bytes and leaves showing off,
    // and the second answer, yes, replaces the page. The same question is logged both times, with
    // the file name in lower case.
    MainContext& main = Main(0, 30, 39, 6);
    frmHtmlSave window(main);
    // The page already exists under an upper-case extension, which still counts as the same file.
    folder_->Write("Html/Meine Seite.HTM", "alt");
    window.txtDateiStat->setText("Meine Seite.HTM");
    platform_->answers = {false};
    window.cmdSpeichernStat->click();
    QCOMPARE(TempFolder::Read(*folder_ / "Html/Meine Seite.HTM"), std::string("alt"));
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());
    platform_->answers = {true};
    window.cmdSpeichernStat->click();
    QCOMPARE(Lines(*folder_ / "Html/Meine Seite.HTM")[1],
             std::string("<h1>Samstag &raquo; Quersumme</h1>"));
    QVERIFY(window.cmdAnzeigenStat->isEnabled());
    const RecordingPlatform::Event question{
        Kind::kQuestion, "Die Datei existiert schon! Überschreiben?", "Datei: meine seite.htm"};
    QCOMPARE(platform_->events.size(), std::size_t{2});
    QVERIFY(platform_->events[0] == question && platform_->events[1] == question);
  }

  // This name climbs out of the Html folder onto the Saturday draw file. It is refused with a
  // single error, the draw file keeps its bytes and showing stays off.
  void aNameOutsideTheFolderIsRefused() {
    MainContext& main = Main(0, 30, 39, 0);
    frmHtmlSave window(main);
    window.txtDateiZhg->setText("../Samstag.txt");
    window.cmdSpeichernZhg->click();
    QCOMPARE(platform_->events.size(), std::size_t{1});
    QCOMPARE(platform_->events[0].kind, Kind::kError);
    QCOMPARE(TempFolder::Read(*folder_ / "Samstag.txt"), FortySaturdays());
    QVERIFY(!window.cmdAnzeigenZhg->isEnabled());
  }

  // Statistic 2 is Zusatzzahl, and both windows save the same range. The Saturday range ending at
  // 35 lies wholly before the fixture's first Zusatzzahl, while a range ending at 36 reaches it.
  // Wednesday draws ending in a Superzahl, or in 00 after the last date the later message names,
  // are refused with that message. A range that reaches back to a real Zusatzzahl is saved.
  void bonusExportsWithoutAZusatzzahlAreRefused_data() {
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("wednesday");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("message");
    const QString early = "Zusatzzahlen gab es erst ab 17.06.1956!";
    const QString late = "Zusatzzahlen gab es nur vom 17.06.1956 bis zum 01.05.2013!";
    const QString superzahl_draws =
        "08.05.2013  01 02 03 04 05 06 / S3\r\n15.05.2013  07 08 09 10 11 12 / S0\r\n"
        "22.05.2013  13 14 15 16 17 18 / S9";
    const QString users_zeros =
        "24.04.2013  01 02 03 04 05 06 / 07\r\n08.05.2013  07 08 09 10 11 12 / 00\r\n"
        "15.05.2013  13 14 15 16 17 18 / 00";
    QTest::newRow("Saturday ending at position 35") << 0 << QString() << 30 << 35 << early;
    QTest::newRow("Saturday ending at position 36") << 0 << QString() << 0 << 36 << QString();
    QTest::newRow("Wednesday with Zusatzzahlen") << 1 << QString() << 0 << 1 << QString();
    QTest::newRow("Wednesday since 2013") << 1 << superzahl_draws << 0 << 2 << late;
    QTest::newRow("a user's 00 since 2013") << 1 << users_zeros << 1 << 2 << late;
    QTest::newRow("reaching back to a Zusatzzahl") << 1 << users_zeros << 0 << 2 << QString();
  }

  void bonusExportsWithoutAZusatzzahlAreRefused() {
    QFETCH(int, file);
    QFETCH(QString, wednesday);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, message);
    // An empty column keeps the three Wednesday draws written by init.
    if (!wednesday.isEmpty()) folder_->Write("Mittwoch.txt", wednesday.toStdString());
    // An empty message means both saves must succeed.
    const bool refused = !message.isEmpty();
    MainContext& main = Main(file, start, end, 2);
    frmHtmlSave html(main);
    frmCsvSave csv(main);
    html.cmdSpeichernStat->click();
    csv.cmdSpeichernStat->click();
    const QString prefix = file == 0 ? "sa" : "mi";
    QCOMPARE(QFile::exists(QString::fromStdString(folder_->Path().string()) + "/Html/" + prefix +
                           "-zusatzzahl.htm"),
             !refused);
    QCOMPARE(QFile::exists(QString::fromStdString(folder_->Path().string()) + "/Export/" + prefix +
                           "-zusatzzahl.csv"),
             !refused);
    QCOMPARE(html.cmdAnzeigenStat->isEnabled(), !refused);
    // Each window shows this box once, so a refusal logs it twice.
    const RecordingPlatform::Event box{Kind::kInformation, message, "Speichern nicht möglich..."};
    const std::vector<RecordingPlatform::Event> expected =
        refused ? std::vector{box, box} : std::vector<RecordingPlatform::Event>{};
    QVERIFY(platform_->events == expected);
  }

  // Statistic 7 is Superzahl. Positions 0 to 1 hold a Zusatzzahl draw and a 00 draw, neither with
  // a Superzahl, and are refused. Positions 1 to 2 reach the S4 draw and are saved.
  void superzahlExportsWithoutASuperzahlAreRefused_data() {
    QTest::addColumn<QString>("wednesday");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("refused");
    const QString draws =
        "24.04.2013  01 02 03 04 05 06 / 07\r\n08.05.2013  07 08 09 10 11 12 / 00\r\n"
        "15.05.2013  13 14 15 16 17 18 / S4";
    QTest::newRow("Zusatzzahl and a user's 00") << draws << 0 << true;
    QTest::newRow("reaching a Superzahl") << draws << 1 << false;
  }

  void superzahlExportsWithoutASuperzahlAreRefused() {
    QFETCH(QString, wednesday);
    QFETCH(int, start);
    QFETCH(bool, refused);
    folder_->Write("Mittwoch.txt", wednesday.toStdString());
    MainContext& main = Main(1, start, refused ? 1 : 2, 7);
    frmHtmlSave html(main);
    frmCsvSave csv(main);
    QCOMPARE(html.txtDateiStat->text(), QString("mi-superzahl.htm"));
    html.cmdSpeichernStat->click();
    csv.cmdSpeichernStat->click();
    QCOMPARE(std::filesystem::exists(Html("mi-superzahl.htm")), !refused);
    QCOMPARE(std::filesystem::exists(Export("mi-superzahl.csv")), !refused);
    const RecordingPlatform::Event box{Kind::kInformation,
                                       "Die Ziehungsdateien enthalten die Superzahl erst ab "
                                       "04.05.2013!",
                                       "Speichern nicht möglich..."};
    const std::vector<RecordingPlatform::Event> expected =
        refused ? std::vector{box, box} : std::vector<RecordingPlatform::Event>{};
    QVERIFY(platform_->events == expected);
    // With one Superzahl draw in the range, digit 4 has count 1 and lag 0, and every other digit
    // has count 0 and lag 1.
    if (!refused)
      QCOMPARE(TempFolder::Read(Export("mi-superzahl.csv")),
               std::string("Superzahl;Wert;R\xfc"
                           "ckstand\r\n0;0;1\r\n1;0;1\r\n2;0;1\r\n3;0;1\r\n4;1;0\r\n"
                           "5;0;1\r\n6;0;1\r\n7;0;1\r\n8;0;1\r\n9;0;1\r\n"));
  }

  void aTemplateBeyondItsLimitIsNamedAndNoPageWritten() {
    // Html_Footer2.txt frames the draws page, and here it is one byte past kMaxTemplateBytes.
    // Saving the draws page names that file in a single error, writes no page and leaves showing
    // off.
    folder_->Write("Html_Footer2.txt", std::string(kMaxTemplateBytes + 1, '\n'));
    MainContext& main = Main(1, 0, 2, 0);
    frmHtmlSave window(main);
    window.cmdSpeichernZhg->click();
    QVERIFY(!std::filesystem::exists(folder_->Path() / "Html" /
                                     window.txtDateiZhg->text().toStdString()));
    QVERIFY((platform_->events == std::vector<RecordingPlatform::Event>{
                                      {Kind::kError, QString::fromUtf8(kTemplateTooLargeMessage),
                                       "Datei: Html_Footer2.txt"}}));
    QVERIFY(!window.cmdAnzeigenZhg->isEnabled());
  }

  // Without templates the page has only a blank line at each end. From position 1 it holds two
  // draws: blank, five opening lines, two draw rows, then disclaimer, table end, div end and
  // blank. The first row traces 13 to 18: all low (6:0), three even (3:3), sum 93.
  void aDrawsPageWithoutTemplatesAndTheTemplateButtons() {
    MainContext& main = Main(1, 0, 2, 0);
    frmHtmlSave window(main);
    QCOMPARE(window.windowTitle(), QString("Html speichern - Mittwochslotto"));
    window.cboDatum1->setCurrentIndex(1);
    QCOMPARE(window.txtDateiZhg->text(), QString("mi2004.htm"));
    window.cmdSpeichernZhg->click();
    const std::vector<std::string> page = Lines(Html("mi2004.htm"));
    QCOMPARE(page.size(), std::size_t{1 + 5 + 2 + 4});
    QCOMPARE(page[0], std::string());
    QCOMPARE(page[1], std::string("<h1>Mittwoch &raquo; 2004</h1>"));
    QCOMPARE(page[6], std::string("  <tr><td>14.01.2004</td><td>13 14 15 16 17 18</td><td>19</td>"
                                  "<td>6:0</td><td>3:3</td><td>2:4</td><td>93</td></tr>"));
    QCOMPARE(page.back(), std::string());

    // The statistic buttons open html_header1 and html_footer1, and the draws buttons html_header2
    // and html_footer2. None of them exists here, so each logs an error with the lower-case name
    // after the single open of the saved page.
    window.cmdAnzeigenZhg->click();
    window.cmdHeaderStat->click();
    window.cmdFooterStat->click();
    window.cmdHeaderZhg->click();
    window.cmdFooterZhg->click();
    const QString app = platform_->app_folder;
    // Missing templates are named instead of handed to a desktop that would show nothing.
    const auto missing = [](const char* name) {
      return RecordingPlatform::Event{Kind::kError, "Die Datei konnte nicht geöffnet werden!",
                                      QString("Datei: ") + name};
    };
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kOpenPath, app + "/Html/mi2004.htm", ""},
        missing("html_header1.txt"),
        missing("html_footer1.txt"),
        missing("html_header2.txt"),
        missing("html_footer2.txt"),
    };
    QVERIFY(AnySeparator(platform_->events) == AnySeparator(expected));
    QVERIFY(!window.cmdAnzeigenZhg->isEnabled());
  }

  void csvStartsFromTheMainWindowAndSavesBothFiles() {
    // Statistic 4 over positions 1 and 2: both draws hold three even and three odd numbers, so
    // only row 3;3 counts 2. Moving the start to 0 then saves all three draws, four lines with the
    // header, and the last draw's sum is 19 + ... + 24 = 129.
    MainContext& main = Main(1, 1, 2, 4);
    frmCsvSave window(main);
    QCOMPARE(window.windowTitle(), QString("CSV speichern - Mittwochslotto"));
    QCOMPARE(window.cboStatistik->currentText(), QString("Gerade/Ungerade"));
    QCOMPARE(window.txtDateiStat->text(), QString("mi-geradeungerade.csv"));
    QCOMPARE(window.lblJahr1->text(), QString("14.01.2004"));
    QCOMPARE(window.lblJahr2->text(), QString("21.01.2004"));
    QCOMPARE(window.txtDateiZhg->text(), QString("mi2004.csv"));
    QVERIFY(!window.cmdAnzeigenStat->isEnabled() && !window.cmdAnzeigenZhg->isEnabled());

    window.cmdSpeichernStat->click();
    QVERIFY(window.cmdAnzeigenStat->isEnabled() && !window.cmdAnzeigenZhg->isEnabled());
    QCOMPARE(Lines(Export("mi-geradeungerade.csv")),
             (std::vector<std::string>{"Gerade;Ungerade;Wert", "0;6;0", "1;5;0", "2;4;0", "3;3;2",
                                       "4;2;0", "5;1;0", "6;0;0"}));
    window.cboDatum1->setCurrentIndex(0);
    window.cmdSpeichernZhg->click();
    const std::vector<std::string> draws = Lines(Export("mi2004.csv"));
    QCOMPARE(draws.size(), std::size_t{4});
    QCOMPARE(draws[3], std::string("21.01.2004;19;20;21;22;23;24;25;6;0;3;3;2;4;129"));
    QVERIFY(platform_->events.empty());
    // Each side opens the file it saved; another statistic is not that file any more.
    window.cmdAnzeigenZhg->click();
    window.cboStatistik->setCurrentIndex(0);
    QVERIFY(!window.cmdAnzeigenStat->isEnabled());
    const std::vector<RecordingPlatform::Event> opened = {
        {Kind::kOpenPath, platform_->app_folder + "/Export/mi2004.csv", {}}};
    QCOMPARE(AnySeparator(platform_->events), AnySeparator(opened));
  }

  void aFailedWriteSaysSoAndKeepsTheOldFile() {
    // The file is made read-only and the overwrite question is answered yes, so the write itself
    // fails. The platform logs the question and then this error, and the old bytes stay in place.
    MainContext& main = Main(1, 0, 2, 0);
    frmCsvSave window(main);
    const auto file = folder_->Write("Export/mi-haeufigkeit.csv", "alt");
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    platform_->answers = {true};
    window.cmdSpeichernStat->click();
    QCOMPARE(TempFolder::Read(file), std::string("alt"));
    QCOMPARE(platform_->events.size(), std::size_t{2});
    const RecordingPlatform::Event failed{
        Kind::kError, "Die Datei konnte nicht gespeichert werden!", "Datei: mi-haeufigkeit.csv"};
    QVERIFY(platform_->events[1] == failed);
  }
};

}  // namespace zalvero

// QTEST_MAIN builds the application object and runs every private slot; initTestCase then sets
// that application up.
QTEST_MAIN(zalvero::ExportWindowsTest)
#include "ExportWindowsTest.moc"
