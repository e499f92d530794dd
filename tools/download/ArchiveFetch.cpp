#include "tools/download/ArchiveFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "common/TextFile.h"
#include "common/widgets/FilePaths.h"

namespace zalvero {

QUrl ArchiveUrl(const QString& address, QString* error) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                         scheme != QLatin1String("file"))) {
    *error = QStringLiteral("Die Adresse \"%1\" ist keine http-, https- oder file-Adresse.")
                 .arg(address);
    return {};
  }
  if (scheme != QLatin1String("file") && url.host().isEmpty()) {
    *error = QStringLiteral("Die Adresse \"%1\" nennt keinen Server.").arg(address);
    return {};
  }
  return url;
}

ArchiveFetch::ArchiveFetch(FetchLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), network_(new QNetworkAccessManager(this)) {}

void ArchiveFetch::Start(const QUrl& url) {
  // An offline copy must be an ordinary file: a FIFO would block the reader past any timeout.
  if (url.isLocalFile() && !IsReadableFile(ToFilePath(url.toLocalFile()))) {
    Fail(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(url.toLocalFile()));
    return;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.max_redirects);
  request.setTransferTimeout(limits_.timeout_ms);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Zalvero-Download"));
  reply_ = network_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, [this] {
    if (!reply_) return;
    body_ += reply_->readAll();
    if (body_.size() > limits_.max_bytes) {
      Fail(QStringLiteral("Die Antwort ist größer als %1 MB und wird verworfen.")
               .arg(limits_.max_bytes / (1024 * 1024.0), 0, 'f', 0));
    }
  });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    if (finished_) return;
    if (total > limits_.max_bytes) {
      Fail(QStringLiteral("Die Antwort ist größer als %1 MB und wird verworfen.")
               .arg(limits_.max_bytes / (1024 * 1024.0), 0, 'f', 0));
      return;
    }
    emit Progress(received, total);
  });
  connect(reply_, &QNetworkReply::finished, this, &ArchiveFetch::Done);
}

void ArchiveFetch::Cancel() { Fail(QStringLiteral("Der Download wurde abgebrochen.")); }

void ArchiveFetch::Fail(const QString& error) {
  if (finished_) return;
  failure_ = error;
  if (reply_)
    reply_->abort();  // finished follows, and Done reports the failure
  else
    Done();
}

void ArchiveFetch::Done() {
  if (finished_) return;
  finished_ = true;
  QNetworkReply* reply = reply_;
  QString error = failure_;
  if (reply != nullptr) {
    reply->deleteLater();
    if (error.isEmpty()) body_ += reply->readAll();
    if (error.isEmpty() && body_.size() > limits_.max_bytes)
      error = QStringLiteral("Die Antwort ist größer als %1 MB und wird verworfen.")
                  .arg(limits_.max_bytes / (1024 * 1024.0), 0, 'f', 0);
    const QString host = reply->url().host();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error.isEmpty()) {
      switch (reply->error()) {
        case QNetworkReply::NoError:
          break;
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
          error = QStringLiteral(
                      "Der Server %1 antwortet nicht (Zeitüberschreitung nach %2 "
                      "Sekunden).")
                      .arg(host)
                      .arg(limits_.timeout_ms / 1000.0, 0, 'g', 3);
          break;
        case QNetworkReply::ConnectionRefusedError:
          error = QStringLiteral("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
          break;
        case QNetworkReply::HostNotFoundError:
          error = QStringLiteral(
                      "Der Server %1 wurde nicht gefunden. Besteht eine "
                      "Internetverbindung?")
                      .arg(host);
          break;
        case QNetworkReply::SslHandshakeFailedError:
          error =
              QStringLiteral("Die sichere Verbindung (TLS) zu %1 ist fehlgeschlagen.").arg(host);
          break;
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
          error = QStringLiteral("Der Server %1 leitet zu oft oder unsicher weiter.").arg(host);
          break;
        case QNetworkReply::ContentNotFoundError:
          error = status > 0
                      ? QStringLiteral("Der Server meldet Fehler %1 (nicht gefunden).").arg(status)
                      : QStringLiteral("Die Datei %1 wurde nicht gefunden.")
                            .arg(reply->url().toLocalFile());
          break;
        default:
          error =
              status > 0
                  ? QStringLiteral("Der Server meldet Fehler %1.").arg(status)
                  : QStringLiteral("Der Download ist fehlgeschlagen: %1").arg(reply->errorString());
          break;
      }
    }
    if (error.isEmpty() && status != 0 && status != 200)
      error = QStringLiteral("Der Server meldet Fehler %1.").arg(status);
  }
  reply_ = nullptr;
  if (!error.isEmpty()) body_.clear();
  emit Finished(error.isEmpty(), body_, error);
}

}  // namespace zalvero
