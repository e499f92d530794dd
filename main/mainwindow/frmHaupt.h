#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "common/widgets/LinesModel.h"
#include "common/widgets/NumberPictures.h"
#include "common/widgets/Platform.h"
#include "main/data/ProgramTables.h"
#include "main/data/Statistics.h"
#include "main/mainwindow/ChartWidget.h"
#include "main/mainwindow/IconBar.h"

namespace zalvero {

class frmHaupt;

// The tip, check, export and draw-entry windows live in libraries built on this one; the program
// hands their openers in, so the main window opens them without depending on them. An opener that
// is not set leaves its command without a window.
struct WindowOpeners {
  std::function<void(frmHaupt&)> html_save;
  std::function<void(frmHaupt&)> csv_save;
  std::function<void(frmHaupt&)> draw_entry;
  std::function<void(frmHaupt&)> download;
  std::function<void(frmHaupt&)> normal;
  std::function<void(frmHaupt&)> minimal;
  std::function<void(frmHaupt&)> system;
  std::function<void(frmHaupt&)> check;
  std::function<void(frmHaupt&)> total_check;
  std::function<void(frmHaupt&)> favourites;
};

// The hub of the main program. Every other window reads its inputs from the controls here: the
// draw file, the range, the draw lines and the chosen statistic.
class frmHaupt : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kChartWidth = 497;
  static constexpr int kChartHeight = 220;

  // `splash` is closed when the start-up is done.
  frmHaupt(Platform& platform, ProgramTables& tables, QWidget* splash = nullptr);

  // Every opener of a secondary window; the tip windows use them to open the checks too.
  WindowOpeners& Openers() { return openers_; }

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
  void ShowFavourites();
  // The Click of cboStatistik.
  void DrawChart();
  // A new draw appended to the file goes to the end of the draw list.
  void AppendDrawLine(const std::string& line);

  // The lines behind cboZiehungen, as read (Windows-1252), in file order.
  const std::vector<std::string>& DrawLines() const { return draw_lines_; }
  // The range as indexes into DrawLines(); an empty list gives an empty range.
  int RangeStart() const { return cboDatum1->currentIndex(); }
  int RangeEnd() const { return cboDatum2->currentIndex(); }
  int RangeSize() const;
  QString DrawFileName() const { return cboDatei->currentText(); }
  QString AppFolderPath(const QString& relative) const;

  // imgZahl and imgZahl_x: the cell pictures of every number grid of the main program.
  const NumberPictures& Pictures() const { return pictures_; }
  ProgramTables& Tables() { return tables_; }
  Platform& GetPlatform() { return platform_; }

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
  QFrame* linRule_1;
  QFrame* linRule_2;
  QComboBox* cboZiehungen;
  QComboBox* cboDatum1;
  QPushButton* cmdBerechnen;
  QComboBox* cboDatum2;

  QAction* mnuDatHtmlOeffnen;
  QAction* mnuDatHtmlSpeichern;
  QAction* mnuDatTextOeffnen;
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
  // Runs an opener; with `hourglass` the main window shows the hourglass while the window is open.
  void Open(const std::function<void(frmHaupt&)>& opener, bool hourglass);

  Platform& platform_;
  ProgramTables& tables_;
  QWidget* splash_;
  WindowOpeners openers_;
  NumberPictures pictures_;
  std::vector<std::string> draw_lines_;
  LinesModel* line_model_;
  LinesModel* date_model_;
};

}  // namespace zalvero
