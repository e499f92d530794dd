/*
 * Computes and renders a system's hit table. For each count of drawn numbers among the system's
 * positions, with and without the bonus number among the remaining ones, it enumerates every
 * possible draw and records the least and most rows per win class. ComputeHitTable produces the
 * cases from six drawn down to none. HitTablePage turns them, with texts from the caller, into the
 * lines of an HTML page, one string per line.
 */
#include "main/tips/systems/HitTable.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "common/Money.h"
#include "common/Version.h"

namespace zalvero {

namespace {

constexpr int kDrawSize = 6;

// Returns kTableClasses.size() for a class the table does not list.
std::size_t ClassColumn(HitClass hit) {
  for (std::size_t c = 0; c < kTableClasses.size(); ++c)
    if (kTableClasses[c] == hit) return c;
  return kTableClasses.size();
}

// Calls f(subset) for every subset of positions 1..size with `count` members.
template <typename F>
void ForEachSubset(int size, int count, F&& f) {
  // More members than positions gives no subset. A count of 0 gives exactly one, the empty set: f
  // runs once, and then no position can advance.
  if (count > size) return;
  std::array<int, kDrawSize> chosen{};
  // Subsets come in lexicographic order from {1..count}; for size 4, count 2: {1,2}, {1,3}, {1,4},
  // {2,3}, {2,4}, {3,4}. count must not exceed kDrawSize, the length of chosen.
  for (int i = 0; i < count; ++i) chosen[static_cast<std::size_t>(i)] = i + 1;
  while (true) {
    NumberSet subset;
    for (int i = 0; i < count; ++i) subset.Add(chosen[static_cast<std::size_t>(i)]);
    f(subset);
    int i = count - 1;
    while (i >= 0 && chosen[static_cast<std::size_t>(i)] == size - count + i + 1) --i;
    if (i < 0) return;
    ++chosen[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < count; ++j)
      chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
  }
}

// The first call copies the counts and later calls widen the ranges. The winning total is summed
// per draw, so its range can be narrower than the sum of the column ranges.
void Record(HitTableCase& entry, const std::array<long, kTableClasses.size()>& counts,
            bool& first) {
  long winning = 0;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    entry.least[c] = first ? counts[c] : std::min(entry.least[c], counts[c]);
    entry.most[c] = first ? counts[c] : std::max(entry.most[c], counts[c]);
    winning += counts[c];
  }
  entry.least_winning = first ? winning : std::min(entry.least_winning, winning);
  entry.most_winning = first ? winning : std::max(entry.most_winning, winning);
  first = false;
}

std::string Cell(long least, long most) {
  // Equal bounds mean every draw of the case gives the same count, printed as one number.
  if (least == most) return std::to_string(least);
  return std::to_string(least) + " \u2013 " + std::to_string(most);
}

// Turns the four characters that HTML reads as markup into entities, so names and descriptions
// appear as plain text on the page.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::vector<HitTableCase> ComputeHitTable(const std::vector<NumberSet>& rows, int size) {
  std::vector<HitTableCase> table;
  // Counts down, so the table starts with six drawn; a system of 5 numbers skips drawn 6.
  for (int drawn = kDrawSize; drawn >= 0; --drawn) {
    if (drawn > size) continue;
    HitTableCase without{drawn, false, {}, {}};
    HitTableCase with{drawn, true, {}, {}};
    bool first_without = true;
    bool first_with = true;
    // Each subset is one way the drawn numbers can fall on the system's positions; size 8 with 6
    // drawn gives 28 subsets.
    ForEachSubset(size, drawn, [&](NumberSet subset) {
      // Rows by matches, and for each position the rows holding it: a bonus number at that
      // position turns exactly those rows into the "+ Zz" class of their matches.
      std::array<long, kDrawSize + 1> by_matches{};
      // Indexed by position directly, so it covers positions 1 to 49.
      std::array<std::array<long, kDrawSize + 1>, 50> holding{};
      for (const NumberSet row : rows) {
        const int m = (row & subset).Count();
        ++by_matches[static_cast<std::size_t>(m)];
        row.ForEach(
            [&](int p) { ++holding[static_cast<std::size_t>(p)][static_cast<std::size_t>(m)]; });
      }
      std::array<long, kTableClasses.size()> counts{};
      // Only 3 to 6 matches win; rows with fewer fall into no column.
      for (int m = 3; m <= kDrawSize; ++m) {
        const std::size_t c = ClassColumn(HitClass{m, false});
        counts[c] = by_matches[static_cast<std::size_t>(m)];
      }
      Record(without, counts, first_without);
      // The bonus can only sit on a system position outside the draw, and each such position
      // counts as its own draw; size 8 with 6 drawn leaves 2 per subset. The case without a bonus
      // stands for a bonus outside the system.
      for (int bonus = 1; bonus <= size; ++bonus) {
        if (subset.Contains(bonus)) continue;
        std::array<long, kTableClasses.size()> bonus_counts{};
        for (int m = 3; m <= kDrawSize; ++m) {
          const long rows_with =
              holding[static_cast<std::size_t>(bonus)][static_cast<std::size_t>(m)];
          // Rows not holding the bonus keep their plain class: of 5 rows with 4 matches, 2 holding
          // the bonus, 3 count in the plain 4-match column and 2 in the 4-match bonus column.
          bonus_counts[ClassColumn(HitClass{m, false})] +=
              by_matches[static_cast<std::size_t>(m)] - rows_with;
          // A row that holds all six drawn numbers cannot hold the bonus too: no 6er + Zz column.
          if (rows_with > 0 && m < kDrawSize)
            bonus_counts[ClassColumn(HitClass{m, true})] += rows_with;
        }
        Record(with, bonus_counts, first_with);
      }
    });
    table.push_back(without);
    // When no position is left for a bonus, as when drawn equals size, no bonus case was recorded,
    // and its row is left out.
    if (!first_with) table.push_back(with);
  }
  return table;
}

