#pragma once

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "common/widgets/FilePaths.h"

namespace zalvero::testing {

// The lock_holder program as a second process: holds a draw file's lock, or changes the file
// under it, as another program of the suite would.
class LockHolder {
 public:
  ~LockHolder() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

  // Starts it and waits until it holds the lock. `mode`: {"hold"} or {"append", ms, line}.
  bool Start(const std::filesystem::path& draw_file, const QStringList& mode) {
    process_.start(QStringLiteral(ZALVERO_LOCK_HOLDER),
                   QStringList{FromFilePath(draw_file)} + mode);
    if (!process_.waitForStarted(5000)) return false;
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(5000)) return false;
    return process_.readLine().trimmed() == "gesperrt";
  }

  // Ends a holder of {"hold"} normally: it releases the lock.
  void Release() { process_.closeWriteChannel(); }
  // Ends it as a crash would: the lock file stays behind.
  void Kill() { process_.kill(); }
  // The exit code once it ended, -1 when it did not end in time or crashed.
  int Finish(int ms = 10'000) {
    if (!process_.waitForFinished(ms) || process_.exitStatus() != QProcess::NormalExit) return -1;
    return process_.exitCode();
  }

 private:
  QProcess process_;
};

}  // namespace zalvero::testing
