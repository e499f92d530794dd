#pragma once

#include <QApplication>
#include <optional>

#include "common/widgets/ProgramIcon.h"

namespace zalvero {

// What `--help` prints for a program that answers it; `--version` prints "Zalvero <version>".
struct CommandLineHelp {
  const char* usage;  // German, several lines, ending with a line break
};

// Answers --help and --version before anything else happens; the exit code when it did, nothing
// when the program should start as usual. Any other argument is left to the program.
std::optional<int> AnswerCommandLine(int argc, char* argv[], const CommandLineHelp& help);

// Call right before the QApplication is made. Without a graphical session Qt ends in an English
// abort over several lines; this says so in one German line instead and ends with exit code 1.
void RequireGraphicalSession();

inline constexpr const char* kOutOfMemoryMessage =
    "Der Arbeitsspeicher reicht nicht aus! Das Programm wird beendet, Ihre Dateien bleiben "
    "unverändert.";

// The application of every program of the suite. A program that cannot get memory says so in a
// message box and ends, in an event handler or before its first window alike, instead of aborting
// without a word. Files are only ever replaced whole (ReplaceFile), so the user's stay as they
// were.
class SuiteApplication : public QApplication {
 public:
  SuiteApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// What every program of the suite sets up before its first window: Qt's German translation (the
// standard buttons read "Ja" and "Nein"), the suite's font and the program's icon, the one its menu
// entry shows. The locale stays the user's, as amounts follow the system's decimal separator.
void SetUpApplication(QApplication& app, IconMark mark = IconMark::kNone);

}  // namespace zalvero
