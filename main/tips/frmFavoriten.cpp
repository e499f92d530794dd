/*
 * Lets the user edit the favourites on a number grid: the current favourites are shown as marks.
 * Once exactly kFavouriteCount numbers are marked, one button makes them the favourites in memory
 * and the other also writes them to the settings file first. Both paths take the numbers from
 * MarkedNumbers and end in ShowFavourites, so the main window shows what the tips use.
 */
#include "main/tips/frmFavoriten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>

#include "common/SettingsFile.h"
#include "common/widgets/SaveFile.h"
#include "common/widgets/WindowKit.h"
#include "main/tips/FavouriteStore.h"
#include "main/tips/TipFrames.h"

namespace zalvero {

frmFavoriten::frmFavoriten(MainContext& main) : QDialog(main.Owner()), main_(main) {
  fraFavoriten = MakeFrame(this, QStringLiteral("fraFavoriten"), QStringLiteral("Favoriten"));
  picTipp = new NumberGrid(main.Pictures(), kFavouriteCount, NumberGrid::TipLabel::kWithout,
                           fraFavoriten);
  lblHinweis = MakeLabel(
      fraFavoriten, QStringLiteral("lblHinweis"),
      QStringLiteral("Die Favoriten können Sie verändern. Die Änderung gilt immer solange bis die "
                     "Datenbank neu geladen bzw. eine neue Berechnung durchgeführt wird."));
  lblHinweis->setWordWrap(true);
  lblHinweis->setFixedWidth(150);
  cmdUebernehmen =
      MakeButton(fraFavoriten, QStringLiteral("cmdUebernehmen"), QStringLiteral("Übernehmen"));
  cmdUebernehmen->setEnabled(false);
  cmdSpeichern = MakeButton(fraFavoriten, QStringLiteral("cmdSpeichern"),
                            QStringLiteral("Ausgewählte Zahlen als Methode 5 speichern"));
  cmdSpeichern->setEnabled(false);

  auto* beside_grid = new QVBoxLayout;
  beside_grid->addWidget(
      BorderAround(fraFavoriten, QStringLiteral("shpHinweis"), lblHinweis, Qt::red));
  beside_grid->addStretch(1);
  beside_grid->addWidget(cmdUebernehmen);
  auto* frame = new QGridLayout(fraFavoriten);
  frame->addWidget(picTipp, 0, 0);
  frame->addLayout(beside_grid, 0, 1);
  frame->addWidget(
      BorderAround(fraFavoriten, QStringLiteral("shpSpeichern"), cmdSpeichern, Qt::red), 1, 0, 1,
      2);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(8, 6, 8, 8);
  body->addWidget(fraFavoriten);

  NumberSet favourites;
  // Repeated favourites collapse into one mark, so a list with repeats shows fewer than
  // kFavouriteCount marks and the buttons stay disabled until the user completes it.
  for (int n : main.Tables().favourites) favourites.Add(n);
  // Painted, not refreshed: the buttons wait for a click that leads to 24 marks.
  picTipp->PaintMarks(favourites);
  connect(picTipp, &NumberGrid::Refreshed, this, [this](NumberSet marks) {
    // Any other count, one more or one less, disables both buttons again.
    const bool complete = marks.Count() == kFavouriteCount;
    cmdUebernehmen->setEnabled(complete);
    cmdSpeichern->setEnabled(complete);
  });
  connect(cmdUebernehmen, &QPushButton::clicked, this, &frmFavoriten::TakeOverFavourites);
  connect(cmdSpeichern, &QPushButton::clicked, this, &frmFavoriten::SaveFavourites);
  FrameDialog(this, QStringLiteral("frmFavoriten"),
              DrawFileCaption(QStringLiteral("Favoriten"), main.DrawFileName()), body,
              main.Owner());
}

FavouriteList frmFavoriten::MarkedNumbers() const {
  // Value-initialised, so entries the marks do not reach stay 0. The k < size test stops copying
  // once the list is full, so marks beyond kFavouriteCount are dropped.
  FavouriteList list{};
  std::size_t k = 0;
  picTipp->GridMarks().ForEach([&](int n) {
    if (k < list.size()) list[k++] = n;
  });
  return list;
}

void frmFavoriten::TakeOverFavourites() {
  main_.Tables().favourites = MarkedNumbers();
  main_.ShowFavourites();
  // Stays disabled until the marks change and reach the full count again; nothing is written to
  // the file here.
  cmdUebernehmen->setEnabled(false);
}

void frmFavoriten::SaveFavourites() {
  const FavouriteList marked = MarkedNumbers();
  // The favourites in memory change only after the file was written. On failure the error names
  // the settings file, and the current favourites stay as they were.
  if (!StoreFavourites(main_.AppFolderFile(QString::fromLatin1(kSettingsFileName)), marked)) {
    main_.GetPlatform().ShowError(this,
                                  QStringLiteral("Die Favoriten konnten nicht gespeichert werden!"),
                                  FileBoxTitle(QString::fromLatin1(kSettingsFileName)));
    return;
  }
  main_.Tables().favourites = marked;
  // The display follows, so cboFavoriten never shows other numbers than the tips use.
  main_.ShowFavourites();
  // Übernehmen is left as it is; saving has already taken the numbers over.
  cmdSpeichern->setEnabled(false);
}

}  // namespace zalvero
