#include "common/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <process.h>
#include <windows.h>
// windows.h makes ReplaceFile a macro for its own ReplaceFileA.
#undef ReplaceFile
#else
#include <signal.h>
#include <unistd.h>
#endif

#include "common/FileNames.h"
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

// A device that a name reaches on Windows is no ordinary file, whatever the system reports of it.
bool IsDevice([[maybe_unused]] const fs::path& path) {
#ifdef _WIN32
  return IsWindowsDeviceName(PathToUtf8(path.filename()));
#else
  return false;
#endif
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}
}  // namespace

WriteFaultHook SetWriteFaultHook(WriteFaultHook hook) {
  const WriteFaultHook previous = write_fault_hook;
  write_fault_hook = hook;
  return previous;
}

bool IsReadableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::status(path, ec)) && !ec && !IsDevice(path);
}

std::optional<std::string> ReadBytes(const fs::path& path, std::size_t max_bytes) {
  if (!IsReadableFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (!ec && size > max_bytes) return std::nullopt;
  if (!ec) bytes.reserve(static_cast<std::size_t>(size));
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    // The size can grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(in.gcount()) > max_bytes) return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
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

namespace {

// Splits bytes that come piece by piece at LF: CRs before a line break or the end belong to the
// line and are dropped, and a line longer than `max_line` (measured with its CRs) is skipped
// without being kept, so a file without line breaks costs no memory.
class LineSplitter {
 public:
  LineSplitter(const std::function<void(std::string_view)>& each, std::size_t max_line)
      : each_(each), max_line_(max_line) {}

  void Feed(std::string_view chunk) {
    std::size_t start = 0;
    for (std::size_t lf; (lf = chunk.find('\n', start)) != std::string_view::npos; start = lf + 1) {
      const std::string_view part = chunk.substr(start, lf - start);
      if (carried_.empty() && !overlong_) {
        if (part.size() <= max_line_) Take(part);
      } else {
        Carry(part);
        if (!overlong_) Take(carried_);
        carried_.clear();
      }
      overlong_ = false;
    }
    Carry(chunk.substr(start));
  }

  void Finish() {
    if (!carried_.empty() && !overlong_) Take(carried_);
  }

 private:
  void Take(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each_(line);
  }
  void Carry(std::string_view part) {
    if (overlong_) return;
    if (carried_.size() + part.size() > max_line_) {
      overlong_ = true;
      carried_.clear();
      carried_.shrink_to_fit();
      return;
    }
    carried_.append(part);
  }

  const std::function<void(std::string_view)>& each_;
  std::size_t max_line_;
  std::string carried_;    // the start of a line that runs on into the next piece
  bool overlong_ = false;  // the line being read ran past max_line: skipped up to its end
};

}  // namespace

ReadOutcome ForEachLine(const fs::path& path, const std::function<void(std::string_view)>& each,
                        std::size_t max_line, std::uintmax_t max_bytes) {
  if (!IsReadableFile(path)) return ReadOutcome::kUnreadable;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (!ec && size > max_bytes) return ReadOutcome::kTooLarge;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadOutcome::kUnreadable;
  LineSplitter splitter(each, max_line);
  std::uintmax_t read = 0;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const std::string_view chunk(buffer, static_cast<std::size_t>(in.gcount()));
    // The size can grow while it is read.
    read += chunk.size();
    if (read > max_bytes) return ReadOutcome::kTooLarge;
    splitter.Feed(chunk);
  }
  if (in.bad()) return ReadOutcome::kUnreadable;
  splitter.Finish();
  return ReadOutcome::kRead;
}

void ForEachLineOf(std::string_view bytes, const std::function<void(std::string_view)>& each,
                   std::size_t max_line) {
  LineSplitter splitter(each, max_line);
  splitter.Feed(bytes);
  splitter.Finish();
}

std::optional<std::vector<std::string>> ReadKeptLines(const fs::path& path, const LineFilter& keep,
                                                      std::size_t max_line) {
  std::vector<std::string> lines;
  const ReadOutcome outcome = ForEachLine(
      path,
      [&](std::string_view line) {
        if (keep(line)) lines.emplace_back(line);
      },
      max_line);
  if (outcome != ReadOutcome::kRead) return std::nullopt;
  return lines;
}

std::optional<std::vector<std::string>> ReadLines(const fs::path& path, std::size_t max_line) {
  return ReadKeptLines(
      path, [](std::string_view) { return true; }, max_line);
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
  if (path.filename().empty() || IsDevice(path)) return false;
  std::error_code status_error;
  const auto status = fs::status(path, status_error);
  // A file the user made read-only is not ours to replace, even where renaming over it would work.
  if (fs::exists(status) && (!fs::is_regular_file(status) || IsReadOnly(status))) return false;
#ifndef _WIN32
  // Nor is a read-only folder ours to write into, even for root. Windows has no read-only
  // folders: the attribute of that name stops no new file (Explorer marks customised folders such
  // as Documents with it), so it says nothing there, and the folder's access rights show when the
  // temporary file is created.
  if (IsReadOnly(fs::status(FolderOf(path), status_error))) return false;
#endif
  return true;
}

namespace {

// A temporary name is "<stem>.<process>-<count>-<ticks>.tmp~". The ending keeps it out of every
// "*.txt" list while it exists.
constexpr std::string_view kTemporaryEnding = ".tmp~";
// Most file systems take names of at most 255 bytes (Windows counts UTF-16 units, never more than
// the UTF-8 bytes).
constexpr std::size_t kMaxNameBytes = 255;
// Each of the three numbers stays below 2^32: ten digits.
constexpr std::size_t kMaxSuffixBytes = 3 * (1 + 10) + kTemporaryEnding.size();

// The target's name; where that would make the temporary name too long to create, its start, cut
// between characters, and a hash of the whole name, so that long names that start alike never
// take each other's leftovers.
std::string TemporaryStem(const fs::path& target) {
  std::string name = PathToUtf8(target.filename());
  if (name.size() + kMaxSuffixBytes <= kMaxNameBytes) return name;
  std::uint32_t hash = 2166136261u;  // FNV-1a: the same in every program of the suite
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char tag[10];
  std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(hash));
  std::size_t cut = kMaxNameBytes - kMaxSuffixBytes - (sizeof tag - 1);
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name + tag;
}

// The process that wrote `name` when it is a temporary file of the target with this stem.
std::optional<std::uint64_t> TemporaryWriter(std::string_view name, std::string_view stem) {
  if (name.size() <= stem.size() + kTemporaryEnding.size() || !name.starts_with(stem) ||
      !name.ends_with(kTemporaryEnding))
    return std::nullopt;
  std::string_view rest =
      name.substr(stem.size(), name.size() - stem.size() - kTemporaryEnding.size());
  std::uint64_t numbers[3] = {};
  for (std::uint64_t& number : numbers) {
    if (rest.empty() || rest.front() != (&number == numbers ? '.' : '-')) return std::nullopt;
    rest.remove_prefix(1);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc()) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
  }
  if (!rest.empty()) return std::nullopt;
  return numbers[0];
}

