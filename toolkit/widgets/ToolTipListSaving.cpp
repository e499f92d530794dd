/*
 * Saves a tool's tip list as a text file and shows the file saved last. SaveToolTipList collects
 * the heading, the range's draw file name, the analysis's tips and the tool's signature, writes
 * them through SaveTypedFile and reports the outcome to a ShownFile. That ShownFile is what
 * cmdAnzeigen later opens, until ListChanged makes it forget the file.
 */
#include "toolkit/widgets/ToolTipListSaving.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/FileNames.h"
#include "common/TipListFile.h"
#include "common/Windows1252.h"
#include "common/widgets/Platform.h"
#include "toolkit/widgets/ToolDrawRange.h"
#include "toolkit/widgets/ToolPaths.h"
#include "toolkit/widgets/ToolTipAnalysis.h"

namespace zalvero {

// Parented to the window, so Qt deletes it with the window; the range and the analysis are only
// referenced and must outlive it.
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
  shown_ = std::make_unique<ShownFile>(controls_.cmdAnzeigen);
  connect(controls_.cmdAnzeigen, &QPushButton::clicked, this, &ToolTipListSaving::ShowToolTipList);
}

SaveResult ToolTipListSaving::SaveToolTipList(const QString& heading) {
  const TipList list{heading.toStdString(),
                     range_.DrawFileName().toStdString(),
                     TipTexts(analysis_.Tips()),
                     {},
                     ToolSignature(tool_title_.toStdString())};
  // The separator and stake are taken from the platform and the analysis, so the file's amounts
  // read like the window's counter.
  const std::string separator = platform_.DecimalSeparator().toStdString();
  const std::int64_t cents_per_tip = analysis_.CentsPerTip();
  const SaveResult result =
      SaveTypedFile(platform_, window_, TextFolder(platform_), controls_.txtDatei->text(),
                    [&](const std::filesystem::path& path) {
                      return WriteTipList(path, list, cents_per_tip, separator);
                    });
  // The outcome goes to shown_ with the folder and name, so "Anzeigen" can show exactly the file
  // just written.
  shown_->Saved(result, TextFolder(platform_), controls_.txtDatei->text());
  return result;
}

void ToolTipListSaving::ListChanged() { shown_->Forget(); }

void ToolTipListSaving::ShowToolTipList() { shown_->Show(platform_, window_); }

}  // namespace zalvero
