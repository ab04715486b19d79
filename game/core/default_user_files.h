// The player's files that the program ships defaults for. Missing ones are copied from the
// program's own "userdata" folder into the user-data folder; an existing file is never
// replaced, and a missing default is skipped quietly (its reader copes with no file).
#pragma once

#include <string>

void copyDefaultUserFiles(const std::string& fromFolder, const std::string& toFolder);
