/*
 * Finishes a picture tool's run: on failure both outputs are deleted before the message, on
 * success the Lua text is written before the dependency file.
 */
#include "tools/common/picture_outputs.h"

#include "tools/common/messages.h"
#include "tools/common/tool_files.h"

namespace tools {

int FailPicture(const char* tool, const std::string& manifest, const std::string& error,
                const std::filesystem::path& picture, const std::filesystem::path& lua) {
  std::error_code ec;
  // With the error code passed, a file that was not there to remove neither throws nor hides the
  // real error.
  std::filesystem::remove(picture, ec);
  std::filesystem::remove(lua, ec);
  return Fail(tool, manifest + ": " + error);
}

int WriteDescription(const char* tool, const std::filesystem::path& lua, const std::string& text,
                     const std::string& depPath, const std::vector<std::string>& madeFrom) {
  if (!WriteFile(lua, text)) return Fail(tool, lua.string() + ": cannot be written");
  if (!depPath.empty() && !WriteDepFile(depPath, lua.string(), madeFrom)) {
    return Fail(tool, depPath + ": cannot be written");
  }
  return 0;
}

}  // namespace tools
