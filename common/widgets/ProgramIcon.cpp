#include "common/widgets/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>

namespace zalvero {

namespace {

const QColor kRed(0xD0, 0x00, 0x00);
const QColor kBox(0xF0, 0xA8, 0xA8);

// A round badge of 8 by 8 units over the lower right of the ticket, white-rimmed so it stands
// out from the red frame, with the tool's sign drawn in white on the badge's colour.
void PaintBadge(QPainter& painter, IconMark mark) {
  struct Look {
    IconMark mark;
    QColor colour;
  };
  static const Look kLooks[] = {
      {IconMark::kTick, QColor(0x1E, 0x8C, 0x3A)},
      {IconMark::kShield, QColor(0x1F, 0x5F, 0xB4)},
      {IconMark::kFunnel, QColor(0xE0, 0x7A, 0x00)},
      {IconMark::kList, QColor(0x6A, 0x3D, 0x9A)},
      {IconMark::kStar, QColor(0xC8, 0x9A, 0x00)},
      {IconMark::kPair, QColor(0x00, 0x80, 0x80)},
      {IconMark::kArrowDown, QColor(0x30, 0x30, 0x30)},
  };
  QColor colour;
  for (const Look& look : kLooks)
    if (look.mark == mark) colour = look.colour;
  if (!colour.isValid()) return;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 0.8));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(7.6, 7.6, 8.0, 8.0));
  painter.setBrush(Qt::white);
  painter.setPen(Qt::NoPen);
  QPen line(Qt::white, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (mark) {
    case IconMark::kTick:
      painter.setPen(line);
      painter.drawPolyline(QPolygonF({{9.6, 11.8}, {11.0, 13.2}, {13.8, 10.0}}));
      break;
    case IconMark::kShield:
      painter.drawPolygon(QPolygonF(
          {{9.8, 9.8}, {11.6, 9.2}, {13.4, 9.8}, {13.2, 12.0}, {11.6, 14.0}, {10.0, 12.0}}));
      break;
    case IconMark::kFunnel:
      painter.drawPolygon(QPolygonF(
          {{9.4, 9.6}, {13.8, 9.6}, {12.2, 11.8}, {12.2, 13.8}, {11.0, 13.2}, {11.0, 11.8}}));
      break;
    case IconMark::kList:
      painter.setPen(line);
      for (const double y : {10.0, 11.6, 13.2}) painter.drawLine(QPointF(9.8, y), QPointF(13.4, y));
      break;
    case IconMark::kStar: {
      QPolygonF star;
      for (int k = 0; k < 10; ++k) {
        const double radius = k % 2 == 0 ? 2.6 : 1.1;
        const double angle = -M_PI / 2 + k * M_PI / 5;
        star << QPointF(11.6 + radius * std::cos(angle), 11.8 + radius * std::sin(angle));
      }
      painter.drawPolygon(star);
      break;
    }
    case IconMark::kPair:
      painter.setPen(line);
      painter.drawLine(QPointF(10.2, 13.0), QPointF(13.0, 10.2));
      painter.setPen(Qt::NoPen);
      painter.drawEllipse(QPointF(10.2, 13.0), 1.2, 1.2);
      painter.drawEllipse(QPointF(13.0, 10.2), 1.2, 1.2);
      break;
    case IconMark::kArrowDown:
      painter.setPen(line);
      painter.drawLine(QPointF(11.6, 9.4), QPointF(11.6, 13.4));
      painter.drawPolyline(QPolygonF({{9.8, 11.8}, {11.6, 13.6}, {13.4, 11.8}}));
      break;
    case IconMark::kNone:
      break;
  }
  painter.restore();
}

}  // namespace

void PaintProgramIcon(QPainter& painter, bool pixel_units, IconMark mark) {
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
  PaintBadge(painter, mark);
}

// Each size is drawn on its own grid, so every size stays sharp: the smaller ones are not scaled
// down from a large picture.
QImage ProgramIconImage(int unit, IconMark mark) {
  QImage image(16 * unit, 16 * unit, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(unit, unit);
  PaintProgramIcon(painter, unit == 1, mark);
  painter.end();
  return image;
}

QIcon ProgramIcon(IconMark mark) {
  QIcon icon;
  for (const int unit : {1, 2, 3, 4})
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(unit, mark)));
  return icon;
}

}  // namespace zalvero
