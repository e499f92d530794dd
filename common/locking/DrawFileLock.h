#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

class QLockFile;

namespace zalvero {

// Long enough for another writer's slow disk, short enough that a user is not left waiting on a
// program that hangs.
inline constexpr std::chrono::milliseconds kDrawFileLockWait{10'000};

// Every writer of a draw file holds this lock from reading the file to replacing it, so no two
// writers decide on the same old version and one of them loses its draws. It is a file beside the
// draw file ("Samstag.txt.lock"); a lock left by a program that died is taken over at once.
// Readers need none: a replacement is one rename, so they see the old file or the new one.
class DrawFileLock {
 public:
  enum class State {
    kLocked,
    kBusy,     // another program held it for the whole wait
    kNotMade,  // the lock file could not be made (a read-only folder)
  };

  explicit DrawFileLock(const std::filesystem::path& draw_file,
                        std::chrono::milliseconds wait = kDrawFileLockWait);
  ~DrawFileLock();
  DrawFileLock(const DrawFileLock&) = delete;
  DrawFileLock& operator=(const DrawFileLock&) = delete;

  State GetState() const { return state_; }
  bool IsLocked() const { return state_ == State::kLocked; }

  // Why nothing was written, in German, naming the file ("Samstag.txt").
  std::string FailureText() const;

 private:
  std::unique_ptr<QLockFile> lock_;
  std::string file_name_;
  State state_ = State::kNotMade;
};

}  // namespace zalvero
