#include "common/widgets/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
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

// By then what the failed work held is given back, so the box itself finds memory.
[[noreturn]] void EndOutOfMemory() {
  // Said on the terminal too, in case the box itself finds no memory.
  std::fputs(kOutOfMemoryMessage, stderr);
#if defined(__GLIBC__)
  // What the failed work held is free but still mapped; the box's window needs new mappings.
  malloc_trim(0);
#endif
  std::fputc('\n', stderr);
  try {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QString::fromUtf8(kOutOfMemoryMessage));
  } catch (const std::bad_alloc&) {
  }
  std::_Exit(1);
}

}  // namespace

SuiteApplication::SuiteApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Before the event loop runs nothing catches: the start-up's loads end here.
  static const std::terminate_handler previous = std::set_terminate([] {
    try {
      if (const std::exception_ptr failure = std::current_exception())
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
      EndOutOfMemory();
    } catch (...) {
    }
    previous();
  });
}

bool SuiteApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    EndOutOfMemory();
  }
}

void SetUpApplication(QApplication& app) {
  InstallGermanQtTranslation(app);
  app.setFont(SuiteFont(QApplication::font()));
  app.setWindowIcon(ProgramIcon());
}

}  // namespace zalvero
