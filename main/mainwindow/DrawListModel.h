#pragma once

#include <string>
#include <vector>

#include "common/widgets/LinesModel.h"

namespace zalvero {

// The former name and constructor of LinesModel, for the windows that still use them; to be
// removed once they construct a LinesModel.
class DrawListModel : public LinesModel {
 public:
  enum class Shows { kWholeLine, kDate };

  DrawListModel(const std::vector<std::string>& lines, Shows shows, QObject* parent = nullptr)
      : LinesModel(lines, shows == Shows::kDate ? kDate : kWhole, parent) {}
};

}  // namespace zalvero
