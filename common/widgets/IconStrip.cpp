#include "common/widgets/IconStrip.h"

#include <QPainter>

#include "common/widgets/ProgramIcon.h"

namespace zalvero {

namespace {
constexpr int kIconSize = 32;
constexpr int kIconTop = 6;
}  // namespace

IconStrip::IconStrip(QWidget* parent)
    : QWidget(parent), icon_(ProgramIcon().pixmap(kIconSize, kIconSize)) {
  setObjectName(QStringLiteral("IconStrip"));
  setFixedWidth(kWidth);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void IconStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Light));
  // The pixmap may carry a device pixel ratio above 1; its size on screen is kIconSize.
  painter.drawPixmap(QRect((kWidth - kIconSize) / 2, kIconTop, kIconSize, kIconSize), icon_);
}

}  // namespace zalvero
