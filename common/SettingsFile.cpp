/*
 * Reads and edits key=value settings in a text of [Section] blocks, working on its bytes as a
 * whole. LineCursor hands out each line's offsets, and SectionName and ParseEntry classify a line.
 * Locate walks once to the key, or to the end of the first matching section. ReadSettingFrom
 * unquotes what Locate found, and WriteSettingInto splices one line into a copy of the content.
 * The file functions wrap both around ReadBytes and ReplaceFile.
 */
#include "common/SettingsFile.h"

#include <limits>

#include <optional>
#include <system_error>

#include "common/Fields.h"
#include "common/TextFile.h"

namespace zalvero {

namespace {

constexpr std::size_t kMaxValueLength = 254;
constexpr std::string_view kNewLine = "\r\n";

// Offsets of one line; the terminator (CR LF, LF or none) lies between text_end and end.
struct Line {
  std::size_t begin = 0;
  std::size_t text_end = 0;
  std::size_t end = 0;
};

class LineCursor {
 public:
  explicit LineCursor(std::string_view content) : content_(content) {}

  // Yields lines in order and false once the content is used up, so empty content has no lines;
  // "a\r\nb" gives {0, 1, 3}, then {3, 4, 4}.
  bool Next(Line& line) {
    if (pos_ >= content_.size()) return false;
    line.begin = pos_;
    const std::size_t lf = content_.find('\n', pos_);
    if (lf == std::string_view::npos) {
      line.text_end = line.end = content_.size();
    } else {
      line.end = lf + 1;
      // The lf > pos_ test keeps an empty line from looking at the byte before its own start.
      line.text_end = lf > pos_ && content_[lf - 1] == '\r' ? lf - 1 : lf;
    }
    pos_ = line.end;
    return true;
  }

  std::string_view Text(const Line& line) const {
    return content_.substr(line.begin, line.text_end - line.begin);
  }

