// Replacing and setting aside the player's files, so a crash or a full disk never leaves a
// saved file cut short.
// - UFILE_Replace writes a temporary file in the target's folder, flushes it to disk and
//   renames it over the target; on any failure the old file stays untouched and the
//   temporary file is removed.
// - UFILE_SetAside renames a file that failed to load to name + ".broken", replacing an
//   older one, so the next save cannot destroy what the player had.
// - UFILE_RemoveStaleTemps removes what interrupted saves and write probes left in the
//   folder: regular files named "<name>.lua.tmp-XXXXXX" or ".write-probe-XXXXXX", the
//   names this program makes. Start-up calls it while it holds the single-instance lock,
//   so no save of ours is under way.
// Paths use '/'. Never throws; failures answer false.
#pragma once

#include <cstddef>
#include <string>

// "<user-data folder>/<name>" (setting 4), or "" when there is no user folder: then nothing
// is saved, and never into the working folder, which holds the shipped data.
std::string UFILE_UserPath(const char* name);
bool UFILE_Replace(const std::string& path, const char* data, size_t size);
bool UFILE_SetAside(const std::string& path);
// The number of files removed.
int UFILE_RemoveStaleTemps(const std::string& folder);
