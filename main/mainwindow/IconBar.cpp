/*
 * Builds the main window's icon strip: each of the nine icons is painted in code into a
 * transparent pixmap and shown by a label whose tooltip and accessible name come from the same
 * text table that StatusText reads. The bar filters its labels' events, turning entering or moving
 * over a label into Pointed with its number and a left release inside it into IconClicked, while
 * moves over the bar itself report Pointed(0). Icons are numbered from 1 everywhere, and the table
 * is read at k - 1.
 */
#include "main/mainwindow/IconBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zalvero {

namespace {

// The order must follow the icon numbers: entry k - 1 belongs to icon k and to its picture in
// DrawIcon.
constexpr const char* kStatusTexts[IconBar::kIconCount] = {
    "Html öffnen",  "Html speichern", "Ziehung eingeben", "Statistik wechseln", "Normal-Tipp",
    "Minimal-Tipp", "System-Tipp",    "Info anzeigen",    "Programm beenden"};

const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 128);
const QColor kGreen(0, 128, 0);

// Draws a ticket with a 3 by 3 grid and crosses the first marks cells of the list below; counts
// above 6 draw 6.
void DrawTicket(QPainter& p, int marks, const QColor& accent) {
  p.setPen(QPen(kRed, 1.5));
  p.setBrush(Qt::white);
  // The half-pixel offsets put 1-pixel strokes on pixel centres, so antialiasing keeps them sharp.
  p.drawRoundedRect(QRectF(4.5, 3.5, 19, 21), 2, 2);
  p.setPen(QPen(QColor(230, 150, 150), 1));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) p.drawRect(QRectF(7.5 + 5 * col, 7.5 + 5 * row, 3, 3));
  p.setPen(QPen(accent, 1.6));
  // The order decides which cells a smaller count crosses: 3 marks cross (9,9), (19,14) and
  // (14,19).
  const QPointF cells[] = {{9, 9}, {19, 14}, {14, 19}, {9, 19}, {19, 9}, {14, 9}};
  for (int i = 0; i < marks && i < 6; ++i) {
    p.drawLine(cells[i] + QPointF(-2, -2), cells[i] + QPointF(2, 2));
    p.drawLine(cells[i] + QPointF(-2, 2), cells[i] + QPointF(2, -2));
  }
}

// The icons are drawn in code, so no picture files have to travel with the program.
QPixmap DrawIcon(int k) {
  QPixmap pixmap(IconBar::kIconSize, IconBar::kIconSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (k) {
    case 1: {  // a folder with a page of the web
      p.setPen(QPen(QColor(150, 110, 20), 1));
      p.setBrush(QColor(250, 210, 90));
      p.drawRoundedRect(QRectF(3.5, 8.5, 21, 15), 2, 2);
      p.drawRect(QRectF(3.5, 6.5, 8, 3));
      p.setPen(QPen(kBlue, 1.4));
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(14, 16), 5, 5);
      p.drawLine(QPointF(9, 16), QPointF(19, 16));
      p.drawEllipse(QPointF(14, 16), 2, 5);
      break;
    }
    case 2: {  // a disk
      p.setPen(QPen(QColor(20, 40, 110), 1));
      p.setBrush(QColor(60, 90, 170));
      p.drawRoundedRect(QRectF(4.5, 4.5, 19, 19), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8.5, 4.5, 11, 7));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(8.5, 15.5, 11, 8));
      p.setPen(QPen(kRed, 1.2));
      p.drawLine(QPointF(10, 7.5), QPointF(18, 7.5));
      break;
    }
    case 3: {  // balls of a draw with a pencil
      const QColor balls[] = {QColor(250, 200, 0), QColor(220, 60, 60), QColor(60, 140, 220)};
      for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(balls[i]);
        p.drawEllipse(QPointF(7 + 7 * i, 8 + (i % 2) * 5), 4, 4);
      }
      p.setPen(QPen(QColor(120, 80, 20), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(8, 24), QPointF(22, 17));
      break;
    }
    case 4: {  // bars that change
      const int heights[] = {8, 15, 11, 19};
      for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The black shadow sits one pixel right and one pixel up and is drawn first, so the
        // coloured bar overlaps it.
        p.drawRect(QRectF(5 + 5 * i, 24 - heights[i] - 1, 4, heights[i]));
        p.setBrush(i % 2 ? kGreen : QColor(255, 0, 0));
        p.drawRect(QRectF(4 + 5 * i, 24 - heights[i], 4, heights[i]));
      }
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(3, 24.5), QPointF(25, 24.5));
      break;
    }
    case 5:
      DrawTicket(p, 6, Qt::black);
      break;
    case 6:
      DrawTicket(p, 3, kRed);
      break;
    case 7: {  // many marks on a ticket
      DrawTicket(p, 6, kBlue);
      p.setPen(QPen(kBlue, 1.2));
      p.drawLine(QPointF(7, 22), QPointF(21, 22));
      break;
    }
    case 8: {  // information
      p.setPen(QPen(kBlue, 1));
      p.setBrush(QColor(70, 110, 200));
      p.drawEllipse(QPointF(14, 14), 10, 10);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(14, 8.5), 1.8, 1.8);
      p.drawRoundedRect(QRectF(12.3, 11.5, 3.4, 9), 1, 1);
      break;
    }
    case 9: {  // switch off
      p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      QPainterPath arc;
      arc.arcMoveTo(QRectF(5, 6, 18, 18), 60);
      // The arc starts at 60 degrees and sweeps 240, leaving a 120-degree gap in the ring.
      arc.arcTo(QRectF(5, 6, 18, 18), 60, 300 - 60);
      p.drawPath(arc);
      p.drawLine(QPointF(14, 4), QPointF(14, 14));
      break;
    }
    // Any other k gives a fully transparent picture.
    default:
      break;
  }
  return pixmap;
}

}  // namespace

