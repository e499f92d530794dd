#include "main/tips/CheckHandOver.h"

#include <QWidget>

namespace zalvero {

namespace {

// Only over the tip window: the check window opened above it keeps its normal pointer.
void OpenWithHourglass(const WindowOpeners::Opener& opener, MainContext& main, QWidget* window) {
  if (!opener) return;
  window->setCursor(Qt::WaitCursor);
  opener(main);
  window->unsetCursor();
}

}  // namespace

void HandOverTip(MainContext& main, QWidget* window, const std::string& tip) {
  main.Tables().check_tip = tip;
  OpenWithHourglass(main.Openers().check, main, window);
  main.Tables().check_tip.clear();
}

void HandOverMarks(MainContext& main, QWidget* window, NumberSet marks) {
  main.Tables().total_check_marks = marks;
  OpenWithHourglass(main.Openers().total_check, main, window);
}

}  // namespace zalvero