std::vector<std::string> HitTablePage(const HitTablePageText& text,
                                      const std::vector<HitTableCase>& table) {
  const std::string name = Escape(text.name);
  const std::string size = std::to_string(text.size);
  // The stake sentence gives the total per draw from StakeCents for the row count and the price
  // per row, both formatted with a decimal comma.
  std::vector<std::string> page = {
      "<!DOCTYPE html>",
      "<html lang=\"de\">",
      "<head>",
      "<meta charset=\"windows-1252\">",
      "<title>Treffertabelle " + name + "</title>",
      "<style>",
      "body { font-family: Verdana, \"DejaVu Sans\", sans-serif; font-size: 10pt; margin: 2em; }",
      "h1 { font-size: 14pt; }",
      "table { border-collapse: collapse; margin: 1em 0; }",
      "th, td { border: 1px solid #808080; padding: 3px 9px; text-align: center; }",
      "th { background: #e8e8e8; }",
      "tr.bonus td { background: #f6f6ff; }",
      "p.footer { color: #606060; font-size: 8pt; margin-top: 2em; }",
      "</style>",
      "</head>",
      "<body>",
      "<h1>Treffertabelle " + name + "</h1>",
      "<p><b>" + Escape(text.kind) + "</b> mit " + size + " Zahlen in " +
          std::to_string(text.rows) + " Tippreihen, Einsatz " +
          FormatAmount(StakeCents(text.rows, text.cents_per_tip), "0.00", ",") +
          " Euro je Ziehung (" + FormatAmount(text.cents_per_tip, "0.00", ",") +
          " Euro je Tippreihe).</p>",
      "<p>Garantie: " + Escape(text.description) + "</p>",
      "<p>Jede Zeile steht f\u00FCr einen Fall: wie viele der sechs gezogenen Zahlen unter den " +
          size +
          " Systemzahlen sind, und ob die Zusatzzahl eine der \u00FCbrigen Systemzahlen "
          "ist. Jedes Feld nennt, wie viele Tippreihen des Systems die Gewinnklasse erreichen: "
          "die kleinste und die gr\u00F6\u00DFte Zahl \u00FCber alle Ziehungen dieses Falls "
          "(\u201E2 \u2013 5\u201C hei\u00DFt mindestens 2, h\u00F6chstens 5 Tippreihen). Eine "
          "einzelne Zahl gilt f\u00FCr jede Ziehung des Falls. Die letzte Spalte z\u00E4hlt die "
          "Tippreihen mit irgendeinem Gewinn ab dem 3er; steht dort mindestens 1, ist ein Gewinn "
          "sicher.</p>",
      "<table>",
  };
  // Two case columns come first, then one per class in kTableClasses order, which is also the
  // order of least and most in each case, then the total.
  std::string heading =
      "<tr><th>Richtige Systemzahlen</th><th>Zusatzzahl unter den Systemzahlen</th>";
  for (const HitClass hit : kTableClasses) heading += "<th>" + HitText(hit) + "</th>";
  page.push_back(heading + "<th>Gewinnreihen zusammen</th></tr>");
  for (const HitTableCase& entry : table) {
    // Bonus rows carry the class that the style sheet shades.
    std::string row = entry.bonus ? "<tr class=\"bonus\">" : "<tr>";
    row += "<td>" + std::to_string(entry.drawn) + "</td><td>" + (entry.bonus ? "ja" : "nein") +
           "</td>";
    for (std::size_t c = 0; c < kTableClasses.size(); ++c)
      row += "<td>" + Cell(entry.least[c], entry.most[c]) + "</td>";
    page.push_back(row + "<td>" + Cell(entry.least_winning, entry.most_winning) + "</td></tr>");
  }
  page.push_back("</table>");
  page.push_back(
      "<p>Die Zahlen sind \u00FCber jede m\u00F6gliche Ziehung berechnet, nicht gesch\u00E4tzt. "
      "Die Tippreihen entstehen, indem das System die angekreuzten Zahlen der Gr\u00F6\u00DFe "
      "nach auf seine Positionen 1 bis " +
      size + " verteilt.</p>");
  // The footer takes product, version and edition from the program's constants.
  page.push_back("<p class=\"footer\">" + std::string(kProductName) + " " + kVersion + " " +
                 kEdition + "<br>" + Escape(kCopyrightLine) + "</p>");
  page.push_back("</body>");
  page.push_back("</html>");
  // The lines carry no line ends; joining them is left to the caller.
  return page;
}

}  // namespace zalvero
