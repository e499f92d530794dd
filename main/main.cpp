#include <QApplication>

#include "common/Version.h"
#include "common/widgets/Application.h"
#include "common/widgets/PlaceholderWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zalvero::SetUpApplication(app);
  zalvero::PlaceholderWindow window(QString::fromLatin1(zalvero::kProductName));
  window.show();
  return app.exec();
}
