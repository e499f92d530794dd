// The main window's menus, its icon bar and the windows, folders and programs they open.
#include "main/mainwindow/frmHaupt.h"

#include <iterator>

#include <QDir>
#include <QMenuBar>

#include "common/Tools.h"
#include "common/Version.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/SaveFile.h"
#include "main/mainwindow/frmEinstell.h"
#include "main/mainwindow/frmInfo.h"

namespace zalvero {

namespace {

// Companion program names in menu order. Each entry's text, its object name "mnuTool<name>" and
// the name passed to StartCompanion all come from the same string, and entry k takes kTools[k].
constexpr const char* kTools[] = {"Grastolin", "Sendravik", "Morquell",
                                  "Wistrabel", "Ferunda",   "Plovenna"};

}  // namespace

// Stores every entry in its member, so OnIconClicked can trigger the very actions the menus do.
// The Statistik and Zusatztools entries are made in loops from their name lists; the rest are made
// one by one.
void frmHaupt::BuildMenus() {
  // Adds an entry with the given text and object name and connects its triggered signal to slot
  // with this as context, so the connection ends with the window. The action is returned so the
  // caller can keep it in a member.
  auto action = [this](QMenu* menu, const char* name, const QString& text, auto&& slot) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };

  QMenu* datei = menuBar()->addMenu("&Datei");
  datei->setObjectName("mnuDatei");
  mnuDatHtmlOeffnen =
      action(datei, "mnuDatHtmlOeffnen", "Html &öffnen", [this] { OpenFolder("Html"); });
  mnuDatHtmlSpeichern = action(datei, "mnuDatHtmlSpeichern", "Html &speichern", [this] {
    // The save entries and the tip entries call ComputeFirst before opening their window. The two
    // check entries do not; they clear their own tables instead.
    ComputeFirst();
    // true puts the wait cursor over the main window while the opener runs.
    Open(openers_.html_save, true);
  });
  mnuDatTextOeffnen =
      action(datei, "mnuDatTextOeffnen", "&Text öffnen", [this] { OpenFolder("Text"); });
  // Where the CSV export writes; made here if nothing was exported yet, so it opens empty.
  mnuDatExportOeffnen = action(datei, "mnuDatExportOeffnen", "E&xport öffnen", [this] {
    // mkpath also makes missing parent folders and does nothing if the folder already exists.
    QDir().mkpath(AppFolderPath("Export"));
    OpenFolder("Export");
  });
  datei->addSeparator();
  QMenu* exportieren = datei->addMenu("&Exportieren");
  exportieren->setObjectName("mnuDatExportieren");
  mnuDatExpCsv = action(exportieren, "mnuDatExpCsv", "&CSV-Datei", [this] {
    ComputeFirst();
    Open(openers_.csv_save, true);
  });
  datei->addSeparator();
  mnuDatSamstag = action(datei, "mnuDatSamstag", "S&amstag", [this] {
    // The combo box and the loaded file are set to the same index, 0 for Samstag and 1 for
    // Mittwoch, so the two cannot disagree.
    cboDatei->setCurrentIndex(0);
    SelectDrawFile(0);
  });
  mnuDatMittwoch = action(datei, "mnuDatMittwoch", "&Mittwoch", [this] {
    cboDatei->setCurrentIndex(1);
    SelectDrawFile(1);
  });
  // Only these two file entries and the statistic entries are checkable; the others are plain
  // commands.
  mnuDatSamstag->setCheckable(true);
  mnuDatMittwoch->setCheckable(true);
  datei->addSeparator();
  mnuDatBeenden = action(datei, "mnuDatBeenden", "&Beenden", [this] { close(); });
  mnuDatBeenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* ziehung = menuBar()->addMenu("&Ziehung");
  ziehung->setObjectName("mnuZiehung");
  mnuZhgEingeben =
      action(ziehung, "mnuZhgEingeben", "&Eingeben", [this] { Open(openers_.draw_entry, false); });
  mnuZhgBearbeiten = action(ziehung, "mnuZhgBearbeiten", "&Bearbeiten", [this] {
    // Hands the draw file's text to the desktop's own handler for ".txt" files; no window of this
    // program opens.
    OpenOnDesktop(platform_, this, AppFolderPath(DrawFileName() + ".txt"));
  });
  ziehung->addSeparator();
  mnuZhgDownloaden = action(ziehung, "mnuZhgDownloaden", "&Downloaden",
                            [this] { Open(openers_.download, false); });

  QMenu* statistik = menuBar()->addMenu("&Statistik");
  statistik->setObjectName("mnuStatistik");
  for (int k = 0; k < kStatisticCount; ++k) {
    // The action is made with an empty name and named "mnuStatistik_<k>" just below. For example,
    // k = 2 gives "mnuStatistik_2" and selects combo index 2.
    mnuStatistik[static_cast<std::size_t>(k)] = action(
        statistik, "", QString::fromUtf8(StatisticNames()[static_cast<std::size_t>(k)]), [this, k] {
          cboStatistik->setCurrentIndex(k);
          // The combo box is set first, so UpdateStatisticMarks sees the new statistic.
          UpdateStatisticMarks();
        });
    mnuStatistik[static_cast<std::size_t>(k)]->setObjectName(QString("mnuStatistik_%1").arg(k));
    mnuStatistik[static_cast<std::size_t>(k)]->setCheckable(true);
  }

