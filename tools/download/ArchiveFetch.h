#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "common/widgets/ShownAddress.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace zalvero {

struct FetchLimits {
  int timeout_ms = 30'000;  // without a byte received
  int total_ms = 120'000;   // the whole transfer, so that a trickling server cannot hold it
  qint64 max_bytes = 16 * 1024 * 1024;
  int max_redirects = 5;
};

// The configured address: http, https or file only, so that a setting can never make the program
// run or open anything else. Empty with `error` set when the address is unusable.
QUrl ArchiveUrl(const QString& address, QString* error);

// One download of the archive with Qt Network: redirects followed (never from https to http), a
// timeout without a byte and one for the whole transfer, a size limit; Finished comes exactly
// once, with the body or a German message.
class ArchiveFetch : public QObject {
  Q_OBJECT

 public:
  explicit ArchiveFetch(FetchLimits limits = {}, QObject* parent = nullptr);

  void Start(const QUrl& url);
  void Cancel();

 signals:
  void Progress(qint64 received, qint64 total);  // total −1 when unknown
  void Finished(bool ok, const QByteArray& body, const QString& error);

 private:
  void Done();
  void Fail(const QString& error);

  FetchLimits limits_;
  QNetworkAccessManager* network_;
  QTimer* deadline_;
  QPointer<QNetworkReply> reply_;
  QByteArray body_;
  QString failure_;
  bool finished_ = false;
};

}  // namespace zalvero
