#pragma once

#include "common/widgets/Platform.h"

class QLocale;

namespace zalvero {

// The decimal separator of the user's regional setting; the German comma where there is none.
QString DecimalSeparatorOf(const QLocale& system);
// The regional setting for numbers shown in windows: German where there is none.
QLocale NumberLocale();

// The real desktop, through Qt.
class QtPlatform : public Platform {
 public:
  void ShowError(QWidget* owner, const QString& text, const QString& title) override;
  void ShowInformation(QWidget* owner, const QString& text, const QString& title) override;
  bool AskYesNo(QWidget* owner, const QString& text, const QString& title) override;
  bool OpenPath(QWidget* owner, const QString& path) override;
  bool OpenAddress(QWidget* owner, const QString& address) override;
  bool StartCompanion(const QString& program_name) override;
  void SetWaitCursor(bool on) override;
  QString AppFolder() const override;
  Date Today() const override;
  QString DecimalSeparator() const override;
  std::uint64_t RandomSeed() override;
  void EndProgram() override;

 private:
  int wait_cursor_depth_ = 0;
  std::uint64_t seeds_given_ = 0;
};

// Letters, digits, "_" and "-" only: nothing that could name a program outside the AppFolder.
bool IsPlainProgramName(const QString& name);

}  // namespace zalvero
