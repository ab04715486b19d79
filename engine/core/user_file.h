// Replacing and setting aside the player's files, so a crash or a full disk never leaves a
// saved file cut short.
// - UFILE_Replace writes a temporary file in the target's folder, flushes it to disk and
//   renames it over the target; on any failure the old file stays untouched and the
//   temporary file is removed.
// - UFILE_SetAside renames a file that failed to load to name + ".broken", replacing an
//   older one, so the next save cannot destroy what the player had.
// Paths use '/'. Never throws; failures answer false.
#pragma once

#include <cstddef>
#include <string>

bool UFILE_Replace(const std::string& path, const char* data, size_t size);
bool UFILE_SetAside(const std::string& path);
