#pragma once

namespace zalvero {

// The caption and the signature of the files this tool writes are made from these.
inline constexpr const char* kToolName = "Ferunda";
inline constexpr const char* kToolVersion = "2.11";

}  // namespace zalvero
