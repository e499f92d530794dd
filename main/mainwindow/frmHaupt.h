#pragma once

#include <array>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "common/DrawHistory.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/NumberPictures.h"
#include "common/widgets/Platform.h"
#include "main/context/MainContext.h"
#include "main/data/ProgramTables.h"
#include "main/data/Statistics.h"
#include "main/mainwindow/ChartWidget.h"
#include "main/mainwindow/IconBar.h"

namespace zalvero {

// The hub of the main program. Every other window reads its inputs from the controls here, through
// MainContext: the draw file, the range, the draw lines and the chosen statistic.
class frmHaupt : public QMainWindow, public MainContext {
  Q_OBJECT

 public:
  static constexpr int kChartWidth = 497;
  static constexpr int kChartHeight = 220;

  // `splash` is closed when the start-up is done.
  frmHaupt(Platform& platform, ProgramTables& tables, QWidget* splash = nullptr);

  // Every opener of a secondary window; the tip windows use them to open the checks too.
  WindowOpeners& Openers() override { return openers_; }

  // Reads the settings, loads the draw file, charts and chooses the favourites. False when the
  // program had to end because the draw file is missing.
  bool StartUp();

  // The Click of cboDatei: loads the chosen file and moves the check marks of the menu.
  bool SelectDrawFile(int position);
  // LoadDrawFile: the draw list, the default range and the statistics of a file.
  bool LoadDrawFile(const QString& name);
  // The Click of cmdBerechnen.
  void Compute();
  // Computes only when the range shown has changed since the last computation.
  void ComputeFirst();
  // The Click of cboMethode: chooses the favourites from the tables as they stand.
  void ChooseFavourites();
  // Shows the FavouriteList in cboFavoriten, after every choice and after the favourites editor.
  void ShowFavourites() override;
  // The Click of cboStatistik.
  void DrawChart();
  // A new draw entered into the file goes into cboZiehungen at its place; at the end it becomes the
  // range's end.
  void InsertDrawLine(std::size_t row, const std::string& line) override;
  // The draw file chosen in cboDatei, loaded again.
  void ReloadDrawFile() override;
  // The draw file read again after another program or an editor changed it, the range kept.
  bool FollowDrawFile() override;

  // What the secondary windows read: the lines behind cboZiehungen, the range of cboDatum1 and
  // cboDatum2, cboDatei and cboStatistik.
  QWidget* Owner() override { return this; }
  Platform& GetPlatform() const override { return platform_; }
  ProgramTables& Tables() override { return tables_; }
  const NumberPictures& Pictures() const override { return pictures_; }
  const std::vector<std::string>& DrawLines() const override { return draw_lines_; }
  int RangeStart() const override { return cboDatum1->currentIndex(); }
  int RangeEnd() const override { return cboDatum2->currentIndex(); }
  QString DrawFileName() const override { return cboDatei->currentText(); }
  int ChosenStatistic() const override { return cboStatistik->currentIndex(); }

  QFrame* fraZiehungsdaten;
  IconBar* imgIconbar;
  QLabel* lblStatus;
  QComboBox* cboDatei;
  QComboBox* cboStatistik;
  QLabel* lblFavoriten;
  QComboBox* cboMethode;
  QComboBox* cboFavoriten;
  QWidget* picZiehungsdaten;
  ChartWidget* picStatistik;
  QLabel* lblHoch;
  QLabel* lblDurchschnitt;
  QLabel* lblTief;
  QLabel* lblZahl;
  QLabel* lblZiehungen;
  // Under the chart of "Häufigkeit" and "Superzahl": whether the bars show more than chance.
  QLabel* lblChiQuadrat;
  // Under the draw list, only when the file lacks draws or holds one dated in the future.
  QLabel* lblFehlend;
  QFrame* linRule_1;
  QFrame* linRule_2;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QPushButton* cmdBerechnen;
  QComboBox* cboDatum2;

  QAction* mnuDatHtmlOeffnen;
  QAction* mnuDatHtmlSpeichern;
  QAction* mnuDatTextOeffnen;
  QAction* mnuDatExportOeffnen;
  QAction* mnuDatExpCsv;
  QAction* mnuDatSamstag;
  QAction* mnuDatMittwoch;
  QAction* mnuDatBeenden;
  QAction* mnuZhgEingeben;
  QAction* mnuZhgBearbeiten;
  QAction* mnuZhgDownloaden;
  std::array<QAction*, kStatisticCount> mnuStatistik{};
  QAction* mnuTippNormal;
  QAction* mnuTippMinimal;
  QAction* mnuTippSystem;
  QAction* mnuTippPruefen;
  QAction* mnuTippPruefenTotal;
  QAction* mnuTippFavoriten;
  QAction* mnuInfoEinstellungen;
  QAction* mnuInfoInformation;
  QAction* mnuInfoUeber;
  std::array<QAction*, 6> mnuTools{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void OnIconClicked(int k);
  void OnIconPointed(int k);
  void NextStatistic();
  void OpenSettings();
  void OpenAbout();
  void OpenFolder(const QString& relative);
  void UpdateStatisticMarks();
  void DescribeChart(Statistic statistic, const ChartPicture& picture);
  // Watches the draw file shown, and its folder for a replacement by rename.
  void WatchDrawFile();
  // Follows a change on disk once no window of this program is open over the main window.
  void FollowWhenFree();
  void ShowHistoryProblems();
  // After a load: the entry enabled when there are draws, the newest shown, the range (the
  // default one when none is given) computed.
  void ShowLoadedDraws(const std::optional<DrawRange>& range);
  // Runs an opener; with `hourglass` the main window shows the hourglass while the window is open.
  void Open(const WindowOpeners::Opener& opener, bool hourglass);

  Platform& platform_;
  ProgramTables& tables_;
  QWidget* splash_;
  WindowOpeners openers_;
  NumberPictures pictures_;
  std::vector<std::string> draw_lines_;
  LinesModel* line_model_;
  LinesModel* date_model_;
  QFileSystemWatcher* watcher_;
  QTimer* follow_timer_;
};

}  // namespace zalvero
