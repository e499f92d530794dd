#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Date.h"

namespace zalvero {

// One draw as the archive gives it, already checked: a real date, six different numbers 1..49 in
// ascending order, a Superzahl 0..9 where the archive names one.
struct ArchiveDraw {
  Date date;
  std::array<int, 6> numbers{};
  std::optional<int> superzahl;
  friend bool operator==(const ArchiveDraw&, const ArchiveDraw&) = default;
};

struct ArchiveRead {
  std::vector<ArchiveDraw> draws;  // by date, each date once
  // Entries that were left out, in German, for the result list.
  std::vector<std::string> notes;
  // Set when the body is no archive at all; then nothing else counts.
  std::string error;
};

// The archive's JSON: {"data": [{"date": "dd.mm.yyyy", "Lottozahl": [six numbers],
// "Superzahl": digit}, …]} or the list alone. An entry that breaks a rule is left out and counted;
// a date named twice with different numbers is left out with a note, since nobody can tell which
// is right.
ArchiveRead ReadArchive(const QByteArray& body);

}  // namespace zalvero
