#pragma once

#include <QImage>
#include <QWidget>

#include "main/data/Chart.h"

namespace zalvero {

// picStatistik: keeps its drawing in an image of its own, so it repaints itself when uncovered,
// and reports where the pointer is for the read-out.
class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  ChartWidget(int width, int height, QWidget* parent = nullptr);

  void Show(const ChartPicture& picture);
  const QImage& Image() const { return image_; }
  int ChosenBar() const { return chosen_bar_; }

 signals:
  void PointerMoved(int x);
  // The keyboard's way to the read-out: with the focus on the chart, the arrow keys choose a bar.
  void BarChosen(int bar);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage image_;
  std::vector<QRect> bars_;
  int chosen_bar_ = 1;
};

}  // namespace zalvero
