/*
 * A CSV save dialog that shares its statistic and draws frames with the HTML dialog through
 * ExportDialog and export_parts. Each frame gets a blue note naming the Export folder. Selection
 * changes refresh the proposed file names. Save builds the CSV lines, turns them into bytes,
 * writes them through SaveTypedFile into the Export folder, and reports the outcome to the frame's
 * shown-file tracker.
 */
#include "main/export/frmCsvSave.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/TextFile.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/context/MainContext.h"
#include "main/export/CsvExport.h"
#include "main/export/ExportWindowParts.h"

namespace zalvero {

using namespace export_parts;

namespace {

constexpr const char* kFolder = "Export";
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A blue-bordered box whose wrapped label tells where the file goes; name becomes the box's object
// name.
QFrame* MakeFolderNote(QWidget* parent, const char* name) {
  QFrame* box = MakeBorderBox(parent, QLatin1String(name), kBlue);
  auto* note = MakeLabel(box, QString(),
                         QStringLiteral("Wird abgelegt im Ordner \\Export und kann dort z.B. "
                                        "von Excel geöffnet und verarbeitet werden."));
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(note);
  return box;
}

// The bytes are built once, before the save dialog, and the writer lambda replaces the chosen file
// with them. The result goes to shown together with the folder and name.
void Save(Platform& platform, QWidget* owner, const MainContext& main, const QString& name,
          const std::vector<std::string>& lines, ShownFile& shown) {
  const std::string bytes = ExportBytes(lines);
  shown.Saved(SaveTypedFile(
                  platform, owner, main.AppFolderPath(kFolder), name,
                  [&bytes](const std::filesystem::path& file) { return ReplaceFile(file, bytes); }),
              main.AppFolderPath(kFolder), name);
}

}  // namespace

frmCsvSave::frmCsvSave(MainContext& main) : ExportDialog(main) {
  QFrame* range = MakeStatisticControls(kRed);
  auto* statistic = new QGridLayout(fraStatistik);
  AddStatisticRows(statistic, range, 2);
  statistic->addWidget(MakeFolderNote(fraStatistik, "fraOrdnerStat"), 3, 0, 1, 2);
  statistic->addLayout(SaveAndShowRow(cmdSpeichernStat, cmdAnzeigenStat), 4, 0, 1, 2);

  MakeDrawsControls();
  auto* draws = new QGridLayout(fraZiehung);
  AddDrawsRows(draws, 2);
  draws->addWidget(MakeFolderNote(fraZiehung, "fraOrdnerZhg"), 2, 0, 1, 2);
  draws->addLayout(SaveAndShowRow(cmdSpeichernZhg, cmdAnzeigenZhg), 3, 0, 1, 2);

  FinishDialog(QStringLiteral("frmCsvSave"), QStringLiteral("CSV speichern"));
}

void frmCsvSave::StatisticChanged() {
  txtDateiStat->setText(
      ProposedStatisticName(main_, cboStatistik->currentIndex(), ExportKind::kCsv));
}

// Called on each date-list change, including changes made by code, so the proposed name and the
// save button always follow the current selection.
void frmCsvSave::RangeChanged() {
  const auto lines = SelectedLines(main_, cboDatum1, cboDatum2);
  txtDateiZhg->setText(ProposedDrawsName(main_, lines, ExportKind::kCsv));
  // Without draws (an empty file) there is nothing to write.
  cmdSpeichernZhg->setEnabled(!lines.empty());
}

void frmCsvSave::SaveStatistic() {
  const int statistic = cboStatistik->currentIndex();
  // An index below zero means nothing is selected; the || short-circuits, so RefuseEmptyBonusChart
  // never receives −1.
  if (statistic < 0 || RefuseEmptyBonusChart(main_, this, statistic)) return;
  Save(platform_, this, main_, txtDateiStat->text(),
       StatisticCsv(main_.Tables().statistics, static_cast<Statistic>(statistic)),
       *shown_statistic_);
}

void frmCsvSave::SaveDraws() {
  const auto lines = SelectedLines(main_, cboDatum1, cboDatum2);
  // Checked again here even though RangeChanged disables the button, so nothing is written for an
  // empty range.
  if (lines.empty()) return;
  Save(platform_, this, main_, txtDateiZhg->text(), DrawsCsv(lines), *shown_draws_);
}

}  // namespace zalvero