  QMenu* tipp = menuBar()->addMenu("&Tipp");
  tipp->setObjectName("mnuTipp");
  mnuTippNormal = action(tipp, "mnuTippNormal", "&Normal", [this] {
    ComputeFirst();
    Open(openers_.normal, false);
  });
  mnuTippMinimal = action(tipp, "mnuTippMinimal", "&Minimal", [this] {
    ComputeFirst();
    Open(openers_.minimal, false);
  });
  mnuTippSystem = action(tipp, "mnuTippSystem", "&System", [this] {
    ComputeFirst();
    Open(openers_.system, false);
  });
  tipp->addSeparator();
  mnuTippPruefen = action(tipp, "mnuTippPruefen", "&Prüfen", [this] {
    // The previous check's tip is cleared before the check window opens.
    tables_.check_tip.clear();
    Open(openers_.check, true);
  });
  mnuTippPruefenTotal = action(tipp, "mnuTippPruefenTotal", "Prüfen &Total", [this] {
    // The total check's marks are cleared the same way before its window opens.
    tables_.total_check_marks.Clear();
    Open(openers_.total_check, true);
  });
  tipp->addSeparator();
  mnuTippFavoriten = action(tipp, "mnuTippFavoriten", "&Favoriten", [this] {
    ComputeFirst();
    Open(openers_.favourites, false);
  });

  QMenu* info = menuBar()->addMenu("&Info");
  info->setObjectName("mnuInfo");
  mnuInfoEinstellungen =
      action(info, "mnuInfoEinstellungen", "&Einstellungen", [this] { OpenSettings(); });
  info->addSeparator();
  mnuInfoInformation = action(info, "mnuInfoInformation", "&Information", [this] {
    // Installed, from the shipped data: a copy in the user's folder may be an older version's.
    OpenOnDesktop(platform_, this,
                  FromFilePath(FindIgnoringCase(ToFilePath(platform_.ShippedFolder()),
                                                std::filesystem::path("Kelvorn.htm"))));
  });
  // F1 opens the same help page as the menu entry.
  mnuInfoInformation->setShortcut(QKeySequence(Qt::Key_F1));
  mnuInfoUeber = action(info, "mnuInfoUeber", "Ü&ber", [this] { OpenAbout(); });

  QMenu* tools = menuBar()->addMenu("Zus&atztools");
  tools->setObjectName("mnuZusatztools");
  for (std::size_t k = 0; k < mnuTools.size(); ++k) {
    const QString name = kTools[k];
    // name is captured by value, so each entry starts its own companion program.
    mnuTools[k] = action(tools, "", name, [this, name] { platform_.StartCompanion(name); });
    mnuTools[k]->setObjectName("mnuTool" + name);
  }
}

void frmHaupt::OnIconClicked(int k) {
  // Icon 4 has no menu entry; it steps to the next statistic directly.
  if (k == 4) return NextStatistic();
  // Each icon does what its menu entry does; 0 is the edition, 4 the next statistic.
  QAction* const entries[] = {
      nullptr,       mnuDatHtmlOeffnen, mnuDatHtmlSpeichern, mnuZhgEingeben,     nullptr,
      mnuTippNormal, mnuTippMinimal,    mnuTippSystem,       mnuInfoInformation, mnuDatBeenden};
  // An index outside the table, and the nullptr slots 0 and 4, do nothing. For example, k = 5
  // triggers mnuTippNormal, which runs ComputeFirst and then opens the normal tip window.
  if (k >= 0 && k < static_cast<int>(std::size(entries)) && entries[k] != nullptr)
    entries[k]->trigger();
}

void frmHaupt::OnIconPointed(int k) {
  // Icon 0 shows the edition; every other icon takes its text from IconBar::StatusText.
  lblStatus->setText(k == 0 ? QString(kEdition) : QString::fromUtf8(IconBar::StatusText(k)));
}

void frmHaupt::NextStatistic() {
  // Wraps around: on the last statistic, index kStatisticCount - 1, the next is index 0.
  cboStatistik->setCurrentIndex((cboStatistik->currentIndex() + 1) % kStatisticCount);
}

void frmHaupt::Open(const WindowOpeners::Opener& opener, bool hourglass) {
  // An opener that is empty opens nothing, and the cursor and the follow timer are left alone.
  if (!opener) return;
  // Only over this window: the opened one keeps its normal pointer.
  if (hourglass) setCursor(Qt::WaitCursor);
  opener(*this);
  if (hourglass) unsetCursor();
  // After the opened window returns, FollowWhenFree is called whenever the follow timer is
  // running.
  if (follow_timer_->isActive()) FollowWhenFree();
}

void frmHaupt::OpenFolder(const QString& relative) {
  // The trailing "/" makes the desktop open the path as a folder.
  OpenOnDesktop(platform_, this, AppFolderPath(relative) + "/");
}

void frmHaupt::OpenSettings() {
  // The dialog lives on the stack and runs modally, so it is destroyed when exec returns.
  frmEinstell dialog(platform_, this);
  dialog.exec();
}

void frmHaupt::OpenAbout() {
  frmInfo dialog(platform_, this);
  dialog.exec();
}

}  // namespace zalvero
