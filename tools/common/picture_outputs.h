// The outputs of a tool that turns one manifest into a picture under the data folder and the
// picture's Lua description, with a dependency file for the build. Each call says what failed
// and answers the tool's exit status.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The picture could not be made: it and the Lua file go, so nothing stale looks up to date.
int FailPicture(const char* tool, const std::string& manifest, const std::string& error,
                const std::filesystem::path& picture, const std::filesystem::path& lua);

// Writes the Lua file and, unless depPath is empty, the dependency file naming what the
// picture was made from.
int WriteDescription(const char* tool, const std::filesystem::path& lua, const std::string& text,
                     const std::string& depPath, const std::vector<std::string>& madeFrom);

}  // namespace tools
