#include "common/widgets/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace zalvero {

namespace {

const QColor kRed(0xD0, 0x00, 0x00);
const QColor kBox(0xF0, 0xA8, 0xA8);

}  // namespace

void PaintProgramIcon(QPainter& painter, bool pixel_units) {
  // The card: red frame and header band, white field with five rows of number boxes.
  painter.fillRect(2, 1, 13, 15, kRed);
  painter.fillRect(3, 4, 11, 11, Qt::white);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      painter.fillRect(4 + 2 * column, 5 + 2 * row, 1, 1, kBox);

  // A few marked boxes, each crossed over the three cells around it.
  QPen pen(Qt::black);
  if (!pixel_units) {
    painter.setRenderHint(QPainter::Antialiasing);
    pen.setWidthF(0.8);
  }
  painter.setPen(pen);
  for (const QPoint box : {QPoint(6, 7), QPoint(10, 9), QPoint(6, 13)}) {
    if (pixel_units) {
      painter.drawLine(box + QPoint(-1, -1), box + QPoint(1, 1));
      painter.drawLine(box + QPoint(1, -1), box + QPoint(-1, 1));
    } else {
      const QPointF low = QPointF(box) + QPointF(-0.7, -0.7);
      const QPointF high = QPointF(box) + QPointF(1.7, 1.7);
      painter.drawLine(low, high);
      painter.drawLine(QPointF(high.x(), low.y()), QPointF(low.x(), high.y()));
    }
  }
}

// Each size is drawn on its own grid, so every size stays sharp: the smaller ones are not scaled
// down from a large picture.
QImage ProgramIconImage(int unit) {
  QImage image(16 * unit, 16 * unit, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(unit, unit);
  PaintProgramIcon(painter, unit == 1);
  painter.end();
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int unit : {1, 2, 3, 4}) icon.addPixmap(QPixmap::fromImage(ProgramIconImage(unit)));
  return icon;
}

}  // namespace zalvero
