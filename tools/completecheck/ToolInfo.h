#pragma once

namespace zalvero {

// The caption and the signature of the files this tool writes are made from these.
inline constexpr const char* kToolName = "Wistrabel";
inline constexpr const char* kToolVersion = "1.11";

}  // namespace zalvero
