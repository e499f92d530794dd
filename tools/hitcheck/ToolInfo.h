#pragma once

namespace zalvero {

// The caption and the signature of the files this tool writes are made from these.
inline constexpr const char* kToolName = "Morquell";
inline constexpr const char* kToolVersion = "1.21";

}  // namespace zalvero
