/*
 * Prints a tool's message to standard error and returns its exit status, so a caller can report
 * and return in one statement.
 */
#include "tools/common/messages.h"

#include <iostream>

namespace tools {

void Complain(const char* tool, const std::string& what) {
  std::cerr << tool << ": " << what << "\n";
}

int Fail(const char* tool, const std::string& what) {
  Complain(tool, what);
  return 1;
}

int Usage(const char* tool, const char* arguments) {
  std::cerr << "usage: " << tool << " " << arguments << "\n";
  return 2;
}

}  // namespace tools
