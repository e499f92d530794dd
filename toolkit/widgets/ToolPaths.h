#pragma once

#include <cstdint>

#include <QDir>
#include <QString>

#include "common/GameSettings.h"
#include "common/HitRules.h"
#include "common/SettingsFile.h"
#include "common/Tools.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"

namespace zalvero {

// A file or folder of the AppFolder, its letters without regard to case as on Windows.
inline QString ToolFilePath(const Platform& platform, const QString& relative) {
  return FromFilePath(FindIgnoringCase(ToFilePath(platform.AppFolder()), ToFilePath(relative)));
}

// AppFolder\Text, where every tip-list file of the suite lives.
inline QString TextFolder(const Platform& platform) {
  return ToolFilePath(platform, QStringLiteral("Text"));
}

// The stake per row and the player's Superzahl (kNoSuperzahl when none is given) from the suite's
// settings file; a tool reads nothing else of that file.
inline std::int64_t ToolStakeCents(const Platform& platform) {
  return ReadStakeCents(ToFilePath(platform.AppFolder()) / kSettingsFileName);
}
inline int ToolPlayerSuperzahl(const Platform& platform) {
  return PlayerSuperzahl(ReadPlayerSuperzahl(ToFilePath(platform.AppFolder()) / kSettingsFileName));
}

}  // namespace zalvero
