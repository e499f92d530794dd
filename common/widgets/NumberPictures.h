#pragma once

#include <array>

#include <QPixmap>

namespace zalvero {

// The pictures of the numbers 1..49 on a grid: red digits in a red square frame on white, and a
// crossed twin with a black X from corner to corner for a marked number.
class NumberPictures {
 public:
  static constexpr int kSize = 18;

  NumberPictures();

  // n in 1..49.
  const QPixmap& Plain(int n) const;
  const QPixmap& Crossed(int n) const;

 private:
  std::array<QPixmap, 49> plain_;
  std::array<QPixmap, 49> crossed_;
};

}  // namespace zalvero
