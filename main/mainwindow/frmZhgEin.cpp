/*
 * Enters one draw into the main window's draw file. DatesToEnter works out which dates may be
 * entered from the context's draw lines, and Open shows the dialog only when at least one date is
 * left. ChooseDate sets date_ and superzahl_, which decide the seventh box's label and how
 * CheckedDraw checks the boxes. SaveDraw writes under the draw file's lock through EnterDraw and
 * then acts on the result. A written draw goes into the main list and closes the dialog, a changed
 * file reloads and offers the dates again, and any other failure leaves the dialog open with an
 * error.
 */
#include "main/mainwindow/frmZhgEin.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "common/Draw.h"
#include "common/DrawHistory.h"
#include "common/Fields.h"
#include "common/Windows1252.h"
#include "common/locking/DrawFileLock.h"
#include "common/widgets/Platform.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/context/MainContext.h"
#include "main/data/DrawEntry.h"

namespace zalvero {

namespace {

// Width of each number box in pixels, enough for two digits.
constexpr int kFieldWidth = 30;

// Error boxes about the draw file carry its name in the title.
QString DrawFileTitle(const MainContext& main) {
  return FileBoxTitle(main.DrawFileName() + ".txt");
}

}  // namespace

std::vector<std::string> frmZhgEin::DatesToEnter(MainContext& main) {
  // No draw lines means no date to go on; nothing is reported and nothing is offered.
  if (main.DrawLines().empty()) return {};
  // The newest draw is taken from the last line, whose first ten characters hold its date.
  const std::string newest = main.DrawLines().back().substr(0, 10);
  if (!NextDrawDate(newest)) {
    main.GetPlatform().ShowError(
        main.Owner(),
        QStringLiteral("Das Datum der letzten Ziehung (%1) ist kein gültiges Datum!")
            .arg(QString::fromStdString(DecodeWindows1252(newest))),
        DrawFileTitle(main));
    return {};
  }
  // The newest draw up to today: a line dated in the future is a slip, not the draw to follow.
  std::vector<std::string> dates;
  // Only a draw file name with a known calendar gets its missing draw days; otherwise, or when the
  // review finds none, only the next date is offered.
  const std::optional<DrawCalendar> calendar = CalendarOf(main.DrawFileName().toStdString());
  if (calendar) {
    for (const Date& date : EntryDates(
             ReviewDrawHistory(DrawDates(main.DrawLines()), *calendar, main.GetPlatform().Today())))
      dates.push_back(FormatDotted(date));
  }
  // For example, a newest line dated "02.03.2024" with no missing days offers just the date
  // NextDrawDate returns for it.
  if (dates.empty()) dates.push_back(*NextDrawDate(newest));
  // Only the last date, the newest one offered, is checked against the years the readers take.
  if (!IsTakenDrawLine(dates.back())) {
    // Every reader skips such a line, so the draw would vanish at the next load.
    main.GetPlatform().ShowError(
        main.Owner(),
        QStringLiteral("Ziehungen nach dem Jahr %1 werden nicht gelesen und können nicht "
                       "eingegeben werden!")
            .arg(kLastDrawYear),
        DrawFileTitle(main));
    // Dropping the date may leave the list empty, and then Open shows no dialog.
    dates.pop_back();
  }
  return dates;
}

void frmZhgEin::Open(MainContext& main) {
  const std::vector<std::string> dates = DatesToEnter(main);
  if (dates.empty()) return;
  frmZhgEin dialog(main, dates);
  dialog.exec();
}

// Delegates to the list constructor with a single date, which is then offered and chosen without a
// combo box.
frmZhgEin::frmZhgEin(MainContext& main, const std::string& date)
    : frmZhgEin(main, std::vector<std::string>{date}) {}

frmZhgEin::frmZhgEin(MainContext& main, const std::vector<std::string>& dates)
    : QDialog(main.Owner()), main_(main) {
  // The frame's title is set by ChooseDate once a date is chosen.
  fraZiehung = MakeFrame(this, QStringLiteral("fraZiehung"), QString());
  cboDatum = new QComboBox(fraZiehung);
  cboDatum->setObjectName(QStringLiteral("cboDatum"));
  lblDatum = MakeLabel(fraZiehung, QStringLiteral("lblDatum"), QStringLiteral("Datum:"));
  NameByLabel(lblDatum, cboDatum);
  // [0-9], not \d: other scripts' digits would not read as a number. Pasting keeps the same rule.
  const QRegularExpression digits(QStringLiteral("[0-9]*"));
  for (std::size_t k = 0; k < txtZahl.size(); ++k) {
    auto* box = new QLineEdit(fraZiehung);
    box->setObjectName(QStringLiteral("txtZahl_%1").arg(k + 1));
    // The seventh box is named by its label in ChooseDate instead, because that label changes with
    // the date.
    if (k < 6) NameControl(box, QStringLiteral("Zahl %1").arg(k + 1));
    // Together with the digit validator, a box accepts 0 to 99; CheckedDraw checks the real range.
    box->setMaxLength(2);
    box->setFixedWidth(kFieldWidth);
    box->setAlignment(Qt::AlignCenter);
    // The validator is parented to its box, so it goes with it.
    box->setValidator(new QRegularExpressionValidator(digits, box));
    box->installEventFilter(this);
    txtZahl[k] = box;
  }
  cmdSpeichern =
      MakeButton(fraZiehung, QStringLiteral("cmdSpeichern"), QStringLiteral("Speichern"));
  // Enter in the last box brings the focus here; the next Enter saves.
  cmdSpeichern->setAutoDefault(true);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmZhgEin::SaveDraw);

