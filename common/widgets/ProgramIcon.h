#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace zalvero {

// The suite's program icon, a small lottery ticket, in 16, 32, 48 and 64 pixels.
QIcon ProgramIcon();

// The ticket on a grid of 16 by 16 units, `unit` pixels each, for the icon files of the desktop.
QImage ProgramIconImage(int unit);

// Paints the ticket into the square (0, 0)-(16, 16) of the painter's coordinates. With
// `pixel_units` each unit is one pixel and the crosses are drawn pixel by pixel, as at 16 pixels.
void PaintProgramIcon(QPainter& painter, bool pixel_units);

}  // namespace zalvero
