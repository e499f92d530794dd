#pragma once

class QApplication;

namespace zalvero {

// What every program of the suite sets up before its first window: Qt's German translation (the
// standard buttons read "Ja" and "Nein"), the suite's font and the program icon. The locale stays
// the user's, as amounts follow the system's decimal separator.
void SetUpApplication(QApplication& app);

}  // namespace zalvero
