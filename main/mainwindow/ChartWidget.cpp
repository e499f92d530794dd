#include "main/mainwindow/ChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace zalvero {

ChartWidget::ChartWidget(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
  setObjectName("picStatistik");
  setFixedSize(width, height);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  image_.fill(Qt::white);
}

void ChartWidget::Show(const ChartPicture& picture) {
  image_.fill(Qt::white);
  QPainter painter(&image_);
  for (const FilledRect& r : picture.rectangles) {
    if (r.right < r.left || r.bottom < r.top) continue;
    // Both corner points lie inside the filled area.
    painter.fillRect(QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1),
                     QColor(r.colour.red, r.colour.green, r.colour.blue));
  }
  if (!picture.message.empty()) {
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(QRect(2, 1, image_.width() - 4, image_.height() - 2),
                     Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(picture.message));
  }
  painter.end();
  update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  emit PointerMoved(static_cast<int>(event->position().x()));
  // Taken here: passed on, the panel around the chart would empty the read-out again.
  event->accept();
}

}  // namespace zalvero
