// svgbake: bakes one sheet manifest into its picture and its Lua description.
//   svgbake <manifest> <data folder> <lua file> [<dependency file>]
//   svgbake --contact <out.png> <zoom> <picture.png>...   (a contact sheet to look at art)
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/svgbake/lua_out.h"
#include "tools/svgbake/manifest.h"
#include "tools/svgbake/pack.h"
#include "tools/svgbake/raster.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& what) {
  std::cerr << "svgbake: " << what << "\n";
  return 1;
}

std::string MakeEscaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

int Bake(const std::string& manifestPath, const fs::path& dataDir, const fs::path& luaPath,
         const std::string& depPath) {
  std::ifstream in(manifestPath, std::ios::binary);
  if (!in) return Fail(manifestPath + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();

  svgbake::Sheet sheet;
  svgbake::Layout layout;
  std::string error;
  if (!svgbake::ParseManifest(text.str(), manifestPath, sheet, error)) return Fail(error);
  if (!svgbake::PackSheet(sheet, layout, error)) return Fail(manifestPath + ": " + error);

  const fs::path picture = dataDir / sheet.output;
  std::error_code ec;
  fs::create_directories(picture.parent_path(), ec);
  std::vector<std::string> used;
  const std::string dir = fs::path(manifestPath).parent_path().string();
  if (!svgbake::BakeSheet(sheet, layout, dir.empty() ? "." : dir, picture.string(), used, error)) {
    fs::remove(picture, ec);
    fs::remove(luaPath, ec);  // nothing stale may look up to date
    return Fail(manifestPath + ": " + error);
  }
  const std::string source = fs::path(manifestPath).filename().string();
  if (!WriteText(luaPath, svgbake::SheetLua(sheet, layout, source))) {
    return Fail(luaPath.string() + ": cannot be written");
  }
  if (!depPath.empty()) {
    std::string deps = MakeEscaped(luaPath.string()) + ":";
    for (const std::string& u : used) deps += " " + MakeEscaped(u);
    if (!WriteText(depPath, deps + "\n")) return Fail(depPath + ": cannot be written");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--contact") {
    std::string error;
    const int zoom = std::atoi(argv[3]);
    if (zoom < 1 || zoom > 16) return Fail("zoom must be 1 to 16");
    std::vector<std::string> pngs(argv + 4, argv + argc);
    if (!svgbake::WriteContactSheet(pngs, zoom, argv[2], error)) return Fail(error);
    return 0;
  }
  if (argc != 4 && argc != 5) {
    return Fail("usage: svgbake <manifest> <data folder> <lua file> [<dependency file>]");
  }
  return Bake(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "");
}
