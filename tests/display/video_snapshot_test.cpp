// The video module on the real OpenGL path: a tinted, scaled sprite drawn into a cleared
// scene reaches the snapshot file where and in the colour it was drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/settings.h"
#include "engine/media/video.h"
#include "platform/hge.h"

namespace {

namespace fs = std::filesystem;

// Holds a whole 24-bit picture file in memory. Width and height stay 0 until ReadBmp finds a full
// header, and At checks no bounds, so the size has to be compared before a pixel is asked for.
struct Bmp {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
  // Blue, green, red of the pixel (x, y), y counted from the top.
  const uint8_t* At(int x, int y) const {
    const uint32_t offset = bytes[10] | bytes[11] << 8 | bytes[12] << 16 | bytes[13] << 24;
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15, rounded up to 16, while 800
    // gives 2400 unchanged. The bottom row is stored first, so y 0 is found at row height - 1.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    return &bytes[offset + stride * (height - 1 - y) + static_cast<size_t>(x) * 3];
  }
};

Bmp ReadBmp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  Bmp bmp;
  bmp.bytes.assign(std::istreambuf_iterator<char>(in), {});
  // A missing or cut-off file ends here with size 0 x 0, which the 800 x 600 assertions catch
  // before a pixel is read.
  if (bmp.bytes.size() < 54) return bmp;
  auto le32 = [&](int at) {
    return bmp.bytes[at] | bmp.bytes[at + 1] << 8 | bmp.bytes[at + 2] << 16 |
           bmp.bytes[at + 3] << 24;
  };
  bmp.width = le32(18);
  bmp.height = le32(22);
  return bmp;
}

TEST(VideoDisplay, SnapshotShowsTheSpriteWhereAndHowItWasDrawn) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  const fs::path old_dir = fs::current_path();
  const fs::path dir = fs::temp_directory_path() / ("tamberlin_vid_gl_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  IMG_SavePNG(s, (dir / "white.png").c_str());
  SDL_FreeSurface(s);
  std::ofstream(dir / "q_engine_data.lua") << "TEXTURES = { white = \"white.png\" }\n"
                                              "SPRITES = { square = { \"white\", 0, 0, 16, 16, 1, "
                                              "\"\", 0, 0, 0, \"\", -1001, -1001 } }\n";
  Q_ResetStates();
  Q_SetStateStr(Q_STATE_USERDATA, dir.c_str());

  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_WINDOWED, true);
  hge->System_SetState(HGE_TITLE, "video snapshot test");
  if (!hge->System_Initiate()) {
    // GTEST_SKIP returns from the test, so everything is undone first.
    hge->Release();
    fs::current_path(old_dir);
    fs::remove_all(dir);
    GTEST_SKIP() << "no OpenGL window: " << hge->System_GetErrorMessage();
  }
  ASSERT_EQ(INI_Init(), 1);
  ASSERT_EQ(VID_Init(), 1);
  const int square = VID_LoadSprite("square");
  ASSERT_GE(square, 0);

  ASSERT_TRUE(hge->Gfx_BeginScene());
  VID_Clear(0, 0, 64);
  // The tint multiplies channel by channel: red 255 x 255 stays 255, green 0 x 128 gives 0 and
  // blue 255 x 0 gives 0.
  VID_SetGlobalColor(255, 255, 128, 0);
  VID_DrawEx(square, 400, 300, 0, 4, 0, 0, 255, 255, 0, 255);  // 64 x 64, magenta x tint
  VID_ClearGlobalColor();
  hge->Gfx_EndScene();
  ASSERT_TRUE(VID_Snapshot("shot.bmp")) << hge->System_GetErrorMessage();

  const Bmp bmp = ReadBmp(dir / "shot.bmp");
  ASSERT_EQ(bmp.width, 800);
  ASSERT_EQ(bmp.height, 600);
  const uint8_t* inside = bmp.At(400, 300);
  EXPECT_EQ(inside[2], 255);               // red
  EXPECT_EQ(inside[1], 0);                 // green
  EXPECT_NEAR(inside[0], 0, 1);            // blue 255 x tint 0
  // A side of 64 centred on x 400 starts at 368, so 369 proves the scale of 4: unscaled, the
  // sprite would start at 392.
  const uint8_t* edge = bmp.At(369, 300);  // inside the 64-pixel square
  EXPECT_EQ(edge[2], 255);
  const uint8_t* outside = bmp.At(300, 300);
  EXPECT_EQ(outside[2], 0);
  EXPECT_EQ(outside[0], 64);

  VID_Destroy();
  INI_Done();
  hge->System_Shutdown();
  hge->Release();
  fs::current_path(old_dir);
  fs::remove_all(dir);
  // These states outlive the test, so the folder just deleted must not stay behind as the user
  // data folder.
  Q_ResetStates();
}

}  // namespace
