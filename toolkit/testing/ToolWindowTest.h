#pragma once

// What the tests of every tool window share: the window made over a fresh AppFolder and started,
// the tips it lists, and the picker it opens as it shows.

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/widgets/Accessibility.h"
#include "common/widgets/testing/WindowTest.h"
#include "toolkit/widgets/frmDatei.h"

namespace zalvero::testing {

// Saturday with two draws, enough for a range and an analysis.
inline constexpr const char* kTwoSaturdayDraws =
    "05.01.2002  01 02 03 04 05 06 / 07\r\n12.01.2002  10 20 30 40 41 49 / 01";

// The entries of a tip list as text.
inline std::vector<std::string> Tips(const QAbstractItemView* list) {
  std::vector<std::string> tips;
  for (const QString& entry : Items(list)) tips.push_back(entry.toStdString());
  return tips;
}

template <class Window>
class ToolWindowFixture : protected AppFolderFixture {
 protected:
  // The window with the tests' stand-in pickers, started; a start that ends the tool fails.
  template <class... Pickers>
  Window& StartWindow(Pickers&&... pickers) {
    InstallAccessibility();  // as every program's start does
    window_ = std::make_unique<Window>(*platform_, std::forward<Pickers>(pickers)...);
    if constexpr (std::is_same_v<decltype(window_->StartUp()), bool>)
      [&] { QVERIFY(window_->StartUp()); }();
    else
      window_->StartUp();
    return *window_;
  }

  // A fresh AppFolder with kTwoSaturdayDraws.
  void MakeAppFolderWithTwoDraws() {
    MakeAppFolder();
    folder_->Write("Samstag.txt", kTwoSaturdayDraws);
  }

  // Without Saturday's draws the tool says so and ends.
  void VerifyAMissingDrawFileEndsTheTool() {
    std::filesystem::remove(folder_->Path() / "Samstag.txt");
    Window w(*platform_);
    QVERIFY(!w.StartUp());
    QCOMPARE(platform_->events.back().kind, RecordingPlatform::Kind::kEndProgram);
  }

  // A screen reader can tell every control of the started window apart.
  void VerifyEveryControlSaysWhatItIs(QWidget& window) {
    const QStringList faults = UnnamedControls(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The window goes before the folder it reads.
  void CloseWindow() {
    window_.reset();
    folder_.reset();
  }

  std::unique_ptr<Window> window_;
};

// Shows a window that opens the real picker at once, chooses what the picker offers first, and
// waits until the list holds `tips` tips.
template <class Window>
void ShowAndChooseFirstFile(Window& window, int tips) {
  QTimer chooser;
  QObject::connect(&chooser, &QTimer::timeout, [&] {
    if (auto* picker = qobject_cast<frmDatei*>(QApplication::activeModalWidget()))
      picker->cmdOeffnen->click();
  });
  chooser.start(10);
  window.ShowAndOpen();
  QTRY_COMPARE(Items(window.lstTippliste).size(), tips);
}

}  // namespace zalvero::testing
