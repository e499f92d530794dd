#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <QString>

#include "common/widgets/Platform.h"

namespace zalvero {

// The platform of window tests: shows nothing, opens nothing, starts nothing; it lists what the
// window asked for and answers questions from a script.
class RecordingPlatform : public Platform {
 public:
  enum class Kind {
    kError,
    kInformation,
    kQuestion,
    kOpenPath,
    kOpenAddress,
    kStartCompanion,
    kEndProgram,
  };

  // `text` is the message, path, address or program name; `title` is set for boxes only.
  struct Event {
    Kind kind;
    QString text;
    QString title;
    friend bool operator==(const Event&, const Event&) = default;
  };

  void ShowError(QWidget* owner, const QString& text, const QString& title) override;
  void ShowInformation(QWidget* owner, const QString& text, const QString& title) override;
  bool AskYesNo(QWidget* owner, const QString& text, const QString& title) override;
  bool OpenPath(QWidget* owner, const QString& path) override;
  bool OpenAddress(QWidget* owner, const QString& address) override;
  bool StartCompanion(const QString& program_name) override;
  void SetWaitCursor(bool on) override;
  QString AppFolder() const override { return app_folder; }
  QString ShippedFolder() const override {
    return shipped_folder.isEmpty() ? app_folder : shipped_folder;
  }
  Date Today() const override { return today; }
  QString DecimalSeparator() const override { return decimal_separator; }
  std::uint64_t RandomSeed() override { return random_seed; }
  void EndProgram() override;

  // Everything in the order it happened.
  std::vector<Event> events;
  // Answers to AskYesNo, taken from the front; a question beyond the script is answered "Nein"
  // and counted, so a test can tell it was not expected.
  std::deque<bool> answers;
  int unscripted_questions = 0;
  // What StartCompanion answers: false as for a program missing from the AppFolder.
  bool companions_start = true;
  // What OpenPath and OpenAddress answer: false as for a desktop without a program for the file.
  bool desktop_opens = true;

  // A folder that does not exist, so a test that forgets to set its own cannot touch real files.
  QString app_folder = QStringLiteral("/nonexistent/zalvero-test-appfolder");
  // The shipped data of an installed suite; empty for a portable one, whose AppFolder it is.
  QString shipped_folder;
  Date today{1, 7, 2024};
  QString decimal_separator = QStringLiteral(",");
  std::uint64_t random_seed = 20240701;
  int wait_cursor_depth = 0;
};

}  // namespace zalvero
