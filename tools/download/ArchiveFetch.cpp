/*
 * Downloads one archive with Qt Network and reports the result through Finished, with either the
 * body or a German message. Start builds a request carrying the redirect policy, the redirect
 * count and the no-byte timeout from FetchLimits, and arms a single-shot timer for the whole
 * transfer. The readyRead handler collects the body and checks its size. The timer, the size
 * checks and Cancel all go through Fail, which aborts the reply so that its finished signal
 * reaches Done. Done does its work only once, guarded by finished_, and turns the reply's state
 * into a message with ReplyError.
 */
#include "tools/download/ArchiveFetch.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "common/TextFile.h"
#include "common/widgets/FilePaths.h"

namespace zalvero {

namespace {

// The texts are German whatever the system's locale, so their numbers are too.
QString Number(qint64 value) { return QLocale(QLocale::German, QLocale::Germany).toString(value); }
// Three significant digits: 30000 ms gives "30" and 2500 ms gives "2,5".
QString Seconds(int ms) {
  return QLocale(QLocale::German, QLocale::Germany).toString(ms / 1000.0, 'g', 3);
}

// Whole megabytes: 16 * 1024 * 1024 bytes gives "16".
QString TooLarge(qint64 max_bytes) {
  return QStringLiteral("Die Antwort ist größer als %1 MB und wird verworfen.")
      .arg(max_bytes / (1024 * 1024.0), 0, 'f', 0);
}

// A hint appended after the status number. Other statuses get nothing appended.
QString StatusMeaning(int status) {
  if (status == 404 || status == 410) return QStringLiteral(" (nicht gefunden)");
  if (status == 401 || status == 407) return QStringLiteral(" (Anmeldung verlangt)");
  if (status == 403) return QStringLiteral(" (Zugriff verweigert)");
  if (status >= 500) return QStringLiteral(" (Störung auf dem Server)");
  return {};
}

// What went wrong with a finished reply, in German; empty when the body is the whole answer.
// Qt's own errorString is English and may carry the address with its password.
QString ReplyError(const QNetworkReply& reply, qint64 received, const FetchLimits& limits) {
  const QString host = reply.url().host();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply.error();
  // Errors whose cause is clear from Qt's code alone are named before the status is looked at.
  switch (error) {
    case QNetworkReply::OperationCanceledError:  // Qt's no-byte timeout aborts the reply
    case QNetworkReply::TimeoutError:
      return QStringLiteral("Der Server %1 antwortet nicht (Zeitüberschreitung nach %2 Sekunden).")
          .arg(host, Seconds(limits.timeout_ms));
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("Der Server %1 wurde nicht gefunden. Besteht eine Internetverbindung?")
          .arg(host);
    case QNetworkReply::SslHandshakeFailedError:
      return QStringLiteral("Die sichere Verbindung (TLS) zu %1 ist fehlgeschlagen.").arg(host);
    case QNetworkReply::TooManyRedirectsError:
      return QStringLiteral("Der Server %1 leitet zu oft weiter (mehr als %2 Weiterleitungen).")
          .arg(host)
          .arg(limits.max_redirects);
    default:
      break;
  }
  if ((status >= 300 && status < 400) || error == QNetworkReply::InsecureRedirectError) {
    // Qt refuses a redirect from https to http, and to anything but http and https, with an
    // error that names neither; the status is the redirect's own.
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty())
      return QStringLiteral("Der Server %1 leitet weiter (%2), nennt aber kein Ziel.")
          .arg(host)
          .arg(status);
    return QStringLiteral(
               "Der Server %1 leitet nach %2 weiter; die Weiterleitung wurde abgelehnt (erlaubt "
               "sind nur http- und https-Adressen, von https aus nur https).")
        .arg(host, ShownAddress(QString::fromUtf8(location)));
  }
  // Any remaining status of 400 or more is reported with its number, e.g. 503 as "Fehler 503
  // (Störung auf dem Server)".
  if (status >= 400)
    return QStringLiteral("Der Server meldet Fehler %1%2.").arg(status).arg(StatusMeaning(status));
  if (error == QNetworkReply::NoError) {
    // Status 0 means there is no HTTP status, as with a file: address, so the body counts as the
    // whole answer there too.
    if (status == 0 || status == 200) return {};
    return QStringLiteral("Der Server %1 liefert kein Archiv (Antwort %2 statt 200).")
        .arg(host)
        .arg(status);
  }
  if (error == QNetworkReply::ContentNotFoundError && status == 0)
    return QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(reply.url().toLocalFile());
  // Network errors are numbered below 100 in QNetworkReply; once the answer has begun, such an
  // error leaves it incomplete.
  if (error < 100 && (status > 0 || received > 0)) {
    // With a Content-Length of 1000 and 400 bytes received, the message reads "400 von 1.000".
    // Without a larger length, only the received count is given.
    const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return QStringLiteral(
               "Die Übertragung von %1 brach nach %2 Bytes ab; das Archiv ist unvollständig und "
               "wird verworfen.")
        .arg(host, length > received
                       ? QStringLiteral("%1 von %2").arg(Number(received), Number(length))
                       : Number(received));
  }
  if (error == QNetworkReply::RemoteHostClosedError)
    return QStringLiteral("Der Server %1 hat die Verbindung ohne Antwort beendet.").arg(host);
  // A file: address has no host, so its local path names the source instead.
  return QStringLiteral("Der Download von %1 ist fehlgeschlagen (Netzwerkfehler %2).")
      .arg(host.isEmpty() ? reply.url().toLocalFile() : host, QString::number(error));
}

}  // namespace

