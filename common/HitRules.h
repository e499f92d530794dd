#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Draw.h"
#include "common/NumberSet.h"

namespace zalvero {

// How played numbers fared against one draw: drawn numbers among them, and whether the bonus
// number is among them too (judged for every comparison, whatever the matches).
struct HitClass {
  int matches = 0;
  bool bonus = false;
  friend bool operator==(HitClass, HitClass) = default;
};

inline constexpr int kClassCount = 12;
inline constexpr const char* kNoHits = "keine Treffer";

HitClass EvaluateHit(NumberSet played, const Draw& draw);

// "3er", "3er + Zz"; only for at least one match.
std::string HitText(HitClass hit);

// Position 1..12 in the class order 1er, 1er + Zz, 2er, …, 6er + Zz.
constexpr int ClassIndex(HitClass hit) { return 2 * hit.matches - (hit.bonus ? 0 : 1); }
constexpr HitClass ClassAt(int index) { return HitClass{(index + 1) / 2, index % 2 == 0}; }

// " mal 3er + Zz" and so on, for the totals lists.
std::string TotalText(HitClass hit);

// The count with at least as many digits as the pattern has zeros ("000" gives 012), then the
// class's total text: "012 mal 3er".
std::string FormatCount(std::uint64_t count, std::string_view pattern);
std::string TotalLine(std::uint64_t count, std::string_view pattern, HitClass hit);

// Low 1–24, even, external = the border of the 7 × 7 grid.
constexpr bool IsLow(int n) { return n >= 1 && n <= 24; }
constexpr bool IsEven(int n) { return n >= 1 && n <= 49 && n % 2 == 0; }
constexpr bool IsExternal(int n) {
  if (n < 1 || n > 49) return false;
  const int row = (n - 1) / 7;
  const int column = (n - 1) % 7;
  return row == 0 || row == 6 || column == 0 || column == 6;
}

struct TipProfile {
  int count = 0;     // k, how many numbers the profile covers
  int low = 0;       // L
  int even = 0;      // E
  int external = 0;  // X
  int sum = 0;       // S, shown as "Quersumme"

  std::string LowText() const;       // "L:k−L"
  std::string EvenText() const;      // "E:k−E"
  std::string ExternalText() const;  // "X:k−X"
  std::string SumText() const;
};

TipProfile ComputeTipProfile(NumberSet numbers);

struct Rgb {
  int red = 255;
  int green = 255;
  int blue = 255;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kColourNeutral{255, 255, 255};
inline constexpr Rgb kColourRed{255, 0, 0};
inline constexpr Rgb kColourYellow{255, 255, 0};
inline constexpr Rgb kColourGreen{0, 128, 0};

// The colour marks of a six-number tip: balanced ratios and middling sums are green.
Rgb RatioColour(int first_count);
Rgb SumColour(int sum);

}  // namespace zalvero