 private:
  std::string_view content_;
  std::size_t pos_ = 0;
};

// CR too, so a line of a file whose CR LF got doubled into CR CR LF still reads right.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The name lies between the leading '[' and the last ']', trimmed. Anything after that ']' is
// ignored, so "[a]b]" names "a]b" and "[]" names the empty section.
std::optional<std::string_view> SectionName(std::string_view text) {
  text = TrimLeft(text);
  if (text.empty() || text.front() != '[') return std::nullopt;
  const std::size_t close = text.rfind(']');
  if (close == 0 || close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

struct Entry {
  std::string_view key;
  std::string_view value;
};

// Only the first '=' splits, so "a=b=c" has key "a" and value "b=c", and "=x" has an empty key.
std::optional<Entry> ParseEntry(std::string_view text) {
  const std::string_view start = TrimLeft(text);
  if (!start.empty() && start.front() == ';') return std::nullopt;
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Entry{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

struct Location {
  bool section_found = false;
  bool key_found = false;
  Line key_line;
  Entry entry;
  Line last_non_blank;  // of the section, its header at least: where a new key goes after
};

// One pass up to the key, or to the end of the first section of the name.
Location Locate(std::string_view content, std::string_view section, std::string_view key) {
  Location found;
  LineCursor cursor(content);
  Line line;
  while (cursor.Next(line)) {
    const std::string_view text = cursor.Text(line);
    if (const auto name = SectionName(text)) {
      // A second header ends the search once the section was found, which is why later sections of
      // the same name never count.
      if (found.section_found) break;
      if (EqualsIgnoringCase(*name, section)) {
        found.section_found = true;
        found.last_non_blank = line;
      }
      continue;
    }
    if (!found.section_found) continue;
    if (const auto entry = ParseEntry(text); entry && EqualsIgnoringCase(entry->key, key)) {
      found.key_found = true;
      found.key_line = line;
      found.entry = *entry;
      return found;
    }
    // Blank lines are not recorded, so a new key lands after the section's last text line, ahead
    // of the blank lines that set off the next section.
    if (!Trim(text).empty()) found.last_non_blank = line;
  }
  return found;
}

// Strips one pair only when both ends hold the same quote; a lone '"' or mixed quotes stay as
// read.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

void AppendEntry(std::string& out, std::string_view key, std::string_view value) {
  out.append(key);
  out += '=';
  out.append(value);
}

}  // namespace

std::string ReadSettingFrom(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view default_value) {
  const Location found = Locate(content, section, key);
  // The cut to 254 bytes applies to the default as well.
  const std::string_view value = found.key_found ? Unquote(found.entry.value) : default_value;
  return std::string(value.substr(0, kMaxValueLength));
}

std::string WriteSettingInto(std::string_view content, std::string_view section,
                             std::string_view key, std::string_view value) {
  value = value.substr(0, value.find_first_of("\r\n"));
  const Location found = Locate(content, section, key);

  std::string out;
  // The 3 extra bytes cover '[', ']' and '='; at most three terminators are added.
  out.reserve(content.size() + section.size() + key.size() + value.size() + 3 * kNewLine.size() +
              3);
  if (found.key_found) {
    out.append(content.substr(0, found.key_line.begin));
    // The key keeps its spelling in the file, while blanks before it and around '=' are dropped.
    // The old line's terminator is kept from text_end on.
    AppendEntry(out, found.entry.key, value);
    out.append(content.substr(found.key_line.text_end));
  } else if (found.section_found) {
    const Line& after = found.last_non_blank;
    out.append(content.substr(0, after.end));
    if (after.text_end == after.end) out.append(kNewLine);  // the file's last line, unterminated
    AppendEntry(out, key, value);
    out.append(kNewLine);
    out.append(content.substr(after.end));
  } else {
    out.append(content);
    // Ends an unterminated last line first, so the new header starts a line of its own.
    if (!content.empty() && content.back() != '\n') out.append(kNewLine);
    out += '[';
    out.append(section);
    out += ']';
    out.append(kNewLine);
    AppendEntry(out, key, value);
    out.append(kNewLine);
  }
  return out;
}

std::string ReadSetting(const std::filesystem::path& file, std::string_view section,
                        std::string_view key, std::string_view default_value) {
  const std::optional<std::string> content = ReadBytes(file);
  // A missing or unreadable file reads as empty content, so the default applies.
  return ReadSettingFrom(content ? std::string_view(*content) : std::string_view(), section, key,
                         default_value);
}

bool WriteSetting(const std::filesystem::path& file, std::string_view section, std::string_view key,
                  std::string_view value) {
  std::optional<std::string> content = ReadBytes(file);
  if (!content) {
    std::error_code error;
    // Only a file known to be absent starts from empty content. A failed status call reports no
    // not_found type, so that case returns false too.
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::not_found) {
      return false;
    }
    content.emplace();
  }
  return ReplaceFile(file, WriteSettingInto(*content, section, key, value));
}

std::int64_t ReadRoundedNumber(std::string_view text) {
  const std::int64_t whole = ReadNumber(text);
  // The fraction: the digits after the first point that follows the leading digits.
  std::size_t i = 0;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (i < text.size() && (blank(text[i]) || (text[i] >= '0' && text[i] <= '9'))) ++i;
  // Without a point right after the digits there is no fraction; the max check keeps whole + 1
  // from overflowing.
  if (i >= text.size() || text[i] != '.' || whole == std::numeric_limits<std::int64_t>::max())
    return whole;
  int first = -1;       // the first digit of the fraction
  bool beyond = false;  // any digit other than 0 after it
  for (++i; i < text.size(); ++i) {
    const char c = text[i];
    if (blank(c)) continue;
    if (c < '0' || c > '9') break;
    if (first < 0)
      first = c - '0';
    else if (c != '0')
      beyond = true;
  }
  // No digit after the point leaves first at -1, so "7." reads as the whole part alone.
  if (first < 5) return whole;
  if (first > 5 || beyond) return whole + 1;
  // Exactly half goes to the even neighbour. With whole 2, "2.50" stays 2 while "2.51" and "2.6"
  // give 3; with whole 3, "3.5" gives 4.
  return whole % 2 == 0 ? whole : whole + 1;
}

std::int64_t ReadSettingRounded(const std::filesystem::path& file, std::string_view section,
                                std::string_view key, std::string_view default_value) {
  return ReadRoundedNumber(ReadSetting(file, section, key, default_value));
}

std::int64_t ReadSettingNumber(const std::filesystem::path& file, std::string_view section,
                               std::string_view key, std::string_view default_value) {
  return ReadNumber(ReadSetting(file, section, key, default_value));
}

}  // namespace zalvero
