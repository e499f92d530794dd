/*
 * Loads a draw file into draw_lines_, which two LinesModels show as whole lines (cboZiehungen) and
 * as dates (cboDatum1/cboDatum2). It computes the statistics over the chosen date range, chooses
 * the favourites and draws the chart with its read-outs and test verdict. Every load and every
 * follow of an on-disk change goes through ShowLoadedDraws, which sets the range and then calls
 * Compute and ShowHistoryProblems. A file watcher and a single-shot timer collapse bursts of
 * change signals into one FollowWhenFree. FollowWhenFree waits while a modal dialog is open. The
 * constructor only builds the window; StartUp must run before the first draw file is read.
 */
#include "main/mainwindow/frmHaupt.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/DrawHistory.h"
#include "common/FileLimits.h"
#include "common/SettingsFile.h"
#include "common/Tools.h"
#include "common/Version.h"
#include "common/widgets/Accessibility.h"
#include "common/widgets/Centering.h"
#include "common/widgets/FilePaths.h"
#include "common/widgets/WindowKit.h"
#include "main/data/Chart.h"
#include "main/data/DrawList.h"
#include "main/data/EqualChance.h"
#include "main/data/Favourites.h"

namespace zalvero {

namespace {

// Positions 0 to 3 of cboMethode are computed methods; position 4 reads the stored favourites (see
// ChooseFavourites).
constexpr int kMethodCount = 5;
// Each watcher signal restarts the timer, so the follow runs 300 ms after the last signal of a
// burst.
constexpr int kFollowDelayMs = 300;
constexpr const char* kChiQuadratName = "Chi-Quadrat-Test";

// A number read from the settings that must be one of `count` list positions; anything else a
// hand-edited file may hold falls back to the first position.
int ListPosition(std::int64_t value, int count) {
  // With count 5, a value of 3 stays 3, while 7 or -1 become 0.
  return value >= 0 && value < count ? static_cast<int>(value) : 0;
}

}  // namespace

// The flags offer minimize and close but no maximize; with setFixedSize below, the user cannot
// resize the window.
frmHaupt::frmHaupt(Platform& platform, ProgramTables& tables, QWidget* splash)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      tables_(tables),
      splash_(splash) {
  setObjectName("frmHaupt");
  // Both models read draw_lines_ directly, so every change to the vector must sit between Begin
  // and End calls on both models.
  line_model_ = new LinesModel(draw_lines_, LinesModel::kWhole, this);
  date_model_ = new LinesModel(draw_lines_, LinesModel::kDate, this);
  BuildControls();
  BuildMenus();
  GiveKeys(this);
  // The size is taken once the controls and menus exist; ShowHistoryProblems recomputes it when
  // lblFehlend appears or disappears.
  setFixedSize(sizeHint());

  // A change comes as several signals (the temporary file, the rename, the lock): one follow after
  // they settle.
  watcher_ = new QFileSystemWatcher(this);
  follow_timer_ = new QTimer(this);
  follow_timer_->setSingleShot(true);
  follow_timer_->setInterval(kFollowDelayMs);
  // start() on a running single-shot timer restarts it rather than queueing a second timeout.
  connect(watcher_, &QFileSystemWatcher::fileChanged, follow_timer_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, follow_timer_,
          qOverload<>(&QTimer::start));
  connect(follow_timer_, &QTimer::timeout, this, &frmHaupt::FollowWhenFree);
}

void frmHaupt::BuildControls() {
  fraZiehungsdaten = new QFrame(this);
  fraZiehungsdaten->setObjectName("fraZiehungsdaten");
  fraZiehungsdaten->setFrameShape(QFrame::StyledPanel);
  fraZiehungsdaten->setMouseTracking(true);
  // Mouse moves over the frame reach eventFilter, which resets the status text and clears the
  // read-out.
  fraZiehungsdaten->installEventFilter(this);
  setCentralWidget(fraZiehungsdaten);
  auto* column = new QVBoxLayout(fraZiehungsdaten);
  column->setContentsMargins(6, 6, 6, 6);
  column->setSpacing(6);

  imgIconbar = new IconBar(fraZiehungsdaten);
  // The status label belongs to the icon bar; this window only sets its text.
  lblStatus = imgIconbar->lblStatus;
  connect(imgIconbar, &IconBar::IconClicked, this, &frmHaupt::OnIconClicked);
  connect(imgIconbar, &IconBar::Pointed, this, &frmHaupt::OnIconPointed);
  column->addWidget(imgIconbar);

  auto* selections = new QHBoxLayout;
  selections->setSpacing(6);
  cboDatei = MakeLongComboBox(fraZiehungsdaten, "cboDatei", 96);
  for (const char* name : kDrawFileNames) cboDatei->addItem(name);
  cboStatistik = MakeLongComboBox(fraZiehungsdaten, "cboStatistik", 140);
  for (const char* name : StatisticNames()) cboStatistik->addItem(QString::fromUtf8(name));
  lblFavoriten = MakeLabel(fraZiehungsdaten, "lblFavoriten", "Favoriten:", Qt::AlignRight);
  cboMethode = MakeLongComboBox(fraZiehungsdaten, "cboMethode", 96);
  for (int m = 1; m <= kMethodCount; ++m) cboMethode->addItem(QString("Methode %1").arg(m));
  cboFavoriten = MakeLongComboBox(fraZiehungsdaten, "cboFavoriten", 58);
  NameControl(cboDatei, QStringLiteral("Ziehungsdatei"));
  NameControl(cboStatistik, QStringLiteral("Statistik"));
  NameControl(cboMethode, QStringLiteral("Favoriten-Methode"));
  NameControl(cboFavoriten, QStringLiteral("Favoriten"));
  // Nothing is selected until the start-up selects it.
  cboStatistik->setCurrentIndex(-1);
  // The signal connections are made later, so these resets emit nothing. In StartUp, Compute finds
  // both boxes at -1: it shows the current favourites without choosing and draws no chart. Only
  // the later setCurrentIndex calls there draw the first chart and choose the first favourites.
  cboMethode->setCurrentIndex(-1);
  selections->addWidget(cboDatei);
  selections->addWidget(cboStatistik);
  selections->addStretch(1);
  selections->addWidget(lblFavoriten);
  selections->addWidget(cboMethode);
  selections->addWidget(cboFavoriten);
  column->addLayout(selections);

  picZiehungsdaten = new QWidget(fraZiehungsdaten);
  picZiehungsdaten->setObjectName("picZiehungsdaten");
  picZiehungsdaten->setAutoFillBackground(true);
  QPalette white = picZiehungsdaten->palette();
  white.setColor(QPalette::Window, Qt::white);
  picZiehungsdaten->setPalette(white);
  picZiehungsdaten->setMouseTracking(true);
  picZiehungsdaten->installEventFilter(this);
  auto* panel = new QGridLayout(picZiehungsdaten);
  panel->setContentsMargins(8, 4, 8, 4);
  panel->setVerticalSpacing(3);
  lblHoch = MakeLabel(picZiehungsdaten, "lblHoch", "Hoch", Qt::AlignLeft);
  lblDurchschnitt = MakeLabel(picZiehungsdaten, "lblDurchschnitt", "Durchschnitt", Qt::AlignRight);
  linRule_1 = MakeRule(picZiehungsdaten, "linRule_1");
  picStatistik = new ChartWidget(kChartWidth, kChartHeight, picZiehungsdaten);
  // The pointer's x position is turned into a read-out across the chart's width; before a
  // statistic is chosen, nothing is shown.
  connect(picStatistik, &ChartWidget::PointerMoved, this, [this](int x) {
    const int statistic = cboStatistik->currentIndex();
    if (statistic < 0) return;
    lblZahl->setText(QString::fromStdString(
        ReadOut(tables_.statistics, static_cast<Statistic>(statistic), x, kChartWidth)));
  });
  connect(picStatistik, &ChartWidget::BarChosen, this, [this](int bar) {
    const int statistic = cboStatistik->currentIndex();
    if (statistic < 0) return;
    lblZahl->setText(QString::fromStdString(
        ReadOutOfBar(tables_.statistics, static_cast<Statistic>(statistic), bar)));
  });
  linRule_2 = MakeRule(picZiehungsdaten, "linRule_2");
  lblTief = MakeLabel(picZiehungsdaten, "lblTief", "Tief", Qt::AlignLeft);
  lblZahl = MakeLabel(picZiehungsdaten, "lblZahl", "Zahl", Qt::AlignHCenter);
  lblZiehungen = MakeLabel(picZiehungsdaten, "lblZiehungen", "Ziehungen", Qt::AlignRight);
  lblChiQuadrat = MakeLabel(picZiehungsdaten, "lblChiQuadrat", QString(), Qt::AlignHCenter);
  lblChiQuadrat->setAccessibleName(kChiQuadratName);
  lblChiQuadrat->setWordWrap(true);
  // Two lines for the longest verdict, empty under the other charts and still as high: the
  // window keeps one size.
  lblChiQuadrat->setMinimumHeight(2 * lblChiQuadrat->fontMetrics().lineSpacing());
  panel->addWidget(lblHoch, 0, 0);
  panel->addWidget(lblDurchschnitt, 0, 2);
  panel->addWidget(linRule_1, 1, 0, 1, 3);
  panel->addWidget(picStatistik, 2, 0, 1, 3, Qt::AlignHCenter);
  panel->addWidget(linRule_2, 3, 0, 1, 3);
  panel->addWidget(lblTief, 4, 0);
  panel->addWidget(lblZahl, 4, 1);
  panel->addWidget(lblZiehungen, 4, 2);
  panel->addWidget(lblChiQuadrat, 5, 0, 1, 3);
  for (int c = 0; c < 3; ++c) panel->setColumnStretch(c, 1);
  column->addWidget(picZiehungsdaten);

  auto* range = new QHBoxLayout;
  range->setSpacing(6);
  // cboZiehungen lists whole lines; both date boxes share one model, so their positions index the
  // same draw_lines_.
  cboZiehungen = MakeLongComboBox(fraZiehungsdaten, "cboZiehungen", 250);
  cboZiehungen->setModel(line_model_);
  cboDatum1 = MakeLongComboBox(fraZiehungsdaten, "cboDatum1", 100);
  cboDatum1->setModel(date_model_);
  cmdBerechnen = new QPushButton("Berechnen", fraZiehungsdaten);
  cmdBerechnen->setObjectName("cmdBerechnen");
  // Stays disabled until a date changes; Compute disables it again.
  cmdBerechnen->setEnabled(false);
  cboDatum2 = MakeLongComboBox(fraZiehungsdaten, "cboDatum2", 100);
  cboDatum2->setModel(date_model_);
  NameControl(cboZiehungen, QStringLiteral("Ziehungen"));
  NameControl(cboDatum1, QStringLiteral("Von Datum"));
  NameControl(cboDatum2, QStringLiteral("Bis Datum"));
  range->addWidget(cboZiehungen);
  range->addStretch(1);
  range->addWidget(cboDatum1);
  range->addWidget(cmdBerechnen);
  range->addWidget(cboDatum2);
  column->addLayout(range);
  lblFehlend = MakeLabel(fraZiehungsdaten, "lblFehlend", QString(), Qt::AlignLeft);
  lblFehlend->setStyleSheet("color: #a00000");
  lblFehlend->hide();
  column->addWidget(lblFehlend);

  // activated fires only on a user choice, so the programmatic selection in StartUp does not load
  // the file a second time; StartUp calls SelectDrawFile itself.
  connect(cboDatei, &QComboBox::activated, this,
          [this](int position) { SelectDrawFile(position); });
  connect(cboStatistik, &QComboBox::currentIndexChanged, this, [this] { DrawChart(); });
  connect(cboMethode, &QComboBox::currentIndexChanged, this, [this] { ChooseFavourites(); });
  for (QComboBox* date : {cboDatum1, cboDatum2}) {
    // currentIndexChanged also fires on programmatic changes, such as those in ShowLoadedDraws.
    // Compute then disables the button again. activated covers the user picking the same date
    // again.
    connect(date, &QComboBox::currentIndexChanged, cmdBerechnen,
            [this] { cmdBerechnen->setEnabled(true); });
    connect(date, &QComboBox::activated, cmdBerechnen, [this] { cmdBerechnen->setEnabled(true); });
  }
  connect(cmdBerechnen, &QPushButton::clicked, this, &frmHaupt::Compute);
}

bool frmHaupt::StartUp() {
  const std::filesystem::path settings = AppFolderFile(kSettingsFileName);
  const int file =
      ListPosition(ReadSettingRounded(settings, "Start", "Datei", "0"), cboDatei->count());
  cboDatei->setCurrentIndex(file);
  // On failure LoadDrawFile has already shown the error and ended the program.
  if (!SelectDrawFile(file)) return false;
  cboStatistik->setCurrentIndex(0);
  cboMethode->setCurrentIndex(
      ListPosition(ReadSettingRounded(settings, "Start", "Methode", "0"), kMethodCount));
  CenterOnScreen(this);
  setWindowTitle(kProductName);
  lblStatus->setText(kEdition);
  // The splash stays up on failure: it is closed only once the start-up has succeeded.
  if (splash_ != nullptr) splash_->close();
  return true;
}

bool frmHaupt::SelectDrawFile(int position) {
  // Any position other than 0 checks mnuDatMittwoch.
  const bool loaded = LoadDrawFile(cboDatei->itemText(position));
  mnuDatSamstag->setChecked(position == 0);
  mnuDatMittwoch->setChecked(position != 0);
  return loaded;
}

bool frmHaupt::LoadDrawFile(const QString& name) {
  WaitCursor wait(platform_);
  line_model_->BeginReset();
  date_model_->BeginReset();
  // Cleared before reading, so a failed load leaves the models empty rather than showing the
  // previous file.
  draw_lines_.clear();
  const QString file_name = name + ".txt";
  const std::filesystem::path path = AppFolderFile(file_name);
  std::optional<std::vector<std::string>> lines;
  const bool exists = FileExists(path);
  bool too_large = false;
  // too_large is only set by ReadDrawFile; the message below picks missing first, then too large,
  // then unreadable.
  if (exists) lines = ReadDrawFile(path, &too_large);
  if (lines) draw_lines_ = std::move(*lines);
  line_model_->EndReset();
  date_model_->EndReset();
  if (!lines) {
    // The tools' message for the same fault: a file that is there but cannot be read.
    platform_.ShowError(this,
                        !exists     ? QStringLiteral("Datei wurde nicht gefunden!")
                        : too_large ? QString::fromUtf8(kDrawFileTooLargeMessage)
                                    : QStringLiteral("Die Datei konnte nicht gelesen werden!"),
                        "Datei: " + file_name);
    // StartUp sees the false and returns false itself.
    platform_.EndProgram();
    return false;
  }

  // No range given: the default range is built from the "Ziehungen" setting.
  ShowLoadedDraws(std::nullopt);
  WatchDrawFile();
  return true;
}

void frmHaupt::ShowLoadedDraws(const std::optional<DrawRange>& range) {
  const int count = static_cast<int>(draw_lines_.size());
  // Without a draw the draw entry has no date to start from.
  mnuZhgEingeben->setEnabled(count > 0);
  imgIconbar->Icon(3)->setEnabled(count > 0);
  // The newest draw is selected; with no draws the index is -1, so nothing is shown.
  cboZiehungen->setCurrentIndex(count - 1);
  if (range) {
    cboDatum1->setCurrentIndex(range->start);
    cboDatum2->setCurrentIndex(range->end);
  } else {
    const std::int64_t newest =
        ReadSettingNumber(AppFolderFile(kSettingsFileName), "Start", "Ziehungen", "0");
    // With no draws both ends are -1 and Compute works on an empty range.
    cboDatum1->setCurrentIndex(count > 0 ? DefaultRangeStart(count, newest) : -1);
    cboDatum2->setCurrentIndex(count - 1);
  }
  // Compute also disables Berechnen, which the index changes above had enabled.
  Compute();
  ShowHistoryProblems();
}

bool frmHaupt::FollowDrawFile() {
  // The watch is renewed before reading, so a rename re-arms it even when the read yields nothing
  // and the list stays as it was.
  WatchDrawFile();
  std::optional<std::vector<std::string>> lines =
      ReadChangedDrawFile(AppFolderFile(DrawFileName() + ".txt"), draw_lines_);
  if (!lines) return false;

  WaitCursor wait(platform_);
  // FollowRange needs both the old and the new lines, so it runs before draw_lines_ is replaced.
  const std::optional<DrawRange> kept =
      FollowRange(draw_lines_, DrawRange{RangeStart(), RangeEnd()}, *lines);
  line_model_->BeginReset();
  date_model_->BeginReset();
  draw_lines_ = std::move(*lines);
  line_model_->EndReset();
  date_model_->EndReset();
  ShowLoadedDraws(kept);
  return true;
}

void frmHaupt::WatchDrawFile() {
  // Everything is removed first, so only the current file and the folder stay watched after a
  // switch of draw file.
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  // The folder too: a replacement by rename, as every writer of the suite and many editors save,
  // leaves the watch on the old file.
  const QString file = AppFolderPath(DrawFileName() + ".txt");
  // A missing file is not watched; the folder watch still reports when it appears.
  if (FileExists(ToFilePath(file))) watcher_->addPath(file);
  watcher_->addPath(AppFolderPath(QString()));
}

void frmHaupt::FollowWhenFree() {
  // A dialog of this program works on the draw list as it is; it follows when the dialog closes.
  if (QApplication::activeModalWidget() != nullptr) {
    // Restarting the timer checks again every 300 ms until the modal window closes.
    follow_timer_->start();
    return;
  }
  FollowDrawFile();
}

void frmHaupt::ShowHistoryProblems() {
  std::string text;
  // For a file name with no calendar, the text stays empty and the label is hidden.
  if (const std::optional<DrawCalendar> calendar = CalendarOf(DrawFileName().toStdString()))
    text =
        HistoryProblemText(ReviewDrawHistory(DrawDates(draw_lines_), *calendar, platform_.Today()));
  lblFehlend->setText(QString::fromStdString(text));
  // When the visibility does not change, the layout and size are left alone.
  if (lblFehlend->isHidden() == text.empty()) return;
  lblFehlend->setVisible(!text.empty());
  // The window has a fixed size; it grows by the line and shrinks again.
  centralWidget()->layout()->activate();
  setFixedSize(sizeHint());
}

void frmHaupt::Compute() {
  WaitCursor wait(platform_);
  const int start = RangeStart();
  const int end = RangeEnd();
  // A reversed range is swapped: start 10 and end 4 become Datum1 4 and Datum2 10; the span below
  // reads the indices again after the swap.
  if (end < start) {
    cboDatum1->setCurrentIndex(end);
    cboDatum2->setCurrentIndex(start);
  }
  std::span<const std::string> range;
  // For an empty range, for example with no draws, the statistics are computed over an empty span.
  if (RangeSize() > 0)
    range =
        std::span(draw_lines_)
            .subspan(static_cast<std::size_t>(RangeStart()), static_cast<std::size_t>(RangeSize()));
  tables_.statistics = ComputeStatistics(range);
  // The favourites and the chart follow the new statistics.
  ChooseFavourites();
  DrawChart();
  cmdBerechnen->setEnabled(false);
}

void frmHaupt::ComputeFirst() {
  if (cmdBerechnen->isEnabled()) Compute();
}

void frmHaupt::ChooseFavourites() {
  const int method = cboMethode->currentIndex();
  // Positions 0 to 3 are passed on as methods 1 to 4. With no method selected (-1), the favourites
  // already in the tables are shown as they are.
  if (method >= 0 && method < 4) {
    tables_.favourites = zalvero::ChooseFavourites(tables_.statistics, method + 1);
  } else if (method == 4) {
    tables_.favourites = ReadStoredFavourites(AppFolderFile(kSettingsFileName));
  }
  ShowFavourites();
}

void frmHaupt::ShowFavourites() {
  cboFavoriten->clear();
  for (const std::string& text : FavouriteTexts(tables_.favourites))
    cboFavoriten->addItem(QString::fromStdString(text));
  cboFavoriten->setCurrentIndex(0);
}

void frmHaupt::DrawChart() {
  const int statistic = cboStatistik->currentIndex();
  // With no statistic selected, the chart and labels keep their contents, and every menu mark is
  // cleared below.
  if (statistic >= 0) {
    const ChartPicture picture = DrawStatisticChart(
        tables_.statistics, static_cast<Statistic>(statistic), DrawFileName().toStdString(),
        RangeEnd(), RangeSize(), kChartWidth, kChartHeight);
    picStatistik->Show(picture);
    lblHoch->setText(QString::fromStdString(picture.high));
    lblTief->setText(QString::fromStdString(picture.low));
    lblDurchschnitt->setText(QString::fromStdString(picture.average));
    lblZiehungen->setText(QString::fromStdString(picture.draws));
    lblZahl->clear();
    DescribeChart(static_cast<Statistic>(statistic), picture);
    const std::optional<ChiSquaredTest> test =
        StatisticTest(tables_.statistics, static_cast<Statistic>(statistic));
    const QString verdict =
        test ? QString::fromStdString(TestText(*test, platform_.DecimalSeparator().toStdString()))
             : QString();
    lblChiQuadrat->setText(verdict);
    // A screen reader reads the name, not the text: so the name is the verdict itself.
    lblChiQuadrat->setAccessibleName(verdict.isEmpty() ? QString(kChiQuadratName) : verdict);
  }
  UpdateStatisticMarks();
}

void frmHaupt::DescribeChart(Statistic statistic, const ChartPicture& picture) {
  // What the bars show, for those who cannot see them: the figures around the chart and every
  // bar's read-out, and that the bars do not start at zero.
  picStatistik->setAccessibleName(QStringLiteral("Diagramm ") + cboStatistik->currentText());
  QStringList parts;
  // A message replaces the chart's figures in the description, and no tooltip is shown.
  if (!picture.message.empty()) {
    parts << QString::fromStdString(picture.message);
    picStatistik->setToolTip(QString());
  } else {
    parts << QString::fromStdString(picture.high) << QString::fromStdString(picture.low)
          << QString::fromStdString(picture.average) << QString::fromStdString(picture.draws);
    const QString cut = QStringLiteral(
        "Die Balken beginnen beim tiefsten Wert, nicht bei null. Pfeiltasten zeigen jeden Wert.");
    picStatistik->setToolTip(cut);
    parts << cut;
    const int bars = BarCount(tables_.statistics, statistic);
    // Bars are numbered from 1 to BarCount, the numbering ReadOutOfBar takes.
    for (int bar = 1; bar <= bars; ++bar)
      parts << QString::fromStdString(ReadOutOfBar(tables_.statistics, statistic, bar));
  }
  picStatistik->setAccessibleDescription(parts.join(QStringLiteral("; ")));
}

void frmHaupt::UpdateStatisticMarks() {
  const int statistic = cboStatistik->currentIndex();
  // Only the menu entry at the selected position is checked; at -1 none are.
  for (int k = 0; k < kStatisticCount; ++k)
    mnuStatistik[static_cast<std::size_t>(k)]->setChecked(k == statistic);
}

void frmHaupt::InsertDrawLine(std::size_t row, const std::string& line) {
  // A row past the end is clamped: with 100 lines, row 250 inserts at 100, the end.
  const int at = static_cast<int>(std::min(row, draw_lines_.size()));
  const bool at_end = static_cast<std::size_t>(at) == draw_lines_.size();
  int start = RangeStart();
  int end = RangeEnd();
  line_model_->BeginInsert(at);
  date_model_->BeginInsert(at);
  draw_lines_.insert(draw_lines_.begin() + at, line);
  line_model_->EndInsert();
  date_model_->EndInsert();
  if (at_end) {
    end = at;
  } else {
    // Indices at or after the insertion shift by one. With start 5 and end 20, an insertion at 5
    // gives 6 and 21, so the new draw stays outside the range. An insertion at 10 gives 5 and 21,
    // which takes it in.
    if (at <= start) ++start;
    if (at <= end) ++end;
  }
  // The inserted line is shown in cboZiehungen.
  cboZiehungen->setCurrentIndex(at);
  cboDatum1->setCurrentIndex(start);
  cboDatum2->setCurrentIndex(end);
  // Changing the range only enables Berechnen; a draw within it changes the statistics too.
  cmdBerechnen->setEnabled(true);
  ShowHistoryProblems();
}

// The position is unchanged, so only the load and the menu marks repeat.
void frmHaupt::ReloadDrawFile() { SelectDrawFile(cboDatei->currentIndex()); }

// Moves over the white panel only clear the read-out; the chart itself sets the read-out through
// PointerMoved. The event is always passed on to the base filter.
bool frmHaupt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == fraZiehungsdaten) {
      lblStatus->setText(kEdition);
      lblZahl->clear();
    } else if (watched == picZiehungsdaten) {
      lblZahl->clear();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zalvero
