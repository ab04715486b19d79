// levelcheck <data folder>: checks every level of the game's data the way the game reads
// it; prints each error and warning and fails when there is an error.
#include <iostream>

#include "tools/common/messages.h"
#include "tools/levelcheck/levelcheck.h"

int main(int argc, char** argv) {
  constexpr const char* kTool = "levelcheck";
  if (argc != 2) return tools::Usage(kTool, "<data folder>");
  int errors = 0, warnings = 0;
  for (const Finding& f : CheckLevelsInFolder(argv[1])) {
    tools::Complain(kTool, std::string(f.error ? "error: " : "warning: ") + f.text);
    (f.error ? errors : warnings)++;
  }
  if (errors > 0) {
    return tools::Fail(kTool, std::to_string(errors) + " error(s), " + std::to_string(warnings) +
                                  " warning(s) in " + argv[1]);
  }
  std::cout << kTool << ": the levels of " << argv[1] << " are sound";
  if (warnings > 0) std::cout << " (" << warnings << " warning(s))";
  std::cout << "\n";
  return 0;
}
