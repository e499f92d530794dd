#pragma once

#include <filesystem>
#include <utility>
#include <vector>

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

// What the recording platform lists, with each opened path compared as above; messages, which
// the user reads, stay exact.
inline RecordingPlatform::Event AnySeparator(RecordingPlatform::Event event) {
  if (event.kind == RecordingPlatform::Kind::kOpenPath) event.text = AnySeparator(event.text);
  return event;
}

inline std::vector<RecordingPlatform::Event> AnySeparator(
    std::vector<RecordingPlatform::Event> events) {
  for (RecordingPlatform::Event& event : events) event = AnySeparator(std::move(event));
  return events;
}

}  // namespace zalvero
