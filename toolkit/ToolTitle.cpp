/*
 * Joins a tool's name and version with one blank between them.
 */
#include "toolkit/ToolTitle.h"

namespace zalvero {

std::string ToolTitle(std::string_view name, std::string_view version) {
  std::string title(name);
  title += ' ';
  title += version;
  return title;
}

}  // namespace zalvero
