#pragma once

namespace zalvero {

// The caption and the signature of the files this tool writes are made from these.
inline constexpr const char* kToolName = "Plovenna";
inline constexpr const char* kToolVersion = "1.10";

}  // namespace zalvero
