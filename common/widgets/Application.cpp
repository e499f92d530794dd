#include "common/widgets/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QList>
#include <QMessageBox>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/Version.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/ProgramIcon.h"

namespace zalvero {

namespace {

constexpr char kNoGraphicalSession[] =
    "Zalvero braucht eine grafische Sitzung (X11 oder Wayland) und kann ohne sie nicht starten.";

// Qt's messages while the QApplication is made: held back, as without a display they only
// explain, in English, the abort that follows; given out once the application stands.
struct HeldMessage {
  QtMsgType type;
  // Qt's own static texts, valid for the whole run.
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};
QList<HeldMessage>* held_messages = nullptr;
QtMessageHandler previous_handler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kNoGraphicalSession);
    std::_Exit(1);
  }
  if (held_messages != nullptr)
    held_messages->append(
        {type, context.file, context.line, context.function, context.category, text});
}

void ReleaseHeldMessages() {
  if (held_messages == nullptr) return;
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& message : *held_messages) {
    const QMessageLogContext context(message.file, message.line, message.function,
                                     message.category);
    qt_message_output(message.type, context, message.text);
  }
  delete held_messages;
  held_messages = nullptr;
}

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

std::optional<int> AnswerCommandLine(int argc, char* argv[], const CommandLineHelp& help) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(help.usage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", kProductName, kVersion);
      return 0;
    }
  }
  return std::nullopt;
}

void RequireGraphicalSession() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // A platform named by the user (offscreen, vnc, ...) needs no display; else X11 or Wayland does.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "%s\n", kNoGraphicalSession);
    std::exit(1);
  }
#endif
  held_messages = new QList<HeldMessage>;
  previous_handler = qInstallMessageHandler(HoldMessage);
}

void SetUpApplication(QApplication& app, IconMark mark) {
  ReleaseHeldMessages();
  InstallAccessibility();
  InstallGermanQtTranslation(app);
  app.setFont(SuiteFont(QApplication::font()));
  app.setWindowIcon(ProgramIcon(mark));
}

}  // namespace zalvero
