/*
 * Tests the shared widget layer one piece at a time: the generated number pictures, the real
 * QtPlatform's message boxes, wait cursor and decimal separator, dialog centring, and the check on
 * companion program names. It also covers the scripted RecordingPlatform and saving and showing
 * text files through SaveTypedFile, ShownFile and the desktop helpers. Modal boxes are found by a
 * polling QTimer that reads and closes them, so no test waits for a person. File tests run in a
 * TempFolder and compare the recorded events, with messages compared exactly and opened paths
 * through AnySeparator.
 */
#include <fstream>
#include <set>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "common/testing/TempFolder.h"
#include "common/widgets/Application.h"
#include "common/widgets/Centering.h"
#include "common/widgets/NumberPictures.h"
#include "common/widgets/QtPlatform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/testing/AnySeparator.h"
#include "common/widgets/testing/RecordingPlatform.h"
#include "common/widgets/testing/WindowTest.h"

namespace zalvero {
namespace {

// The colour checks use loose bands so antialiased pixels still count. Red means a strong red
// channel with little green and blue; black means all three channels low.
bool IsRed(QColor c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; }
bool IsBlack(QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }
// True on either diagonal of a picture that is 18 pixels square, as the test requires. Both (3, 3)
// and (3, 14) qualify, since 3 + 14 = 17 = kSize - 1.
bool OnCross(int x, int y) { return x == y || x + y == NumberPictures::kSize - 1; }

}  // namespace

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qApp); }

  void numberPicturesAreRedOnWhiteAndTheTwinAddsOnlyTheCross() {
    const NumberPictures pictures;
    // `last` is the index of the final row and column, where the frame lies.
    constexpr int last = NumberPictures::kSize - 1;
    for (int n = 1; n <= 49; ++n) {
      const QImage plain = pictures.Plain(n).toImage();
      const QImage crossed = pictures.Crossed(n).toImage();
      QCOMPARE(plain.size(), QSize(18, 18));
      QCOMPARE(crossed.size(), QSize(18, 18));
      const QByteArray number = QByteArray::number(n);
      // A red pixel in the middle of the left edge and of the bottom edge shows the frame is
      // there. The pixel (1, 1) just inside it must be white.
      QVERIFY2(IsRed(plain.pixelColor(0, 9)) && IsRed(plain.pixelColor(9, last)),
               number.constData());
      QCOMPARE(plain.pixelColor(1, 1), QColor(Qt::white));
      bool has_red_digit = false;
      for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
          // No pixel of the plain picture may already be black, so any black in the crossed twin
          // can only come from the cross.
          QVERIFY(!IsBlack(plain.pixelColor(x, y)));
          const bool inside = x > 0 && x < last && y > 0 && y < last;
          // A red pixel away from the frame can only belong to the number's digits.
          if (inside && IsRed(plain.pixelColor(x, y))) has_red_digit = true;
          // The crossed picture must be black on both diagonals and equal to the plain one
          // everywhere else, so the cross is all it adds.
          if (OnCross(x, y))
            QVERIFY2(IsBlack(crossed.pixelColor(x, y)), number.constData());
          else
            QCOMPARE(crossed.pixelColor(x, y), plain.pixelColor(x, y));
        }
      }
      QVERIFY2(has_red_digit, number.constData());
    }
  }

  void plainPicturesOfDifferentNumbersDiffer() {
    const NumberPictures pictures;
    std::set<QByteArray> distinct;
    for (int n = 1; n <= 49; ++n) {
      const QImage image = pictures.Plain(n).toImage();
      // Each picture's raw pixel bytes go into a set. Identical pictures would collapse into one
      // entry, so 49 entries mean 49 different pictures.
      distinct.emplace(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }
    QCOMPARE(distinct.size(), std::size_t{49});
  }

  void askYesNoShowsJaAndNein_data() {
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Ja") << QMessageBox::Yes << true;
    QTest::newRow("Nein") << QMessageBox::No << false;
  }

  void askYesNoShowsJaAndNein() {
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(bool, answer);
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Polls until the box is open, reads it and closes it, so the test never waits on a person.
    QTimer poll;
    poll.setInterval(10);
    // Polling every 10 ms finds the box once AskYesNo's modal loop is running. Stopping the timer
    // first keeps a later tick from handling the box again.
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      poll.stop();
      // Mnemonic ampersands are removed so only the visible words are compared. The later sort
      // makes the button order irrelevant.
      for (QAbstractButton* button : box->buttons()) texts << button->text().remove(u'&');
      icon = box->icon();
      // A box without the wanted button is rejected so the test ends instead of waiting. The
      // comparison of button texts below then shows which buttons the box had.
      if (QAbstractButton* button = box->button(click))
        button->click();
      else
        box->reject();
    });
    poll.start();

    QtPlatform platform({});
    QCOMPARE(platform.AskYesNo(nullptr, "Weiter?", "Frage"), answer);
    texts.sort();
    QCOMPARE(texts, QStringList({QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QCOMPARE(icon, QMessageBox::Question);
  }

  void theDecimalSeparatorFollowsTheRegionalSettingElseIsAComma() {
    // The C locale falls back to a comma. Real locales give their own separator, including Swiss
    // German, which uses a point.
    QCOMPARE(DecimalSeparatorOf(QLocale::c()), QString(","));
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), QString(","));
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), QString("."));
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Switzerland)), QString("."));
  }

  void aMessageBoxShowsTheNormalPointerDuringAWait() {
    QtPlatform platform({});
    // The wait cursor is an application override cursor. The test checks that a box opened during
    // it shows the arrow, and that the wait cursor is back once the box closes.
    platform.SetWaitCursor(true);
    Qt::CursorShape during = Qt::WaitCursor;
    testing::WhileModal(
        [&] { platform.ShowError(nullptr, "Datei wurde nicht gefunden!", "Datei: Samstag.txt"); },
        [&](QWidget*) { during = QApplication::overrideCursor()->shape(); });
    QCOMPARE(during, Qt::ArrowCursor);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.SetWaitCursor(false);
    // Turning the wait cursor off removes the override completely; no cursor is left stacked
    // beneath it.
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void centersADialogOnItsOwner() {
    QWidget owner;
    // An owner of 400 by 300 at (100, 100) and a dialog of 200 by 100 give a corner at (100 +
    // 200/2, 100 + 200/2) = (200, 200).
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    CenterOnOwner(&dialog, &owner);
    QCOMPARE(dialog.frameGeometry().topLeft(), QPoint(200, 200));
  }

  void centersAnUnshownDialogWithTheSizeItWillShowWith() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // With no margins, the dialog's size equals the content's fixed 300 by 200, so the expected
    // position can be worked out before showing.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(&dialog);
    content->setFixedSize(300, 200);
    layout->addWidget(content);
    // The dialog is centred before show(), so CenterOnScreen has to use the size the layout will
    // give it, not its current size.
    CenterOnScreen(&dialog);
    dialog.show();
    const QRect screen = dialog.screen()->geometry();
    // On a 1920 by 1080 screen at the origin, this gives (810, 440).
    const QPoint centred(screen.left() + (screen.width() - 300) / 2,
                         screen.top() + (screen.height() - 200) / 2);
    // The frame the desktop adds on showing is not known before, so only the corner is centred.
    QCOMPARE(dialog.size(), QSize(300, 200));
    QCOMPARE(dialog.frameGeometry().topLeft(), centred);
  }

  void onlyPlainProgramNamesCanBeStarted_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    // Only letters, digits, hyphen and underscore pass. A name that could reach a folder, a drive,
    // an extension or a second word is refused, as is an empty one.
    QTest::newRow("companion") << "Ferunda" << true;
    QTest::newRow("with digits, hyphen, underscore") << "Tool_2-b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("up and across") << "../Ferunda" << false;
    QTest::newRow("subfolder") << "sub/Ferunda" << false;
    QTest::newRow("Windows subfolder") << "sub\\Ferunda" << false;
    QTest::newRow("drive") << "C:Ferunda" << false;
    QTest::newRow("absolute") << "/bin/sh" << false;
    QTest::newRow("extension") << "Ferunda.exe" << false;
    QTest::newRow("blank") << "Ferunda x" << false;
  }

  void onlyPlainProgramNamesCanBeStarted() {
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainProgramName(name), plain);
  }

  void recordingPlatformAnswersFromItsScriptThenNo() {
    RecordingPlatform platform;
    // Two scripted answers are followed by one question outside the script. The third question
    // gets false and is counted, and all three are still recorded as events.
    platform.answers = {true, false};
    QCOMPARE(platform.AskYesNo(nullptr, "eins", "T"), true);
    QCOMPARE(platform.AskYesNo(nullptr, "zwei", "T"), false);
    QCOMPARE(platform.AskYesNo(nullptr, "drei", "T"), false);
    QCOMPARE(platform.unscripted_questions, 1);
    using Event = RecordingPlatform::Event;
    constexpr auto kQuestion = RecordingPlatform::Kind::kQuestion;
    QVERIFY((platform.events == std::vector<Event>{{kQuestion, "eins", "T"},
                                                   {kQuestion, "zwei", "T"},
                                                   {kQuestion, "drei", "T"}}));
  }

  void savesOnlyPlainNamesAsksBeforeReplacingAndReportsFailures() {
    testing::TempFolder temp;
    const QString folder = QString::fromStdString((temp.Path() / "Text").string());
    RecordingPlatform platform;
    int writes = 0;
    // writer(ok) makes a write callback that counts its calls and, when ok is true, creates the
    // file. The test can then see whether SaveTypedFile called it at all.
    auto writer = [&writes](bool ok) {
      return [&writes, ok](const std::filesystem::path& path) {
        ++writes;
        if (ok) std::ofstream(path) << "x";
        return ok;
      };
    };
    using Kind = RecordingPlatform::Kind;

    // A missing folder is created; the first save asks nothing.
    QCOMPARE(SaveTypedFile(platform, nullptr, folder, "Liste.txt", writer(true)),
             SaveResult::kWritten);
    // The Text folder did not exist before this save, and nothing had to be replaced, so no box
    // was shown.
    QVERIFY(platform.events.empty());

    // The file now exists. The first replace question is answered no and nothing is written; the
    // second is answered yes and the file is written, so `writes` goes from 1 to 2.
    platform.answers = {false, true};
    QCOMPARE(SaveTypedFile(platform, nullptr, folder, "Liste.txt", writer(true)),
             SaveResult::kDeclined);
    QCOMPARE(SaveTypedFile(platform, nullptr, folder, "Liste.txt", writer(true)),
             SaveResult::kWritten);
    // The title shows the file name in lower case, whatever case was typed.
    const RecordingPlatform::Event question{
        Kind::kQuestion, "Die Datei existiert schon! Überschreiben?", "Datei: liste.txt"};
    QVERIFY(platform.events.size() == 2 && platform.events[0] == question &&
            platform.events[1] == question);
    QCOMPARE(writes, 2);

    platform.events.clear();
    // A wildcard would match Liste.txt and ask to replace a file that was never named.
    const QStringList refused = {"../Samstag.txt", "/tmp/x.txt", "..", "", "*.txt", "Li?te.txt"};
    // Each refused name gives exactly one error box and no call to the writer.
    for (const QString& name : refused)
      QCOMPARE(SaveTypedFile(platform, nullptr, folder, name, writer(true)), SaveResult::kRefused);
    QCOMPARE(writes, 2);
    QCOMPARE(platform.events.size(), std::size_t(refused.size()));
    for (const RecordingPlatform::Event& event : platform.events) {
      QCOMPARE(event.kind, Kind::kError);
      QCOMPARE(event.text,
               QString("Der Dateiname darf weder einen Pfad noch ein Laufwerk enthalten!"));
    }
    // No file literally named *.txt may have been created by the refused wildcard.
    QVERIFY(!std::filesystem::exists(temp.Path() / "Text" / "*.txt"));

    platform.events.clear();
    // When the writer returns false, the save reports kFailed and shows one error naming the file.
    QCOMPARE(SaveTypedFile(platform, nullptr, folder, "Neu.txt", writer(false)),
             SaveResult::kFailed);
    const RecordingPlatform::Event failed{
        Kind::kError, "Die Datei konnte nicht gespeichert werden!", "Datei: neu.txt"};
    QVERIFY(platform.events.size() == 1 && platform.events[0] == failed);
  }

  void anzeigenShowsExactlyTheFileSavedLast() {
    testing::TempFolder temp;
    temp.Write("Text/Liste.txt", "x");
    temp.Write("Text/Zwei.txt", "x");
    const QString folder = QString::fromStdString((temp.Path() / "Text").string());
    const QString liste = folder + "/Liste.txt";
    RecordingPlatform platform;
    using Kind = RecordingPlatform::Kind;
    using Event = RecordingPlatform::Event;
    QPushButton button;
    // ShownFile enables and disables the button itself. It starts disabled because nothing has
    // been saved yet.
    ShownFile shown(&button);
    QVERIFY(!button.isEnabled());

    shown.Saved(SaveResult::kWritten, folder, "Liste.txt");
    QVERIFY(button.isEnabled());
    // "Nein" to replacing another file keeps the list saved before; a refused or failed save of
    // another name leaves nothing that the button could honestly show.
    shown.Saved(SaveResult::kDeclined, folder, "Zwei.txt");
    QVERIFY(button.isEnabled());
    // Show opens the file saved last and then disables the button. The path goes through
    // AnySeparator because the folder came from std::filesystem.
    shown.Show(platform, nullptr);
    QVERIFY(AnySeparator(platform.events) == AnySeparator({{Kind::kOpenPath, liste, {}}}));
    QVERIFY(!button.isEnabled());

    // A refused or failed save of another name disables the button, even straight after a good
    // save of Liste.txt.
    for (const SaveResult result : {SaveResult::kRefused, SaveResult::kFailed}) {
      shown.Saved(SaveResult::kWritten, folder, "Liste.txt");
      shown.Saved(result, folder, "*.txt");
      QVERIFY(!button.isEnabled());
    }
    shown.Saved(SaveResult::kWritten, folder, "Liste.txt");
    // Forget drops the remembered file, and Show with nothing remembered records no event.
    shown.Forget();
    QVERIFY(!button.isEnabled());
    platform.events.clear();
    shown.Show(platform, nullptr);
    QVERIFY(platform.events.empty());

    // The desktop that cannot open the file, and a file deleted since, are named.
    const Event cannot{Kind::kError, "Die Datei konnte nicht geöffnet werden!", "Datei: liste.txt"};
    // With desktop_opens false, Show first asks the desktop to open the file and then reports the
    // failure in an error box.
    platform.desktop_opens = false;
    shown.Saved(SaveResult::kWritten, folder, "Liste.txt");
    shown.Show(platform, nullptr);
    QVERIFY(AnySeparator(platform.events) == AnySeparator({{Kind::kOpenPath, liste, {}}, cannot}));
    platform.desktop_opens = true;
    platform.events.clear();
    shown.Saved(SaveResult::kWritten, folder, "Liste.txt");
    // Once the file is deleted, Show reports the error without asking the desktop to open
    // anything.
    std::filesystem::remove(temp.Path() / "Text" / "Liste.txt");
    shown.Show(platform, nullptr);
    QVERIFY(platform.events == std::vector<Event>{cannot});
  }

  void desktopFailuresAreNamed() {
    testing::TempFolder temp;
    RecordingPlatform platform;
    platform.desktop_opens = false;
    using Kind = RecordingPlatform::Kind;
    using Event = RecordingPlatform::Event;
    // The trailing separator stays in the open event as passed. The error title shows the folder
    // in native separators.
    const QString folder = QString::fromStdString(temp.Path().string()) + "/";
    QVERIFY(!OpenOnDesktop(platform, nullptr, folder));
    QVERIFY(!OpenAddressOnDesktop(platform, nullptr, "https://example.org"));
    // Compared exactly: the address failure uses the address itself as the box title.
    QVERIFY(platform.events ==
            (std::vector<Event>{{Kind::kOpenPath, folder, {}},
                                {Kind::kError, "Der Ordner konnte nicht geöffnet werden!",
                                 "Ordner: " + QDir::toNativeSeparators(folder)},
                                {Kind::kOpenAddress, "https://example.org", {}},
                                {Kind::kError, "Die Adresse konnte nicht geöffnet werden!",
                                 "https://example.org"}}));
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::WidgetsTest)
#include "WidgetsTest.moc"
