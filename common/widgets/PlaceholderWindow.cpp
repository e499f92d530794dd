/*
 * Builds a caption-only main window with the icon strip at its left and empty space beside it,
 * then centres it on its screen.
 */
#include "common/widgets/PlaceholderWindow.h"

#include <QHBoxLayout>

#include "common/widgets/Centering.h"
#include "common/widgets/IconStrip.h"

namespace zalvero {

PlaceholderWindow::PlaceholderWindow(const QString& caption, QWidget* parent)
    : QMainWindow(parent) {
  setWindowTitle(caption);
  auto* body = new QWidget(this);
  auto* layout = new QHBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new IconStrip(body));
  layout->addStretch(1);
  setCentralWidget(body);
  // The size is fixed before centring, so the centring sees 480 × 320 and does not adjust the
  // size.
  setFixedSize(480, 320);
  CenterOnScreen(this);
}

}  // namespace zalvero
