#pragma once

#include <filesystem>

#include "main/data/Favourites.h"

namespace zalvero {

// Stores the numbers as those of favourites method 5: section "Favoriten", keys "Zahl1" …
// "Zahl24", each a number without leading zero. All 24 keys are replaced in one write, so a
// failure leaves the file as it was and never half the old and half the new numbers. False when
// the file could not be written, or exists but could not be read (writing then would throw away
// its other settings).
bool StoreFavourites(const std::filesystem::path& settings_file, const FavouriteList& favourites);

}  // namespace zalvero