// Only a process known to have ended: one that may still run (another user's, or one the system
// will not tell of) may be writing its file.
bool HasEnded(std::uint64_t process) {
#ifdef _WIN32
  if (process == 0 || process > std::numeric_limits<DWORD>::max()) return false;
  const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
  if (handle == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
  CloseHandle(handle);
  return ended;
#else
  if (process == 0 || process > static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()))
    return false;
  return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
#endif
}

// Temporary files of this target whose writers ended before their rename. A live writer's file
// stays: taking it would fail a save that can still succeed.
void RemoveLeftovers(const fs::path& target, std::string_view stem) {
  std::error_code ec;
  for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->symlink_status(ignored).type() != fs::file_type::regular) continue;
    const auto writer = TemporaryWriter(PathToUtf8(it->path().filename()), stem);
    if (writer && HasEnded(*writer)) fs::remove(it->path(), ignored);
  }
}

// What a replaced file had that a new file does not get by itself.
struct Attributes {
#ifdef _WIN32
  DWORD marks;  // hidden and system
#else
  mode_t mode;
  uid_t owner;
  gid_t group;
#endif
};

std::optional<Attributes> AttributesOf(const fs::path& file) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return Attributes{attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)};
#else
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return Attributes{status.st_mode & 07777, status.st_uid, status.st_gid};
#endif
}

