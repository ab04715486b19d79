/*
 * Wraps POSIX calls and one SDL dialog behind functions that report failure through their results.
 * PLAT_JoinPath builds on PLAT_NormalizePath, and the folder lookup, write probe and data search
 * build on them. The data and config homes share XdgHome, which picks a path and then creates it.
 * What outlives a call lies in the process and the file system: the lock descriptor, created
 * folders and the working directory.
 */
#include "platform/os.h"

#include <SDL.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kDataMarker = "q_engine_data.lua";  // the engine's first data file
constexpr const char* kNoBoxVariable = "TAMBERLIN_NO_MESSAGEBOX";

// An environment value the base-directory rules accept: set, non-empty and absolute.
const char* AbsoluteEnv(const char* name) {
  const char* value = getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

std::string XdgHome(const char* variable, const char* below_home, std::string* tried) {
  std::string path;
  if (const char* value = AbsoluteEnv(variable)) {
    path = value;
  } else {
    const std::string home = PLAT_GetHomeDir();
    // Without this stop, joining an empty home would give a path relative to the working
    // directory, such as ".local/share".
    if (home.empty()) return "";
    path = PLAT_JoinPath(home, below_home);
  }
  // Set before the folder is made, so a caller can name the path even when creating it fails.
  if (tried) *tried = path;
  return PLAT_MakeDirs(path, 0700) ? path : "";
}

bool IsDir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HasData(const std::string& folder) {
  return PLAT_FileReadable(PLAT_JoinPath(folder, kDataMarker));
}

}  // namespace

bool PLAT_WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 counts as failure too, since retrying without progress could loop forever. A
    // short write goes on from where it ended: 6 of 10 bytes taken leaves 4.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string PLAT_InstanceLockPath(const char* app_name) {
  std::string name = app_name && *app_name ? app_name : "app";
  for (char& c : name) {
    // Keeps the name a single path component: "a/b" becomes "a_b".
    if (c == '/' || c == '\\') c = '_';
  }
  if (const char* runtime = AbsoluteEnv("XDG_RUNTIME_DIR")) {
    return PLAT_JoinPath(runtime, name + ".lock");
  }
  const char* temp = AbsoluteEnv("TMPDIR");
  // The temp folder is shared between users, so the user id keeps their locks apart.
  return PLAT_JoinPath(temp ? temp : "/tmp", name + "-" + std::to_string(getuid()) + ".lock");
}

int PLAT_LockInstance(const char* app_name) {
  std::string path = PLAT_InstanceLockPath(app_name);
  // O_CLOEXEC keeps an exec'd program from inheriting the descriptor and holding the lock on.
  // O_NOFOLLOW refuses a symbolic link at the lock's name.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return PLAT_LOCK_ERROR;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may change errno, which tells a held lock from a real error.
    int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? PLAT_LOCK_BUSY : PLAT_LOCK_ERROR;
  }
  return fd;
}

void PLAT_UnlockInstance(int handle) {
  if (handle >= 0) close(handle);  // closing drops the flock
}

void PLAT_MessageBox(const char* caption, const char* text) {
  fprintf(stderr, "%s%s%s\n", caption, *caption ? ": " : "", text);
  fflush(stderr);
  const char* display = getenv("DISPLAY");
  const char* wayland = getenv("WAYLAND_DISPLAY");
  bool has_display = (display && *display) || (wayland && *wayland);
  // The variable counts by its presence, even when empty, while the display variables must hold
  // text.
  if (getenv(kNoBoxVariable) || !has_display) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}

PLAT_LocalTime PLAT_GetLocalTime() {
  time_t now = time(nullptr);
  struct tm local = {};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string PLAT_GetCurrentDir() {
  std::vector<char> buffer(PATH_MAX);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

std::string PLAT_GetHomeDir() {
  if (const char* home = AbsoluteEnv("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  // ERANGE means the entry did not fit, so the buffer doubles and the lookup runs again, until it
  // reaches 1 MiB: six doublings from 16384. The entry's strings lie in this buffer, so the result
  // is copied out before it goes.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20))
    buffer.resize(buffer.size() * 2);
  if (found && found->pw_dir && found->pw_dir[0] == '/') return found->pw_dir;
  return "";
}

std::string PLAT_GetDataHome(std::string* tried) {
  return XdgHome("XDG_DATA_HOME", ".local/share", tried);
}

std::string PLAT_GetConfigHome(std::string* tried) {
  return XdgHome("XDG_CONFIG_HOME", ".config", tried);
}

bool PLAT_FileReadable(const std::string& path) {
  return access(PLAT_NormalizePath(path).c_str(), R_OK) == 0;
}

bool PLAT_MakeDirs(const std::string& path, mode_t mode) {
  std::string p = PLAT_NormalizePath(path);
  if (p.empty()) return false;
  // The search starts at 1 to skip a leading slash: "/a/b/c" makes "/a" and "/a/b" here, and the
  // full path after the loop.
  for (size_t cut = p.find('/', 1); cut != std::string::npos; cut = p.find('/', cut + 1)) {
    std::string parent = p.substr(0, cut);
    if (mkdir(parent.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(p.c_str(), mode) != 0 && errno != EEXIST) return false;
  // EEXIST also comes back when a plain file has the name, so only this check proves a folder is
  // there.
  return IsDir(p);
}

bool PLAT_ProbeWritable(const std::string& folder) {
  std::string pattern = PLAT_JoinPath(folder, ".write-probe-XXXXXX");
  // mkostemp writes the chosen name over the X characters, so it needs a writable, terminated
  // buffer; unlink then uses that name.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);  // O_EXCL: never an existing name
  if (fd < 0) return false;
  close(fd);
  unlink(name.data());
  return true;
}

bool PLAT_CopyFile(const std::string& from, const std::string& to) {
  int in = open(PLAT_NormalizePath(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  std::string target = PLAT_NormalizePath(to);
  int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    if (n < 0 || !PLAT_WriteAll(out, buffer, static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  close(in);
  // Closing can still report a failed write, so the copy counts as complete only after it
  // succeeds.
  if (close(out) != 0) ok = false;
  if (!ok) unlink(target.c_str());  // ours: created above, so no one else's file
  return ok;
}

std::string PLAT_NormalizePath(const std::string& path) {
  std::string p = path;
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return p;
}

std::string PLAT_JoinPath(const std::string& a, const std::string& b) {
  std::string head = PLAT_NormalizePath(a);
  std::string tail = PLAT_NormalizePath(b);
  // Returns before leading separators are stripped, so "" with "/x" stays the absolute "/x", while
  // "/usr/" with "/x" gives "/usr/x".
  if (head.empty()) return tail;
  while (head.size() > 1 && head.back() == '/') head.pop_back();
  size_t start = tail.find_first_not_of('/');
  tail = start == std::string::npos ? "" : tail.substr(start);
  if (tail.empty()) return head;
  return head == "/" ? head + tail : head + "/" + tail;
}

bool PLAT_EnterDataFolder() {
  if (HasData(".")) return true;
  std::vector<char> exe(PATH_MAX);
  ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
  if (n > 0) {
    // readlink adds no terminator, so the length comes from n.
    std::string path(exe.data(), static_cast<size_t>(n));
    std::string beside = PLAT_JoinPath(path.substr(0, path.rfind('/') + 1), "data");
    // The marker is checked before chdir, so a candidate without data leaves the working directory
    // as it was for the next one.
    if (HasData(beside) && chdir(beside.c_str()) == 0) return true;
  }
  return HasData(TAMBERLIN_INSTALL_DATA) && chdir(TAMBERLIN_INSTALL_DATA) == 0;
}
