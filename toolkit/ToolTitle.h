#pragma once

#include <string>
#include <string_view>

namespace zalvero {

// A tool's caption and the signature of its files: name, a blank, version ("Sendravik 1.11").
std::string ToolTitle(std::string_view name, std::string_view version);

}  // namespace zalvero
