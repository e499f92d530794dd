/*
 * Qt Test cases for the settings, about and splash windows. Each case builds its dialog on a
 * RecordingPlatform over a temporary app folder, so error boxes and opened addresses are recorded
 * as events instead of being shown. The settings cases check the defaults, the exact bytes
 * "Speichern" writes to Kelvorn.ini, what the boxes accept and refuse, and how each control is
 * named by its label. The about-box cases check the link colours under the pointer and that clicks
 * and the keyboard open only the two links. The splash case checks its labels against the about
 * box and its one-pixel border.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "main/mainwindow/frmEinstell.h"
#include "main/mainwindow/frmInfo.h"
#include "main/mainwindow/frmStart.h"

namespace zalvero {
namespace {

using Kind = RecordingPlatform::Kind;

// The same dark and light blue that frmInfo gives its links at rest and under the pointer.
const QColor kDarkBlue(0, 0, 128);
const QColor kLightBlue(0, 0, 255);

// A temporary AppFolder behind a recording platform.
struct Desk {
  testing::TempFolder folder;
  RecordingPlatform platform;
  // Going through the UTF-16 path keeps a temporary folder whose name is not ASCII intact.
  Desk() { platform.app_folder = QString::fromStdU16String(folder.Path().u16string()); }
  // The settings file the dialogs read and write inside the temporary folder.
  std::filesystem::path Ini() const { return folder / "Kelvorn.ini"; }
};

template <typename T>
T* Control(const QWidget& window, const char* name) {
  // Controls are found by their object names, so renaming a control in a dialog breaks these
  // tests.
  T* control = window.findChild<T*>(QLatin1String(name));
  // qFatal stops the whole run, so a missing control fails at once instead of crashing later on a
  // null pointer.
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

struct EinstellControls {
  QComboBox* datei;
  QLineEdit* ziehungen;
  QComboBox* methode;
  QLineEdit* einsatz;
  QComboBox* superzahl;
  QPushButton* speichern;
  // Looks up the settings dialog's six controls by name, in one place for every case.
  explicit EinstellControls(const frmEinstell& dialog)
      : datei(Control<QComboBox>(dialog, "cboDatei")),
        ziehungen(Control<QLineEdit>(dialog, "txtZiehungen")),
        methode(Control<QComboBox>(dialog, "cboMethode")),
        einsatz(Control<QLineEdit>(dialog, "txtEinsatz")),
        superzahl(Control<QComboBox>(dialog, "cboSuperzahl")),
        speichern(Control<QPushButton>(dialog, "cmdSpeichern")) {}
};

// What "Speichern" adds after the Start section when the Spiel values are left as they were.
const std::string kDefaultSpiel = "[Spiel]\r\nEinsatz=1,20\r\nSuperzahl=\r\n";

// The colour a label draws its text in, as the link colours are set.
QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first case.
  void initTestCase() { SetUpApplication(*qApp); }

  void einstellWithoutFileShowsDefaultsAndSavesBothSections() {
    Desk desk;
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    const EinstellControls c(dialog);
    QCOMPARE(c.datei->currentText(), QStringLiteral("Samstag"));
    QCOMPARE(c.ziehungen->text(), QStringLiteral("0"));
    QCOMPARE(c.methode->currentText(), QStringLiteral("Methode 1"));
    QCOMPARE(c.einsatz->text(), QStringLiteral("1,20"));
    QCOMPARE(c.superzahl->currentText(), QStringLiteral("keine"));
    // "keine" followed by the digits 0 to 9 makes eleven entries, the last of them "9".
    QCOMPARE(c.superzahl->count(), 11);
    QCOMPARE(c.superzahl->itemText(10), QStringLiteral("9"));

    c.datei->setCurrentIndex(1);
    c.ziehungen->setText(QStringLiteral("40"));
    c.methode->setCurrentIndex(2);
    // A point typed under the default comma separator is accepted and written back with a comma,
    // "1,50".
    c.einsatz->setText(QStringLiteral("1.5"));
    c.superzahl->setCurrentText(QStringLiteral("0"));
    QTest::mouseClick(c.speichern, Qt::LeftButton);

    // Both sections are written with CRLF line ends: Start with the file index, draws and method,
    // then Spiel.
    QCOMPARE(testing::TempFolder::Read(desk.Ini()),
             std::string("[Start]\r\nDatei=1\r\nZiehungen=40\r\nMethode=2\r\n"
                         "[Spiel]\r\nEinsatz=1,50\r\nSuperzahl=0\r\n"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A good save records no event at all.
    QVERIFY(desk.platform.events.empty());
  }

  void einstellEnterInTheBoxSaves() {
    Desk desk;
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    QLineEdit* box = EinstellControls(dialog).ziehungen;
    box->setFocus();
    box->setText(QStringLiteral("25"));
    // Return in a box saves like the button, and all the other values are written as their
    // defaults.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(testing::TempFolder::Read(desk.Ini()),
             "[Start]\r\nDatei=0\r\nZiehungen=25\r\nMethode=0\r\n" + kDefaultSpiel);
    QVERIFY(!dialog.isVisible());
  }

  void einstellCloseBoxLeavesTheFileAlone() {
    Desk desk;
    // A hand-written comment and a partial section must survive byte for byte.
    const std::string before = "; by hand\r\n[Start]\r\nDatei=1\r\n";
    desk.folder.Write("Kelvorn.ini", before);
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    const EinstellControls c(dialog);
    c.datei->setCurrentIndex(0);
    c.ziehungen->setText(QStringLiteral("7"));
    // Closing without "Speichern" discards the changes made in the controls.
    dialog.close();
    QCOMPARE(testing::TempFolder::Read(desk.Ini()), before);
  }

  void ziehungenTakesOnlyDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a letter changes nothing") << QStringLiteral("1a2") << QStringLiteral("12");
    QTest::newRow("a blank changes nothing") << QStringLiteral(" 3 4") << QStringLiteral("34");
    // A fifth digit is refused, so the box takes at most four digits.
    QTest::newRow("a fifth digit is refused") << QStringLiteral("12345") << QStringLiteral("1234");
    // keyClicks sends "\b" as a Backspace key.
    QTest::newRow("backspace deletes") << QStringLiteral("123\b") << QStringLiteral("12");
  }

  void ziehungenTakesOnlyDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Desk desk;
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    QLineEdit* box = EinstellControls(dialog).ziehungen;
    // The box starts with the default "0", which would otherwise stay in front of the typed text.
    box->clear();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
  }

  void emptyZiehungenIsSavedEmptyAndShownEmpty() {
    Desk desk;
    {
      frmEinstell dialog(desk.platform, nullptr);
      const EinstellControls c(dialog);
      c.ziehungen->clear();
      QTest::mouseClick(c.speichern, Qt::LeftButton);
    }
    QCOMPARE(testing::TempFolder::Read(desk.Ini()),
             "[Start]\r\nDatei=0\r\nZiehungen=\r\nMethode=0\r\n" + kDefaultSpiel);
    frmEinstell again(desk.platform, nullptr);
    // An empty value reads back as empty, not as the default "0".
    QCOMPARE(EinstellControls(again).ziehungen->text(), QString());
  }

  void einstellShowsHandEditedValues_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("ziehungen");
    QTest::addColumn<QString>("methode");
    QTest::newRow("last positions")
        << QByteArray("Datei=1\r\nZiehungen=120\r\nMethode=4") << QStringLiteral("Mittwoch")
        << QStringLiteral("120") << QStringLiteral("Methode 5");
    // An index past the end of a list falls back to the first entry.
    QTest::newRow("beyond the lists fall back")
        << QByteArray("Datei=2\r\nMethode=5") << QStringLiteral("Samstag") << QStringLiteral("0")
        << QStringLiteral("Methode 1");
    // A negative index falls back too, while a negative Ziehungen is shown just as it was written.
    QTest::newRow("negative falls back")
        << QByteArray("Datei=-1\r\nZiehungen=-5\r\nMethode=-1") << QStringLiteral("Samstag")
        << QStringLiteral("-5") << QStringLiteral("Methode 1");
  }

  void einstellShowsHandEditedValues() {
    QFETCH(QByteArray, start);
    QFETCH(QString, datei);
    QFETCH(QString, ziehungen);
    QFETCH(QString, methode);
    Desk desk;
    // The file holds only a Start section, so the Spiel values play no part here.
    desk.folder.Write("Kelvorn.ini", "[Start]\r\n" + start.toStdString() + "\r\n");
    frmEinstell dialog(desk.platform, nullptr);
    const EinstellControls c(dialog);
    QCOMPARE(c.datei->currentText(), datei);
    QCOMPARE(c.ziehungen->text(), ziehungen);
    QCOMPARE(c.methode->currentText(), methode);
  }

  void einstellShowsTheStakeInEffectAndTheSuperzahl_data() {
    QTest::addColumn<QByteArray>("spiel");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("einsatz");
    QTest::addColumn<QString>("superzahl");
    // The stake is read with either separator and shown with two decimals in the platform's
    // separator, for example "2.5" as "2,50".
    QTest::newRow("point read, comma shown")
        << QByteArray("Einsatz=2.5\r\nSuperzahl=7") << QStringLiteral(",") << QStringLiteral("2,50")
        << QStringLiteral("7");
    QTest::newRow("the user's point")
        << QByteArray("Einsatz=0,75\r\nSuperzahl=0") << QStringLiteral(".")
        << QStringLiteral("0.75") << QStringLiteral("0");
    // A stake over 100 and a Superzahl past 9 both give the defaults.
    QTest::newRow("bad values give the defaults")
        << QByteArray("Einsatz=150\r\nSuperzahl=12") << QStringLiteral(",")
        << QStringLiteral("1,20") << QStringLiteral("keine");
    QTest::newRow("empty values") << QByteArray("Einsatz=\r\nSuperzahl=") << QStringLiteral(",")
                                  << QStringLiteral("1,20") << QStringLiteral("keine");
  }

  void einstellShowsTheStakeInEffectAndTheSuperzahl() {
    QFETCH(QByteArray, spiel);
    QFETCH(QString, separator);
    QFETCH(QString, einsatz);
    QFETCH(QString, superzahl);
    Desk desk;
    // The platform decides the separator the dialog shows and writes.
    desk.platform.decimal_separator = separator;
    desk.folder.Write("Kelvorn.ini", "[Spiel]\r\n" + spiel.toStdString() + "\r\n");
    frmEinstell dialog(desk.platform, nullptr);
    const EinstellControls c(dialog);
    QCOMPARE(c.einsatz->text(), einsatz);
    QCOMPARE(c.superzahl->currentText(), superzahl);
  }

  void einsatzIsWrittenWithTheUsersSeparator() {
    Desk desk;
    desk.platform.decimal_separator = QStringLiteral(".");
    frmEinstell dialog(desk.platform, nullptr);
    const EinstellControls c(dialog);
    QCOMPARE(c.einsatz->text(), QStringLiteral("1.20"));
    // Blanks around the value and a comma are accepted even though the user's separator is a
    // point.
    c.einsatz->setText(QStringLiteral(" 2,5 "));
    c.superzahl->setCurrentText(QStringLiteral("9"));
    QTest::mouseClick(c.speichern, Qt::LeftButton);
    // The stake is written with the user's point and two decimals, "2.50".
    QCOMPARE(testing::TempFolder::Read(desk.Ini()),
             std::string("[Start]\r\nDatei=0\r\nZiehungen=0\r\nMethode=0\r\n"
                         "[Spiel]\r\nEinsatz=2.50\r\nSuperzahl=9\r\n"));
  }

  void aStakeThatIsNoneIsRefusedAndNothingWritten_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    QTest::newRow("a word") << QStringLiteral("zwei");
    QTest::newRow("negative") << QStringLiteral("-1,20");
    QTest::newRow("nothing") << QStringLiteral("0,00");
    QTest::newRow("above 100 euro") << QStringLiteral("100,01");
    QTest::newRow("a third decimal") << QStringLiteral("1,205");
    // Any text beyond the amount, such as the euro sign, refuses the whole value.
    QTest::newRow("with the euro sign") << QStringLiteral("1,20 €");
  }

  void aStakeThatIsNoneIsRefusedAndNothingWritten() {
    QFETCH(QString, typed);
    Desk desk;
    const std::string before = "[Spiel]\r\nEinsatz=2,00\r\n";
    desk.folder.Write("Kelvorn.ini", before);
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    const EinstellControls c(dialog);
    c.einsatz->setText(typed);
    QTest::mouseClick(c.speichern, Qt::LeftButton);
    // Exactly one error box, with the stake's range in its text and the dialog's title.
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError,
         QStringLiteral("Der Einsatz je Tippreihe muss ein Betrag von 0,01 bis 100,00 Euro sein!"),
         QStringLiteral("Einstellungen")}};
    QCOMPARE(desk.platform.events, expected);
    QVERIFY(dialog.isVisible());
    QCOMPARE(testing::TempFolder::Read(desk.Ini()), before);
    // The refused text stays in the box so the user can correct it.
    QCOMPARE(c.einsatz->text(), typed);
  }

  void everyControlIsNamedByItsLabel() {
    Desk desk;
    frmEinstell dialog(desk.platform, nullptr);
    const struct {
      const char* control;
      QString label;
    } cases[] = {
        {"cboDatei", QStringLiteral("Datei:")},
        {"txtZiehungen", QStringLiteral("Ziehungen:")},
        {"cboMethode", QStringLiteral("Methode:")},
        {"txtEinsatz", QStringLiteral("Einsatz je Tippreihe:")},
        {"cboSuperzahl", QStringLiteral("Superzahl des Spielscheins:")},
    };
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    for (const auto& c : cases) {
      QWidget* control = Control<QWidget>(dialog, c.control);
      // The control's accessible name is its label's text, and that label has the control as its
      // buddy.
      QCOMPARE(control->accessibleName(), c.label);
      const auto label = std::find_if(labels.begin(), labels.end(),
                                      [&](const QLabel* l) { return l->text() == c.label; });
      QVERIFY2(label != labels.end(), c.control);
      QCOMPARE((*label)->buddy(), control);
    }
    QCOMPARE(Control<QGroupBox>(dialog, "fraSpiel")->title(), QStringLiteral("Spiel"));
  }

  void failedSaveSaysSoAndStaysOpen() {
    Desk desk;
    // A folder that does not exist makes the save fail.
    desk.platform.app_folder += QStringLiteral("/missing");
    frmEinstell dialog(desk.platform, nullptr);
    dialog.show();
    QTest::mouseClick(EinstellControls(dialog).speichern, Qt::LeftButton);
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kError, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden!"),
         QStringLiteral("Datei: kelvorn.ini")}};
    QCOMPARE(desk.platform.events, expected);
    QVERIFY(dialog.isVisible());
    // A failed save does not create the folder.
    QVERIFY(!std::filesystem::exists(desk.folder / "missing"));
  }

  void infoLinksLightUpUnderThePointer() {
    Desk desk;
    frmInfo dialog(desk.platform, nullptr);
    dialog.show();
    // Mouse moves need the window on screen before they reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto* home = Control<QLabel>(dialog, "lblInfo_6");
    const auto* mail = Control<QLabel>(dialog, "lblInfo_7");
    QCOMPARE(Control<QLabel>(dialog, "lblInfo_1")->text(), QStringLiteral("Zalvero"));
    QCOMPARE(Control<QLabel>(dialog, "lblInfo_9")->text(), QStringLiteral("Version 7.70"));
    QCOMPARE(TextColour(home), kDarkBlue);
    QCOMPARE(TextColour(mail), kDarkBlue);

    auto* frame = Control<QGroupBox>(dialog, "fraEntwicklung");
    // Points on the bare frame and the bare window, away from every label.
    const QPoint on_frame(3, frame->height() - 3);
    const QPoint on_window(dialog.width() - 3, dialog.height() - 3);
    // Confirms that both points hit no child, so the moves below reach the frame and the window
    // themselves.
    QCOMPARE(frame->childAt(on_frame), nullptr);
    QCOMPARE(dialog.childAt(on_window), nullptr);

    struct Step {
      const char* where;
      QWidget* widget;
      QPoint point;
      QColor home;
      QColor mail;
    };
    // Each step moves the pointer onto a widget and states both link colours after it. The steps
    // go from link to link and to places away from the links, so each move must reset whatever the
    // previous one lit.
    const Step steps[] = {
        {"home page", Control<QLabel>(dialog, "lblInfo_6"), {5, 5}, kLightBlue, kDarkBlue},
        {"e-mail", Control<QLabel>(dialog, "lblInfo_7"), {5, 5}, kDarkBlue, kLightBlue},
        {"frame", frame, on_frame, kDarkBlue, kDarkBlue},
        {"e-mail again", Control<QLabel>(dialog, "lblInfo_7"), {5, 5}, kDarkBlue, kLightBlue},
        {"street", Control<QLabel>(dialog, "lblInfo_4"), {5, 5}, kDarkBlue, kDarkBlue},
        {"home page again", Control<QLabel>(dialog, "lblInfo_6"), {5, 5}, kLightBlue, kDarkBlue},
        {"window", &dialog, on_window, kDarkBlue, kDarkBlue},
    };
    for (const Step& step : steps) {
      // Each move goes to the given widget at the given point, with no button pressed.
      QTest::mouseMove(step.widget, step.point);
      QVERIFY2(TextColour(home) == step.home, step.where);
      QVERIFY2(TextColour(mail) == step.mail, step.where);
    }
  }

  void infoClicksOpenOnlyTheLinks_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opened");
    QTest::newRow("home page") << QStringLiteral("lblInfo_6")
                               << QStringLiteral("https://www.example.com/zalvero");
    // The subject's blanks arrive percent-encoded as "%20".
    QTest::newRow("e-mail") << QStringLiteral("lblInfo_7")
                            << QStringLiteral(
                                   "mailto:kontakt@example.com?subject=Zalvero%207.70%20Kestrum");
    // A label that is not a link records no event at all.
    QTest::newRow("version") << QStringLiteral("lblInfo_9") << QString();
  }

  void infoClicksOpenOnlyTheLinks() {
    QFETCH(QString, label);
    QFETCH(QString, opened);
    Desk desk;
    frmInfo dialog(desk.platform, nullptr);
    dialog.show();
    // A left click on the label, as a press and a release inside it.
    QTest::mouseClick(dialog.findChild<QLabel*>(label), Qt::LeftButton);
    std::vector<RecordingPlatform::Event> expected;
    if (!opened.isEmpty()) expected.push_back({Kind::kOpenAddress, opened, {}});
    QCOMPARE(desk.platform.events, expected);
  }

  void infoLinksOpenFromTheKeyboard() {
    Desk desk;
    frmInfo dialog(desk.platform, nullptr);
    dialog.show();
    // Keys reach the focus widget only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QStringList focused;
    for (int k = 0; k < 2; ++k) {
      // Records which label has the focus before each Return. The first focus goes to the home
      // page, and Tab then moves it to the e-mail link.
      focused << QApplication::focusWidget()->objectName();
      // Keys go to the window, so they reach whichever widget has the focus.
      QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
      QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
    }
    QCOMPARE(focused, QStringList({"lblInfo_6", "lblInfo_7"}));
    // One Return on each link opens each address once, in focus order.
    const std::vector<RecordingPlatform::Event> expected = {
        {Kind::kOpenAddress, "https://www.example.com/zalvero", {}},
        {Kind::kOpenAddress, "mailto:kontakt@example.com?subject=Zalvero%207.70%20Kestrum", {}}};
    QCOMPARE(desk.platform.events, expected);
  }

  void splashShowsEditionVersionAndTheAboutBoxCopyright() {
    RecordingPlatform platform;
    const frmInfo info(platform, nullptr);
    const frmStart splash;
    QCOMPARE(Control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Kestrum 7.70"));
    const QString copyright = Control<QLabel>(splash, "lblCopy")->text();
    QVERIFY(copyright.startsWith(QStringLiteral("© ")));
    QCOMPARE(copyright, Control<QLabel>(info, "lblInfo_2")->text());
    // The logo inside a single fixed border of one pixel.
    const QPixmap logo = Control<QLabel>(splash, "imgLogo")->pixmap();
    // The window is the logo plus one pixel on every side.
    QCOMPARE(splash.size(), logo.size() + QSize(2, 2));
    // grab is not a const member, hence the cast.
    const QImage shown = const_cast<frmStart&>(splash).grab().toImage();
    // The top-left and bottom-right corners show the painted grey border.
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)})
      QCOMPARE(shown.pixelColor(corner), QColor(64, 64, 64));
    // The logo starts one pixel in, just inside the border.
    QCOMPARE(shown.pixelColor(1, 1), logo.toImage().pixelColor(0, 0));
  }
};

}  // namespace zalvero

// Creates the application object and runs every private slot as a test case.
QTEST_MAIN(zalvero::DialogsTest)
#include "DialogsTest.moc"
