#pragma once

#include <filesystem>

#include <QDir>
#include <QString>

#include "common/widgets/FilePaths.h"
#include "common/widgets/testing/RecordingPlatform.h"

namespace zalvero {

// For paths handed to the system, never shown: Windows takes `\` and `/` alike there, so two such
// paths are the same when they agree in everything but the separator. A path the user sees is
// compared exactly, in the platform's own form.
inline QString AnySeparator(const QString& path) { return QDir::fromNativeSeparators(path); }

inline QString AnySeparator(const std::filesystem::path& path) {
  return AnySeparator(FromFilePath(path));
}

// An opened path as the recording platform lists it, compared as above.
inline RecordingPlatform::Event AnySeparator(RecordingPlatform::Event event) {
  event.text = AnySeparator(event.text);
  return event;
}

}  // namespace zalvero
