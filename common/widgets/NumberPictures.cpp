/*
 * Draws the 49 cell pictures once as images and keeps them as pixmaps, one plain and one crossed
 * per number. Each digit is set pixel by pixel from the kDigits pattern into an 18 × 18 image that
 * has a one-pixel red border. The crossed picture is a copy of the plain one with both diagonals
 * drawn over it.
 */
#include "common/widgets/NumberPictures.h"

#include <QImage>

namespace zalvero {

namespace {

// Hand-placed digits: a font at this size comes out blurred or differs from desktop to desktop.
constexpr int kDigitWidth = 6;
constexpr int kDigitHeight = 9;
constexpr int kDigitGap = 1;

// clang-format off
constexpr const char* kDigits[10][kDigitHeight] = {
  {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
  {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
  {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
  {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
  {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##."},
  {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "##..##", ".####."},
  {"..###.", ".##...", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
  {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", "..##.."},
  {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
  {".####.", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.", ".###.."},
};
// clang-format on

const QColor kRed(0xD0, 0x00, 0x00);

// `digit` must be 0..9. Only '#' pixels are set; every other pixel keeps the white fill.
void DrawDigit(QImage& image, int digit, int left, int top) {
  for (int row = 0; row < kDigitHeight; ++row)
    for (int column = 0; column < kDigitWidth; ++column)
      if (kDigits[digit][row][column] == '#') image.setPixelColor(left + column, top + row, kRed);
}

QImage PlainImage(int n) {
  constexpr int size = NumberPictures::kSize;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int i = 0; i < size; ++i) {
    image.setPixelColor(i, 0, kRed);
    image.setPixelColor(i, size - 1, kRed);
    image.setPixelColor(0, i, kRed);
    image.setPixelColor(size - 1, i, kRed);
  }
  // Two digits are 2 × 6 + 1 = 13 pixels wide, so left = (18 − 13 + 1) / 2 = 3. The odd column of
  // space falls on the left: three columns there, two on the right. A single digit gets left 6,
  // with six columns on each side.
  const int digit_count = n < 10 ? 1 : 2;
  const int width = digit_count * kDigitWidth + (digit_count - 1) * kDigitGap;
  const int left = (size - width + 1) / 2;
  // The odd row left over goes below: digits sitting a little high look centred.
  const int top = (size - kDigitHeight) / 2;
  if (digit_count == 2) {
    DrawDigit(image, n / 10, left, top);
    DrawDigit(image, n % 10, left + kDigitWidth + kDigitGap, top);
  } else {
    DrawDigit(image, n, left, top);
  }
  return image;
}

// Takes the image by value, so the plain picture stays uncrossed. The diagonals run through the
// corner pixels, turning those four corners of the red border black.
QImage WithCross(QImage image) {
  const int last = image.width() - 1;
  for (int i = 0; i <= last; ++i) {
    image.setPixelColor(i, i, Qt::black);
    image.setPixelColor(last - i, i, Qt::black);
  }
  return image;
}

}  // namespace

NumberPictures::NumberPictures() {
  for (int n = 1; n <= 49; ++n) {
    const QImage plain = PlainImage(n);
    plain_[n - 1] = QPixmap::fromImage(plain);
    crossed_[n - 1] = QPixmap::fromImage(WithCross(plain));
  }
}

// at() throws std::out_of_range for n outside 1..49.
const QPixmap& NumberPictures::Plain(int n) const { return plain_.at(n - 1); }

const QPixmap& NumberPictures::Crossed(int n) const { return crossed_.at(n - 1); }

}  // namespace zalvero
