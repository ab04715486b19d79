/*
 * Picks the folder for the player's files by trying two base folders in turn, data home before
 * config home, and taking the first where the game's own folder can be made and written. Each base
 * that fails adds its reason to the caller's notes, and an empty result means neither worked.
 */
#include "engine/run/user_folder.h"

#include "platform/os.h"

namespace {

constexpr const char* kMakerFolder = "QuarrowGames";
constexpr const char* kLocalFolder = "userdata";

// "<base>/QuarrowGames/<app>" when it exists or can be made, and is writable; else "" and
// the reason.
std::string GameFolderIn(const std::string& base, const std::string& tried, const char* variable,
                         const char* appName, std::string* why) {
  // With nothing tried, the reason reads "no $XDG_DATA_HOME and no home folder"; otherwise it
  // names the path in tried.
  if (base.empty()) {
    *why = tried.empty() ? std::string("no $") + variable + " and no home folder"
                         : "can't create \"" + tried + "\"";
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
  // This path is returned unprobed and not created here, and notes stays untouched.
  if (!userFolders) return PLAT_JoinPath(cwd, kLocalFolder);
  struct Candidate {
    const char* variable;
    std::string tried;
    std::string base;
  } candidates[2] = {{"XDG_DATA_HOME", "", ""}, {"XDG_CONFIG_HOME", "", ""}};
  candidates[0].base = PLAT_GetDataHome(&candidates[0].tried);
  candidates[1].base = PLAT_GetConfigHome(&candidates[1].tried);
  for (const Candidate& c : candidates) {
    std::string why;
    const std::string folder = GameFolderIn(c.base, c.tried, c.variable, appName, &why);
    if (!folder.empty()) return folder;
    if (notes) notes->push_back(why);
  }
  return "";
}
