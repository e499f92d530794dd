#pragma once

#include <filesystem>

#include <QString>

namespace zalvero {

// Qt keeps paths as UTF-16; the logic takes std::filesystem paths, which need the wide form on
// Windows (an AppFolder such as C:\Users\Jürgen\Zalvero) and UTF-8 elsewhere. Every window turns a
// path into a file path here and nowhere else.
inline std::filesystem::path ToFilePath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(path.toStdString());
#endif
}

inline QString FromFilePath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.wstring());
#else
  return QString::fromStdString(path.string());
#endif
}

}  // namespace zalvero
