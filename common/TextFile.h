#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zalvero {

// Every reader of outside files opens only an ordinary file, links followed: a FIFO would block
// the program on opening and a device such as /dev/zero would never end. Anything else reads as
// missing or unreadable.
bool IsReadableFile(const std::filesystem::path& path);

// No line of a file of the suite is longer than a few hundred characters; a longer one is junk and
// is skipped as it is read, so that a file without line breaks costs no memory.
inline constexpr std::size_t kMaxLineBytes = 4096;
// Templates are the user's HTML, where one long line is fine.
inline constexpr std::size_t kMaxTemplateLineBytes = 1 << 20;
// Far beyond any settings or draw file the suite reads whole.
inline constexpr std::size_t kMaxFileBytes = 64 << 20;

// Lines of a text file as raw bytes (Windows-1252 for files of the suite), split at LF. The CRs
// before a line break or the end of the file belong to it, so CR LF, LF and CR CR LF files read
// alike, and a line appended after a final CR leaves the line before it as it was read. A final
// line break adds no empty line. Read piece by piece; a line longer than `max_line` is skipped.
// Nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path,
                                                  std::size_t max_line = kMaxLineBytes);
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line of the file in turn, split and bounded as above, each seen only while `each` runs, so
// a reader keeps what it uses of a line and nothing else. kTooLarge once more than `max_bytes` were
// read, before the rest is read.
enum class ReadOutcome { kRead, kUnreadable, kTooLarge };
ReadOutcome ForEachLine(const std::filesystem::path& path,
                        const std::function<void(std::string_view line)>& each,
                        std::size_t max_line = kMaxLineBytes,
                        std::uintmax_t max_bytes = static_cast<std::uintmax_t>(-1));
// The same for bytes already read, so a reader of bytes sees exactly the lines a reader of the
// file sees.
void ForEachLineOf(std::string_view bytes, const std::function<void(std::string_view line)>& each,
                   std::size_t max_line = kMaxLineBytes);

// Only the lines `keep` accepts, split and bounded as above: a huge file of lines the reader skips
// (blank lines, junk) costs no memory.
using LineFilter = std::function<bool(std::string_view line)>;
std::optional<std::vector<std::string>> ReadKeptLines(const std::filesystem::path& path,
                                                      const LineFilter& keep,
                                                      std::size_t max_line = kMaxLineBytes);

// The whole file as bytes; nothing when it cannot be read or is larger than `max_bytes`.
std::optional<std::string> ReadBytes(const std::filesystem::path& path,
                                     std::size_t max_bytes = kMaxFileBytes);

enum class FinalLineBreak { kWithout, kWith };

// Joins UTF-8 lines with CR LF, encoded as Windows-1252, as every file of the suite is written.
std::string EncodeLines(const std::vector<std::string>& lines, FinalLineBreak final_break);

// Writes the bytes into a temporary file beside the target and renames it over the target, so a
// failure at any point leaves the old file as it was and no temporary file behind. False when
// anything failed; a read-only file or folder, a missing folder and a Windows device name ("NUL")
// fail. Tests can make it fail at each step (WriteFaults.h). The new file keeps the old one's mode,
// and its owner and group where the writer may give them (on Windows its hidden and system marks),
// and a successful save removes what writers of the same file that have ended left behind.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);
// What ReplaceFile checks before it writes: false for a read-only file or folder (Windows has no
// read-only folders), or a path that is no ordinary file. Lets a program that replaces several
// files refuse before it writes any.
bool MayReplaceFile(const std::filesystem::path& path);

// Encodes and replaces in one step.
bool WriteTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   FinalLineBreak final_break);

}  // namespace zalvero
