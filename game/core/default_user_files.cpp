#include "game/core/default_user_files.h"

#include "platform/os.h"

namespace {

constexpr const char* kFiles[] = {"profiles.lua", "options.lua",     "highscores.lua",
                                  "screen.lua",   "level_bests.lua", "default_profile.lua"};

}  // namespace

void copyDefaultUserFiles(const std::string& fromFolder, const std::string& toFolder) {
  if (toFolder.empty()) return;  // no user folder: the shipped copies are read in place
  for (const char* name : kFiles) {
    PLAT_CopyFile(PLAT_JoinPath(fromFolder, name), PLAT_JoinPath(toFolder, name));
  }
}
