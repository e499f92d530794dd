// Windows-1252: every byte string decodes to UTF-8 and encodes back to itself; any input encodes to
// at most one byte per character; lines written as a file of the suite read back as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextFile.h"
#include "common/Windows1252.h"
#include "fuzz/FuzzSupport.h"

using namespace zalvero;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string text = DecodeWindows1252(bytes);
  FUZZ_CHECK(EncodeWindows1252(text) == bytes);

  // The same bytes taken as UTF-8, broken or not.
  const std::string encoded = EncodeWindows1252(bytes);
  FUZZ_CHECK(encoded.size() <= bytes.size());
  FUZZ_CHECK(EncodeWindows1252(DecodeWindows1252(encoded)) == encoded);

  const std::vector<std::string> lines = SplitLines(text);
  const std::vector<std::string> read_back = SplitLines(EncodeLines(lines, FinalLineBreak::kWith));
  FUZZ_CHECK(read_back.size() == lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k)
    FUZZ_CHECK(DecodeWindows1252(read_back[k]) == lines[k]);
  return 0;
}
