#pragma once

#include "main/export/ExportDialog.h"

namespace zalvero {

// Saves a statistic of the main window's range, or the draws of a range chosen here, as a
// semicolon-separated file in the Export folder, for spreadsheet programs.
class frmCsvSave : public ExportDialog {
  Q_OBJECT

 public:
  explicit frmCsvSave(MainContext& main);

 private:
  void StatisticChanged() override;
  void RangeChanged() override;
  void SaveStatistic() override;
  void SaveDraws() override;
};

}  // namespace zalvero
