#pragma once

#include <cstdint>
#include <random>

namespace zalvero {

// One generator per window, seeded from the clock when it opens (tests give a fixed seed).
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double Uniform();

  // A number 1..m as the whole part of m times a uniform fraction, plus 1.
  int Next(int m);

 private:
  std::mt19937_64 engine_;
};

}  // namespace zalvero
