#include "common/Draw.h"

#include "common/Fields.h"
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

Draw ReadDrawLine(std::string_view line) {
  Draw draw;
  draw.date = std::string(line.substr(0, 10));
  for (std::size_t k = 0; k < kDrawNumberPositions.size(); ++k)
    draw.numbers[k] = ReadField(line, kDrawNumberPositions[k]);
  draw.bonus = ReadField(line, kDrawBonusPosition);
  return draw;
}

std::optional<std::vector<std::string>> ReadDrawFile(const std::filesystem::path& path) {
  return ReadKeptLines(path, IsTakenDrawLine);
}

std::string WriteDrawLine(const Draw& draw) {
  std::string line = draw.date;
  line.resize(10, ' ');
  line += ' ';
  for (int n : draw.numbers) {
    line += ' ';
    AppendTwoDigits(line, n);
  }
  line += " / ";
  AppendTwoDigits(line, draw.bonus);
  return line;
}

}  // namespace zalvero
