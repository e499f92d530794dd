// Writes the icons for the desktop's hicolor theme, the main program's and one for each tool: a PNG
// for each size and an SVG, painted by the same code as the icon in the windows.
//   make_icon FOLDER    writes FOLDER/hicolor/<size>/apps/zalvero[-<tool>].{png,svg}

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "common/widgets/ProgramIcon.h"

namespace {

bool WriteIcon(const QDir& folder, const QString& name, zalvero::IconMark mark) {
  for (const int unit : {1, 2, 3, 4, 8, 16}) {
    const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(16 * unit);
    if (!folder.mkpath(apps) ||
        !zalvero::ProgramIconImage(unit, mark).save(folder.filePath(apps + "/" + name + ".png"))) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(folder.filePath(apps)));
      return false;
    }
  }
  const QString scalable = QStringLiteral("hicolor/scalable/apps");
  if (!folder.mkpath(scalable)) return false;
  QSvgGenerator svg;
  svg.setFileName(folder.filePath(scalable + "/" + name + ".svg"));
  svg.setSize(QSize(16, 16));
  svg.setViewBox(QRect(0, 0, 16, 16));
  svg.setTitle(name);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  // The icon has no text, but every group states a font; without an application Qt's default
  // font has no size, which SVG readers take as an error.
  painter.setFont(QFont(QStringLiteral("sans-serif"), 8));
  zalvero::PaintProgramIcon(painter, false, mark);
  return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon FOLDER\n");
    return 2;
  }
  using zalvero::IconMark;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const struct {
    const char* name;
    IconMark mark;
  } icons[] = {
      {"zalvero", IconMark::kNone},
      {"zalvero-morquell", IconMark::kTick},
      {"zalvero-sendravik", IconMark::kShield},
      {"zalvero-plovenna", IconMark::kFunnel},
      {"zalvero-wistrabel", IconMark::kList},
      {"zalvero-ferunda", IconMark::kStar},
      {"zalvero-grastolin", IconMark::kPair},
      {"zalvero-download", IconMark::kArrowDown},
  };
  for (const auto& icon : icons)
    if (!WriteIcon(folder, QString::fromLatin1(icon.name), icon.mark)) return 1;
  return 0;
}
