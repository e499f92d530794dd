#pragma once

#include <QDir>
#include <QString>

#include "common/widgets/FilePaths.h"
#include "common/widgets/Platform.h"

namespace zalvero {

// AppFolder\Text, where every tip-list file of the suite lives.
inline QString TextFolder(const Platform& platform) {
  return QDir(platform.AppFolder()).filePath(QStringLiteral("Text"));
}

}  // namespace zalvero
