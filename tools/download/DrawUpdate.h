#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <filesystem>

#include "common/Date.h"
#include "tools/download/ArchiveFetch.h"
#include "tools/download/DrawMerge.h"

namespace zalvero {

// The address from Kelvorn.ini in the folder, else the public archive.
QString ConfiguredAddress(const std::filesystem::path& folder);

// One update of the draw files in a folder: the archive fetched from the configured address, then
// merged into both files. Finished comes exactly once.
class DrawUpdate : public QObject {
  Q_OBJECT

 public:
  DrawUpdate(std::filesystem::path folder, Date today, FetchLimits limits = {},
             QObject* parent = nullptr);

  QString Address() const { return address_; }
  void Start();
  void Cancel();

 signals:
  void Progress(qint64 received, qint64 total);
  void Finished(const UpdateReport& report);

 private:
  std::filesystem::path folder_;
  Date today_;
  QString address_;
  ArchiveFetch* fetch_;
};

}  // namespace zalvero

// For the window's tests, which wait for Finished.
Q_DECLARE_METATYPE(zalvero::UpdateReport)
