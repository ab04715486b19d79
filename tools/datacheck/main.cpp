// datacheck <data folder>: checks the game's data the way the game loads it; prints each
// problem and fails when there is one.
#include <iostream>

#include "tools/common/messages.h"
#include "tools/datacheck/datacheck.h"

int main(int argc, char** argv) {
  constexpr const char* kTool = "datacheck";
  if (argc != 2) return tools::Usage(kTool, "<data folder>");
  const std::vector<std::string> problems = CheckDataFolder(argv[1]);
  for (const std::string& p : problems) tools::Complain(kTool, p);
  if (!problems.empty()) {
    return tools::Fail(kTool, std::to_string(problems.size()) + " problem(s) in " + argv[1]);
  }
  std::cout << kTool << ": " << argv[1] << " is sound\n";
  return 0;
}
