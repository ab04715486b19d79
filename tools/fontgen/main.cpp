// fontgen: renders one font manifest into its glyph sheet and its Lua description.
//   fontgen <manifest> <font folder> <data folder> <lua file> [<dependency file>]
#include <filesystem>

#include "tools/common/messages.h"
#include "tools/common/picture_outputs.h"
#include "tools/common/tool_files.h"
#include "tools/fontgen/font_lua.h"
#include "tools/fontgen/glyph_sheet.h"
#include "tools/fontgen/manifest.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "fontgen";

// Runs parse, render, picture and Lua in that order and leaves at the first failure, so the Lua
// description is written only once its picture exists.
int Generate(const std::string& manifestPath, const fs::path& fontDir, const fs::path& dataDir,
             const fs::path& luaPath, const std::string& depPath) {
  std::string text;
  if (!tools::ReadFile(manifestPath, text)) {
    return tools::Fail(kTool, manifestPath + ": cannot be read");
  }

  fontgen::Font font;
  fontgen::GlyphSheet sheet;
  std::string error;
  if (!fontgen::ParseManifest(text, manifestPath, font, error)) return tools::Fail(kTool, error);
  const fs::path face = fontDir / font.face;
  const fs::path picture = dataDir / font.output;
  std::error_code ec;
  // Passing ec keeps this from throwing. The code is not read, because a folder that could not be
  // made shows up as WritePng's failure.
  fs::create_directories(picture.parent_path(), ec);
  if (!fontgen::RenderSheet(font, face.string(), sheet, error) ||
      !fontgen::WritePng(sheet, picture.string(), error)) {
    return tools::FailPicture(kTool, manifestPath, error, picture, luaPath);
  }
  // Only the file name is handed on, so the source named to FontLua does not vary with the folder
  // the tool was called from.
  const std::string source = fs::path(manifestPath).filename().string();
  return tools::WriteDescription(kTool, luaPath, fontgen::FontLua(font, sheet, source), depPath,
                                 {face.string()});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    return tools::Usage(kTool,
                        "<manifest> <font folder> <data folder> <lua file> [<dependency file>]");
  }
  // argc counts the program name too, so 6 means the optional dependency file was given; otherwise
  // its path is empty.
  return Generate(argv[1], argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
}
