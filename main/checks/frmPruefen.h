#pragma once

#include "main/checks/CheckWindow.h"

namespace zalvero {

// The single tip check: one tip of six numbers against every draw of a range, from the 3er on,
// with the colour marks of its profile. A tip handed over in CheckTip is analysed at once.
class frmPruefen : public CheckWindow {
  Q_OBJECT

 public:
  explicit frmPruefen(MainContext& main);
};

}  // namespace zalvero
