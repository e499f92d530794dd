#include "common/widgets/Centering.h"

#include <QScreen>
#include <QWidget>

#include "common/Tools.h"

namespace zalvero {

namespace {

Rect ToRect(const QRect& rect) {
  return Rect{rect.left(), rect.top(), rect.width(), rect.height()};
}

// show() would resize a window that nobody has sized; centring must see that size already.
void TakeFinalSize(QWidget* window) {
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
}

}  // namespace

void CenterOnOwner(QWidget* window, QWidget* owner) {
  if (owner == nullptr) {
    CenterOnScreen(window);
    return;
  }
  TakeFinalSize(window);
  const Point corner =
      CenterOnOwner(ToRect(window->frameGeometry()), ToRect(owner->window()->frameGeometry()));
  window->move(corner.x, corner.y);
}

void CenterOnScreen(QWidget* window) {
  TakeFinalSize(window);
  const Point corner =
      CenterOnScreen(ToRect(window->frameGeometry()), ToRect(window->screen()->geometry()));
  window->move(corner.x, corner.y);
}

}  // namespace zalvero
