/*
 * The check dialog, shared by the single check and the total check, which differ through
 * CheckOptions. Changing the grid resets results and enables Analyse only for a complete tip, or
 * for any marks in the total check. Analyse runs RunCheck over the chosen date range, fills the
 * totals and expected lists, hands the run to the hits model and shows the tip profile. Changing
 * the range or the lowest class clears the results, and saving collects the shown texts into a
 * result file. A tip or marks handed over by the main window are analysed at opening.
 */
#include "main/checks/CheckWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "common/Chance.h"
#include "common/GameSettings.h"
#include "common/HitRules.h"
#include "common/SettingsFile.h"
#include "common/Tip.h"
#include "common/widgets/LinesModel.h"
#include "common/widgets/PairedLists.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/checks/CheckResultFile.h"

namespace zalvero {

namespace {

constexpr int kTotalCheckDefaultLowest = 3;  // "3er" in "ab:" at opening
// The hits list is as wide as its longest entry; the headings stand over its columns.
constexpr const char* kWidestHit = "00.00.0000  00 00 00 00 00 00 / 00  6er + Zz";
// These prefixes are measured in the font of the list to place the Zahlen and Ergebnis headings,
// so their lengths must match the date part and the date-plus-numbers part of an entry.
constexpr const char* kBeforeNumbers = "00.00.0000  ";
constexpr const char* kBeforeClass = "00.00.0000  00 00 00 00 00 00 / 00  ";
constexpr const char* kWidestTotal = "0000 mal 6er + Zz";
// Chance over a single draw reaches far behind the decimal separator.
constexpr const char* kWidestExpected = "0,000000072 mal 6er + Zz";
// Visible rows of the hits list and of the two totals lists, turned into heights by ListHeight.
constexpr int kListRows = 16;
constexpr int kTotalRows = 5;
// A date, "05.01.2002", and room to spare.
constexpr int kDateListWidth = 130;

// The Window colour only shows because BuildControls switches on autoFillBackground for each mark.
void SetColour(QLabel* mark, Rgb colour) {
  QPalette palette = mark->palette();
  palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
  mark->setPalette(palette);
}

int ListHeight(const QAbstractScrollArea* list, int rows) {
  // Rows of font height plus both frame edges and 4 spare pixels; for example, 16 rows of a
  // 15-pixel font with a frame of 1 give 240 + 2 + 4 = 246.
  return rows * list->fontMetrics().height() + 2 * list->frameWidth() + 4;
}

// Entries of one short line each: the style's background, selection and focus, then the text
// drawn straight, without the wrapping and eliding layout of the standard delegate, which costs
// most of the time a whole history of hits takes to show.
class SingleLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    // initStyleOption fills text, palette, font and state from the model; the text is then taken
    // out, so drawControl paints only background, selection and focus.
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    // The text rectangle the style gives, so the text stands where the standard delegate would put
    // it, on one line, vertically centred and not elided.
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    // Disabled wins over the other groups, and an enabled list in a window without focus takes the
    // inactive colours.
    const QPalette::ColorGroup group =
        (item.state & QStyle::State_Enabled) == 0  ? QPalette::Disabled
        : (item.state & QStyle::State_Active) != 0 ? QPalette::Active
                                                   : QPalette::Inactive;
    // save and restore keep this pen and font from leaking into the painting of the next item.
    painter->save();
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(item.font);
    painter->drawText(area.adjusted(2, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
  }
};

}  // namespace

CheckWindow::CheckWindow(MainContext& main, const CheckOptions& options)
    : QDialog(main.Owner()),
      main_(main),
      options_(options),
      player_superzahl_(PlayerSuperzahl(
          ReadPlayerSuperzahl(main.AppFolderFile(QString::fromLatin1(kSettingsFileName))))),
      hits_(new CheckHitsModel(main.DrawLines(), this)) {
  // The controls must exist first: ShownFile takes cmdAnzeigen, and every connection below uses
  // widget pointers that BuildControls sets.
  QLayout* body = BuildControls();
  shown_ = std::make_unique<ShownFile>(cmdAnzeigen);

  // Every grid change resets the check, so results never stand beside marks they were not computed
  // from.
  connect(picTipp, &NumberGrid::Refreshed, this, &CheckWindow::ResetCheck);
  connect(cmdAnalyse, &QPushButton::clicked, this, &CheckWindow::Analyse);
  connect(cmdSpeichern, &QPushButton::clicked, this, &CheckWindow::SaveCheckResult);
  connect(cmdAnzeigen, &QPushButton::clicked, this, &CheckWindow::ShowCheckResult);
  // A pick of the same entry counts as a change too, as every selection does.
  for (QComboBox* date : {cboDatum1, cboDatum2}) {
    connect(date, &QComboBox::currentIndexChanged, this, &CheckWindow::RangeChanged);
    connect(date, &QComboBox::activated, this, &CheckWindow::RangeChanged);
  }

  // The whole draw list, whatever range the main window shows.
  cboDatum1->setCurrentIndex(cboDatum1->count() > 0 ? 0 : -1);
  cboDatum2->setCurrentIndex(cboDatum2->count() - 1);
  // Only the total check creates cboTreffer, so every use of it is guarded by this same option.
  if (options.choose_lowest_class) {
    cboTreffer->addItems({"1er", "2er", "3er", "4er", "5er", "6er"});
    // Index 2 is "3er", because LowestMatches adds one to the index.
    cboTreffer->setCurrentIndex(kTotalCheckDefaultLowest - 1);
    connect(cboTreffer, &QComboBox::currentIndexChanged, this, &CheckWindow::ClearResults);
    connect(cboTreffer, &QComboBox::activated, this, &CheckWindow::ClearResults);
  }
  if (!options.one_tip) {
    // Proposed once here, with today's date from the platform.
    txtDatei->setText(QString::fromStdString(
        ProposedTotalCheckName(main.DrawFileName().toStdString(), main.GetPlatform().Today())));
  }
  // Starts with no marks: results and profile are empty and Analyse is disabled.
  ResetCheck({});
  FrameDialog(this, QLatin1String(options.object_name),
              DrawFileCaption(QString::fromUtf8(options.title), main.DrawFileName()), body,
              main.Owner());
  // Runs last, once every control and connection is in place.
  TakeHandOver();
}

void CheckWindow::TakeHandOver() {
  const ProgramTables& tables = main_.Tables();
  if (options_.one_tip) {
    if (tables.check_tip.empty()) return;
    // A tip with a repeated or damaged number marks fewer than six and is not analysed.
    picTipp->SetMarks(ReadTipLine(tables.check_tip).Numbers());
    if (cmdAnalyse->isEnabled()) Analyse();
  } else if (!tables.total_check_marks.Empty()) {
    picTipp->SetMarks(tables.total_check_marks);
    // The total check analyses any non-empty handed-over marks without consulting the button.
    Analyse();
  }
}

int CheckWindow::LowestMatches() const {
  // cboTreffer lists 1er to 6er, so index k means k + 1 matches; the single check is fixed at 3.
  return options_.choose_lowest_class ? cboTreffer->currentIndex() + 1 : kSingleCheckLowestMatches;
}

void CheckWindow::Analyse() {
  const NumberSet marks = picTipp->GridMarks();
  // Both combos show the draw lines through one model, so their indexes go straight to RunCheck as
  // draw indexes; RunCheck clamps them, and -1 with no draws gives an empty run.
  CheckRun run = RunCheck(main_.DrawLines(), cboDatum1->currentIndex(), cboDatum2->currentIndex(),
                          marks, LowestMatches(), player_superzahl_);

  lstGesamt->clear();
  for (const std::string& line : TotalLines(run.counters, options_.totals_pattern, LowestMatches()))
    lstGesamt->addItem(QString::fromStdString(line));
  // Passes the platform's decimal separator, so expected values read in the user's number format.
  const ExpectedBeside expected =
      ExpectedBesideTotals(run.expected, run.counters, LowestMatches(),
                           main_.GetPlatform().DecimalSeparator().toStdString());
  lstErwartet->clear();
  for (const std::string& line : expected.rows) lstErwartet->addItem(QString::fromStdString(line));
  ShowUnhit(lblNichtGetroffen, expected.unhit);
  // Both lists open at their last row. The hits index is taken only after Show, because the model
  // reset invalidates earlier indexes.
  lstGesamt->setCurrentRow(lstGesamt->count() - 1);
  hits_->Show(std::move(run));
  lstErgebnis->setCurrentIndex(hits_->index(hits_->rowCount() - 1));

  ShowProfile(marks);
  // The single check proposes a file name from the tip text on the grid label.
  if (options_.one_tip)
    txtDatei->setText(QString::fromStdString(ProposedCheckName(
        main_.DrawFileName().toStdString(), picTipp->lblTipp2->text().toStdString())));
  cmdSpeichern->setEnabled(true);
}

void CheckWindow::SaveCheckResult() {
  CheckResult result;
  // The single check stores the label text as shown; the total check formats the marked set
  // itself.
  result.numbers = options_.one_tip ? picTipp->lblTipp2->text().toStdString()
                                    : WriteTipLine(picTipp->GridMarks());
  for (std::size_t k = 0; k < result.profile.size(); ++k)
    result.profile[k] = lblStatistik[k]->text().toStdString();
  result.draw_file = main_.DrawFileName().toStdString();
  if (options_.choose_lowest_class) result.lowest_class = cboTreffer->currentText().toStdString();
  result.first_date = cboDatum1->currentText().toStdString();
  result.last_date = cboDatum2->currentText().toStdString();
  for (int row = 0; row < lstGesamt->count(); ++row)
    result.totals.push_back(lstGesamt->item(row)->text().toStdString());
  // Rebuilt from the run, so the file gets every hit even though the view writes rows only on
  // demand.
  result.hits = hits_->Entries();

  const std::vector<std::string> lines = CheckResultLines(result);
  // The writer runs inside SaveTypedFile on the path it settles; ShownFile then records the
  // outcome for the Anzeigen button.
  const SaveResult saved = SaveTypedFile(
      main_.GetPlatform(), this, main_.AppFolderPath(QStringLiteral("Text")), txtDatei->text(),
      [&lines](const std::filesystem::path& path) { return WriteCheckResultFile(path, lines); });
  shown_->Saved(saved, main_.AppFolderPath(QStringLiteral("Text")), txtDatei->text());
}

void CheckWindow::ShowCheckResult() { shown_->Show(main_.GetPlatform(), this); }

void CheckWindow::ResetCheck(NumberSet marks) {
  ClearResults();
  ClearProfile();
  // The single check needs exactly mark_limit marks; the total check needs at least one.
  cmdAnalyse->setEnabled(options_.one_tip ? marks.Count() == options_.mark_limit : !marks.Empty());
}

void CheckWindow::ClearResults() {
  hits_->Clear();
  lstGesamt->clear();
  lstErwartet->clear();
  lblNichtGetroffen->clear();
  cmdSpeichern->setEnabled(false);
  if (shown_) shown_->Forget();
  // The total check proposes its name once, at opening; the single check names the analysed tip.
  if (options_.one_tip) txtDatei->clear();
}

void CheckWindow::ClearProfile() {
  // The four text boxes always exist; the colour marks in slots 4 to 7 exist only in the single
  // check.
  for (std::size_t k = 0; k < 4; ++k) lblStatistik[k]->clear();
  if (options_.one_tip)
    for (std::size_t k = 4; k < 8; ++k) SetColour(lblStatistik[k], kColourNeutral);
}

void CheckWindow::ShowProfile(NumberSet marks) {
  const TipProfile profile = ComputeTipProfile(marks);
  lblStatistik[0]->setText(QString::fromStdString(profile.LowText()));
  lblStatistik[1]->setText(QString::fromStdString(profile.EvenText()));
  lblStatistik[2]->setText(QString::fromStdString(profile.ExternalText()));
  lblStatistik[3]->setText(QString::fromStdString(profile.SumText()));
  // Only the single check built colour marks, so the total check stops before slots 4 to 7.
  if (!options_.one_tip) return;
  SetColour(lblStatistik[4], RatioColour(profile.low));
  SetColour(lblStatistik[5], RatioColour(profile.even));
  SetColour(lblStatistik[6], RatioColour(profile.external));
  SetColour(lblStatistik[7], SumColour(profile.sum));
}

void CheckWindow::RangeChanged() {
  ClearResults();
  const int first = cboDatum1->currentIndex();
  const int last = cboDatum2->currentIndex();
  // While the lists are being filled one of them has no selection yet.
  if (first < 0 || last < 0 || last >= first) return;
  // Swaps a reversed range, for example from 10 to 4 becomes 4 to 10. Each setCurrentIndex calls
  // RangeChanged again, which clears once more, finds the range in order and returns.
  cboDatum1->setCurrentIndex(last);
  cboDatum2->setCurrentIndex(first);
}

QLayout* CheckWindow::BuildControls() {
  fraTippzahlen = MakeFrame(this, QStringLiteral("fraTippzahlen"), QStringLiteral("Tippzahlen"));
  // The tip label appears only in the single check, where its text names the result file and fills
  // the numbers line.
  picTipp = new NumberGrid(
      main_.Pictures(), options_.mark_limit,
      options_.one_tip ? NumberGrid::TipLabel::kWith : NumberGrid::TipLabel::kWithout,
      fraTippzahlen);
  cmdAnalyse = MakeButton(fraTippzahlen, QStringLiteral("cmdAnalyse"), QStringLiteral("Analyse"));
  auto* numbers = new QVBoxLayout(fraTippzahlen);
  numbers->addWidget(picTipp, 0, Qt::AlignHCenter);
  numbers->addWidget(cmdAnalyse);

  fraStatistik = MakeFrame(this, QStringLiteral("fraStatistik"), QStringLiteral("Statistik"));
  auto* profile = new QGridLayout(fraStatistik);
  profile->setHorizontalSpacing(6);
  const char* names[] = {"Tief/Hoch:", "Gerade/Ungerade:", "Extern/Intern:", "Quersumme:"};
  // The total check shows ratios of up to 49 numbers and has no colour marks beside them.
  const int box_width = fontMetrics().horizontalAdvance(QLatin1String(options_.widest_ratio)) +
                        options_.ratio_padding;
  for (int k = 0; k < 4; ++k) {
    lblStatistikText[static_cast<std::size_t>(k)] =
        MakeLabel(fraStatistik, QStringLiteral("lblStatistikText_%1").arg(k + 1),
                  QLatin1String(names[k]), Qt::AlignRight);
    QLabel* box = MakeLabel(fraStatistik, QStringLiteral("lblStatistik_%1").arg(k + 1), QString(),
                            Qt::AlignHCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Fixed size, 6 pixels taller than a line, so the boxes keep their size whatever text they
    // hold.
    box->setFixedSize(box_width, box->fontMetrics().height() + 6);
    lblStatistik[static_cast<std::size_t>(k)] = box;
    profile->addWidget(lblStatistikText[static_cast<std::size_t>(k)], k, 0);
    profile->addWidget(box, k, 1);
    if (options_.one_tip) {
      QLabel* mark =
          MakeLabel(fraStatistik, QStringLiteral("lblStatistik_%1").arg(k + 5), QString());
      mark->setFixedSize(9, 13);
      mark->setFrameStyle(QFrame::Box | QFrame::Plain);
      // Without auto fill, the palette colour set by SetColour would not be painted.
      mark->setAutoFillBackground(true);
      lblStatistik[static_cast<std::size_t>(k + 4)] = mark;
      profile->addWidget(mark, k, 2);
    }
  }
  profile->setColumnStretch(0, 1);

  fraErgebnis = MakeFrame(this, QStringLiteral("fraErgebnis"), QStringLiteral("Ergebnis"));
  lblGesamt =
      MakeLabel(fraErgebnis, QStringLiteral("lblGesamt"), QStringLiteral("Gesamtergebnis:"));
  lblGesamt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lstGesamt = new QListWidget(fraErgebnis);
  lstGesamt->setObjectName(QStringLiteral("lstGesamt"));
  NameByLabel(lblGesamt, lstGesamt);
  // Width of the widest total plus the scroll bar, both frame edges and 16 pixels; height of five
  // rows.
  lstGesamt->setFixedSize(lstGesamt->fontMetrics().horizontalAdvance(QLatin1String(kWidestTotal)) +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                              2 * lstGesamt->frameWidth() + 16,
                          ListHeight(lstGesamt, kTotalRows));
  lblErwartet =
      MakeLabel(fraErgebnis, QStringLiteral("lblErwartet"), QString::fromUtf8(kExpectedCaption));
  lblErwartet->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lstErwartet = new QListWidget(fraErgebnis);
  lstErwartet->setObjectName(QStringLiteral("lstErwartet"));
  lstErwartet->setAccessibleName(QStringLiteral("Zufall erwartet"));
  lstErwartet->setFixedSize(
      lstErwartet->fontMetrics().horizontalAdvance(QLatin1String(kWidestExpected)) +
          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * lstErwartet->frameWidth() + 16,
      ListHeight(lstErwartet, kTotalRows));
  lblErwartet->setBuddy(lstErwartet);
  PairRows(lstGesamt, lstErwartet);
  lblNichtGetroffen = MakeUnhitLabel(fraErgebnis);

  // One date model is shared by both combos, which is what lets Analyse treat their indexes as
  // draw indexes.
  auto* range_model = new LinesModel(main_.DrawLines(), LinesModel::kDate, this);
  auto* range = new QHBoxLayout;
  if (options_.choose_lowest_class) {
    lblTreffer =
        MakeLabel(fraErgebnis, QStringLiteral("lblTreffer"), QStringLiteral("ab:"), Qt::AlignRight);
    cboTreffer = new QComboBox(fraErgebnis);
    cboTreffer->setObjectName(QStringLiteral("cboTreffer"));
    NameControl(cboTreffer, QStringLiteral("Treffer ab"));
    range->addWidget(lblTreffer);
    range->addWidget(cboTreffer);
    range->addSpacing(12);
  }
  lblVon = MakeLabel(fraErgebnis, QStringLiteral("lblVon"), QStringLiteral("von:"), Qt::AlignRight);
  cboDatum1 = MakeLongComboBox(fraErgebnis, QStringLiteral("cboDatum1"), kDateListWidth);
  cboDatum1->setModel(range_model);
  NameControl(cboDatum1, QStringLiteral("Von Datum"));
  lblVon->setBuddy(cboDatum1);
  lblBis = MakeLabel(fraErgebnis, QStringLiteral("lblBis"), QStringLiteral("bis:"), Qt::AlignRight);
  cboDatum2 = MakeLongComboBox(fraErgebnis, QStringLiteral("cboDatum2"), kDateListWidth);
  cboDatum2->setModel(range_model);
  NameControl(cboDatum2, QStringLiteral("Bis Datum"));
  lblBis->setBuddy(cboDatum2);
  range->addWidget(lblVon);
  range->addWidget(cboDatum1);
  range->addSpacing(12);
  range->addWidget(lblBis);
  range->addWidget(cboDatum2);
  range->addStretch(1);

  lstErgebnis = MakeLongListView(fraErgebnis, QStringLiteral("lstErgebnis"));
  lstErgebnis->setModel(hits_);
  NameControl(lstErgebnis, QStringLiteral("Trefferliste"));
  lstErgebnis->setSelectionMode(QAbstractItemView::SingleSelection);
  // Parented to the list, so it goes with it; it draws each entry as one plain line.
  lstErgebnis->setItemDelegate(new SingleLineDelegate(lstErgebnis));
  // Sized to the widest possible entry so that none is cut off; the headings rely on these fixed
  // columns.
  lstErgebnis->setFixedSize(
      lstErgebnis->fontMetrics().horizontalAdvance(QLatin1String(kWidestHit)) +
          style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * lstErgebnis->frameWidth() + 16,
      ListHeight(lstErgebnis, kListRows));

  lblDatei = MakeLabel(fraErgebnis, QStringLiteral("lblDatei"), QStringLiteral("Dateiname:"));
  txtDatei = MakeFileNameBox(fraErgebnis, QStringLiteral("txtDatei"));
  lblDatei->setBuddy(txtDatei);
  cmdSpeichern =
      MakeButton(fraErgebnis, QStringLiteral("cmdSpeichern"), QStringLiteral("Speichern"));
  cmdAnzeigen = MakeButton(fraErgebnis, QStringLiteral("cmdAnzeigen"), QStringLiteral("Anzeigen"));

  // What chance expects stands row for row beside the totals it explains.
  auto* totals = new QGridLayout;
  totals->addWidget(lblGesamt, 0, 0, Qt::AlignTop);
  totals->addWidget(lstGesamt, 0, 1, Qt::AlignLeft);
  totals->addWidget(lblErwartet, 0, 2, Qt::AlignTop);
  totals->addWidget(lstErwartet, 0, 3, Qt::AlignLeft);
  totals->addWidget(lblNichtGetroffen, 1, 0, 1, 4);
  // Keeps room for the caption of the expected list plus 8 pixels; column 4 takes the spare width,
  // so the lists keep their fixed sizes.
  totals->setColumnMinimumWidth(2, lblErwartet->sizeHint().width() + 8);
  totals->setColumnStretch(4, 1);
  auto* top = new QVBoxLayout;
  top->addLayout(totals);
  top->addLayout(range);
  auto* file = new QHBoxLayout;
  file->addWidget(txtDatei, 1);
  file->addWidget(cmdSpeichern);
  file->addWidget(cmdAnzeigen);
  auto* results = new QVBoxLayout(fraErgebnis);
  results->addLayout(top);
  results->addSpacing(6);
  // The headings sit directly above the hits list, so their offsets match its columns.
  results->addWidget(BuildHeadings());
  results->addWidget(lstErgebnis);
  results->addSpacing(4);
  results->addWidget(lblDatei);
  results->addLayout(file);

  auto* left = new QVBoxLayout;
  left->addWidget(fraTippzahlen);
  left->addWidget(fraStatistik);
  left->addStretch(1);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addLayout(left);
  body->addWidget(fraErgebnis);
  return body;
}

QWidget* CheckWindow::BuildHeadings() {
  auto* headings = new QWidget(fraErgebnis);
  const QFontMetrics metrics = lstErgebnis->fontMetrics();
  // Where the delegate starts the text of an entry, so each heading stands over its column.
  const int text_start = lstErgebnis->frameWidth() +
                         style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstErgebnis) +
                         1;
  const struct {
    const char* text;
    const char* before;
  } columns[] = {{"Datum", ""}, {"Zahlen", kBeforeNumbers}, {"Ergebnis", kBeforeClass}};
  // lblSpalte must not have more slots than the three columns. Each heading goes at the text start
  // plus the width of what precedes its column; for example, Zahlen comes after ten date
  // characters and two blanks.
  for (std::size_t k = 0; k < lblSpalte.size(); ++k) {
    QLabel* heading = MakeLabel(headings, QStringLiteral("lblSpalte_%1").arg(k + 1),
                                QLatin1String(columns[k].text));
    // The container has no layout, so adjustSize gives each heading its text size and move places
    // it by hand.
    heading->adjustSize();
    heading->move(text_start + metrics.horizontalAdvance(QLatin1String(columns[k].before)), 0);
    lblSpalte[k] = heading;
  }
  // With no layout, the container's height is fixed to that of one heading.
  headings->setFixedHeight(lblSpalte[0]->height());
  return headings;
}

}  // namespace zalvero