  auto* grid = new QGridLayout(fraZiehung);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(6);
  grid->addWidget(lblDatum, 0, 0);
  grid->addWidget(cboDatum, 0, 1, 1, 4);
  grid->addWidget(MakeLabel(fraZiehung, QString(), QStringLiteral("Zahlen:")), 1, 0);
  // Row 1 holds the six numbers in columns 1 to 6. Row 2 holds the seventh box's label and box,
  // with the button across columns 3 to 6.
  for (int k = 0; k < 6; ++k) grid->addWidget(txtZahl[static_cast<std::size_t>(k)], 1, k + 1);
  lblZahl_7 = MakeLabel(fraZiehung, QStringLiteral("lblZahl_7"), QString());
  grid->addWidget(lblZahl_7, 2, 0);
  grid->addWidget(txtZahl[6], 2, 1);
  grid->addWidget(cmdSpeichern, 2, 3, 1, 4, Qt::AlignRight);
  grid->setColumnMinimumWidth(0, 70);

  // Connected before the dates are filled in. OfferDates blocks the signal while it fills the
  // combo box and calls ChooseDate itself.
  connect(cboDatum, &QComboBox::currentTextChanged, this, &frmZhgEin::ChooseDate);
  OfferDates(dates);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraZiehung);

  txtZahl[0]->setFocus();
  FrameDialog(this, QStringLiteral("frmZhgEin"),
              DrawFileCaption(QStringLiteral("Ziehung eingeben"), main.DrawFileName()), body,
              main.Owner());
}

void frmZhgEin::OfferDates(const std::vector<std::string>& dates) {
  // Without the blocker, clear and each addItem could emit currentTextChanged and run ChooseDate
  // on passing texts, including an empty one.
  const QSignalBlocker quiet(cboDatum);
  cboDatum->clear();
  for (const std::string& date : dates) cboDatum->addItem(QString::fromStdString(date));
  // The last date, the next draw, is chosen. For example, three dates select index 2.
  cboDatum->setCurrentIndex(cboDatum->count() - 1);
  ChooseDate(cboDatum->currentText());
  // Only a file with missing draws offers a choice.
  const bool choice = cboDatum->count() > 1;
  lblDatum->setVisible(choice);
  cboDatum->setVisible(choice);
}

void frmZhgEin::ChooseDate(const QString& date) {
  date_ = date.toStdString();
  // Decided by the date, so changing the date in the combo box can switch between the Superzahl
  // and the Zusatzzahl rules.
  superzahl_ = HasSuperzahlRules(date_);
  fraZiehung->setTitle(QStringLiteral("Ziehung vom ") + date);
  lblZahl_7->setText(superzahl_ ? QStringLiteral("Superzahl:") : QStringLiteral("Zusatzzahl:"));
  // Renamed after the text change, so the seventh box's name follows "Superzahl:" or
  // "Zusatzzahl:".
  NameByLabel(lblZahl_7, txtZahl[6]);
}

