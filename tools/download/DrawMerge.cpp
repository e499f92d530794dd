/*
 * Merges checked archive draws into the bytes of one draw file, and updates both draw files.
 * MergeDrawFile leaves existing lines as they are, apart from filling a "00" Superzahl in place.
 * It inserts draws that are newer than the file's newest or that fill a hole reported by
 * ReviewDrawHistory, and notes where file and archive disagree. UpdateDrawFiles locks and reads
 * the Saturday file and then the Wednesday file, merges both, and checks that each changed file
 * can be written before it writes either. It then turns the outcomes into report lines. A failure
 * before writing returns the report before ok is set.
 */
#include "tools/download/DrawMerge.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/FileLimits.h"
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
  // The last line may lack a line break. Empty input gives no lines, and a trailing LF adds no
  // empty line. For example, "a\r\nb" gives "a" at offset 0 and "b" at offset 3.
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

// Read from the fixed positions and sorted, so the result compares with ArchiveDraw::numbers,
// which are sorted too.
std::array<int, 6> LineNumbers(std::string_view line) {
  std::array<int, 6> numbers{};
  for (std::size_t k = 0; k < kDrawNumberPositions.size(); ++k)
    numbers[k] = ReadField(line, kDrawNumberPositions[k]);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The list of the result stays readable when a file lacks years of draws.
constexpr std::size_t kNamedMissing = 10;

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

MergeOutcome MergeDrawFile(const std::string& bytes, std::span<const ArchiveDraw> draws,
                           const DrawFileKind& kind, const Date& today) {
  MergeOutcome outcome;
  outcome.bytes = bytes;
  const std::vector<FileLine> lines = SplitWithOffsets(bytes);

  // The file's draw lines by date.
  std::map<int, std::vector<const FileLine*>> by_date;
  std::vector<Date> dates;
  for (const FileLine& line : lines) {
    // Overlong lines and lines that are not draws are skipped here, but they stay in the bytes
    // unchanged.
    if (line.text.size() > kMaxLineBytes || !IsTakenDrawLine(line.text)) continue;
    const std::optional<Date> date = ParseDate(line.text.substr(0, 10));
    if (!date) continue;
    // Points into lines, which is not changed after this loop.
    by_date[DateKey(*date)].push_back(&line);
    dates.push_back(*date);
  }
  const DrawHistoryReview review = ReviewDrawHistory(dates, kind, today);
  // When the file has no draw, newest lies far below any date key, so every archive draw counts as
  // new.
  outcome.newest = review.newest ? DateKey(*review.newest) : -1'000'000;
  outcome.future = review.future;
  std::set<int> missing;
  for (const Date& date : review.missing) missing.insert(DateKey(date));

  std::vector<std::pair<Date, std::string>> inserted;  // in the archive's order
  for (const ArchiveDraw& draw : draws) {
    const int key = DateKey(draw.date);
    // Only draws on this file's weekday, up to today, are considered.
    if (Weekday(draw.date) != kind.weekday || key > DateKey(today)) continue;
    const auto found = by_date.find(key);
    if (found == by_date.end()) {
      // A draw newer than the file's newest is added. An older draw is inserted only if its date
      // is a hole the review reported. Any other older draw is skipped.
      if (key > outcome.newest) {
        ++outcome.added;
      } else if (missing.count(key) != 0) {
        // Ziehung A and B of one Wednesday fill one day.
        if (outcome.filled.empty() || !(outcome.filled.back() == draw.date))
          outcome.filled.push_back(draw.date);
      } else {
        continue;
      }
      Draw line{FormatDotted(draw.date), draw.numbers, 0, std::nullopt};
      // The Superzahl is written only for dates whose rules know one.
      if (HasSuperzahlRules(draw.date)) line.superzahl = draw.superzahl;
      inserted.emplace_back(draw.date, WriteDrawLine(line));
      continue;
    }
    const FileLine* same = nullptr;
    // The last line with the same numbers is used. If none matches, the file's draw for that date
    // differs and is kept.
    for (const FileLine* line : found->second)
      if (LineNumbers(line->text) == draw.numbers) same = line;
    if (same == nullptr) {
      outcome.notes.push_back(std::string(kind.name) + ": Die Ziehung vom " +
                              FormatDotted(draw.date) +
                              " weicht vom Archiv ab und bleibt, wie sie ist.");
      continue;
    }
    // Nothing to add when the archive has no Superzahl or the date has no Superzahl rules.
    if (!draw.superzahl || !HasSuperzahlRules(draw.date)) continue;
    const std::size_t field = static_cast<std::size_t>(kDrawBonusPosition - 1);
    // Only a line ending in "00" at the bonus field is completed, e.g. Superzahl 7 turns it into
    // "S7". The length stays the same, so the start offsets of later lines still hold for further
    // replacements made before the insertions.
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
  // What stays in missing is each hole that is neither in the file nor filled from the archive.
  for (const auto& [key, ignored] : by_date) missing.erase(key);
  for (const Date& date : outcome.filled) missing.erase(DateKey(date));
  // Each key is turned back into a date by counting that many days from 01.01.1970.
  for (const int key : missing) outcome.missing.push_back(AddDays(Date{1, 1, 1970}, key));

  // Each line before the first later draw, so a line in the future or a hole keeps the order; the
  // rest after the last line. Stable, so Ziehung B stays after Ziehung A.
  std::stable_sort(inserted.begin(), inserted.end(), [](const auto& a, const auto& b) {
    return DateKey(a.first) < DateKey(b.first);
  });
  // Inserted lines use the file's own line break.
  const std::string line_break(LineBreakOf(bytes));
  for (const auto& [date, line] : inserted) {
    if (const std::optional<std::size_t> offset = InsertionOffset(outcome.bytes, date)) {
      outcome.bytes.insert(*offset, line + line_break);
    } else if (!outcome.bytes.empty() && outcome.bytes.back() == '\n') {
      outcome.bytes += line + line_break;
    } else {
      if (!outcome.bytes.empty()) outcome.bytes += line_break;
      outcome.bytes += line;
    }
  }
  return outcome;
}

UpdateReport UpdateDrawFiles(const std::filesystem::path& folder, const ArchiveRead& archive,
                             const Date& today, std::chrono::milliseconds lock_wait) {
  UpdateReport report;
  // An archive that could not be read changes nothing, and its error is the only line.
  if (!archive.error.empty()) {
    report.lines.push_back(archive.error);
    return report;
  }
  struct Pending {
    std::filesystem::path path;
    std::unique_ptr<DrawFileLock> lock;
    MergeOutcome outcome;
  };
  std::vector<Pending> files;
  // Always Samstag before Mittwoch, so two updates never wait for each other's second lock.
  for (const DrawFileKind& kind : {kSaturdayFile, kWednesdayFile}) {
    const std::filesystem::path path = FindIgnoringCase(folder, std::string(kind.name) + ".txt");
    // Each lock stays in Pending until the function returns, so both files remain locked through
    // writing.
    auto lock = std::make_unique<DrawFileLock>(path, lock_wait);
    if (!lock->IsLocked()) {
      report.lines.push_back(lock->FailureText());
      return report;
    }
    // Read under the lock: what another writer saved before is merged, never overwritten.
    const std::optional<std::string> bytes = ReadBytes(path, kMaxDrawFileBytes);
    // The size check tells an oversized file apart from a missing one. The error_code keeps
    // file_size from throwing.
    std::error_code size_error;
    if (!bytes && IsReadableFile(path) &&
        std::filesystem::file_size(path, size_error) > kMaxDrawFileBytes && !size_error) {
      // The message every program gives for such a file.
      report.lines.push_back(std::string(kind.name) + ".txt: " + kDrawFileTooLargeMessage +
                             " Nichts wurde geändert.");
      return report;
    }
    if (!bytes) {
      report.lines.push_back("Die Datei " + std::string(kind.name) +
                             ".txt wurde nicht gefunden oder ist nicht lesbar; nichts wurde "
                             "geändert.");
      return report;
    }
    files.push_back({path, std::move(lock), MergeDrawFile(*bytes, archive.draws, kind, today)});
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
  // If the Saturday file is written and the Wednesday file then fails, the Saturday change stays,
  // and the report ends with the failure.
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Pending& file = files[i];
    const MergeOutcome& outcome = file.outcome;
    // files holds Saturday at index 0 and Wednesday at index 1, in the order the first loop added
    // them.
    const std::string name = i == 0 ? kSaturdayFile.name : kWednesdayFile.name;
    if (outcome.Changed() && !ReplaceFile(file.path, outcome.bytes)) {
      report.lines.push_back("Die Datei " + file.path.filename().string() +
                             " konnte nicht geschrieben werden und bleibt, wie sie war.");
      return report;
    }
    if (outcome.added > 0)
      report.lines.push_back(Plural(outcome.added, " neue Ziehung", " neue Ziehungen") + " für " +
                             name + " übernommen");
    for (const Date& date : outcome.filled)
      report.lines.push_back("Ziehung vom " + FormatDotted(date) + " für " + name +
                             " nachgetragen");
    if (outcome.completed > 0)
      report.lines.push_back("Superzahl bei " +
                             Plural(outcome.completed, " Ziehung", " Ziehungen") + " für " + name +
                             " ergänzt");
    // "aktuell" is reported only when nothing changed and the review found neither holes nor
    // future dates.
    if (!outcome.Changed() && outcome.missing.empty() && outcome.future.empty())
      report.lines.push_back(name + " ist aktuell");
    report.lines.insert(report.lines.end(), outcome.notes.begin(), outcome.notes.end());
    // At most ten missing dates are named. For example, thirteen missing give ten lines and then
    // "Es fehlen 3 weitere …".
    for (std::size_t k = 0; k < outcome.missing.size() && k < kNamedMissing; ++k)
      report.lines.push_back(name + ": Die Ziehung vom " + FormatDotted(outcome.missing[k]) +
                             " fehlt und ist im Archiv nicht zu finden.");
    if (outcome.missing.size() > kNamedMissing)
      report.lines.push_back(name + ": Es fehlen " +
                             std::to_string(outcome.missing.size() - kNamedMissing) +
                             " weitere Ziehungen, die im Archiv nicht zu finden sind.");
    for (const Date& date : outcome.future)
      report.lines.push_back(name + ": Die Ziehung vom " + FormatDotted(date) +
                             " liegt in der Zukunft; bitte prüfen Sie das Datum in der Datei.");
  }
  // New draws that neither file takes are named, so that none goes missing unnoticed.
  const int oldest_end = std::min(files[0].outcome.newest, files[1].outcome.newest);
  for (const ArchiveDraw& draw : archive.draws) {
    const int key = DateKey(draw.date);
    // Only draws after the older of the two files' newest dates are checked. Those in the future
    // or on neither weekday were skipped by both merges.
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
  // The archive's own notes come last, after the lines for both files.
  report.lines.insert(report.lines.end(), archive.notes.begin(), archive.notes.end());
  // Reached only when every file that changed was written.
  report.ok = true;
  return report;
}

}  // namespace zalvero
