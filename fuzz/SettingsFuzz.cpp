// The settings file: any content, section, key and value. Reading never yields more than 254
// bytes; after writing one key, that key reads back as written and every other line of the file
// is byte for byte what it was, so another key reads as before.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace zalvero;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Lines with their terminators, so that a changed terminator shows.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

// A name the file layout can hold: one line, no blanks around it, and for a key nothing that
// would make its line a comment, a section header or split it early.
bool IsWritableName(std::string_view name, bool is_key) {
  if (name.find_first_of("\r\n") != std::string_view::npos) return false;
  if (!name.empty() && (IsBlank(name.front()) || IsBlank(name.back()))) return false;
  if (!is_key) return true;
  return name.find('=') == std::string_view::npos &&
         (name.empty() || (name.front() != ';' && name.front() != '['));
}

// What reading gives back for a written value: the layout trims blanks, drops one pair of quotes
// and keeps 254 bytes.
bool ReadsBackUnchanged(std::string_view value) {
  if (value.size() > 254) return false;
  if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) return false;
  return !(value.size() >= 2 && value.front() == value.back() &&
           (value.front() == '"' || value.front() == '\''));
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

// A line the write may add: the header of the section or an entry of the key.
bool IsLineOfTheWrite(std::string_view line, std::string_view section, std::string_view key) {
  const std::string_view text = Trim(line);
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
    return SameName(Trim(text.substr(1, text.size() - 2)), section);
  const std::size_t eq = text.find('=');
  return eq != std::string_view::npos && SameName(Trim(text.substr(0, eq)), key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(64);
  const std::string key = input.ConsumeRandomLengthString(64);
  const std::string other_key = input.ConsumeRandomLengthString(64);
  const std::string value = input.ConsumeRandomLengthString(300);
  const std::string content = input.ConsumeRemainingBytesAsString();

  FUZZ_CHECK(ReadSettingFrom(content, section, key, "").size() <= 254);
  const std::string other_before = ReadSettingFrom(content, section, other_key, "\x01");

  const std::string written = WriteSettingInto(content, section, key, value);
  const std::string_view stored = std::string_view(value).substr(0, value.find_first_of("\r\n"));
  if (!IsWritableName(section, false) || !IsWritableName(key, true)) return 0;

  if (ReadsBackUnchanged(stored))
    FUZZ_CHECK(ReadSettingFrom(written, section, key, "\x01") == stored);
  if (!SameName(key, other_key))
    FUZZ_CHECK(ReadSettingFrom(written, section, other_key, "\x01") == other_before);

  // Lines the write took away or added, after the common start and end of both files.
  const auto before = LinesOf(content);
  const auto after = LinesOf(written);
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  std::vector<std::string_view> removed(before.begin() + head, before.end() - tail);
  std::vector<std::string_view> added(after.begin() + head, after.end() - tail);

  FUZZ_CHECK(removed.size() <= 1 && added.size() <= 3);
  if (!removed.empty() && !IsLineOfTheWrite(removed[0], section, key)) {
    // Only the last line of a file without a final break may change, and only by gaining one.
    FUZZ_CHECK(head + 1 == before.size() && removed[0].back() != '\n' && !added.empty() &&
               added[0] == std::string(removed[0]) + "\r\n");
    added.erase(added.begin());
  }
  for (std::string_view line : added) FUZZ_CHECK(IsLineOfTheWrite(line, section, key));
  return 0;
}
