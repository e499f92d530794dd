#pragma once

#include <array>

#include <QFrame>
#include <QLabel>

namespace zalvero {

// The framed strip across the top of the main window: icons 1 to 7 from the left, 8 and 9 at the
// right end, the status label centred between them. Pointing at an icon shows its text; pointing
// at the bar between them shows the edition word.
class IconBar : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kIconCount = 9;
  static constexpr int kIconSize = 28;

  explicit IconBar(QWidget* parent = nullptr);

  // 1-based as the icons are numbered.
  QLabel* Icon(int k) const { return icons_[static_cast<std::size_t>(k - 1)]; }
  QLabel* lblStatus;

  static const char* StatusText(int k);

 signals:
  void IconClicked(int k);
  void Pointed(int k);  // 0 = the bar outside the icons

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::array<QLabel*, kIconCount> icons_{};
};

}  // namespace zalvero
