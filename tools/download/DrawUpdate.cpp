#include "tools/download/DrawUpdate.h"

#include "common/DownloadSettings.h"

namespace zalvero {

QString ConfiguredAddress(const std::filesystem::path& folder) {
  return QString::fromLatin1(ReadArchiveAddress(folder / kSettingsFileName));
}

DrawUpdate::DrawUpdate(std::filesystem::path folder, Date today, FetchLimits limits,
                       QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      today_(today),
      address_(ConfiguredAddress(folder_)),
      fetch_(new ArchiveFetch(limits, this)) {
  connect(fetch_, &ArchiveFetch::Progress, this, &DrawUpdate::Progress);
  connect(fetch_, &ArchiveFetch::Finished, this,
          [this](bool ok, const QByteArray& body, const QString& error) {
            if (!ok) {
              emit Finished(UpdateReport{false, {error.toStdString()}});
              return;
            }
            emit Finished(UpdateDrawFiles(folder_, ReadArchive(body), today_));
          });
}

void DrawUpdate::Start() {
  QString error;
  const QUrl url = ArchiveUrl(address_, &error);
  if (url.isEmpty()) {
    emit Finished(UpdateReport{false, {error.toStdString()}});
    return;
  }
  fetch_->Start(url);
}

void DrawUpdate::Cancel() { fetch_->Cancel(); }

}  // namespace zalvero
