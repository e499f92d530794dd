#include "common/widgets/QtPlatform.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace zalvero {

namespace {

int ShowBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& title,
            QMessageBox::StandardButtons buttons) {
  // The standard buttons take their texts from the installed qtbase translation ("Ja", "Nein").
  QMessageBox box(icon, title, text, buttons, owner);
  // The hourglass of a running load covers every window; over a box it would say "wait" while the
  // program waits for the user. It returns when the box is answered.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  return answer;
}

}  // namespace

void QtPlatform::ShowError(QWidget* owner, const QString& text, const QString& title) {
  ShowBox(owner, QMessageBox::Critical, text, title, QMessageBox::Ok);
}

void QtPlatform::ShowInformation(QWidget* owner, const QString& text, const QString& title) {
  ShowBox(owner, QMessageBox::Information, text, title, QMessageBox::Ok);
}

bool QtPlatform::AskYesNo(QWidget* owner, const QString& text, const QString& title) {
  return ShowBox(owner, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool QtPlatform::OpenPath(QWidget*, const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtPlatform::OpenAddress(QWidget*, const QString& address) {
  // Tolerant mode keeps addresses as users type them (blanks, umlauts) openable.
  return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool QtPlatform::StartCompanion(const QString& program_name) {
  if (!IsPlainProgramName(program_name)) return false;
  QString program = QDir(ProgramFolder()).filePath(program_name);
#ifdef Q_OS_WIN
  program += QStringLiteral(".exe");
#endif
  return QProcess::startDetached(program, {}, AppFolder());
}

void QtPlatform::SetWaitCursor(bool on) {
  if (on) {
    ++wait_cursor_depth_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (wait_cursor_depth_ > 0) {
    // An unmatched "off" must not take away a cursor some other code has set.
    --wait_cursor_depth_;
    QApplication::restoreOverrideCursor();
  }
}

QString DecimalSeparatorOf(const QLocale& system) {
  // The C/POSIX locale of a fresh install or a container is no regional setting; the suite speaks
  // German there.
  if (system.language() == QLocale::C) return QStringLiteral(",");
  return system.decimalPoint();
}

QLocale NumberLocale() {
  const QLocale system = QLocale::system();
  return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}

QString QtPlatform::DecimalSeparator() const { return DecimalSeparatorOf(QLocale::system()); }

Date QtPlatform::Today() const {
  const QDate today = QDate::currentDate();
  return Date{today.day(), today.month(), today.year()};
}

std::uint64_t QtPlatform::RandomSeed() {
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  // Two windows opened within one clock tick still get different generators.
  return ticks + 0x9E3779B97F4A7C15ULL * ++seeds_given_;
}

void QtPlatform::EndProgram() {
  std::fflush(nullptr);
  // Immediately, as the suite's "end" has always been: no event loop, no destructors of windows
  // that may be in the middle of a handler.
  std::_Exit(0);
}

bool IsPlainProgramName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                         (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace zalvero
