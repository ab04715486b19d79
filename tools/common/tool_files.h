// The files the tools read and write: whole files as bytes, written with their folder made
// first, and the Make-style dependency files the build reads back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// False when the file cannot be read.
bool ReadFile(const std::filesystem::path& path, std::string& bytes);
// False when the file could not be written whole.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
// "<target>: <prerequisite> ...", each path escaped for Make.
bool WriteDepFile(const std::filesystem::path& path, const std::string& target,
                  const std::vector<std::string>& prerequisites);

}  // namespace tools