// k must lie in 1 to 9; there is no range check.
const char* IconBar::StatusText(int k) { return kStatusTexts[k - 1]; }

IconBar::IconBar(QWidget* parent) : QFrame(parent) {
  setObjectName("imgIconbar");
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setMouseTracking(true);
  setAutoFillBackground(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 3, 4, 3);
  layout->setSpacing(6);
  for (int k = 1; k <= kIconCount; ++k) {
    auto* icon = new QLabel(this);
    icon->setObjectName(QString("imgIcon_%1").arg(k));
    icon->setFixedSize(kIconSize, kIconSize);
    icon->setPixmap(DrawIcon(k));
    icon->setCursor(Qt::PointingHandCursor);
    icon->setMouseTracking(true);
    icon->installEventFilter(this);
    // Nine pictures explain themselves poorly: the tooltip says it once more, where the pointer is.
    icon->setToolTip(QString::fromUtf8(kStatusTexts[k - 1]));
    icon->setAccessibleName(QString::fromUtf8(kStatusTexts[k - 1]));
    icons_[static_cast<std::size_t>(k - 1)] = icon;
  }
  lblStatus = new QLabel(this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setAlignment(Qt::AlignCenter);
  // Moves over the status label fall through to the bar, so pointing at it reports 0 like the rest
  // of the bar.
  lblStatus->setAttribute(Qt::WA_TransparentForMouseEvents);

  // Adding 1 to 7, then the label with stretch 1, then 8 and 9 pushes the last two icons to the
  // right end.
  for (int k = 1; k <= 7; ++k) layout->addWidget(Icon(k));
  layout->addWidget(lblStatus, 1);
  layout->addWidget(Icon(8));
  layout->addWidget(Icon(9));
}

bool IconBar::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 1; k <= kIconCount; ++k) {
    if (watched != Icon(k)) continue;
    if (event->type() == QEvent::Enter) {
      emit Pointed(k);
    } else if (event->type() == QEvent::MouseMove) {
      // A label passes a move on to its parents, which would name the bar or the frame at once.
      emit Pointed(k);
      return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Only a release inside the label counts, so pressing and dragging off an icon cancels the
      // click.
      if (mouse->button() == Qt::LeftButton &&
          Icon(k)->rect().contains(mouse->position().toPoint()))
        emit IconClicked(k);
      // Releases of every button are taken here, whether or not they count as a click.
      return true;
    }
  }
  // Enter also reaches this point after its signal, as do all events of objects other than the
  // icons.
  return QFrame::eventFilter(watched, event);
}

void IconBar::mouseMoveEvent(QMouseEvent* event) {
  emit Pointed(0);
  // Taken here: the frame around would empty the chart's read-out, which only the frame and the
  // chart panel themselves do.
  event->accept();
}

}  // namespace zalvero
