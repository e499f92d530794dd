#pragma once

#include <QApplication>
#include <type_traits>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"

namespace zalvero {

// The whole life of a tool program around its window. A window whose StartUp answers false has
// already told the user why it ends; one with ShowAndOpen opens its tip-list picker at once.
template <class Window>
int RunToolWindow(int argc, char* argv[], IconMark mark) {
  RequireGraphicalSession();
  SuiteApplication app(argc, argv);
  SetUpApplication(app, mark);
  const auto folders = FindSuiteFoldersOrShowError();
  if (!folders) return 1;
  QtPlatform platform(*folders);
  Window window(platform);
  if constexpr (std::is_same_v<decltype(window.StartUp()), bool>) {
    if (!window.StartUp()) return 0;
  } else {
    window.StartUp();
  }
  if constexpr (requires { window.ShowAndOpen(); })
    window.ShowAndOpen();
  else
    window.show();
  return app.exec();
}

}  // namespace zalvero
