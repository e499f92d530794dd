#include "common/TextFile.h"

#include <fstream>
#include <system_error>

#include "common/Windows1252.h"
#include "common/WriteFaults.h"

namespace zalvero {

namespace fs = std::filesystem;

namespace {
WriteFaultHook write_fault_hook = nullptr;

bool FaultAt(WriteStep step) { return write_fault_hook != nullptr && write_fault_hook(step); }

bool IsReadOnly(const fs::file_status& status) {
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}
}  // namespace

WriteFaultHook SetWriteFaultHook(WriteFaultHook hook) {
  const WriteFaultHook previous = write_fault_hook;
  write_fault_hook = hook;
  return previous;
}

std::optional<std::string> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (!ec) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    while (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes.substr(start, end - start));
    start = next;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadKeptLines(const fs::path& path,
                                                      const LineFilter& keep) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  const auto take = [&lines, &keep](std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (keep(line)) lines.emplace_back(line);
  };
  std::string carried;  // the start of a line that runs on into the next buffer
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const std::string_view chunk(buffer, static_cast<std::size_t>(in.gcount()));
    std::size_t start = 0;
    for (std::size_t lf; (lf = chunk.find('\n', start)) != std::string_view::npos; start = lf + 1) {
      if (carried.empty()) {
        take(chunk.substr(start, lf - start));
      } else {
        carried.append(chunk.substr(start, lf - start));
        take(carried);
        carried.clear();
      }
    }
    carried.append(chunk.substr(start));
  }
  if (in.bad()) return std::nullopt;
  if (!carried.empty()) take(carried);
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const fs::path& path) {
  auto bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return SplitLines(*bytes);
}

std::string EncodeLines(const std::vector<std::string>& lines, FinalLineBreak final_break) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += EncodeWindows1252(lines[i]);
    if (i + 1 < lines.size() || final_break == FinalLineBreak::kWith) out += "\r\n";
  }
  return out;
}

bool MayReplaceFile(const fs::path& path) {
  if (path.filename().empty()) return false;
  std::error_code status_error;
  const auto status = fs::status(path, status_error);
  // A file the user made read-only is not ours to replace, even where renaming over it would work.
  if (fs::exists(status) && (!fs::is_regular_file(status) || IsReadOnly(status))) return false;
#ifndef _WIN32
  // Nor is a read-only folder ours to write into, even for root; Windows ignores that flag on
  // folders, so it says nothing there.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (IsReadOnly(fs::status(folder, status_error))) return false;
#endif
  return true;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  if (!MayReplaceFile(path)) return false;
  fs::path temporary = path;
  temporary += ".tmp~";
  const auto give_up = [&temporary] {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  };
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto half = static_cast<std::streamsize>(bytes.size() / 2);
  const auto rest = static_cast<std::streamsize>(bytes.size()) - half;
  const bool written = !FaultAt(WriteStep::kTemporaryOpened) && out.write(bytes.data(), half) &&
                       !FaultAt(WriteStep::kHalfWritten) && out.write(bytes.data() + half, rest);
  out.close();  // flushes: a full disk often shows only here
  if (!written || out.fail() || FaultAt(WriteStep::kBeforeRename)) return give_up();
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) return give_up();
  return true;
}

bool WriteTextFile(const fs::path& path, const std::vector<std::string>& lines,
                   FinalLineBreak final_break) {
  return ReplaceFile(path, EncodeLines(lines, final_break));
}

}  // namespace zalvero
