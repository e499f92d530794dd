#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// A broken promise must crash, so that libFuzzer stops and keeps the input that broke it.
#define FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::zalvero::fuzz::Fail(#condition, __FILE__, __LINE__))

namespace zalvero::fuzz {

[[noreturn]] void Fail(const char* condition, const char* file, int line);

// A file of this process alone, holding `bytes`, for the readers that take a path. The folder goes
// when the process ends.
std::filesystem::path ScratchFile(std::string_view name, std::string_view bytes);
std::string ReadScratch(const std::filesystem::path& file);

// The input cut at its first `count - 1` NUL bytes, so seeds stay readable files: the last part
// keeps the rest, and missing parts are empty.
std::vector<std::string_view> SplitAtNul(std::string_view data, std::size_t count);

}  // namespace zalvero::fuzz
