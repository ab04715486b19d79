// svgbake: bakes one sheet manifest into its picture and its Lua description.
//   svgbake <manifest> <data folder> <lua file> [<dependency file>]
//   svgbake --contact <out.png> <zoom> <picture.png>...   (a contact sheet to look at art)
#include <cstdlib>
#include <filesystem>

#include "tools/common/messages.h"
#include "tools/common/picture_outputs.h"
#include "tools/common/tool_files.h"
#include "tools/svgbake/lua_out.h"
#include "tools/svgbake/manifest.h"
#include "tools/svgbake/pack.h"
#include "tools/svgbake/raster.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "svgbake";

// Each step feeds the next: parsing fills the sheet, packing gives every frame its cell, and
// drawing needs both. The Lua file is written only after the picture succeeded, and used carries
// the SVG paths from BakeSheet to the dependency file.
int Bake(const std::string& manifestPath, const fs::path& dataDir, const fs::path& luaPath,
         const std::string& depPath) {
  std::string text;
  if (!tools::ReadFile(manifestPath, text)) {
    return tools::Fail(kTool, manifestPath + ": cannot be read");
  }

  svgbake::Sheet sheet;
  svgbake::Layout layout;
  std::string error;
  if (!svgbake::ParseManifest(text, manifestPath, sheet, error)) return tools::Fail(kTool, error);
  if (!svgbake::PackSheet(sheet, layout, error)) {
    return tools::Fail(kTool, manifestPath + ": " + error);
  }

  const fs::path picture = dataDir / sheet.output;
  std::error_code ec;
  // The error code is not looked at here, as a folder that could not be made shows up when
  // BakeSheet fails to write the picture.
  fs::create_directories(picture.parent_path(), ec);
  std::vector<std::string> used;
  const std::string dir = fs::path(manifestPath).parent_path().string();
  // A manifest named without a folder has an empty parent path. BakeSheet joins with "/", so an
  // empty dir would turn a.svg into /a.svg at the root.
  if (!svgbake::BakeSheet(sheet, layout, dir.empty() ? "." : dir, picture.string(), used, error)) {
    return tools::FailPicture(kTool, manifestPath, error, picture, luaPath);
  }
  const std::string source = fs::path(manifestPath).filename().string();
  return tools::WriteDescription(kTool, luaPath, svgbake::SheetLua(sheet, layout, source), depPath,
                                 used);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--contact") {
    std::string error;
    const int zoom = std::atoi(argv[3]);
    // atoi gives 0 for text that is not a number, so the lower bound turns that away too.
    if (zoom < 1 || zoom > 16) return tools::Fail(kTool, "zoom must be 1 to 16");
    std::vector<std::string> pngs(argv + 4, argv + argc);
    if (!svgbake::WriteContactSheet(pngs, zoom, argv[2], error)) return tools::Fail(kTool, error);
    return 0;
  }
  if (argc != 4 && argc != 5) {
    return tools::Usage(kTool, "<manifest> <data folder> <lua file> [<dependency file>]");
  }
  return Bake(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
}
