#pragma once

#include <string>

#include "common/NumberSet.h"
#include "main/context/MainContext.h"

class QWidget;

namespace zalvero {

// "Prüfen" and a double-click on a tip: CheckTip := the tip, the hourglass over `window` while
// the single check is open, and CheckTip := empty once it is closed.
void HandOverTip(MainContext& main, QWidget* window, const std::string& tip);

// "Prüfen" beside a system grid: TotalCheckMarks := the marks, the hourglass over `window` while
// the total check is open; the marks keep their content afterwards.
void HandOverMarks(MainContext& main, QWidget* window, NumberSet marks);

}  // namespace zalvero
