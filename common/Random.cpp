#include "common/Random.h"

#include <cmath>

namespace zalvero {

double Random::Uniform() {
  // 53 random bits give every double in [0, 1) on the grid 2^-53, never 1 itself.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::Next(int m) { return static_cast<int>(std::floor(m * Uniform())) + 1; }

}  // namespace zalvero
