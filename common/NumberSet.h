#pragma once

#include <bit>
#include <cstdint>

namespace zalvero {

// A set of lottery numbers 1..49 as one bit each, so that comparing a tip with a draw is a single
// AND and a population count. Serves as the 49 mark flags of a grid as well.
class NumberSet {
 public:
  constexpr NumberSet() = default;

  static constexpr bool IsNumber(int n) { return n >= 1 && n <= 49; }

  // Values outside 1..49 (a damaged field reads 0) are not numbers and are ignored.
  constexpr void Add(int n) {
    if (IsNumber(n)) bits_ |= Bit(n);
  }
  constexpr void Remove(int n) {
    if (IsNumber(n)) bits_ &= ~Bit(n);
  }
  constexpr void Toggle(int n) {
    if (IsNumber(n)) bits_ ^= Bit(n);
  }
  constexpr bool Contains(int n) const { return IsNumber(n) && (bits_ & Bit(n)) != 0; }
  constexpr int Count() const { return std::popcount(bits_); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Clear() { bits_ = 0; }

  constexpr NumberSet operator&(NumberSet other) const { return FromBits(bits_ & other.bits_); }
  constexpr std::uint64_t Bits() const { return bits_; }
  static constexpr NumberSet FromBits(std::uint64_t bits) {
    NumberSet set;
    set.bits_ = bits & kAllNumbers;
    return set;
  }

  friend constexpr bool operator==(NumberSet, NumberSet) = default;

  // Calls f(n) for every member in ascending order.
  template <typename F>
  constexpr void ForEach(F&& f) const {
    for (std::uint64_t rest = bits_; rest != 0; rest &= rest - 1) f(std::countr_zero(rest));
  }

 private:
  static constexpr std::uint64_t Bit(int n) { return std::uint64_t{1} << n; }
  static constexpr std::uint64_t kAllNumbers = ((std::uint64_t{1} << 50) - 1) & ~std::uint64_t{1};
  std::uint64_t bits_ = 0;
};

}  // namespace zalvero
