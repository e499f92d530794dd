#pragma once

#include <QWidget>

class QLabel;

namespace zalvero {

// The splash window shown while the main window loads; the main window closes it.
class frmStart : public QWidget {
  Q_OBJECT

 public:
  explicit frmStart(QWidget* parent = nullptr);

  // Shows the window and paints it at once: the main window's loading keeps the event loop busy,
  // and without this the splash would appear only when it is about to close.
  void ShowAndPaint();

  // The window's single fixed border, one pixel around the logo.
  static constexpr int kBorder = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* imgLogo = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblCopy = nullptr;
};

}  // namespace zalvero
