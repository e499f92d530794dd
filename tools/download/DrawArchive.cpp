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

namespace zalvero {

namespace {

// A JSON number that is exactly a whole number within [low, high].
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high) {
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
  if (!numbers_value.isArray() || numbers_value.toArray().size() != 6) return std::nullopt;
  ArchiveDraw draw{*date, {}, std::nullopt};
  const QJsonArray numbers = numbers_value.toArray();
  for (int k = 0; k < 6; ++k) {
    const std::optional<int> n = WholeNumber(numbers.at(k), 1, 49);
    if (!n) return std::nullopt;
    draw.numbers[static_cast<std::size_t>(k)] = *n;
  }
  std::sort(draw.numbers.begin(), draw.numbers.end());
  if (std::adjacent_find(draw.numbers.begin(), draw.numbers.end()) != draw.numbers.end())
    return std::nullopt;
  const QJsonValue superzahl = entry.value(QLatin1String("Superzahl"));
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
    case QJsonParseError::NoError:
      break;
  }
  return "unbekannter Fehler";
}

// From 04.06.1986 to 29.11.2000 each Wednesday had two draws, "Ziehung A" and "Ziehung B", under
// one date.
int DrawsOnDate(const Date& date) {
  static const int first = DateKey({4, 6, 1986});
  static const int last = DateKey({29, 11, 2000});
  const int key = DateKey(date);
  return key >= first && key <= last && Weekday(date) == 3 ? 2 : 1;
}

}  // namespace

ArchiveRead ReadArchive(const QByteArray& body) {
  ArchiveRead read;
  if (body.trimmed().isEmpty()) {
    read.error = "Die Antwort ist leer; sie enthält kein Ziehungsarchiv.";
    return read;
  }
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &parse_error);
  if (parse_error.error != QJsonParseError::NoError) {
    read.error = "Die Antwort ist kein gültiges Ziehungsarchiv (JSON-Fehler bei Zeichen " +
                 std::to_string(parse_error.offset) + ": " + JsonFault(parse_error.error) + ").";
    return read;
  }
  QJsonArray entries;
  if (document.isArray()) {
    entries = document.array();
  } else if (document.isObject() && document.object().value(QLatin1String("data")).isArray()) {
    entries = document.object().value(QLatin1String("data")).toArray();
  } else {
    read.error = "Die Antwort enthält keine Liste von Ziehungen.";
    return read;
  }

  std::map<int, std::vector<ArchiveDraw>> by_date;  // each date's draws in the archive's order
  std::set<int> disputed;
  int unusable = 0;
  for (const QJsonValue& value : entries) {
    const std::optional<ArchiveDraw> draw = ReadEntry(value);
    if (!draw) {
      ++unusable;
      continue;
    }
    const int key = DateKey(draw->date);
    std::vector<ArchiveDraw>& same_date = by_date[key];
    const auto same = std::find_if(same_date.begin(), same_date.end(), [&](const ArchiveDraw& d) {
      return d.numbers == draw->numbers;
    });
    if (same == same_date.end() && static_cast<int>(same_date.size()) < DrawsOnDate(draw->date)) {
      same_date.push_back(*draw);
    } else if (same != same_date.end() &&
               (!same->superzahl || !draw->superzahl || same->superzahl == draw->superzahl)) {
      // The same numbers once with and once without a Superzahl are one draw.
      if (!same->superzahl) same->superzahl = draw->superzahl;
    } else {
      disputed.insert(key);
    }
  }
  for (const auto& [key, draws] : by_date) {
    if (disputed.count(key) != 0) {
      read.notes.push_back("Das Archiv nennt für den " + FormatDotted(draws.front().date) +
                           " verschiedene Zahlen; diese Ziehung wird übergangen.");
      continue;
    }
    read.draws.insert(read.draws.end(), draws.begin(), draws.end());
  }
  if (entries.isEmpty()) read.error = "Das Archiv enthält keine Ziehungen.";
  if (unusable > 0) {
    read.notes.push_back(std::to_string(unusable) +
                         (unusable == 1 ? " Eintrag des Archivs ist unbrauchbar und wurde"
                                        : " Einträge des Archivs sind unbrauchbar und wurden") +
                         " übergangen.");
  }
  if (read.error.empty() && read.draws.empty())
    read.error = "Das Archiv enthält keine brauchbare Ziehung.";
  return read;
}

}  // namespace zalvero
