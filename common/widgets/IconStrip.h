#pragma once

#include <QPixmap>
#include <QWidget>

namespace zalvero {

// The narrow strip down the left edge of every small dialog and tool window: the system's 3-D
// highlight colour with the program icon at the top.
class IconStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 38;

  explicit IconStrip(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap icon_;
};

}  // namespace zalvero
