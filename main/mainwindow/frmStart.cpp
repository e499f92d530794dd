#include "main/mainwindow/frmStart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/Version.h"
#include "common/widgets/Centering.h"
#include "common/widgets/WindowKit.h"

namespace zalvero {

namespace {

// The logo's size in pixels; the window's fixed size follows from it plus the border.
constexpr int kLogoWidth = 400;
constexpr int kLogoHeight = 250;

// A play slip with six crosses on a night-blue ground, and the product name beside it.
QPixmap DrawLogo(const QFont& base) {
  // The new pixmap's content is undefined, which is why fillRect below covers every pixel first.
  QPixmap logo(kLogoWidth, kLogoHeight);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);

  // A diagonal gradient from the top-left corner to the bottom-right one.
  QLinearGradient ground(0, 0, kLogoWidth, kLogoHeight);
  ground.setColorAt(0.0, QColor(14, 42, 92));
  ground.setColorAt(1.0, QColor(10, 104, 130));
  painter.fillRect(logo.rect(), ground);
  painter.setPen(Qt::NoPen);
  // Faint white circles reaching past the edges. The second circle's centre lies below the
  // 250-pixel height, so only its top part shows.
  painter.setBrush(QColor(255, 255, 255, 14));
  painter.drawEllipse(QPointF(372, 26), 70, 70);
  painter.drawEllipse(QPointF(318, 262), 52, 52);

  // The slip, tilted a little, with a shadow so it lifts off the ground.
  constexpr int kCell = 14;
  constexpr int kGap = 3;
  constexpr int kPad = 9;
  constexpr int kBand = 14;
  // The grid is 7 × 14 + 6 × 3 = 116 pixels square. With the padding and the band, the slip is 134
  // wide and 148 tall.
  constexpr int kGrid = 7 * kCell + 6 * kGap;
  const QRectF slip(0, 0, kGrid + 2 * kPad, kGrid + 2 * kPad + kBand);
  painter.save();
  painter.translate(30, 52);
  // Rotation turns about the slip's top-left corner at (30, 52); a negative angle turns it
  // anticlockwise on screen.
  painter.rotate(-6);
  painter.setBrush(QColor(0, 0, 0, 70));
  // The shadow, offset by (4, 5), is drawn first so the slip covers all of it except the offset
  // edge.
  painter.drawRoundedRect(slip.translated(4, 5), 7, 7);
  painter.setBrush(QColor(253, 248, 236));
  painter.drawRoundedRect(slip, 7, 7);
  painter.setBrush(QColor(200, 36, 44));
  painter.drawRoundedRect(QRectF(0, 0, slip.width(), kBand), 7, 7);
  // The band's rounded rectangle rounds all four corners; this plain rectangle over its lower half
  // squares off the bottom ones again.
  painter.drawRect(QRectF(0, kBand / 2, slip.width(), kBand / 2));