// One open temporary file beside the target, created exclusively under a name no other writer
// uses, that takes on what the replaced file had.
class TemporaryFile {
 public:
  TemporaryFile(const fs::path& target, std::string_view stem, const std::optional<Attributes>& old)
      : old_(old) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      std::string name(stem);
      name += '.';
      name += std::to_string(CurrentProcess());
      name += '-';
      name += std::to_string(counter++);
      name += '-';
      name += std::to_string((ticks + static_cast<unsigned long long>(attempt)) % 1000000007ULL);
      name += kTemporaryEnding;
      path_ = target.parent_path() / PathFromUtf8(name);
#ifdef _WIN32
      fd_ = _wopen(path_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
      // Never readable by more than could read the old file, not even before its mode is set.
      const mode_t mode = old_ ? old_->mode & 0777 : 0666;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
#endif
      if (fd_ < 0 && errno != EEXIST) break;
    }
    // Without a file of its own, the last name tried is another writer's or no file at all.
    if (fd_ < 0) {
      path_.clear();
      return;
    }
#ifndef _WIN32
    if (old_ && !TakeOwnerAndMode(*old_)) Close();
#endif
  }
  ~TemporaryFile() {
    if (fd_ >= 0) Close();
    if (!kept_) {
      std::error_code ignored;
      fs::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  const fs::path& Path() const { return path_; }

  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
#ifdef _WIN32
      const int written = _write(fd_, bytes.data(), chunk);
#else
      const ssize_t written = ::write(fd_, bytes.data(), chunk);
      if (written < 0 && errno == EINTR) continue;
#endif
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // To the disk before the rename, so that a crash leaves the old file or the whole new one.
  bool FlushAndClose() {
#ifdef _WIN32
    const bool flushed = _commit(fd_) == 0;
    if (!Close() || !flushed) return false;
    if (!old_ || old_->marks == 0) return true;
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(path_.c_str(), attributes | old_->marks) != 0;
#else
    const bool flushed = ::fsync(fd_) == 0;
    return Close() && flushed;
#endif
  }

  // After the rename the name belongs to the target.
  void Keep() { kept_ = true; }

 private:
  static long CurrentProcess() {
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(::getpid());
#endif
  }

#ifndef _WIN32
  bool TakeOwnerAndMode(const Attributes& old) {
    struct stat now {};
    if (::fstat(fd_, &now) != 0) return false;
    if (now.st_uid != old.owner || now.st_gid != old.group) {
      // Root gives both, a user only a group of its own. What may not be given stays the
      // writer's, as for any new file, and the save goes on.
      [[maybe_unused]] const bool given = ::fchown(fd_, old.owner, old.group) == 0 ||
                                          ::fchown(fd_, static_cast<uid_t>(-1), old.group) == 0;
    }
    // After the owner: giving a file away clears its set-ID bits.
    return (now.st_mode & 07777) == old.mode || ::fchmod(fd_, old.mode) == 0;
  }
#endif

  bool Close() {
#ifdef _WIN32
    const bool closed = _close(fd_) == 0;
#else
    const bool closed = ::close(fd_) == 0;
#endif
    fd_ = -1;
    return closed;
  }

  std::optional<Attributes> old_;
  fs::path path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  // A link stays a link: its target is replaced. A link to nothing is not ours to turn into a file.
  fs::path target = path;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    target = fs::canonical(path, ec);
    if (ec) return false;
  }
  if (!MayReplaceFile(target)) return false;
  // A name of its own for every save: two programs saving the same file at once each write their
  // own temporary file, and the target is always one whole version.
  const std::string stem = TemporaryStem(target);
  TemporaryFile temporary(target, stem, AttributesOf(target));
  if (!temporary.IsOpen()) return false;
  const std::size_t half = bytes.size() / 2;
  const bool written = !FaultAt(WriteStep::kTemporaryOpened) &&
                       temporary.Write(bytes.substr(0, half)) &&
                       !FaultAt(WriteStep::kHalfWritten) && temporary.Write(bytes.substr(half));
  // A full disk often shows only when the data is flushed.
  if (!temporary.FlushAndClose() || !written || FaultAt(WriteStep::kBeforeRename)) return false;
  // A writer whose temporary file was taken away meanwhile fails here.
  fs::rename(temporary.Path(), target, ec);
  if (ec) return false;
  temporary.Keep();
  RemoveLeftovers(target, stem);
  return true;
}

bool WriteTextFile(const fs::path& path, const std::vector<std::string>& lines,
                   FinalLineBreak final_break) {
  return ReplaceFile(path, EncodeLines(lines, final_break));
}

}  // namespace zalvero
