// The baseline of bench/startup.sh: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Leeres Fenster"));
  window.resize(560, 400);
  window.show();
  return app.exec();
}
