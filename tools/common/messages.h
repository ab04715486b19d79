// What a tool says on stderr, each line opened by the tool's name, and the exit statuses
// that go with it: 1 for a failed run, 2 for a command line the tool does not take.
#pragma once

#include <string>

namespace tools {

void Complain(const char* tool, const std::string& what);
// Complains and answers 1.
int Fail(const char* tool, const std::string& what);
// "usage: <tool> <arguments>"; answers 2.
int Usage(const char* tool, const char* arguments);

}  // namespace tools
