#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace zalvero::testing {

inline constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Writes head, `repeat` copies of `piece` and tail without holding the file in memory.
inline void WriteRepeated(const std::filesystem::path& file, std::string_view head,
                          std::string_view piece, std::size_t repeat, std::string_view tail) {
  std::ofstream out(file, std::ios::binary);
  out << head;
  const std::size_t per_block = std::max<std::size_t>(1, kMegabyte / piece.size());
  std::string block;
  for (std::size_t k = 0; k < per_block; ++k) block += piece;
  for (std::size_t done = 0; done < repeat; done += per_block) {
    const std::size_t copies = std::min(per_block, repeat - done);
    out.write(block.data(), static_cast<std::streamsize>(copies * piece.size()));
  }
  out << tail;
}

// The peak memory of this process so far in bytes, where the platform tells it and no sanitizer
// inflates it with shadow memory and quarantined blocks.
inline std::optional<std::size_t> PeakMemory() {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
#else
  return std::nullopt;
#endif
}

// How much the peak grew since `before`; nothing where it cannot be measured.
inline std::optional<std::size_t> PeakGrowthSince(std::optional<std::size_t> before) {
  const std::optional<std::size_t> after = PeakMemory();
  if (!before || !after) return std::nullopt;
  return *after - *before;
}

}  // namespace zalvero::testing
