#pragma once

namespace zalvero {

// The points of ReplaceFile at which a full disk, a pulled drive or a locked file can stop a write.
enum class WriteStep {
  kTemporaryOpened,  // the temporary file exists, nothing written
  kHalfWritten,      // half the bytes are in the temporary file
  kBeforeRename,     // the temporary file is complete, the old file not yet replaced
};

// For tests only: ReplaceFile asks the hook at each step and fails there when it answers true.
// No hook is set in the programs. Returns the hook set before.
using WriteFaultHook = bool (*)(WriteStep step);
WriteFaultHook SetWriteFaultHook(WriteFaultHook hook);

// Fails every write at `step` while it lives.
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(WriteStep step) : previous_(SetWriteFaultHook(nullptr)) {
    failing_step_ = step;
    SetWriteFaultHook([](WriteStep at) { return at == failing_step_; });
  }
  ~ScopedWriteFault() { SetWriteFaultHook(previous_); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

 private:
  static inline WriteStep failing_step_ = WriteStep::kTemporaryOpened;
  WriteFaultHook previous_;
};

}  // namespace zalvero
