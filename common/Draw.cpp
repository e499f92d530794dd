/*
 * Reads and writes fixed-column draw lines. A line is taken when its year lies within the accepted
 * range, it is cut to the draw line length, and it is parsed field by field into a Draw whose
 * bonus slot holds either a Zusatzzahl or an S-marked Superzahl digit. Files and byte buffers go
 * through the same TakenLines filter, so both give the same lines under the same row cap.
 */
#include "common/Draw.h"

#include "common/Fields.h"
#include "common/FileLimits.h"
#include "common/TextFile.h"

namespace zalvero {

NumberSet Draw::Numbers() const {
  NumberSet set;
  for (int n : numbers) set.Add(n);
  return set;
}

int DrawLineYear(std::string_view line) { return ReadField(line, 7, 4); }

bool IsTakenDrawLine(std::string_view line) {
  const int year = DrawLineYear(line);
  return year >= kFirstDrawYear && year <= kLastDrawYear;
}

bool HasSuperzahlRules(std::string_view dotted_date) {
  const std::optional<Date> date = ParseDate(dotted_date);
  return date && HasSuperzahlRules(*date);
}

std::optional<int> ReadSuperzahl(std::string_view line) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  // The bonus position counts from 1, so subtracting one turns it into an index into the line.
  constexpr auto kMark = static_cast<std::size_t>(kDrawBonusPosition - 1);
  if (line.size() <= kMark + 1 || line[kMark] != 'S' || !is_digit(line[kMark + 1])) return {};
  // "S12" is rejected, so only a single digit after the S counts as a Superzahl.
  if (line.size() > kMark + 2 && is_digit(line[kMark + 2])) return {};
  // An S digit dated before the Superzahl rules gives no Superzahl at all.
  if (!HasSuperzahlRules(line.substr(0, 10))) return {};
  return line[kMark + 1] - '0';
}

std::optional<int> ParseSuperzahl(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
  return text[0] - '0';
}

Draw ReadDrawLine(std::string_view line) {
  Draw draw;
  draw.date = std::string(line.substr(0, 10));
  for (std::size_t k = 0; k < kDrawNumberPositions.size(); ++k)
    draw.numbers[k] = ReadField(line, kDrawNumberPositions[k]);
  draw.bonus = ReadField(line, kDrawBonusPosition);
  draw.superzahl = ReadSuperzahl(line);
  return draw;
}

std::string_view KeptDrawLine(std::string_view line) {
  // One digit right after the standard length is kept with the line, while any other trailing text
  // is dropped.
  const bool digit_after =
      line.size() > kDrawLineLength && line[kDrawLineLength] >= '0' && line[kDrawLineLength] <= '9';
  return line.substr(0, kDrawLineLength + (digit_after ? 1 : 0));
}

namespace {

// The one rule by which files and bytes give their draws: the taken lines as KeptDrawLine keeps
// them, up to kMaxDrawRows.
struct TakenLines {
  std::vector<std::string> lines;
  std::size_t rows = 0;
  void operator()(std::string_view line) {
    // rows keeps counting past the cap, so a file with one row too many can be told apart from one
    // exactly at the cap.
    if (IsTakenDrawLine(line) && ++rows <= kMaxDrawRows) lines.emplace_back(KeptDrawLine(line));
  }
};

}  // namespace

std::optional<std::vector<std::string>> ReadDrawFile(const std::filesystem::path& path,
                                                     bool* too_large) {
  TakenLines taken;
  ReadOutcome outcome = ForEachLine(
      path, [&taken](std::string_view line) { taken(line); }, kMaxLineBytes, kMaxDrawFileBytes);
  // Too many rows is reported just like too many bytes, and the caller gets no lines at all.
  if (taken.rows > kMaxDrawRows) outcome = ReadOutcome::kTooLarge;
  if (too_large != nullptr) *too_large = outcome == ReadOutcome::kTooLarge;
  if (outcome != ReadOutcome::kRead) return std::nullopt;
  return std::move(taken.lines);
}

std::vector<std::string> TakenDrawLines(std::string_view bytes) {
  TakenLines taken;
  // Unlike ReadDrawFile, lines beyond the cap are dropped here without any signal.
  ForEachLineOf(bytes, [&taken](std::string_view line) { taken(line); });
  return std::move(taken.lines);
}

std::string WriteDrawLine(const Draw& draw) {
  std::string line = draw.date;
  // Pads a short date with spaces, or cuts a long one to ten characters, so the number columns
  // stay aligned.
  line.resize(10, ' ');
  line += ' ';
  for (int n : draw.numbers) {
    line += ' ';
    AppendTwoDigits(line, n);
  }
  line += " / ";
  // A Superzahl outside 0..9 is not written, and the two-digit bonus takes its place.
  if (draw.superzahl && *draw.superzahl >= 0 && *draw.superzahl <= 9) {
    line += 'S';
    line += static_cast<char>('0' + *draw.superzahl);
  } else {
    AppendTwoDigits(line, draw.bonus);
  }
  return line;
}

}  // namespace zalvero
