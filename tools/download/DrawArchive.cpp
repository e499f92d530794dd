/*
 * Reads the draw archive's JSON into checked draws for the merge. ReadEntry either turns one entry
 * into an ArchiveDraw or rejects it. ReadArchive gathers the accepted draws per date, merges
 * repeated ones and drops dates whose draws contradict each other. It also turns rejected entries
 * into notes, naming up to ten dates and counting the rest. A body that is empty, not JSON, or
 * without a list of entries yields only an error.
 */
#include "tools/download/DrawArchive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include "common/Draw.h"
#include "common/DrawHistory.h"

namespace zalvero {

namespace {

// A JSON number that is exactly a whole number within [low, high].
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high) {
  // Strings and other non-numbers are rejected. For example 7.0 gives 7, while 7.5 gives nothing,
  // and so does 50 when high is 49.
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (!std::isfinite(number) || number != std::floor(number) || number < low || number > high)
    return std::nullopt;
  return static_cast<int>(number);
}

std::optional<ArchiveDraw> ReadEntry(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject entry = value.toObject();
  const QJsonValue date_value = entry.value(QLatin1String("date"));
  if (!date_value.isString()) return std::nullopt;
  const std::optional<Date> date = ParseDate(date_value.toString().toStdString());
  // Only years the draw files take, so that every draw written is read back.
  if (!date || date->year < kFirstDrawYear || date->year > kLastDrawYear) return std::nullopt;
  const QJsonValue numbers_value = entry.value(QLatin1String("Lottozahl"));
  // Exactly six numbers; the Superzahl is a separate field.
  if (!numbers_value.isArray() || numbers_value.toArray().size() != 6) return std::nullopt;
  ArchiveDraw draw{*date, {}, std::nullopt};
  const QJsonArray numbers = numbers_value.toArray();
  for (int k = 0; k < 6; ++k) {
    const std::optional<int> n = WholeNumber(numbers.at(k), 1, 49);
    if (!n) return std::nullopt;
    draw.numbers[static_cast<std::size_t>(k)] = *n;
  }
  // Sorting makes equal draws compare equal whatever order the archive lists them in, and puts
  // repeats side by side. For example [5, 3, 5, 1, 2, 4] becomes 1 2 3 4 5 5 and is rejected.
  std::sort(draw.numbers.begin(), draw.numbers.end());
  if (std::adjacent_find(draw.numbers.begin(), draw.numbers.end()) != draw.numbers.end())
    return std::nullopt;
  const QJsonValue superzahl = entry.value(QLatin1String("Superzahl"));
  // A missing or null Superzahl leaves it unset. Any other value must be a digit from 0 to 9, or
  // the whole entry is rejected.
  if (!superzahl.isUndefined() && !superzahl.isNull()) {
    draw.superzahl = WholeNumber(superzahl, 0, 9);
    if (!draw.superzahl) return std::nullopt;
  }
  return draw;
}

// Qt's errorString is English.
std::string JsonFault(QJsonParseError::ParseError error) {
  switch (error) {
    case QJsonParseError::UnterminatedObject:
      return "ein Objekt ist nicht abgeschlossen";
    case QJsonParseError::MissingNameSeparator:
      return "nach einem Namen fehlt der Doppelpunkt";
    case QJsonParseError::UnterminatedArray:
      return "eine Liste ist nicht abgeschlossen";
    case QJsonParseError::MissingValueSeparator:
      return "zwischen zwei Werten fehlt ein Komma";
    case QJsonParseError::IllegalValue:
      return "ungültiger Wert";
    case QJsonParseError::TerminationByNumber:
      return "die Antwort bricht in einer Zahl ab";
    case QJsonParseError::IllegalNumber:
      return "ungültige Zahl";
    case QJsonParseError::IllegalEscapeSequence:
      return "ungültiges Escape-Zeichen in einer Zeichenkette";
    case QJsonParseError::IllegalUTF8String:
      return "eine Zeichenkette ist kein gültiges UTF-8";
    case QJsonParseError::UnterminatedString:
      return "eine Zeichenkette ist nicht abgeschlossen";
    case QJsonParseError::MissingObject:
      return "nach einem Komma fehlt ein Wert";
    case QJsonParseError::DeepNesting:
      return "zu tief verschachtelt";
    case QJsonParseError::DocumentTooLarge:
      return "zu groß";
    case QJsonParseError::GarbageAtEnd:
      return "nach dem Ende folgen weitere Zeichen";
    // Reached only when called with NoError, which then gets the generic text.
    case QJsonParseError::NoError:
      break;
  }
  return "unbekannter Fehler";
}

// Ziehung A and B of a Wednesday 1986-2000 share one date.
int DrawsOnDate(const Date& date) { return IsDoubleWednesday(date) ? 2 : 1; }

// The date an unusable entry names, so the user learns which draw the archive could not give.
std::optional<Date> EntryDate(const QJsonValue& value) {
  // Any parsable date is returned here, even one whose year ReadEntry rejects.
  if (!value.isObject()) return std::nullopt;
  const QJsonValue date = value.toObject().value(QLatin1String("date"));
  return date.isString() ? ParseDate(date.toString().toStdString()) : std::nullopt;
}

// Enough to find the draws in question without flooding the result list.
constexpr std::size_t kNamedUnusableDates = 10;

}  // namespace

