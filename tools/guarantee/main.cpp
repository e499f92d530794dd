#include <QApplication>

#include "common/widgets/Application.h"
#include "common/widgets/PlaceholderWindow.h"
#include "toolkit/ToolTitle.h"
#include "tools/guarantee/ToolInfo.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zalvero::SetUpApplication(app);
  zalvero::PlaceholderWindow window(
      QString::fromStdString(zalvero::ToolTitle(zalvero::kToolName, zalvero::kToolVersion)));
  window.show();
  return app.exec();
}
