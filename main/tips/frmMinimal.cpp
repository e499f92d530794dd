/*
 * Builds the minimal tip window on TipWindow: tips are drawn only from the favourites, and the
 * options frame is shown but disabled. Generate and Automatik report through TooFewFavourites when
 * the favourites hold too few distinct numbers for one tip or for the spread.
 */
#include "main/tips/frmMinimal.h"

#include "main/tips/TipListFile.h"

namespace zalvero {

namespace {

// Repeated favourites give a single cell.
NumberSet FavouriteCells(const FavouriteList& favourites) {
  NumberSet cells;
  for (int n : favourites) cells.Add(n);
  return cells;
}

}  // namespace

frmMinimal::frmMinimal(MainContext& main)
    : TipWindow(main, {.title = "Minimaltipp",
                       .object_name = "frmMinimal",
                       .automatik_tips = 4,
                       .ticks = {.favourites = true, .high_quota = false, .bank_number = false},
                       .heading = kMinimalHeading,
                       .proposed_name = ProposedMinimalName(main.DrawFileName().toStdString(),
                                                            main.GetPlatform().Today())}) {
  picTipp->SetReactingNumbers(FavouriteCells(main.Tables().favourites));
  // Shown so the user sees what steers the tips, but the favourites are all there is.
  fraTippoptionen->setEnabled(false);
}

void frmMinimal::Generate() {
  if (const std::optional<Tip> tip = GenerateMinimalTip(random_, main_.Tables().favourites))
    ShowTip(*tip);
  else
    TooFewFavourites(QStringLiteral("Ein Tipp braucht 6 verschiedene Favoriten."));
}

void frmMinimal::Automatik() {
  const std::optional<std::array<int, kFavouriteCount>> order =
      ShuffleFavourites(random_, main_.Tables().favourites);
  if (!order) {
    TooFewFavourites(
        QStringLiteral("Die Automatik verteilt 24 verschiedene Favoriten auf die Tipps."));
    return;
  }
  // Each tip is shown before it is added, because AddTip reads the tip from the grid's label; the
  // last spread tip stays on the grid afterwards.
  for (const Tip& tip : SpreadFavourites(*order, AutomatikTips())) {
    ShowTip(tip);
    AddTip();
  }
}

void frmMinimal::TooFewFavourites(const QString& need) {
  // States the count of distinct favourites, e.g. "nur 20 verschiedene Zahlen", then appends the
  // requirement the caller passes.
  main_.GetPlatform().ShowInformation(
      this,
      QStringLiteral("Die Favoriten enthalten nur %1 verschiedene Zahlen. ")
              .arg(DistinctFavourites(main_.Tables().favourites)) +
          need,
      QStringLiteral("Minimaltipp"));
}

}  // namespace zalvero
