/*
 * Draws a ChartPicture's filled rectangles into a white image once per Show, and paintEvent only
 * copies that image, adding a focus frame and an outline of the chosen bar. Show also collects one
 * full-height column per even-indexed rectangle, unless the picture carries a message. The keys
 * move the 1-based chosen bar across these columns and report it through BarChosen, while mouse
 * moves report the pointer's x.
 */
#include "main/mainwindow/ChartWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zalvero {

ChartWidget::ChartWidget(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
  setObjectName("picStatistik");
  setFixedSize(width, height);
  setCursor(Qt::CrossCursor);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  image_.fill(Qt::white);
}

void ChartWidget::Show(const ChartPicture& picture) {
  image_.fill(Qt::white);
  bars_.clear();
  QPainter painter(&image_);
  for (std::size_t k = 0; k < picture.rectangles.size(); ++k) {
    const FilledRect& r = picture.rectangles[k];
    // Per bar its shadow first, then the bar: the shadow's place outlines the chosen bar.
    if (picture.message.empty() && k % 2 == 0)
      bars_.emplace_back(r.left, 0, std::max(r.right - r.left + 1, 1), height());
    // An inverted rectangle is skipped for painting only; its column was already recorded above.
    if (r.right < r.left || r.bottom < r.top) continue;
    // Both corner points lie inside the filled area.
    painter.fillRect(QRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1),
                     QColor(r.colour.red, r.colour.green, r.colour.blue));
  }
  // Keeps the chosen bar valid for the new picture: with 5 bars a former 8 becomes 5, and with no
  // bars it becomes 1.
  chosen_bar_ = std::clamp(chosen_bar_, 1, std::max<int>(1, static_cast<int>(bars_.size())));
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
  if (!hasFocus()) return;
  const QColor highlight = palette().color(QPalette::Highlight);
  painter.setPen(QPen(highlight, 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (chosen_bar_ >= 1 && chosen_bar_ <= static_cast<int>(bars_.size())) {
    painter.setPen(QPen(highlight, 2));
    // Two pixels wider on each side and two shorter at top and bottom, so the 2-pixel pen stays
    // inside the widget's height.
    painter.drawRect(bars_[static_cast<std::size_t>(chosen_bar_ - 1)].adjusted(-2, 2, 2, -2));
  }
}

void ChartWidget::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(bars_.size());
  int bar = chosen_bar_;
  switch (event->key()) {
    case Qt::Key_Left:
      --bar;
      break;
    case Qt::Key_Right:
      ++bar;
      break;
    case Qt::Key_Home:
      bar = 1;
      break;
    case Qt::Key_End:
      bar = count;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Without bars the key is still taken but changes nothing and emits no signal.
  if (count == 0) return;
  // Left on bar 1 stays at 1 and still emits BarChosen.
  chosen_bar_ = std::clamp(bar, 1, count);
  update();
  emit BarChosen(chosen_bar_);
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  if (!bars_.empty()) emit BarChosen(chosen_bar_);
}

void ChartWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  emit PointerMoved(static_cast<int>(event->position().x()));
  // Taken here: passed on, the panel around the chart would empty the read-out again.
  event->accept();
}

}  // namespace zalvero
