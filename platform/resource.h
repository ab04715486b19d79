// Resource files: attached ZIP packs (libzip; stored or deflated) are searched first, in the
// order attached, with names compared without case and with '\' equal to '/'; then the file
// system, with '\' turned into '/'. HGE's Resource_* calls are the public face; packs still
// attached at exit are closed then.
#pragma once

#include <string>

namespace platform {

// A data path as the file system wants it: '\' becomes '/'.
std::string ToFsPath(const char* name);

}  // namespace platform