  // Must stay ascending with exactly six entries, because next_cross only moves on when the cell
  // being drawn matches the current entry.
  const int crossed[] = {4, 12, 20, 33, 38, 46};
  int next_cross = 0;
  for (int n = 1; n <= 49; ++n) {
    // Numbers run row by row. For example, n = 12 is column 4 and row 1, giving x = 9 + 4 × 17 =
    // 77 and y = 14 + 9 + 17 = 40.
    const QRectF cell(kPad + ((n - 1) % 7) * (kCell + kGap),
                      kBand + kPad + ((n - 1) / 7) * (kCell + kGap), kCell, kCell);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 36, 44, 150), 1));
    painter.drawRect(cell);
    if (next_cross < 6 && crossed[next_cross] == n) {
      ++next_cross;
      painter.setPen(QPen(QColor(20, 30, 70), 2, Qt::SolidLine, Qt::RoundCap));
      const QRectF mark = cell.adjusted(3, 3, -3, -3);
      painter.drawLine(mark.topLeft(), mark.bottomRight());
      painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
  }
  // Undoes the translation and rotation, so the text below is drawn upright in logo coordinates.
  painter.restore();

  // Verdana runs wider than its stand-in, so the name shrinks until it fits.
  constexpr int kTextLeft = 200;
  // 400 - 200 - 18 = 182 pixels for the name.
  const int text_width = kLogoWidth - kTextLeft - 18;
  const QString product = QString::fromLatin1(kProductName);
  QFont name = base;
  name.setBold(true);
  // Tries 44, 42 and so on and stops at the first size that fits. If none fits, the loop ends with
  // the last size tried, 22.
  for (int size = 44; size > 20; size -= 2) {
    name.setPixelSize(size);
    if (QFontMetrics(name).horizontalAdvance(product) <= text_width) break;
  }
  painter.setFont(name);
  painter.setPen(Qt::white);
  painter.drawText(QRect(kTextLeft, 58, text_width, 60), Qt::AlignLeft | Qt::AlignVCenter, product);

  painter.setPen(QPen(QColor(242, 196, 80), 3, Qt::SolidLine, Qt::RoundCap));
  // A gold stroke 93 pixels long under the name.
  painter.drawLine(kTextLeft + 3, 124, kTextLeft + 96, 124);

  QFont line = base;
  line.setPixelSize(14);
  painter.setFont(line);
  painter.setPen(QColor(205, 225, 240));
  painter.drawText(QRect(kTextLeft + 2, 132, text_width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Lotto 6 aus 49"));

  painter.setPen(QColor(6, 24, 56));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel inset puts the one-pixel line exactly on the outermost pixels instead of
  // splitting it across two.
  painter.drawRect(QRectF(logo.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  return logo;
}

QLabel* TransparentLabel(QWidget* parent, const QString& name, const QString& text) {
  // Right-aligned, with only the text colour changed to white so it reads on the dark ground.
  QLabel* label = MakeLabel(parent, name, text, Qt::AlignRight);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

}  // namespace

// SplashScreen with FramelessWindowHint leaves the window without a title bar or system frame.
frmStart::frmStart(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmStart"));

  imgLogo = MakeLabel(this, QStringLiteral("imgLogo"), {});
  // The logo uses the widget's font as it is at construction.
  imgLogo->setPixmap(DrawLogo(font()));
  // The label only holds the pixmap; paintEvent draws it, so a shown label would draw it a second
  // time.
  imgLogo->hide();

  // A splash window gets no frame from the window manager: the border is painted, around the logo.
  setFixedSize(imgLogo->pixmap().size() + QSize(2 * kBorder, 2 * kBorder));

  lblVersion =
      TransparentLabel(this, QStringLiteral("lblVersion"),
                       QString::fromLatin1(kEdition) + ' ' + QString::fromLatin1(kVersion));
  QFont bold = lblVersion->font();
  bold.setBold(true);
  lblVersion->setFont(bold);
  lblCopy = TransparentLabel(this, QStringLiteral("lblCopy"), QString::fromUtf8(kCopyrightLine));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 16, 12);
  layout->setSpacing(2);
  // The stretch pushes both labels to the bottom of the window.
  layout->addStretch(1);
  layout->addWidget(lblVersion);
  layout->addWidget(lblCopy);

  // The size is already fixed at this point, before centring.
  CenterOnScreen(this);
}

void frmStart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn at (kBorder, kBorder), so the border painted next frames it without covering it.
  painter.drawPixmap(kBorder, kBorder, imgLogo->pixmap());
  painter.setPen(QPen(QColor(64, 64, 64), kBorder));
  painter.setBrush(Qt::NoBrush);
  // The same half-pixel inset as in DrawLogo, so the pen covers the outermost row and column of
  // the window.
  painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void frmStart::ShowAndPaint() {
  show();
  // repaint paints at once instead of queueing the paint, and processEvents lets the window system
  // put the window on screen.
  repaint();
  QCoreApplication::processEvents();
}

}  // namespace zalvero
