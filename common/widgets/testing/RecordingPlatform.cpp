/*
 * Stands in for the desktop in window tests. Every call except SetWaitCursor appends an Event to
 * `events` in call order. Calls that return a value answer from fields a test sets beforehand:
 * `answers`, `desktop_opens` and `companions_start`. The owner widget is never used.
 */
#include "common/widgets/testing/RecordingPlatform.h"

namespace zalvero {

void RecordingPlatform::ShowError(QWidget*, const QString& text, const QString& title) {
  events.push_back({Kind::kError, text, title});
}

void RecordingPlatform::ShowInformation(QWidget*, const QString& text, const QString& title) {
  events.push_back({Kind::kInformation, text, title});
}

bool RecordingPlatform::AskYesNo(QWidget*, const QString& text, const QString& title) {
  events.push_back({Kind::kQuestion, text, title});
  // Once the script is used up, each further question is answered false and counted in
  // `unscripted_questions`, so a missing answer shows up there rather than stopping the test.
  if (answers.empty()) {
    ++unscripted_questions;
    return false;
  }
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool RecordingPlatform::OpenPath(QWidget*, const QString& path) {
  events.push_back({Kind::kOpenPath, path, {}});
  return desktop_opens;
}

bool RecordingPlatform::OpenAddress(QWidget*, const QString& address) {
  events.push_back({Kind::kOpenAddress, address, {}});
  return desktop_opens;
}

bool RecordingPlatform::StartCompanion(const QString& program_name) {
  events.push_back({Kind::kStartCompanion, program_name, {}});
  return companions_start;
}

// Only the nesting depth is kept, and no event is recorded. An unmatched "off" is ignored, so the
// depth never drops below zero.
void RecordingPlatform::SetWaitCursor(bool on) {
  if (on)
    ++wait_cursor_depth;
  else if (wait_cursor_depth > 0)
    --wait_cursor_depth;
}

void RecordingPlatform::EndProgram() { events.push_back({Kind::kEndProgram, {}, {}}); }

}  // namespace zalvero
