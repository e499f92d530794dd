#pragma once

#include <filesystem>

#include <QDir>
#include <QString>

#include "common/widgets/Platform.h"

namespace zalvero {

// Qt keeps paths as UTF-16; the logic takes std::filesystem paths, which need the wide form on
// Windows.
inline std::filesystem::path ToFilePath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(path.toStdString());
#endif
}

// AppFolder\Text, where every tip-list file of the suite lives.
inline QString TextFolder(const Platform& platform) {
  return QDir(platform.AppFolder()).filePath(QStringLiteral("Text"));
}

}  // namespace zalvero
