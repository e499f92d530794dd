#include "common/locking/DrawFileLock.h"

#include <QLockFile>

#include "common/FileNames.h"
#include "common/TextFile.h"
#include "common/widgets/FilePaths.h"

namespace zalvero {

DrawFileLock::DrawFileLock(const std::filesystem::path& draw_file, std::chrono::milliseconds wait)
    : file_name_(PathToUtf8(draw_file.filename())) {
  // Beside the file itself: writers that reach it through different links share one lock.
  std::error_code canonical_error;
  std::filesystem::path lock_path = std::filesystem::weakly_canonical(draw_file, canonical_error);
  if (canonical_error) lock_path = draw_file;
  lock_path += ".lock";
  lock_ = std::make_unique<QLockFile>(FromFilePath(lock_path));
  // Where no safe write may replace a file (a read-only folder, even for root), none may lock.
  if (!MayReplaceFile(lock_path)) return;
  // Only a dead holder makes a lock stale, never its age: a live writer on a slow disk keeps it.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(static_cast<int>(wait.count()))) {
    state_ = State::kLocked;
    return;
  }
  state_ = lock_->error() == QLockFile::LockFailedError ? State::kBusy : State::kNotMade;
}

DrawFileLock::~DrawFileLock() = default;

std::string DrawFileLock::FailureText() const {
  switch (state_) {
    case State::kBusy:
      return "Die Datei " + file_name_ +
             " wird gerade von einem anderen Programm geändert; nichts wurde geschrieben. Bitte "
             "versuchen Sie es gleich noch einmal.";
    case State::kNotMade:
      return "Die Datei " + file_name_ +
             " kann nicht gesperrt werden (ist der Ordner schreibgeschützt?); nichts wurde "
             "geschrieben.";
    case State::kLocked:
      break;
  }
  return {};
}

}  // namespace zalvero
