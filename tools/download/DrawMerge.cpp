#include "tools/download/DrawMerge.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/TextFile.h"
#include "common/Tools.h"

namespace zalvero {

namespace {

struct FileLine {
  std::size_t start = 0;  // offset of the line in the bytes
  std::string_view text;  // without its line break
};

// The lines of the bytes with their offsets; a CR before the LF is not part of the text.
std::vector<FileLine> SplitWithOffsets(const std::string& bytes) {
  std::vector<FileLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    std::size_t text_end = end;
    while (text_end > start && bytes[text_end - 1] == '\r') --text_end;
    lines.push_back({start, std::string_view(bytes).substr(start, text_end - start)});
    start = next;
  }
  return lines;
}

std::array<int, 6> LineNumbers(std::string_view line) {
  std::array<int, 6> numbers{};
  for (std::size_t k = 0; k < kDrawNumberPositions.size(); ++k)
    numbers[k] = ReadField(line, kDrawNumberPositions[k]);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

MergeOutcome MergeDrawFile(const std::string& bytes, std::span<const ArchiveDraw> draws,
                           const DrawFileKind& kind, const Date& today) {
  MergeOutcome outcome;
  outcome.bytes = bytes;
  const std::vector<FileLine> lines = SplitWithOffsets(bytes);

  // The file's draw lines by date, and its newest date.
  std::map<int, std::vector<const FileLine*>> by_date;
  int newest = -1'000'000;
  for (const FileLine& line : lines) {
    if (!IsTakenDrawLine(line.text)) continue;
    const std::optional<Date> date = ParseDate(line.text.substr(0, 10));
    if (!date) continue;
    by_date[DateKey(*date)].push_back(&line);
    newest = std::max(newest, DateKey(*date));
  }

  outcome.newest = newest;
  std::map<int, std::string> appended;  // in date order
  for (const ArchiveDraw& draw : draws) {
    const int key = DateKey(draw.date);
    if (Weekday(draw.date) != kind.weekday || key > DateKey(today)) continue;
    if (key > newest) {
      Draw line{FormatDotted(draw.date), draw.numbers, 0, std::nullopt};
      if (HasSuperzahlRules(draw.date)) line.superzahl = draw.superzahl;
      appended.emplace(key, WriteDrawLine(line));
      continue;
    }
    const auto found = by_date.find(key);
    if (found == by_date.end()) continue;
    const FileLine* same = nullptr;
    for (const FileLine* line : found->second)
      if (LineNumbers(line->text) == draw.numbers) same = line;
    if (same == nullptr) {
      outcome.notes.push_back(std::string(kind.name) + ": Die Ziehung vom " +
                              FormatDotted(draw.date) +
                              " weicht vom Archiv ab und bleibt, wie sie ist.");
      continue;
    }
    if (!draw.superzahl || !HasSuperzahlRules(draw.date)) continue;
    const std::size_t field = static_cast<std::size_t>(kDrawBonusPosition - 1);
    if (same->text.size() == field + 2 && same->text.substr(field) == "00") {
      outcome.bytes[same->start + field] = 'S';
      outcome.bytes[same->start + field + 1] = static_cast<char>('0' + *draw.superzahl);
      ++outcome.completed;
    } else if (const std::optional<int> kept = ReadSuperzahl(same->text);
               kept && *kept != *draw.superzahl) {
      outcome.notes.push_back(std::string(kind.name) + ": Die Superzahl vom " +
                              FormatDotted(draw.date) +
                              " weicht vom Archiv ab und bleibt, wie sie ist.");
    }
  }

  if (!appended.empty()) {
    // The file's own line break; a new file gets the suite's CR LF.
    const std::string line_break =
        bytes.find("\r\n") != std::string::npos || bytes.find('\n') == std::string::npos ? "\r\n"
                                                                                         : "\n";
    const bool ends_with_break = !bytes.empty() && bytes.back() == '\n';
    for (const auto& [key, line] : appended) {
      if (ends_with_break) {
        outcome.bytes += line + line_break;
      } else {
        if (!outcome.bytes.empty()) outcome.bytes += line_break;
        outcome.bytes += line;
      }
    }
    outcome.added = static_cast<int>(appended.size());
  }
  return outcome;
}

UpdateReport UpdateDrawFiles(const std::filesystem::path& folder, const ArchiveRead& archive,
                             const Date& today) {
  UpdateReport report;
  if (!archive.error.empty()) {
    report.lines.push_back(archive.error);
    return report;
  }
  struct Pending {
    std::filesystem::path path;
    MergeOutcome outcome;
  };
  std::vector<Pending> files;
  for (const DrawFileKind& kind : {kSaturdayFile, kWednesdayFile}) {
    const std::filesystem::path path = FindIgnoringCase(folder, std::string(kind.name) + ".txt");
    const std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes) {
      report.lines.push_back("Die Datei " + std::string(kind.name) +
                             ".txt wurde nicht gefunden oder ist nicht lesbar; nichts wurde "
                             "geändert.");
      return report;
    }
    files.push_back({path, MergeDrawFile(*bytes, archive.draws, kind, today)});
  }

  // A file that cannot be opened for writing (read-only, locked) fails before anything is written.
  for (const Pending& file : files) {
    if (!file.outcome.Changed()) continue;
    // Opening for writing also finds a file another program holds locked (Windows).
    std::ofstream probe(file.path, std::ios::in | std::ios::out | std::ios::binary);
    if (!MayReplaceFile(file.path) || !probe) {
      report.lines.push_back("Die Datei " + file.path.filename().string() +
                             " ist schreibgeschützt oder gesperrt; nichts wurde geändert.");
      return report;
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Pending& file = files[i];
    const char* name = i == 0 ? kSaturdayFile.name : kWednesdayFile.name;
    if (file.outcome.Changed() && !ReplaceFile(file.path, file.outcome.bytes)) {
      report.lines.push_back("Die Datei " + file.path.filename().string() +
                             " konnte nicht geschrieben werden und bleibt, wie sie war.");
      return report;
    }
    if (file.outcome.added > 0)
      report.lines.push_back(Plural(file.outcome.added, " neue Ziehung", " neue Ziehungen") +
                             " für " + name + " übernommen");
    if (file.outcome.completed > 0)
      report.lines.push_back("Superzahl bei " +
                             Plural(file.outcome.completed, " Ziehung", " Ziehungen") + " für " +
                             name + " ergänzt");
    if (!file.outcome.Changed()) report.lines.push_back(std::string(name) + " ist aktuell");
    report.lines.insert(report.lines.end(), file.outcome.notes.begin(), file.outcome.notes.end());
  }
  // New draws that neither file takes are named, so that none goes missing unnoticed.
  const int oldest_end = std::min(files[0].outcome.newest, files[1].outcome.newest);
  for (const ArchiveDraw& draw : archive.draws) {
    const int key = DateKey(draw.date);
    if (key <= oldest_end) continue;
    const int weekday = Weekday(draw.date);
    if (key > DateKey(today)) {
      report.lines.push_back("Die Ziehung vom " + FormatDotted(draw.date) +
                             " liegt in der Zukunft und wird übergangen.");
    } else if (weekday != kSaturdayFile.weekday && weekday != kWednesdayFile.weekday) {
      report.lines.push_back("Die Ziehung vom " + FormatDotted(draw.date) +
                             " fällt weder auf einen Mittwoch noch auf einen Samstag und wird "
                             "übergangen.");
    }
  }
  report.lines.insert(report.lines.end(), archive.notes.begin(), archive.notes.end());
  report.ok = true;
  return report;
}

}  // namespace zalvero
