#include "toolkit/widgets/ToolTipListSaving.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "common/FileNames.h"
#include "common/TipListFile.h"
#include "common/widgets/Platform.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolPaths.h"
#include "toolkit/widgets/ToolTipAnalysis.h"

namespace zalvero {

ToolTipListSaving::ToolTipListSaving(Platform& platform, QWidget* window,
                                     const ToolDrawRange& range, const ToolTipAnalysis& analysis,
                                     const SavingControls& controls, const QString& tool_title)
    : QObject(window),
      platform_(platform),
      window_(window),
      range_(range),
      analysis_(analysis),
      controls_(controls),
      tool_title_(tool_title) {
  controls_.cmdAnzeigen->setEnabled(false);
  connect(controls_.cmdAnzeigen, &QPushButton::clicked, this, &ToolTipListSaving::ShowToolTipList);
}

SaveResult ToolTipListSaving::SaveToolTipList(const QString& heading) {
  const TipList list{heading.toStdString(),
                     range_.DrawFileName().toStdString(),
                     analysis_.Tips(),
                     {},
                     ToolSignature(tool_title_.toStdString())};
  const std::string separator = DecimalSeparator();
  const SaveResult result = SaveTypedFile(
      platform_, window_, TextFolder(platform_), controls_.txtDatei->text(),
      [&](const std::filesystem::path& path) { return WriteTipList(path, list, separator); });
  if (result == SaveResult::kWritten) controls_.cmdAnzeigen->setEnabled(true);
  return result;
}

void ToolTipListSaving::ShowToolTipList() {
  if (ShowTextFile(platform_, window_, controls_.txtDatei->text()))
    controls_.cmdAnzeigen->setEnabled(false);
}

bool ShowTextFile(Platform& platform, QWidget* window, const QString& name) {
  // The name may have been edited since saving; it still only opens files inside Text.
  if (!IsPlainFileName(name.toStdString())) {
    platform.ShowError(window, "Der Dateiname darf weder einen Pfad noch ein Laufwerk enthalten!",
                       FileBoxTitle(name));
    return false;
  }
  platform.OpenPath(window, QDir(TextFolder(platform)).filePath(name));
  return true;
}

}  // namespace zalvero
