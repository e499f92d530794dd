#pragma once

#include <array>

#include <QDialog>

class QLabel;

namespace zalvero {

class Platform;

// The about box: product, maker and version, with the home page and the e-mail address as links
// that light up under the pointer.
class frmInfo : public QDialog {
  Q_OBJECT

 public:
  frmInfo(Platform& platform, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // k from 1 to 9, as the labels are numbered.
  QLabel* Info(int k) const { return lblInfo[k - 1]; }
  void HighlightLink(const QObject* under_pointer);
  void OpenLink(const QObject* label);

  Platform& platform_;
  std::array<QLabel*, 9> lblInfo{};
};

}  // namespace zalvero
