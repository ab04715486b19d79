// fontgen: renders one font manifest into its glyph sheet and its Lua description.
//   fontgen <manifest> <font folder> <data folder> <lua file> [<dependency file>]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/fontgen/font_lua.h"
#include "tools/fontgen/glyph_sheet.h"
#include "tools/fontgen/manifest.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& what) {
  std::cerr << "fontgen: " << what << "\n";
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

int Generate(const std::string& manifestPath, const fs::path& fontDir, const fs::path& dataDir,
             const fs::path& luaPath, const std::string& depPath) {
  std::ifstream in(manifestPath, std::ios::binary);
  if (!in) return Fail(manifestPath + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();

  fontgen::Font font;
  fontgen::GlyphSheet sheet;
  std::string error;
  if (!fontgen::ParseManifest(text.str(), manifestPath, font, error)) return Fail(error);
  const fs::path face = fontDir / font.face;
  const fs::path picture = dataDir / font.output;
  std::error_code ec;
  fs::create_directories(picture.parent_path(), ec);
  if (!fontgen::RenderSheet(font, face.string(), sheet, error) ||
      !fontgen::WritePng(sheet, picture.string(), error)) {
    fs::remove(picture, ec);
    fs::remove(luaPath, ec);  // nothing stale may look up to date
    return Fail(manifestPath + ": " + error);
  }
  const std::string source = fs::path(manifestPath).filename().string();
  if (!WriteText(luaPath, fontgen::FontLua(font, sheet, source))) {
    return Fail(luaPath.string() + ": cannot be written");
  }
  if (!depPath.empty() && !WriteText(depPath, MakeEscaped(luaPath.string()) + ": " +
                                                  MakeEscaped(face.string()) + "\n")) {
    return Fail(depPath + ": cannot be written");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    return Fail(
        "usage: fontgen <manifest> <font folder> <data folder> <lua file> [<dependency file>]");
  }
  return Generate(argv[1], argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
}
