/*
 * Exercises DrawFileLock both within one process and against a second process started through
 * LockHolder. A held lock makes another writer wait and end in kBusy. The lock comes free again
 * after a release or a kill. A symbolic link shares the lock of its target, and a folder without
 * write permission yields kNotMade.
 */
#include <QtTest>
#include <chrono>

#include "common/locking/DrawFileLock.h"
#include "common/locking/testing/LockHolder.h"
#include "common/testing/TempFolder.h"

namespace zalvero {

using namespace std::chrono_literals;
using testing::LockHolder;
using testing::TempFolder;

class DrawFileLockTest : public QObject {
  Q_OBJECT

 private slots:
  void anotherProcessKeepsTheLockUntilItReleasesOrDies() {
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", "");
    // Both rounds use the same file, so the crash round starts with the lock the released holder
    // left free.
    for (const bool crash : {false, true}) {
      LockHolder holder;
      QVERIFY(holder.Start(file, {"hold"}));
      {
        DrawFileLock waiting(file, 300ms);
        QCOMPARE(waiting.GetState(), DrawFileLock::State::kBusy);
        QCOMPARE(waiting.FailureText(),
                 std::string("Die Datei Samstag.txt wird gerade von einem anderen Programm "
                             "geändert; nichts wurde geschrieben. Bitte versuchen Sie es gleich "
                             "noch einmal."));
      }
      if (crash) {
        // Kill leaves Samstag.txt.lock behind; the next constructor must still take the lock,
        // since its holder is dead and the stale time is zero.
        holder.Kill();
        holder.Finish();
        QVERIFY(std::filesystem::exists(folder / "Samstag.txt.lock"));
      } else {
        holder.Release();
        QCOMPARE(holder.Finish(), 0);
      }
      DrawFileLock taken(file, 300ms);
      QVERIFY2(taken.IsLocked(), crash ? "after a crash" : "after a release");
    }
  }

  void theLockIsFreeAgainWhenItsHolderEnds() {
    TempFolder folder;
    // The file is never created: the lock needs only the path, and the lock file lands beside it.
    const auto file = folder / "Mittwoch.txt";
    {
      DrawFileLock first(file, 0ms);
      QVERIFY(first.IsLocked());
    }
    DrawFileLock second(file, 0ms);
    QVERIFY(second.IsLocked());
    // One lock per file: the other file is free.
    QVERIFY(DrawFileLock(folder / "Samstag.txt", 0ms).IsLocked());
  }

  void aLinkToTheFileSharesItsLock() {
#ifdef _WIN32
    QSKIP("MinGW's std::filesystem makes no links on Windows");
#endif
    TempFolder folder;
    const auto file = folder.Write("Daten/Samstag.txt", "");
    std::filesystem::create_symlink(file, folder / "Samstag.txt");
    LockHolder holder;
    // The holder locks through the link; canonicalizing both paths puts the lock file under Daten,
    // so the direct path finds it busy.
    QVERIFY(holder.Start(folder / "Samstag.txt", {"hold"}));
    QCOMPARE(DrawFileLock(file, 300ms).GetState(), DrawFileLock::State::kBusy);
  }

  void aReadOnlyFolderGivesNoLock() {
#ifdef _WIN32
    QSKIP("Windows has no read-only folders");
#endif
    TempFolder folder;
    const auto file = folder.Write("Samstag.txt", "");
    // Without write permission on the folder no lock file can be made, which leaves the
    // constructor's default kNotMade.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    DrawFileLock lock(file, 100ms);
    QCOMPARE(lock.GetState(), DrawFileLock::State::kNotMade);
    QVERIFY(lock.FailureText().find("schreibgeschützt") != std::string::npos);
  }
};

}  // namespace zalvero

QTEST_GUILESS_MAIN(zalvero::DrawFileLockTest)
#include "DrawFileLockTest.moc"
