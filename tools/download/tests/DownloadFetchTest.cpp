#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "common/locking/testing/LockHolder.h"
#include "common/testing/TempFolder.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/testing/WindowTest.h"
#include "tools/download/DrawUpdate.h"
#include "tools/download/frmHaupt.h"

namespace zalvero {
namespace {

using testing::TempFolder;

constexpr char kSaturday[] =
    "04.07.2026  01 02 03 04 05 06 / 00\r\n"
    "11.07.2026  07 08 09 10 11 12 / S3";
constexpr char kWednesday[] = "15.07.2026  07 08 09 10 11 12 / S3";

constexpr char kArchive[] =
    R"({"data":[{"date":"04.07.2026","Lottozahl":[1,2,3,4,5,6],"Superzahl":5},)"
    R"({"date":"11.07.2026","Lottozahl":[7,8,9,10,11,12],"Superzahl":3},)"
    R"({"date":"15.07.2026","Lottozahl":[7,8,9,10,11,12],"Superzahl":3},)"
    R"({"date":"18.07.2026","Lottozahl":[5,17,33,35,39,47],"Superzahl":6},)"
    R"({"date":"22.07.2026","Lottozahl":[3,5,10,14,25,49],"Superzahl":3}]})";

// A web server on 127.0.0.1 that answers each path with a canned response; "/stall" never
// answers, "/tropfen" sends a byte every 100 ms.
class FixtureServer : public QTcpServer {
 public:
  FixtureServer() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request_ += socket->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          const QByteArray path = request_.split(' ').value(1);
          request_.clear();
          Answer(socket, path);
        });
      }
    });
    listen(QHostAddress::LocalHost);
  }

  QString Url(const char* path, const char* user = "") const {
    return QStringLiteral("http://") + QLatin1String(user) + QStringLiteral("127.0.0.1:") +
           QString::number(serverPort()) + QLatin1String(path);
  }

 private:
  static void Send(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
                   const QByteArray& headers = {}) {
    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n" + headers + "\r\n" + body);
    socket->disconnectFromHost();
  }

  void Answer(QTcpSocket* socket, const QByteArray& path) {
    if (path == "/archiv")
      Send(socket, "200 OK", kArchive, "Content-Type: application/json\r\n");
    else if (path == "/umzug")
      Send(socket, "301 Moved Permanently", {}, "Location: /archiv\r\n");
    else if (path == "/kreis")
      Send(socket, "302 Found", {}, "Location: /kreis\r\n");
    else if (path == "/ftp")
      Send(socket, "302 Found", {}, "Location: ftp://nutzer:geheim@127.0.0.1/archiv\r\n");
    else if (path == "/halb")
      Send(socket, "200 OK", QByteArray(kArchive).left(120));
    else if (path == "/html")
      Send(socket, "200 OK", "<html><body>Wartungsarbeiten</body></html>",
           "Content-Type: text/html\r\n");
    else if (path == "/fehler")
      Send(socket, "500 Internal Server Error", "Fehler");
    else if (path == "/gross")
      Send(socket, "200 OK", QByteArray(200'000, ' ') + kArchive);
    else if (path == "/strom") {
      // No length given: the limit must stop the stream itself.
      socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
      socket->write(QByteArray(200'000, ' '));
      socket->disconnectFromHost();
    } else if (path == "/abgerissen") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
      socket->write(QByteArray(kArchive).left(120));
      socket->disconnectFromHost();
    } else if (path == "/tropfen") {
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
      auto* drip = new QTimer(socket);
      connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
      drip->start(100);
    } else if (path != "/stall") {
      Send(socket, "404 Not Found", "nicht da");
    }
  }

  QByteArray request_;
};

constexpr FetchLimits kLimits{
    .timeout_ms = 700, .total_ms = 1500, .max_bytes = 64 * 1024, .max_redirects = 5};
constexpr Date kToday{13, 12, 2026};

}  // namespace

class DownloadFetchTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<FixtureServer> server_;

  void PointAt(const QString& address) {
    folder_->Write("Kelvorn.ini", "[Download]\r\nAdresse=" + address.toStdString() + "\r\n");
  }

  UpdateReport Run() {
    DrawUpdate update(folder_->Path(), kToday, kLimits);
    QSignalSpy finished(&update, &DrawUpdate::Finished);
    update.Start();
    if (finished.isEmpty()) [&] { QVERIFY(finished.wait(5000)); }();
    [&] { QCOMPARE(finished.count(), 1); }();
    return finished.isEmpty() ? UpdateReport{} : finished[0][0].value<UpdateReport>();
  }

 private slots:
  void init() {
    folder_ = std::make_unique<TempFolder>();
    folder_->Write("Samstag.txt", kSaturday);
    folder_->Write("Mittwoch.txt", kWednesday);
    server_ = std::make_unique<FixtureServer>();
  }
  void cleanup() {
    server_.reset();
    folder_.reset();
  }

  void updatesFromTheServer_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    const QStringList updated = {"1 neue Ziehung für Samstag übernommen",
                                 "Superzahl bei 1 Ziehung für Samstag ergänzt",
                                 "1 neue Ziehung für Mittwoch übernommen"};
    QTest::newRow("archive") << "/archiv" << updated << true;
    QTest::newRow("redirect") << "/umzug" << updated << true;
    QTest::newRow("endless redirect")
        << "/kreis"
        << QStringList{"Der Server 127.0.0.1 leitet zu oft weiter (mehr als 5 Weiterleitungen)."}
        << false;
    QTest::newRow("redirect to ftp")
        << "/ftp"
        << QStringList{"Der Server 127.0.0.1 leitet nach ftp://127.0.0.1/archiv weiter; die "
                       "Weiterleitung wurde abgelehnt (erlaubt sind nur http- und "
                       "https-Adressen, von https aus nur https)."}
        << false;
    QTest::newRow("truncated") << "/halb" << QStringList{} << false;
    QTest::newRow("cut short")
        << "/abgerissen"
        << QStringList{"Die Übertragung von 127.0.0.1 brach nach 120 von 1.000 Bytes ab; das "
                       "Archiv ist unvollständig und wird verworfen."}
        << false;
    QTest::newRow("error page with 200") << "/html" << QStringList{} << false;
    QTest::newRow("404") << "/weg" << QStringList{"Der Server meldet Fehler 404 (nicht gefunden)."}
                         << false;
    QTest::newRow("500") << "/fehler"
                         << QStringList{"Der Server meldet Fehler 500 (Störung auf dem Server)."}
                         << false;
    QTest::newRow("over the limit")
        << "/gross" << QStringList{"Die Antwort ist größer als 0 MB und wird verworfen."} << false;
    QTest::newRow("over the limit without length")
        << "/strom" << QStringList{"Die Antwort ist größer als 0 MB und wird verworfen."} << false;
    QTest::newRow("stalled")
        << "/stall"
        << QStringList{"Der Server 127.0.0.1 antwortet nicht (Zeitüberschreitung nach 0,7 "
                       "Sekunden)."}
        << false;
    QTest::newRow("trickling")
        << "/tropfen"
        << QStringList{"Der Download dauerte zu lange und wurde nach 1,5 Sekunden beendet."}
        << false;
  }

  void updatesFromTheServer() {
    QFETCH(QString, path);
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    // The password goes to the server but into no message.
    PointAt(server_->Url(path.toLatin1().constData(), "nutzer:geheim@"));
    const UpdateReport report = Run();
    QCOMPARE(report.ok, ok);
    QStringList shown;
    for (const std::string& line : report.lines) shown << QString::fromStdString(line);
    QVERIFY(!shown.join('|').contains("geheim"));
    if (!lines.isEmpty())
      QCOMPARE(shown, lines);
    else
      QVERIFY2(shown.size() == 1 && shown[0].startsWith("Die Antwort ist kein gültiges"),
               qPrintable(shown.join('|')));
    if (ok) {
      QCOMPARE(TempFolder::Read(folder_->Path() / "Samstag.txt"),
               std::string("04.07.2026  01 02 03 04 05 06 / S5\r\n"
                           "11.07.2026  07 08 09 10 11 12 / S3\r\n"
                           "18.07.2026  05 17 33 35 39 47 / S6"));
      QCOMPARE(TempFolder::Read(folder_->Path() / "Mittwoch.txt"),
               std::string(kWednesday) + "\r\n22.07.2026  03 05 10 14 25 49 / S3");
    } else {
      QCOMPARE(TempFolder::Read(folder_->Path() / "Samstag.txt"), std::string(kSaturday));
      QCOMPARE(TempFolder::Read(folder_->Path() / "Mittwoch.txt"), std::string(kWednesday));
    }
  }

  void addressesOtherThanWebAndFileAreRefused_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("line");
    QTest::newRow("program") << "/usr/bin/rm"
                             << "Die Adresse \"/usr/bin/rm\" ist keine http-, https- oder "
                                "file-Adresse.";
    QTest::newRow("ftp") << "ftp://127.0.0.1/x"
                         << "Die Adresse \"ftp://127.0.0.1/x\" ist keine http-, https- oder "
                            "file-Adresse.";
    QTest::newRow("no server") << "http://"
                               << "Die Adresse \"http://\" nennt keinen Server.";
    QTest::newRow("ftp with a password")
        << "ftp://nutzer:geheim@127.0.0.1/x"
        << "Die Adresse \"ftp://127.0.0.1/x\" ist keine http-, https- oder file-Adresse.";
    QTest::newRow("unreadable, with a password")
        << "http://nutzer:geheim@127.0.0.1:99999/x"
        << "Die Adresse \"http://***@127.0.0.1:99999/x\" ist keine http-, https- oder "
           "file-Adresse.";
  }

  void addressesOtherThanWebAndFileAreRefused() {
    QFETCH(QString, address);
    QFETCH(QString, line);
    PointAt(address);
    const UpdateReport report = Run();
    QVERIFY(!report.ok);
    QCOMPARE(QString::fromStdString(report.lines.at(0)), line);
  }

  void anOfflineCopyAndAClosedPortWork() {
    folder_->Write("archiv.json", kArchive);
    PointAt(QUrl::fromLocalFile(QString::fromStdString((folder_->Path() / "archiv.json").string()))
                .toString());
    QVERIFY(Run().ok);
    QCOMPARE(Run().lines,
             (std::vector<std::string>{"Samstag ist aktuell", "Mittwoch ist aktuell"}));

    const quint16 port = server_->serverPort();
    server_->close();
    PointAt(QStringLiteral("http://127.0.0.1:%1/archiv").arg(port));
    const UpdateReport refused = Run();
    QVERIFY(!refused.ok);
    QCOMPARE(refused.lines.at(0),
             std::string("Der Server 127.0.0.1 hat die Verbindung abgelehnt."));
  }

  // Another writer holds Samstag.txt's lock and appends a draw a second later: the update waits,
  // reads the file afterwards and keeps that draw beside its own.
  void anotherWritersDrawIsKept() {
    folder_->Write("archiv.json",
                   R"([{"date":"25.07.2026","Lottozahl":[2,9,17,30,41,49],"Superzahl":0}])");
    PointAt(QUrl::fromLocalFile(QString::fromStdString((folder_->Path() / "archiv.json").string()))
                .toString());
    testing::LockHolder other;
    QVERIFY(other.Start(folder_->Path() / "Samstag.txt",
                        {"append", "1000", "18.07.2026  05 17 33 35 39 47 / S6"}));
    const UpdateReport report = Run();
    QCOMPARE(other.Finish(), 0);
    QVERIFY(report.ok);
    QCOMPARE(TempFolder::Read(folder_->Path() / "Samstag.txt"),
             std::string(kSaturday) +
                 "\r\n18.07.2026  05 17 33 35 39 47 / S6\r\n25.07.2026  02 09 17 30 41 49 / S0");
  }

  void theWindowShowsTheResultAndCanCancel() {
    PointAt(server_->Url("/archiv", "nutzer:geheim@"));
    frmHaupt window(folder_->Path(), kToday, kLimits);
    QCOMPARE(window.windowTitle(), QString("Download"));
    InstallAccessibility();
    QCOMPARE(testing::UnnamedControls(&window), QStringList());
    QCOMPARE(window.txtAdresse->text(), server_->Url("/archiv"));
    QVERIFY(window.cmdAbbrechen->isEnabled() && !window.cmdSchliessen->isEnabled());
    window.StartUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(window.cmdSchliessen->isEnabled(), 5000);
    QVERIFY(!window.cmdAbbrechen->isEnabled());
    QCOMPARE(testing::Items(window.lstErgebnis),
             QStringList({"1 neue Ziehung für Samstag übernommen",
                          "Superzahl bei 1 Ziehung für Samstag ergänzt",
                          "1 neue Ziehung für Mittwoch übernommen"}));

    PointAt(server_->Url("/stall"));
    frmHaupt stalled(folder_->Path(), kToday, {.timeout_ms = 60'000});
    stalled.StartUpdate();
    QTest::qWait(100);
    stalled.cmdAbbrechen->click();
    QTRY_VERIFY_WITH_TIMEOUT(stalled.cmdSchliessen->isEnabled(), 2000);
    QCOMPARE(testing::Items(stalled.lstErgebnis), QStringList({"Der Download wurde abgebrochen."}));
  }
};

}  // namespace zalvero

QTEST_MAIN(zalvero::DownloadFetchTest)
#include "DownloadFetchTest.moc"
