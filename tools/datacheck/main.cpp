// datacheck <data folder>: checks the game's data the way the game loads it; prints each
// problem and fails when there is one.
#include <iostream>

#include "tools/datacheck/datacheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: datacheck <data folder>\n";
    return 2;
  }
  const std::vector<std::string> problems = CheckDataFolder(argv[1]);
  for (const std::string& p : problems) std::cerr << "datacheck: " << p << "\n";
  if (!problems.empty()) {
    std::cerr << "datacheck: " << problems.size() << " problem(s) in " << argv[1] << "\n";
    return 1;
  }
  std::cout << "datacheck: " << argv[1] << " is sound\n";
  return 0;
}
