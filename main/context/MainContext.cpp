#include "main/context/MainContext.h"

#include "common/Tools.h"
#include "common/widgets/FilePaths.h"

namespace zalvero {

int MainContext::RangeSize() const {
  if (RangeStart() < 0 || RangeEnd() < 0) return 0;
  return RangeEnd() - RangeStart() + 1;
}

QString MainContext::AppFolderPath(const QString& relative) const {
  // A trailing separator asks for a folder; it is kept for the desktop.
  const QString found =
      FromFilePath(FindIgnoringCase(ToFilePath(GetPlatform().AppFolder()), ToFilePath(relative)));
  return relative.endsWith('/') && !found.endsWith('/') ? found + "/" : found;
}

std::filesystem::path MainContext::AppFolderFile(const QString& relative) const {
  return ToFilePath(AppFolderPath(relative));
}

}  // namespace zalvero
