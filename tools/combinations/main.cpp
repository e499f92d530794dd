#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/QtPlatform.h"
#include "tools/combinations/frmTool.h"

int main(int argc, char* argv[]) {
  zalvero::RequireGraphicalSession();
  zalvero::SuiteApplication app(argc, argv);
  zalvero::SetUpApplication(app, zalvero::IconMark::kPair);
  const auto folders = zalvero::FindSuiteFoldersOrShowError();
  if (!folders) return 1;
  zalvero::QtPlatform platform(*folders);
  zalvero::frmTool window(platform);
  if (!window.StartUp()) return 0;
  window.show();
  return app.exec();
}
