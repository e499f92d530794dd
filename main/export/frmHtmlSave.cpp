/*
 * An HTML save dialog built on ExportDialog. Each frame also has a column of header and footer
 * template buttons beside its controls. The statistic page uses Html_Header1.txt and
 * Html_Footer1.txt, and the draws page uses Html_Header2.txt and Html_Footer2.txt. A save first
 * reads both templates of its page and stops on an oversized one, then builds the page from
 * HtmlExport, writes it into the Html folder through SaveTypedFile, and reports the outcome to the
 * frame's shown-file tracker. The template buttons open those files on the desktop for editing.
 */
#include "main/export/frmHtmlSave.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/FileLimits.h"
#include "common/TextFile.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/context/MainContext.h"
#include "main/export/ExportWindowParts.h"
#include "main/export/HtmlExport.h"

namespace zalvero {

using namespace export_parts;

namespace {

// The folder under the application folder that both HTML pages are saved into.
constexpr const char* kFolder = "Html";

// "Speichern" and "Anzeigen" side by side at the right.
// Header and footer buttons in a column beside a vertical line, right of the frame's controls.
QHBoxLayout* BesideTemplateButtons(QWidget* frame, QLayout* controls, QPushButton* header,
                                   QPushButton* footer) {
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(header);
  buttons->addWidget(footer);
  // The stretch keeps the two template buttons at the top of their column.
  buttons->addStretch(1);
  // Passing frame installs this row as the frame's layout; controls takes all extra width because
  // of stretch factor 1.
  auto* row = new QHBoxLayout(frame);
  row->setSpacing(10);
  row->addLayout(controls, 1);
  row->addWidget(MakeVerticalLine(frame));
  row->addLayout(buttons);
  return row;
}

}  // namespace

// The frames must be built first, because the connects below use the four template buttons those
// builders create.
frmHtmlSave::frmHtmlSave(MainContext& main) : ExportDialog(main) {
  BuildStatisticFrame();
  BuildDrawsFrame();

  connect(cmdHeaderStat, &QPushButton::clicked, this, [this] { OpenTemplate("Html_Header1.txt"); });
  connect(cmdFooterStat, &QPushButton::clicked, this, [this] { OpenTemplate("Html_Footer1.txt"); });
  connect(cmdHeaderZhg, &QPushButton::clicked, this, [this] { OpenTemplate("Html_Header2.txt"); });
  connect(cmdFooterZhg, &QPushButton::clicked, this, [this] { OpenTemplate("Html_Footer2.txt"); });
  FinishDialog(QStringLiteral("frmHtmlSave"), QStringLiteral("Html speichern"));
}

void frmHtmlSave::BuildStatisticFrame() {
  // The range box's border uses the palette's mid colour here, where the CSV dialog uses red.
  QFrame* range = MakeStatisticControls(palette().mid().color());
  cmdHeaderStat = MakeExportButton(fraStatistik, QStringLiteral("cmdHeaderStat"),
                                   QStringLiteral("HTML Header"));
  cmdFooterStat = MakeExportButton(fraStatistik, QStringLiteral("cmdFooterStat"),
                                   QStringLiteral("HTML Footer"));

  auto* controls = new QGridLayout;
  AddStatisticRows(controls, range, 3);
  controls->addLayout(SaveAndShowRow(cmdSpeichernStat, cmdAnzeigenStat), 3, 0, 1, 3);
  BesideTemplateButtons(fraStatistik, controls, cmdHeaderStat, cmdFooterStat);
}

void frmHtmlSave::BuildDrawsFrame() {
  MakeDrawsControls();
  cmdHeaderZhg =
      MakeExportButton(fraZiehung, QStringLiteral("cmdHeaderZhg"), QStringLiteral("HTML Header"));
  cmdFooterZhg =
      MakeExportButton(fraZiehung, QStringLiteral("cmdFooterZhg"), QStringLiteral("HTML Footer"));

  auto* controls = new QGridLayout;
  AddDrawsRows(controls, 3);
  controls->addLayout(SaveAndShowRow(cmdSpeichernZhg, cmdAnzeigenZhg), 2, 0, 1, 3);
  BesideTemplateButtons(fraZiehung, controls, cmdHeaderZhg, cmdFooterZhg);
}

void frmHtmlSave::StatisticChanged() {
  txtDateiStat->setText(
      ProposedStatisticName(main_, cboStatistik->currentIndex(), ExportKind::kHtml));
}

void frmHtmlSave::RangeChanged() {
  const auto lines = SelectedLines(main_, cboDatum1, cboDatum2);
  txtDateiZhg->setText(ProposedDrawsName(main_, lines, ExportKind::kHtml));
  // Without draws (an empty file) there is no page to write.
  cmdSpeichernZhg->setEnabled(!lines.empty());
}

void frmHtmlSave::SaveStatistic() {
  const int statistic = cboStatistik->currentIndex();
  if (statistic < 0 || RefuseEmptyBonusChart(main_, this, statistic)) return;
  // Templates are read on every save, so edits made through the template buttons apply at once. A
  // missing template only leaves the page without that part; an oversized one has already shown an
  // error and stops the save.
  const std::optional<PageFrame> frame = ReadFrame("Html_Header1.txt", "Html_Footer1.txt");
  if (!frame) return;
  // These strings must outlive the PageRange string views, which they do because they are locals
  // used within the same call.
  const std::string start = DateAt(main_, main_.RangeStart());
  const std::string end = DateAt(main_, main_.RangeEnd());
  const std::string bytes = ExportBytes(
      StatisticPage(main_.Tables().statistics, static_cast<Statistic>(statistic),
                    main_.DrawFileName().toStdString(), PageRange{main_.RangeSize(), start, end},
                    *frame, platform_.DecimalSeparator().toStdString()));
  const QString name = txtDateiStat->text();
  shown_statistic_->Saved(SaveTypedFile(platform_, this, main_.AppFolderPath(kFolder), name,
                                        [&bytes](const std::filesystem::path& file) {
                                          return ReplaceFile(file, bytes);
                                        }),
                          main_.AppFolderPath(kFolder), name);
}

void frmHtmlSave::SaveDraws() {
  const auto lines = SelectedLines(main_, cboDatum1, cboDatum2);
  if (lines.empty()) return;
  const std::optional<PageFrame> frame = ReadFrame("Html_Header2.txt", "Html_Footer2.txt");
  if (!frame) return;
  const std::string bytes =
      ExportBytes(DrawsPage(lines, main_.DrawFileName().toStdString(), *frame));
  const QString name = txtDateiZhg->text();
  shown_draws_->Saved(SaveTypedFile(platform_, this, main_.AppFolderPath(kFolder), name,
                                    [&bytes](const std::filesystem::path& file) {
                                      return ReplaceFile(file, bytes);
                                    }),
                      main_.AppFolderPath(kFolder), name);
}

// Reads the header, then the footer, and returns at the first oversized one, so a too-large header
// skips the footer and shows exactly one error naming that file.
std::optional<PageFrame> frmHtmlSave::ReadFrame(const char* header, const char* footer) {
  PageFrame frame;
  for (const auto& [name, lines] :
       {std::pair{header, &frame.header}, std::pair{footer, &frame.footer}}) {
    bool too_large = false;
    *lines = ReadTemplate(main_.AppFolderFile(QLatin1String(name)), &too_large);
    if (too_large) {
      platform_.ShowError(this, QString::fromUtf8(kTemplateTooLargeMessage),
                          QStringLiteral("Datei: ") + QLatin1String(name));
      return std::nullopt;
    }
  }
  return frame;
}

// Opens the template itself from the application folder on the desktop, which lets the user edit
// it before the next save.
void frmHtmlSave::OpenTemplate(const char* name) {
  OpenOnDesktop(platform_, this, main_.AppFolderPath(QLatin1String(name)));
}

}  // namespace zalvero
