#pragma once

#include <filesystem>
#include <memory>

#include <QLineEdit>
#include <QStringList>

#include "common/widgets/testing/WindowTest.h"
#include "main/data/ProgramTables.h"
#include "main/mainwindow/DrawWindows.h"
#include "main/mainwindow/frmHaupt.h"
#include "main/mainwindow/frmZhgEin.h"

namespace zalvero::testing {

// A started main window over a temporary AppFolder with the draw windows registered, and the
// typing of a draw into the entry.
class DrawWindowFixture : protected AppFolderFixture {
 protected:
  frmHaupt& Main() {
    main_ = std::make_unique<frmHaupt>(*platform_, *tables_);
    RegisterDrawWindows(main_->Openers());
    if (!main_->StartUp()) qFatal("no start");
    return *main_;
  }
  std::filesystem::path Saturday() const { return *folder_ / "Samstag.txt"; }

  // The AppFolder with the two draw files; each test's init.
  void MakeDrawFolder(const char* saturday, const char* wednesday) {
    MakeAppFolder();
    folder_->Write("Samstag.txt", saturday);
    folder_->Write("Mittwoch.txt", wednesday);
    tables_ = std::make_unique<ProgramTables>();
  }
  // Each test's cleanup.
  void CloseMain() {
    main_.reset();
    folder_.reset();
  }

  static void Type(frmZhgEin& dialog, const QStringList& numbers) {
    for (int k = 0; k < 7; ++k) dialog.txtZahl[static_cast<std::size_t>(k)]->setText(numbers[k]);
  }

  std::unique_ptr<ProgramTables> tables_;
  std::unique_ptr<frmHaupt> main_;
};

}  // namespace zalvero::testing
