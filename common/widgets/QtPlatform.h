#pragma once

#include <utility>

#include "common/widgets/Platform.h"
#include "common/widgets/SuiteFolders.h"

class QLocale;

namespace zalvero {

// The decimal separator of the user's regional setting; the German comma where there is none.
QString DecimalSeparatorOf(const QLocale& system);
// The regional setting for numbers shown in windows: German where there is none.
QLocale NumberLocale();

// The real desktop, through Qt.
class QtPlatform : public Platform {
 public:
  explicit QtPlatform(SuiteFolders folders) : folders_(std::move(folders)) {}

  void ShowError(QWidget* owner, const QString& text, const QString& title) override;
  void ShowInformation(QWidget* owner, const QString& text, const QString& title) override;
  bool AskYesNo(QWidget* owner, const QString& text, const QString& title) override;
  bool OpenPath(QWidget* owner, const QString& path) override;
  bool OpenAddress(QWidget* owner, const QString& address) override;
  bool StartCompanion(const QString& program_name) override;
  void SetWaitCursor(bool on) override;
  QString AppFolder() const override { return folders_.app; }
  QString ShippedFolder() const override { return folders_.shipped; }
  // Where the programs are; an installed suite keeps its AppFolder elsewhere.
  QString ProgramFolder() const { return folders_.programs; }
  Date Today() const override;
  QString DecimalSeparator() const override;
  std::uint64_t RandomSeed() override;
  void EndProgram() override;

 private:
  SuiteFolders folders_;
  int wait_cursor_depth_ = 0;
  std::uint64_t seeds_given_ = 0;
};

// Letters, digits, "_" and "-" only: nothing that could name a program outside their folder.
bool IsPlainProgramName(const QString& name);

}  // namespace zalvero
