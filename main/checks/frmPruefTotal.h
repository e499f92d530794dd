#pragma once

#include "main/checks/CheckWindow.h"

namespace zalvero {

// The total check: any number of marks against every draw of a range, from the class chosen in
// "ab:" on. Marks handed over in TotalCheckMarks, as by the system tip, are analysed at once.
class frmPruefTotal : public CheckWindow {
  Q_OBJECT

 public:
  explicit frmPruefTotal(MainContext& main);
};

}  // namespace zalvero
