// Loads arbitrary text as the player's "screen.lua", writes the mode it read the way
// shutdown does, loads that file and writes again: the modes and the two files must be
// equal. Nothing may crash, hang or upset a sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/ini.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

struct Mode {
  int w, h, bpp, windowed;
  std::string Text() const {
    return std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(bpp) + " " +
           std::to_string(windowed);
  }
};

// Loads, reads the four values and saves them in shutdown's six lines.
std::pair<std::string, std::string> LoadAndSave(const std::filesystem::path& root) {
  INI_Init();
  const Mode mode = {INI_GetInt("screen", "SCREEN", "w"), INI_GetInt("screen", "SCREEN", "h"),
                     INI_GetInt("screen", "SCREEN", "bpp"),
                     INI_GetBool("screen", "SCREEN", "is_windowed") ? 1 : 0};
  char line[64];
  INI_SetStr("screen.SCREEN\t= {");
  snprintf(line, sizeof line, "\tis_windowed = %i;", mode.windowed);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\tbpp         = %i;", mode.bpp);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\tw           = %i;", mode.w);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\th           = %i;", mode.h);
  INI_SetStr(line);
  INI_SetStr("}");
  INI_SaveFile("screen.lua");
  INI_Done();
  return {mode.Text(), fuzz::ReadFile(root / "user" / "screen.lua")};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = fuzz::Root("screen_fuzz", {});
  const fuzz::InRoot in_root(root);
  static const bool engine_data = [&root] {
    std::ofstream(root / "q_engine_data.lua") << "screen = {}\nSPRITES = {}\n";
    return true;
  }();
  (void)engine_data;
  fuzz::WriteUserFile(root, "screen.lua", data, size);
  const auto first = LoadAndSave(root);
  const auto second = LoadAndSave(root);
  fuzz::Check(first.first == second.first, "modes read", first.first, second.first);
  fuzz::Check(first.second == second.second, "saved files", first.second, second.second);
  return 0;
}
