#pragma once

#include <QMainWindow>

namespace zalvero {

// The window a program shows until its own window is built: the caption, the icon strip, centred.
class PlaceholderWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit PlaceholderWindow(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace zalvero
