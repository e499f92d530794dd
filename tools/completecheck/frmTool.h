#pragma once

#include "toolkit/widgets/ToolWindow.h"

namespace zalvero {

// Wistrabel's window: the tips of a tip-list file checked against a range of draws.
class frmTool : public ToolWindow {
  Q_OBJECT

 public:
  // Without a picker the window uses frmDatei.
  explicit frmTool(Platform& platform, FilePicker picker = {});

  // Loads "Samstag", centres the window and sets its caption. False when the tool had to end
  // because the draw file is missing.
  bool StartUp();
  // Shows the window and opens the file picker over it at once.
  void ShowAndOpen() { ShowThenOpen(); }

  // The Click of cmdOeffnen: the tips of the chosen file replace the list.
  void OpenTipList() override;
};

}  // namespace zalvero
