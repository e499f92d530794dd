#include "common/TextFile.h"

#include <fstream>
#include <system_error>

#include "common/Windows1252.h"

namespace zalvero {

namespace fs = std::filesystem;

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
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes.substr(start, end - start));
    start = next;
  }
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

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  if (path.filename().empty()) return false;
  std::error_code status_error;
  const auto status = fs::status(path, status_error);
  // A file the user made read-only is not ours to replace, even where renaming over it would work.
  if (fs::exists(status) &&
      (!fs::is_regular_file(status) || (status.permissions() & fs::perms::owner_write) == fs::perms::none))
    return false;
  fs::path temporary = path;
  temporary += ".tmp~";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  return true;
}

bool WriteTextFile(const fs::path& path, const std::vector<std::string>& lines,
                   FinalLineBreak final_break) {
  return ReplaceFile(path, EncodeLines(lines, final_break));
}

}  // namespace zalvero
