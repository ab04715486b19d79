// Loads arbitrary text as the player's "screen.lua", writes the mode it read the way
// shutdown does, loads that file and writes again: the modes and the two files must be
// equal. Nothing may crash, hang or upset a sanitizer.
#include <cstddef>
#include <cstdint>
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

// Loads, reads the four values and saves them as shutdown does.
std::pair<std::string, std::string> LoadAndSave(const std::filesystem::path& root) {
  INI_Init();
  const Mode mode = {INI_GetInt("screen", "SCREEN", "w"), INI_GetInt("screen", "SCREEN", "h"),
                     INI_GetInt("screen", "SCREEN", "bpp"),
                     INI_GetBool("screen", "SCREEN", "is_windowed") ? 1 : 0};
  INI_SaveScreenFile(mode.w, mode.h, mode.bpp, mode.windowed != 0);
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
  fuzz::RoundTrip(root, "screen.lua", data, size, [&root] { return LoadAndSave(root); });
  return 0;
}
