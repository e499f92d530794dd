#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"
#include "tools/filter/frmHaupt.h"

int main(int argc, char* argv[]) {
  zalvero::RequireGraphicalSession();
  zalvero::SuiteApplication app(argc, argv);
  zalvero::SetUpApplication(app, zalvero::IconMark::kFunnel);
  const auto folders = zalvero::FindSuiteFoldersOrShowError();
  if (!folders) return 1;
  zalvero::QtPlatform platform(*folders);
  zalvero::frmHaupt window(platform);
  window.StartUp();
  window.ShowAndOpen();
  return app.exec();
}