bool frmZhgEin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (std::size_t k = 0; k < txtZahl.size(); ++k) {
        if (watched != txtZahl[k]) continue;
        // Enter in box k moves the focus to box k + 1, and in the seventh box to the save button.
        // Returning true keeps the key from the dialog, so Enter in a box never saves directly.
        if (k + 1 < txtZahl.size())
          txtZahl[k + 1]->setFocus();
        else
          cmdSpeichern->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<Draw> frmZhgEin::CheckedDraw() {
  std::array<std::int64_t, 7> fields{};
  for (std::size_t k = 0; k < fields.size(); ++k)
    fields[k] = ReadNumber(txtZahl[k]->text().toStdString());
  std::array<std::int64_t, 6> numbers{};
  // The first six fields are the draw numbers proper; the seventh is handled by the rule in force.
  std::copy_n(fields.begin(), numbers.size(), numbers.begin());
  const std::optional<int> superzahl =
      superzahl_ ? ParseSuperzahl(txtZahl[6]->text().toStdString()) : std::nullopt;
  const EntryCheck check =
      superzahl_ ? CheckSuperzahlEntry(numbers, superzahl) : CheckEntry(fields);
  if (check.problem == EntryProblem::kNone)
    return superzahl_ ? MakeSuperzahlEntryDraw(date_, numbers, *superzahl)
                      : MakeEntryDraw(date_, fields);

  QString message;
  switch (check.problem) {
    case EntryProblem::kOutOfRange:
      message = QStringLiteral("Nur Zahlen von 1 bis 49 möglich!");
      break;
    case EntryProblem::kNoSuperzahl:
      message = QStringLiteral("Nur Zahlen von 0 bis 9 möglich!");
      break;
    // Every other problem is reported as a duplicate number.
    default:
      message = QStringLiteral("Keine doppelten Zahlen möglich!");
  }
  main_.GetPlatform().ShowError(this, message, QStringLiteral("Eingabefehler"));
  // check.field counts from 1, so field 7 puts the focus on txtZahl[6].
  txtZahl[static_cast<std::size_t>(check.field - 1)]->setFocus();
  return std::nullopt;
}

void frmZhgEin::SaveDraw() {
  const std::optional<Draw> draw = CheckedDraw();
  if (!draw) return;
  // The boxes are rewritten with the numbers the draw holds, so they show exactly what goes into
  // the file.
  for (std::size_t k = 0; k < draw->numbers.size(); ++k)
    txtZahl[k]->setText(QString::number(draw->numbers[k]));
  const std::string line = WriteDrawLine(*draw);
  const std::filesystem::path file = main_.AppFolderFile(main_.DrawFileName() + ".txt");
  EntryResult result = EntryResult::kNotWritten;
  std::string lock_failure;
  {
    WaitCursor wait(main_.GetPlatform());
    // Held from reading the file to replacing it, so no other writer's draw is lost.
    const DrawFileLock lock(file);
    // If the lock is not taken, nothing is written and its failure text is shown instead.
    if (lock.IsLocked())
      result = EnterDraw(file, main_.DrawLines(), line);
    else
      lock_failure = lock.FailureText();
  }
  if (!lock_failure.empty()) {
    main_.GetPlatform().ShowError(this, QString::fromStdString(lock_failure), DrawFileTitle(main_));
    return;
  }
  switch (result) {
    case EntryResult::kWritten: {
      const std::vector<std::string>& lines = main_.DrawLines();
      // The line is inserted at the row InsertionRow finds for its date. date_ is dereferenced as
      // parsed because it came from the offered dates.
      main_.InsertDrawLine(InsertionRow(lines, *ParseDate(date_)), line);
      accept();
      return;
    }
    case EntryResult::kFileChanged:
    case EntryResult::kDateTaken: {
      // The user's numbers stay; the dialog offers what the file now lacks.
      main_.GetPlatform().ShowError(
          this,
          QStringLiteral("Die Ziehungsdatei wurde inzwischen von einem anderen Programm "
                         "geändert. Die Ziehung vom %1 wurde nicht gespeichert; die Ziehungen "
                         "werden neu geladen. Bitte prüfen Sie das Datum und speichern Sie "
                         "erneut.")
              .arg(QString::fromStdString(date_)),
          DrawFileTitle(main_));
      // Reloads the draw lines, so DatesToEnter works from the file as it now is.
      main_.FollowDrawFile();
      const std::vector<std::string> dates = DatesToEnter(main_);
      if (dates.empty()) {
        // Nothing left to enter closes the dialog as rejected.
        reject();
        return;
      }
      // Only the date list is refilled; the number boxes keep what the user typed.
      OfferDates(dates);
      return;
    }
    // Ends at the error below, with the dialog still open and the main list untouched.
    case EntryResult::kNotWritten:
      break;
  }
  // Nothing goes into the lists that is not in the file; the user may free the file and retry.
  main_.GetPlatform().ShowError(
      this, QStringLiteral("Die Ziehung konnte nicht gespeichert werden!"), DrawFileTitle(main_));
}

}  // namespace zalvero
