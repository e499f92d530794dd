#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Draw.h"
#include "common/Fields.h"
#include "common/NumberSet.h"

namespace zalvero {

// How played numbers fared against one draw: drawn numbers among them, whether the Zusatzzahl is
// among them too (judged for every comparison, whatever the matches), and whether the draw's
// Superzahl is the player's. A draw has a Zusatzzahl or a Superzahl, never both.
struct HitClass {
  int matches = 0;
  bool bonus = false;
  bool superzahl = false;
  friend bool operator==(HitClass, HitClass) = default;
};

// Three classes for each count of matches: plain, + Zz, + SZ.
inline constexpr int kClassCount = 18;
inline constexpr const char* kNoHits = "keine Treffer";
// No Superzahl: a draw before 04.05.2013 or one whose file holds none, or a player who gave none.
inline constexpr int kNoSuperzahl = -1;

// A draw ready for matching: a comparison costs two ANDs and a population count.
struct PreparedDraw {
  NumberSet numbers;
  NumberSet bonus;  // empty when the bonus field holds no number (before 1956, since May 2013)
  int superzahl = kNoSuperzahl;
};

// Read straight from a DrawLine, without a Draw record and its date string: the checks compare the
// whole history on every click. Inline for the same reason.
inline PreparedDraw PrepareDraw(std::string_view draw_line) {
  PreparedDraw draw;
  for (int position : kDrawNumberPositions) draw.numbers.Add(ReadField(draw_line, position));
  draw.bonus.Add(ReadField(draw_line, kDrawBonusPosition));
  draw.superzahl = ReadSuperzahl(draw_line).value_or(kNoSuperzahl);
  return draw;
}
PreparedDraw PrepareDraw(const Draw& draw);
// A draw as marked on a grid; a bonus outside 1..49 is none, a Superzahl outside 0..9 too.
PreparedDraw PrepareDraw(NumberSet numbers, int bonus, int superzahl = kNoSuperzahl);

// The hit rule of the whole suite. Inline, as every check runs it for each draw and tip.
// `player_superzahl` is the Superzahl of the player's slip, kNoSuperzahl when not known.
inline HitClass EvaluateHit(NumberSet played, const PreparedDraw& draw,
                            int player_superzahl = kNoSuperzahl) {
  return HitClass{(played & draw.numbers).Count(), !(played & draw.bonus).Empty(),
                  player_superzahl != kNoSuperzahl && player_superzahl == draw.superzahl};
}
HitClass EvaluateHit(NumberSet played, const Draw& draw, int player_superzahl = kNoSuperzahl);

// The player's Superzahl as EvaluateHit takes it.
constexpr int PlayerSuperzahl(std::optional<int> superzahl) {
  return superzahl && *superzahl >= 0 && *superzahl <= 9 ? *superzahl : kNoSuperzahl;
}

// "3er", "3er + Zz", "3er + SZ"; only for at least one match.
std::string HitText(HitClass hit);

// Position 1..18 in the class order 1er, 1er + Zz, 1er + SZ, 2er, …, 6er + SZ.
constexpr int ClassIndex(HitClass hit) {
  return 3 * hit.matches - 2 + (hit.bonus ? 1 : hit.superzahl ? 2 : 0);
}
constexpr HitClass ClassAt(int index) {
  return HitClass{(index + 2) / 3, (index - 1) % 3 == 1, (index - 1) % 3 == 2};
}

// Whether a check whose lowest listed class is the `lowest_matches`er lists and counts the hit.
// Where that is the 3er, 2er + SZ is listed as well, since it wins.
constexpr bool IsListed(HitClass hit, int lowest_matches) {
  if (hit.matches < 1) return false;
  return hit.matches >= lowest_matches ||
         (lowest_matches == 3 && hit.matches == 2 && hit.superzahl);
}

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

// A totals list: every class that IsListed from `lowest_matches` on and was counted at least once,
// in class order, as a TotalLine with the pattern; "keine Treffer" alone when there is none.
std::vector<std::string> TotalLines(const ClassCounters& counters, std::string_view pattern,
                                    int lowest_matches);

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
