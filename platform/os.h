// Operating-system services the engine needs besides the window: single instance, message
// boxes, local time, folders and files. All names carry the PLAT_ prefix.
// - Paths are UTF-8 with '/'; PLAT_NormalizePath turns '\' into '/' for paths built the
//   Windows way. Every function here accepts either separator.
// - Folders: the XDG base-directory rules, resolved here (unset, empty and relative values
//   are ignored); an empty string means "not available".
// - Nothing here overwrites or deletes an existing file: the write probe creates a new,
//   unique file exclusively, and the copy refuses an existing target.
// - Never throws; failures answer false, an empty string or PLAT_LOCK_ERROR.
#pragma once

#include <sys/types.h>

#include <string>

// Single instance: an exclusive flock() on "<runtime dir>/<name>.lock" ($XDG_RUNTIME_DIR),
// else "<temp dir>/<name>-<uid>.lock". The kernel frees it when the process ends.
enum { PLAT_LOCK_BUSY = -1, PLAT_LOCK_ERROR = -2 };
int PLAT_LockInstance(const char* app_name);  // a handle >= 0, busy, or error
void PLAT_UnlockInstance(int handle);
std::string PLAT_InstanceLockPath(const char* app_name);

// An error box (caption, text), always also on stderr; stderr only when
// $TAMBERLIN_NO_MESSAGEBOX is set or no display exists. Blocks until dismissed.
void PLAT_MessageBox(const char* caption, const char* text);

struct PLAT_LocalTime {
  int year, month, day;  // month 1-12, day 1-31
  int hour, minute, second;
};
PLAT_LocalTime PLAT_GetLocalTime();

std::string PLAT_GetCurrentDir();  // "" when unknown

// The home folder: $HOME when absolute, else the password database's entry; "" when
// neither gives an absolute path.
std::string PLAT_GetHomeDir();

// $XDG_DATA_HOME (default ~/.local/share) and $XDG_CONFIG_HOME (default ~/.config),
// created (0700) when missing; "" when unavailable (no home folder to fall back on, or
// the folder cannot be created). tried, when given, receives the path that was tried
// ("" when there was none).
std::string PLAT_GetDataHome(std::string* tried = nullptr);
std::string PLAT_GetConfigHome(std::string* tried = nullptr);

// True when the file exists and may be read.
bool PLAT_FileReadable(const std::string& path);
// Creates the folder and its missing parents with the given mode; true when it exists.
bool PLAT_MakeDirs(const std::string& path, mode_t mode = 0700);
// True when a new file can be created in the folder (made exclusively, then removed).
bool PLAT_ProbeWritable(const std::string& folder);
// Copies a file; false (and nothing written) when the target already exists.
bool PLAT_CopyFile(const std::string& from, const std::string& to);
// Writes all of the bytes, retrying short and interrupted writes; false on an error.
bool PLAT_WriteAll(int fd, const char* data, size_t size);

std::string PLAT_NormalizePath(const std::string& path);
// "a" + "/" + "b" with exactly one separator between; b stays below a even when it starts
// with a separator.
std::string PLAT_JoinPath(const std::string& a, const std::string& b);

// The game reads its data from the working directory. When that holds no
// q_engine_data.lua, changes to the "data" folder beside the executable, else to the
// installed data folder. True when the working directory now holds the data.
bool PLAT_EnterDataFolder();
