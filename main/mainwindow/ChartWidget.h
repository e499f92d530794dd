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

 signals:
  void PointerMoved(int x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

}  // namespace zalvero
