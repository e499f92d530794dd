// A second process for the lock tests: takes the lock of a draw file, says so on its output and
// then holds it until its input ends, or changes the file under it after a pause.
//   lock_holder FILE hold
//   lock_holder FILE append MILLISECONDS LINE
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/TextFile.h"
#include "common/locking/DrawFileLock.h"
#include "common/widgets/FilePaths.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::filesystem::path file = zalvero::ToFilePath(QString::fromLocal8Bit(argv[1]));
  zalvero::DrawFileLock lock(file, std::chrono::milliseconds(5000));
  if (!lock.IsLocked()) return 3;
  std::puts("gesperrt");
  std::fflush(stdout);
  if (std::strcmp(argv[2], "hold") == 0) {
    for (int c; (c = std::getchar()) != EOF;) {
    }
    return 0;
  }
  if (std::strcmp(argv[2], "append") != 0 || argc < 5) return 2;
  QThread::msleep(static_cast<unsigned long>(std::stoul(argv[3])));
  std::optional<std::string> bytes = zalvero::ReadBytes(file);
  if (!bytes) return 4;
  return zalvero::ReplaceFile(file, *bytes + "\r\n" + argv[4]) ? 0 : 5;
}
