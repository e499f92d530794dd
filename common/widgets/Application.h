#pragma once

#include <QApplication>

namespace zalvero {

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
// standard buttons read "Ja" and "Nein"), the suite's font and the program icon. The locale stays
// the user's, as amounts follow the system's decimal separator.
void SetUpApplication(QApplication& app);

}  // namespace zalvero
