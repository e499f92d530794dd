#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/Fields.h"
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

// A draw ready for matching: a comparison costs two ANDs and a population count.
struct PreparedDraw {
  NumberSet numbers;
  NumberSet bonus;  // empty when the bonus field holds no number (the draws before 1956)
};

// Read straight from a DrawLine, without a Draw record and its date string: the checks compare the
// whole history on every click. Inline for the same reason.
inline PreparedDraw PrepareDraw(std::string_view draw_line) {
  PreparedDraw draw;
  for (int position : kDrawNumberPositions) draw.numbers.Add(ReadField(draw_line, position));
  draw.bonus.Add(ReadField(draw_line, kDrawBonusPosition));
  return draw;
}
PreparedDraw PrepareDraw(const Draw& draw);
// A draw as marked on a grid; a bonus outside 1..49 is none.
PreparedDraw PrepareDraw(NumberSet numbers, int bonus);

// The hit rule of the whole suite. Inline, as every check runs it for each draw and tip.
inline HitClass EvaluateHit(NumberSet played, const PreparedDraw& draw) {
  return HitClass{(played & draw.numbers).Count(), !(played & draw.bonus).Empty()};
}
HitClass EvaluateHit(NumberSet played, const Draw& draw);

// "3er", "3er + Zz"; only for at least one match.
std::string HitText(HitClass hit);

// Position 1..12 in the class order 1er, 1er + Zz, 2er, …, 6er + Zz.
constexpr int ClassIndex(HitClass hit) { return 2 * hit.matches - (hit.bonus ? 0 : 1); }
constexpr HitClass ClassAt(int index) { return HitClass{(index + 1) / 2, index % 2 == 0}; }

// One counter per class, at ClassIndex − 1. 64 bits, so that no list or range can make a count
// wrap.
using ClassCounters = std::array<std::uint64_t, kClassCount>;
inline void CountHit(ClassCounters& counters, HitClass hit) {
  ++counters[static_cast<std::size_t>(ClassIndex(hit) - 1)];
}

// " mal 3er + Zz" and so on, for the totals lists.
std::string TotalText(HitClass hit);

// The count with at least as many digits as the pattern has zeros ("000" gives 012), then the
// class's total text: "012 mal 3er".
std::string FormatCount(std::uint64_t count, std::string_view pattern);
std::string TotalLine(std::uint64_t count, std::string_view pattern, HitClass hit);

// A totals list: from `lowest` on, every class counted at least once, in class order, as a
// TotalLine with the pattern; "keine Treffer" alone when there is none.
std::vector<std::string> TotalLines(const ClassCounters& counters, std::string_view pattern,
                                    HitClass lowest);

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
