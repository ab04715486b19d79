// Resource files: attached ZIP packs (libzip; stored or deflated) are searched first, in the
// order attached, with names compared without case and with '\' equal to '/'; then the file
// system, with '\' turned into '/'. HGE's Resource_* calls are the public face; packs still
// attached at exit are closed then. A name that matches a pack entry which cannot be read
// fails rather than falling through to the file system. Loaded data is malloc'd with one
// spare byte (never nullptr for an empty file) and freed with Resource_Free.
#pragma once

#include <string>

namespace platform {

// A data path as the file system wants it ('\' becomes '/'); null reads as empty.
std::string ToFsPath(const char* name);

}  // namespace platform
