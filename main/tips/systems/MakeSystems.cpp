// Writes the shipped systems into an AppFolder: System/<name>.txt and System/Tabelle/<name>.htm.
// Refuses to write a system whose rows do not keep what its first line promises.
//   make_systems <AppFolder>
#include <filesystem>
#include <iostream>

#include "common/TextFile.h"
#include "main/tips/systems/ShippedSystems.h"

int main(int argc, char* argv[]) {
  using namespace zalvero;
  if (argc != 2) {
    std::cerr << "usage: make_systems <AppFolder>\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "System";
  std::filesystem::create_directories(folder / "Tabelle");
  for (const ShippedSystem& system : ShippedSystems()) {
    for (const Guarantee g : system.guarantees) {
      if (!KeepsGuarantee(RowSets(system), system.size, g)) {
        std::cerr << system.name << ": no " << g.matches << "er for every " << g.drawn
                  << " drawn numbers\n";
        return 1;
      }
    }
    if (!WriteTextFile(folder / (system.name + ".txt"), DefinitionLines(system),
                       FinalLineBreak::kWith) ||
        !WriteTextFile(folder / "Tabelle" / (system.name + ".htm"), HitTableLines(system),
                       FinalLineBreak::kWith)) {
      std::cerr << system.name << ": not written\n";
      return 1;
    }
    std::cout << system.name << ": " << system.rows.size() << " rows\n";
  }
  return 0;
}
