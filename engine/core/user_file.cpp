/*
 * Saves a file by writing a uniquely named neighbour and renaming it over the target, so the
 * target's name leads to either the old content or the new. UFILE_RemoveStaleTemps later finds
 * leftovers purely by name. The name pattern in UFILE_Replace and the checks in IsTempName must
 * therefore change together.
 */
#include "engine/core/user_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <vector>

#include "engine/core/settings.h"
#include "platform/os.h"

namespace {

constexpr const char kTempMark[] = ".tmp-";
constexpr const char kProbePrefix[] = ".write-probe-";
constexpr size_t kUniqueLength = 6;  // the X's of mkstemp's template

// start is the offset just past the mark; exactly six letters or digits must follow and end the
// name.
bool EndsInUnique(const std::string& name, size_t start) {
  if (name.size() != start + kUniqueLength) return false;
  for (size_t i = start; i < name.size(); ++i)
    if (!isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The rename itself reaches the disk only with the folder's own entry.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A name UFILE_Replace or the write probe makes.
bool IsTempName(const std::string& name) {
  if (name.rfind(kProbePrefix, 0) == 0) return EndsInUnique(name, sizeof kProbePrefix - 1);
  // At least one character must precede ".lua": in "a.lua.tmp-Ab12Cd" the mark is at 5 and passes,
  // in ".lua.tmp-Ab12Cd" it is at 4 and does not.
  const size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark < 5 || name.compare(mark - 4, 4, ".lua") != 0)
    return false;
  return EndsInUnique(name, mark + sizeof kTempMark - 1);
}

}  // namespace

std::string UFILE_UserPath(const char* name) {
  const std::string folder = Q_GetStateStr(Q_STATE_USERDATA);
  if (folder.empty() || !name) return "";
  return PLAT_JoinPath(folder, name);
}

bool UFILE_Replace(const std::string& path, const char* data, size_t size) {
  std::string temp = path + ".tmp-XXXXXX";
  // mkstemp overwrites the X's in place, so it needs a writable, zero-terminated buffer.
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return false;
  temp = name.data();
  // The data is flushed before the rename, so the target's name is not moved to content that a
  // crash could still lose.
  bool ok = PLAT_WriteAll(fd, data, size) && fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even after a failed
  // write.
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

bool UFILE_SetAside(const std::string& path) {
  return rename(path.c_str(), (path + ".broken").c_str()) == 0;
}

int UFILE_RemoveStaleTemps(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTempName(name)) continue;
    const std::string path = folder + "/" + name;
    struct stat info;
    // lstat does not follow links, so a symbolic link with a matching name is left in place.
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(path.c_str()) == 0)
      ++removed;
  }
  closedir(dir);
  return removed;
}
