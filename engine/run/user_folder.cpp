#include "engine/run/user_folder.h"

#include "platform/os.h"

namespace {

constexpr const char* kMakerFolder = "QuarrowGames";
constexpr const char* kLocalFolder = "userdata";

// "<base>/QuarrowGames/<app>" when it exists or can be made, and is writable; else "".
std::string GameFolderIn(const std::string& base, const char* appName) {
  if (base.empty()) return "";
  const std::string folder = PLAT_JoinPath(PLAT_JoinPath(base, kMakerFolder), appName);
  return PLAT_MakeDirs(folder) && PLAT_ProbeWritable(folder) ? folder : "";
}

}  // namespace

std::string Q_FindUserDataFolder(bool userFolders, const char* appName, const std::string& cwd) {
  const std::string local = PLAT_JoinPath(cwd, kLocalFolder);
  if (!userFolders) return local;
  for (const std::string& base : {PLAT_GetDataHome(), PLAT_GetConfigHome()}) {
    const std::string folder = GameFolderIn(base, appName);
    if (!folder.empty()) return folder;
  }
  return local;
}
