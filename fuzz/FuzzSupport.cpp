/*
 * Support code for the fuzz targets. A failed check prints the file, line and condition, then
 * aborts. Inputs become files in one folder per process, which a function-local static creates on
 * first use and removes when the process exits. One input can also be split into a fixed number of
 * parts at NUL bytes.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace zalvero::fuzz {

namespace fs = std::filesystem;

namespace {
class ScratchFolder {
 public:
  ScratchFolder()
      : path_(fs::temp_directory_path() / ("zalvero-fuzz-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};
}  // namespace

void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
  std::abort();
}

fs::path ScratchFile(std::string_view name, std::string_view bytes) {
  // Built on the first call only; its destructor at process exit removes the folder with every
  // scratch file and ignores any error in doing so.
  static const ScratchFolder folder;
  const fs::path file = folder.Path() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream is closed before the check, so a failed write or flush aborts the run instead of
  // handing a reader a short file.
  FUZZ_CHECK(!out.fail());
  return file;
}

std::string ReadScratch(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string_view> SplitAtNul(std::string_view data, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t nul = data.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(data.substr(0, nul));
    data.remove_prefix(nul + 1);
  }
  parts.push_back(data);
  // Pads the list with empty views up to `count`; for example "a\0b" with count 3 gives "a", "b"
  // and "", and count 0 gives no parts at all.
  parts.resize(count);
  return parts;
}

}  // namespace zalvero::fuzz
