#include "common/widgets/Application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/widgets/ProgramIcon.h"

namespace zalvero {

namespace {

void InstallGermanQtTranslation(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(translator);
  } else {
    delete translator;
  }
}

// Verdana where installed; Debian has none, and DejaVu Sans is its closest stand-in.
QFont SuiteFont(const QFont& current) {
  QFont font = current;
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"Verdana", "DejaVu Sans"}) {
    if (families.contains(QLatin1String(family), Qt::CaseInsensitive)) {
      font.setFamilies({QLatin1String(family)});
      break;
    }
  }
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace

void SetUpApplication(QApplication& app) {
  InstallGermanQtTranslation(app);
  app.setFont(SuiteFont(QApplication::font()));
  app.setWindowIcon(ProgramIcon());
}

}  // namespace zalvero
