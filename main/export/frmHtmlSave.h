#pragma once

#include <memory>
#include <optional>

#include <QString>

class QPushButton;

#include "common/widgets/SaveFile.h"
#include "main/export/ExportDialog.h"
#include "main/export/HtmlExport.h"

namespace zalvero {

// Saves a statistic of the main window's range, or the draws of a range chosen here, as an HTML
// page in the Html folder, framed by the user's header and footer templates.
class frmHtmlSave : public ExportDialog {
  Q_OBJECT

 public:
  explicit frmHtmlSave(MainContext& main);

  QPushButton* cmdHeaderStat;
  QPushButton* cmdFooterStat;

  QPushButton* cmdHeaderZhg;
  QPushButton* cmdFooterZhg;

 private:
  void BuildStatisticFrame();
  void BuildDrawsFrame();
  void StatisticChanged() override;
  void RangeChanged() override;
  void SaveStatistic() override;
  void SaveDraws() override;
  void OpenTemplate(const char* name);
  // Both templates of a page; nothing, after naming the one beyond its limit, when one is.
  std::optional<PageFrame> ReadFrame(const char* header, const char* footer);
};

}  // namespace zalvero
