// Writes the program icon for the desktop's hicolor theme: a PNG for each size and an SVG, painted
// by the same code as the icon in the windows.
//   make_icon FOLDER    writes FOLDER/hicolor/<size>/apps/zalvero.{png,svg}

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "common/widgets/ProgramIcon.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const int unit : {1, 2, 3, 4, 8, 16}) {
    const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(16 * unit);
    if (!folder.mkpath(apps) ||
        !zalvero::ProgramIconImage(unit).save(folder.filePath(apps + "/zalvero.png"))) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(folder.filePath(apps)));
      return 1;
    }
  }
  const QString scalable = QStringLiteral("hicolor/scalable/apps");
  if (!folder.mkpath(scalable)) return 1;
  QSvgGenerator svg;
  svg.setFileName(folder.filePath(scalable + "/zalvero.svg"));
  svg.setSize(QSize(16, 16));
  svg.setViewBox(QRect(0, 0, 16, 16));
  svg.setTitle(QStringLiteral("Zalvero"));
  QPainter painter;
  if (!painter.begin(&svg)) return 1;
  // The icon has no text, but every group states a font; without an application Qt's default
  // font has no size, which SVG readers take as an error.
  painter.setFont(QFont(QStringLiteral("sans-serif"), 8));
  zalvero::PaintProgramIcon(painter, false);
  return painter.end() ? 0 : 1;
}
