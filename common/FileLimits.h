#pragma once

#include <cstddef>
#include <cstdint>

#include "common/TextFile.h"

// The one size and row limit of each kind of file the suite reads, enforced by that kind's one
// reader, with the message every program shows when it refuses a file. Each bounds what a read
// keeps, whatever the file holds; a line longer than kMaxLineBytes (4 KB) is skipped by every
// reader but the templates'.
namespace zalvero {

// Draw files: the whole history is some 3 700 draws in 130 KB. The draw entry and the download
// read the file whole with ReadBytes, whose bound is the same, so every program refuses alike.
inline constexpr std::uintmax_t kMaxDrawFileBytes = kMaxFileBytes;
inline constexpr std::size_t kMaxDrawRows = 1'000'000;
inline constexpr const char* kDrawFileTooLargeMessage =
    "Die Datei ist größer als 64 MB oder enthält mehr als 1.000.000 Ziehungen und kann nicht "
    "geladen werden!";

// Tip lists: rows only. A row costs the same whatever its line holds after the tip, so a byte limit
// would only refuse lists that read in bounded memory anyway.
inline constexpr std::size_t kMaxTipRows = 1'000'000;
inline constexpr const char* kTooManyTipsMessage =
    "Die Datei enthält mehr als 1.000.000 Tippreihen und kann nicht geladen werden!";

// System files: a system's rows become a tip list, so it has no more rows than a tip list may
// hold. The shipped ones have at most 924.
inline constexpr std::size_t kMaxSystemRows = kMaxTipRows;
inline constexpr const char* kTooManySystemRowsMessage =
    "Die Datei enthält mehr als 1.000.000 Systemreihen und kann nicht geladen werden!";

// HTML templates are the user's HTML, read whole, one long line and all.
inline constexpr std::uintmax_t kMaxTemplateBytes = kMaxTemplateLineBytes;
inline constexpr const char* kTemplateTooLargeMessage =
    "Die Vorlage ist größer als 1 MB und kann nicht gelesen werden!";

// The settings file is read whole as bytes and searched in place, never split into lines.
inline constexpr std::size_t kMaxSettingsBytes = kMaxFileBytes;

}  // namespace zalvero