QUrl ArchiveUrl(const QString& address, QString* error) {
  // Surrounding spaces are dropped before strict parsing, and the scheme is compared in lower
  // case.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("file"))) {
    *error = QStringLiteral("Die Adresse \"%1\" ist keine http-, https- oder file-Adresse.")
                 .arg(ShownAddress(address));
    return {};
  }
  // http and https addresses need a server; a file: address may have none.
  if (scheme != QLatin1String("file") && url.host().isEmpty()) {
    *error = QStringLiteral("Die Adresse \"%1\" nennt keinen Server.").arg(ShownAddress(address));
    return {};
  }
  return url;
}

ArchiveFetch::ArchiveFetch(FetchLimits limits, QObject* parent)
    : QObject(parent),
      limits_(limits),
      network_(new QNetworkAccessManager(this)),
      deadline_(new QTimer(this)) {
  // Single shot: the limit for the whole transfer fires at most once per start.
  deadline_->setSingleShot(true);
  connect(deadline_, &QTimer::timeout, this, [this] {
    Fail(QStringLiteral("Der Download dauerte zu lange und wurde nach %1 Sekunden beendet.")
             .arg(Seconds(limits_.total_ms)));
  });
}

void ArchiveFetch::Start(const QUrl& url) {
  // An offline copy must be an ordinary file: a FIFO would block the reader past any timeout.
  if (url.isLocalFile() && !IsReadableFile(ToFilePath(url.toLocalFile()))) {
    Fail(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(url.toLocalFile()));
    return;
  }
  QNetworkRequest request(url);
  // Redirects are followed unless they go from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.max_redirects);
  request.setTransferTimeout(limits_.timeout_ms);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Zalvero-Download"));
  // The deadline is started before the request is sent, so it also covers connecting.
  deadline_->start(limits_.total_ms);
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, [this] {
    // reply_ is a QPointer, so it is null once the reply is gone or Done has cleared it.
    if (!reply_) return;
    body_ += reply_->readAll();
    // Checking after each chunk stops a body without a declared length from growing past
    // max_bytes.
    if (body_.size() > limits_.max_bytes) Fail(TooLarge(limits_.max_bytes));
  });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    if (finished_) return;
    // A declared total above the limit fails at once, before the body has arrived.
    if (total > limits_.max_bytes) {
      Fail(TooLarge(limits_.max_bytes));
      return;
    }
    emit Progress(received, total);
  });
  // finished comes both after a normal end and after an abort, so Done is the single place that
  // emits Finished.
  connect(reply_, &QNetworkReply::finished, this, &ArchiveFetch::Done);
}

// Cancelling after the end does nothing, because Fail returns once finished_ is set.
void ArchiveFetch::Cancel() { Fail(QStringLiteral("Der Download wurde abgebrochen.")); }

void ArchiveFetch::Fail(const QString& error) {
  if (finished_) return;
  failure_ = error;
  // The message is stored first so that Done reports it instead of inspecting the aborted reply.
  if (reply_)
    reply_->abort();  // finished follows, and Done reports the failure
  else
    Done();
}

void ArchiveFetch::Done() {
  if (finished_) return;
  finished_ = true;
  deadline_->stop();
  // Copied out because reply_ is cleared below.
  QNetworkReply* reply = reply_;
  QString error = failure_;
  if (reply != nullptr) {
    reply->deleteLater();
    // Picks up bytes that arrived without a final readyRead. This is skipped after a failure,
    // because the body is cleared then anyway.
    if (error.isEmpty() && reply->isOpen()) body_ += reply->readAll();
    if (error.isEmpty() && body_.size() > limits_.max_bytes) error = TooLarge(limits_.max_bytes);
    if (error.isEmpty()) error = ReplyError(*reply, body_.size(), limits_);
  }
  reply_ = nullptr;
  // The body is passed on only on success. On failure, Finished carries an empty body.
  if (!error.isEmpty()) body_.clear();
  emit Finished(error.isEmpty(), body_, error);
}

}  // namespace zalvero
