#pragma once

#include <QString>
#include <array>

#include "common/Random.h"
#include "toolkit/widgets/ToolWindow.h"
#include "tools/optimised/OptimisedTips.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zalvero {

// Ferunda's window: eight tips over 48 different numbers, widened on request to 64, with the shared
// analysis, saving and showing.
class frmTool : public ToolWindow {
  Q_OBJECT

 public:
  explicit frmTool(Platform& platform);

  // Generates, loads "Samstag", proposes the file name, centres the window and sets its caption.
  // False when the tool had to end because the draw file is missing.
  bool StartUp();

  // The Click of cmdGenerieren, of either option and of cboZahlNein.
  void Generate();
  // The Click of cmdSystem.
  void Widen();
  // The Click of cmdSpeichern.
  void Save();

  const BaseTips& Base() const { return base_; }

  QPushButton* cmdGenerieren;
  QPushButton* cmdSystem;
  QGroupBox* fraTippoption;
  std::array<QRadioButton*, 2> optZahlNein{};  // optZahlNein[0] is entry 1
  QComboBox* cboZahlNein;

 private:
  void ChooseOption();
  void ShowTips(const std::vector<Tip>& tips);

  Random random_;
  BaseTips base_{};
};

}  // namespace zalvero