ArchiveRead ReadArchive(const QByteArray& body) {
  ArchiveRead read;
  // A body of whitespace only counts as empty.
  if (body.trimmed().isEmpty()) {
    read.error = "Die Antwort ist leer; sie enthält kein Ziehungsarchiv.";
    return read;
  }
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &parse_error);
  if (parse_error.error != QJsonParseError::NoError) {
    // The offset is the character position where parsing stopped.
    read.error = "Die Antwort ist kein gültiges Ziehungsarchiv (JSON-Fehler bei Zeichen " +
                 std::to_string(parse_error.offset) + ": " + JsonFault(parse_error.error) + ").";
    return read;
  }
  QJsonArray entries;
  // Accepts either a top-level array or an object whose "data" member is an array.
  if (document.isArray()) {
    entries = document.array();
  } else if (document.isObject() && document.object().value(QLatin1String("data")).isArray()) {
    entries = document.object().value(QLatin1String("data")).toArray();
  } else {
    read.error = "Die Antwort enthält keine Liste von Ziehungen.";
    return read;
  }

  // Keyed by DateKey, so iterating the map gives date order, and read.draws comes out sorted by
  // date.
  std::map<int, std::vector<ArchiveDraw>> by_date;  // each date's draws in the archive's order
  // Dates where the archive contradicts itself. All their draws are dropped after the loop.
  std::set<int> disputed;
  int unusable = 0;                                    // beyond those counted by date
  std::vector<std::pair<Date, int>> unusable_by_date;  // in the archive's order
  for (const QJsonValue& value : entries) {
    const std::optional<ArchiveDraw> draw = ReadEntry(value);
    // A rejected entry raises the count of its date if that date is already named. A new date is
    // named while fewer than ten are. Otherwise, including entries without a readable date, it
    // goes to the plain count. For example, twelve bad entries on twelve dates give ten named
    // dates and unusable = 2.
    if (!draw) {
      const std::optional<Date> date = EntryDate(value);
      auto named = std::find_if(unusable_by_date.begin(), unusable_by_date.end(),
                                [&](const auto& entry) { return date && entry.first == *date; });
      if (named != unusable_by_date.end())
        ++named->second;
      else if (date && unusable_by_date.size() < kNamedUnusableDates)
        unusable_by_date.emplace_back(*date, 1);
      else
        ++unusable;
      continue;
    }
    const int key = DateKey(draw->date);
    std::vector<ArchiveDraw>& same_date = by_date[key];
    // Draws on the same date are matched by their numbers only; the Superzahl is compared below.
    const auto same = std::find_if(same_date.begin(), same_date.end(), [&](const ArchiveDraw& d) {
      return d.numbers == draw->numbers;
    });
    // A new set of numbers is kept while the date has room: one draw, or two on a double
    // Wednesday. Another different set marks the date as disputed.
    if (same == same_date.end() && static_cast<int>(same_date.size()) < DrawsOnDate(draw->date)) {
      same_date.push_back(*draw);
    } else if (same != same_date.end() &&
               (!same->superzahl || !draw->superzahl || same->superzahl == draw->superzahl)) {
      // The same numbers once with and once without a Superzahl are one draw.
      if (!same->superzahl) same->superzahl = draw->superzahl;
    } else {
      // Also reached when the same numbers come with two different Superzahlen.
      disputed.insert(key);
    }
  }
  for (const auto& [key, draws] : by_date) {
    if (disputed.count(key) != 0) {
      // front() always exists: the first draw of any date finds an empty vector with room and is
      // pushed.
      read.notes.push_back("Das Archiv nennt für den " + FormatDotted(draws.front().date) +
                           " verschiedene Zahlen; diese Ziehung wird übergangen.");
      continue;
    }
    read.draws.insert(read.draws.end(), draws.begin(), draws.end());
  }
  // An empty list gets this error rather than the one below about no usable draw.
  if (entries.isEmpty()) read.error = "Das Archiv enthält keine Ziehungen.";
  for (const auto& [date, count] : unusable_by_date) {
    read.notes.push_back(count == 1
                             ? "Der Eintrag des Archivs für den " + FormatDotted(date) +
                                   " ist unbrauchbar und wurde übergangen."
                             : std::to_string(count) + " Einträge des Archivs für den " +
                                   FormatDotted(date) + " sind unbrauchbar und wurden übergangen.");
  }
  if (unusable > 0) {
    // "weitere" is used only when some dates were already named, e.g. three named dates and two
    // more entries give "2 weitere Einträge …".
    const char* further =
        unusable_by_date.empty() ? "" : (unusable == 1 ? " weiterer" : " weitere");
    read.notes.push_back(std::to_string(unusable) + further +
                         (unusable == 1 ? " Eintrag des Archivs ist unbrauchbar und wurde"
                                        : " Einträge des Archivs sind unbrauchbar und wurden") +
                         " übergangen.");
  }
  // If every entry was rejected or disputed, this is still an error, and the notes explain why.
  if (read.error.empty() && read.draws.empty())
    read.error = "Das Archiv enthält keine brauchbare Ziehung.";
  return read;
}

}  // namespace zalvero
