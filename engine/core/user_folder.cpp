/*
 * Chooses the folder for the player's files and builds paths inside it. Q_FindUserDataFolder tries
 * the data home, then the config home, and takes the first that GameFolderIn can create and write
 * to, noting the reason for each refusal. It only returns its choice, while Q_UserFilePath reads
 * the folder from the settings, so the result must be stored under Q_STATE_USERDATA in between.
 */
#include "engine/core/user_folder.h"

#include "engine/core/settings.h"
#include "platform/os.h"

namespace {

constexpr const char* kMakerFolder = "QuarrowGames";
constexpr const char* kLocalFolder = "userdata";

// "<base>/QuarrowGames/<app>" when it exists or can be made, and is writable; else "" and
// the reason.
std::string GameFolderIn(const std::string& base, const char* variable, const char* appName,
                         std::string* why) {
  if (base.empty()) {
    *why = std::string("no folder from $") + variable + " or the home folder";
    return "";
  }
  const std::string folder = PLAT_JoinPath(PLAT_JoinPath(base, kMakerFolder), appName);
  if (!PLAT_MakeDirs(folder)) {
    *why = "can't create \"" + folder + "\"";
    return "";
  }
  if (!PLAT_ProbeWritable(folder)) {
    *why = "\"" + folder + "\" is not writable";
    return "";
  }
  return folder;
}

}  // namespace

std::string Q_FindUserDataFolder(bool userFolders, const char* appName, const std::string& cwd,
                                 std::vector<std::string>* notes) {
  // Unlike the candidates below, this folder is returned without being created or probed.
  if (!userFolders) return PLAT_JoinPath(cwd, kLocalFolder);
  const struct {
    const char* variable;
    std::string base;
  } candidates[] = {{"XDG_DATA_HOME", PLAT_GetDataHome()},
                    {"XDG_CONFIG_HOME", PLAT_GetConfigHome()}};
  for (const auto& c : candidates) {
    std::string why;
    const std::string folder = GameFolderIn(c.base, c.variable, appName, &why);
    if (!folder.empty()) return folder;
    if (notes) notes->push_back(why);
  }
  // No candidate worked; the reasons are in notes if the caller passed one.
  return "";
}

std::string Q_UserFilePath(const char* name) {
  const std::string folder = Q_GetStateStr(Q_STATE_USERDATA);
  if (folder.empty() || !name) return "";
  return PLAT_JoinPath(folder, name);
}
