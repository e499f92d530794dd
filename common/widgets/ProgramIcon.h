#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace zalvero {

// What sets a program's icon apart from the others in a menu: the main program shows the plain
// ticket, each tool the ticket with a badge of its own in the lower right corner.
enum class IconMark {
  kNone,       // Dorvantis, the main program
  kTick,       // Morquell, hit check
  kShield,     // Sendravik, guarantee systems
  kFunnel,     // Plovenna, tip filter
  kList,       // Wistrabel, complete check
  kStar,       // Ferunda, optimised tips
  kPair,       // Grastolin, pairs and triples
  kArrowDown,  // Download
};

// The suite's program icon, a small lottery ticket, in 16, 32, 48 and 64 pixels.
QIcon ProgramIcon(IconMark mark = IconMark::kNone);

// The ticket on a grid of 16 by 16 units, `unit` pixels each, for the icon files of the desktop.
QImage ProgramIconImage(int unit, IconMark mark = IconMark::kNone);

// Paints the ticket into the square (0, 0)-(16, 16) of the painter's coordinates. With
// `pixel_units` each unit is one pixel and the crosses are drawn pixel by pixel, as at 16 pixels.
void PaintProgramIcon(QPainter& painter, bool pixel_units, IconMark mark = IconMark::kNone);

}  // namespace zalvero
