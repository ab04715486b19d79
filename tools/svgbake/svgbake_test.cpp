/*
 * Checks the sheet baker stage by stage: manifest text is parsed into a Sheet, the Sheet is packed
 * into a Layout, and both then go to drawing or to the Lua description. The raster tests read the
 * written file back and judge its pixels or bytes, so they cover parsing and packing too. Expected
 * coordinates follow from the packing rule, so a change there moves the sample points as well.
 * Manifests come from the fixture folder or stand inline, and images go to temporary folders.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <filesystem>

#include "tools/common/tool_files.h"
#include "tools/svgbake/lua_out.h"
#include "tools/svgbake/manifest.h"
#include "tools/svgbake/pack.h"
#include "tools/svgbake/raster.h"

namespace fs = std::filesystem;
using namespace svgbake;

namespace {

// A failed read is reported without stopping the test, so the caller goes on with whatever bytes
// came back.
std::string ReadAll(const fs::path& p) {
  std::string bytes;
  EXPECT_TRUE(tools::ReadFile(p, bytes)) << p;
  return bytes;
}

// The bare file name, not the full path, is handed to the parser as the name it puts before its
// error messages.
Sheet Parsed(const std::string& file) {
  Sheet sheet;
  std::string error;
  EXPECT_TRUE(ParseManifest(ReadAll(fs::path(SVGBAKE_FIXTURES) / file), file, sheet, error))
      << error;
  return sheet;
}

// Emptied before use, so an image left by an earlier run can't stand in for one that was not
// written. Each test passes its own name, since a shared one would wipe the other's output.
fs::path TempDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("svgbake_test_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Layer files are looked up in the fixture folder even when the manifest was written inline, so
// such a manifest can name fixture drawings.
std::string Bake(const Sheet& sheet, const fs::path& out) {
  Layout layout;
  std::string error;
  EXPECT_TRUE(PackSheet(sheet, layout, error)) << error;
  std::vector<std::string> used;
  EXPECT_TRUE(BakeSheet(sheet, layout, SVGBAKE_FIXTURES, out.string(), used, error)) << error;
  return ReadAll(out);
}

// Pixel (x, y) of a PNG as 0xAARRGGBB (premultiplied, as cairo keeps it).
uint32_t PixelAt(const fs::path& png, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  // The stride counts bytes and may include padding, so the row is found on the byte pointer
  // before the cast to 32-bit pixels.
  const unsigned char* row =
      cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  // Copied out before the surface is destroyed, as the surface owns the pixel memory.
  uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  cairo_surface_destroy(s);
  return v;
}

}  // namespace

TEST(SvgbakeManifest, ReadsEveryDirective) {
  Sheet sheet = Parsed("two.sheet");
  EXPECT_EQ(sheet.texture, "test_sheet");
  EXPECT_EQ(sheet.output, "graphics/test/two.png");
  EXPECT_EQ(sheet.width, 30);
  // Fatal, unlike the checks around it, because the lines below index into the vector.
  ASSERT_EQ(sheet.sprites.size(), 2u);
  EXPECT_EQ(sheet.sprites[0].hotX, -1001);
  EXPECT_EQ(sheet.sprites[0].counter, "no_anim");
  const Sprite& glowing = sheet.sprites[1];
  // The counter stays text even when it is a number; the Lua test shows the two kinds written
  // differently.
  EXPECT_EQ(glowing.counter, "120");
  EXPECT_EQ(glowing.posX, 5);
  ASSERT_EQ(glowing.frames.size(), 3u);
  ASSERT_EQ(glowing.frames[1].size(), 2u);
  EXPECT_EQ(glowing.frames[1][1].file, "layers.svg");
  EXPECT_EQ(glowing.frames[1][1].id, "#glow");
  EXPECT_DOUBLE_EQ(glowing.frames[1][1].opacity, 0.5);

  Sheet picture = Parsed("picture.sheet");
  EXPECT_TRUE(picture.IsJpeg());
  EXPECT_EQ(*picture.background, 0x336699u);
}

TEST(SvgbakeManifest, FaultsNameTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"texture t\n", "m:1: cannot read"},
      {"texture t x.png\nsprite a 10 10\n", "m:0: sprite \"a\" has no frame"},
      {"texture t x.png\nsprite a 0 10\n", "m:2: bad frame size"},
      {"texture t x.png\nframe a.svg\n", "m:2: cannot read"},
      {"texture t x.png\nsprite a 5 5\nframe a.png\n", "m:3: bad layer"},
      {"texture t x.png\nsprite a 5 5\nframe a.svg@2\n", "m:3: bad layer"},
      {"texture t x.png\nsprite a 5 5\nframe a.svg\nsprite a 5 5\n",
       "m:4: sprite \"a\" given twice"},
      {"texture t x.png\nsprite a 5 5\nhotspot left\n", "m:3: hotspot is"},
      {"texture t x.png\nquality 0\n", "m:2: quality must be"},
      {"sprite a 5 5\nframe a.svg\n", "m:0: no texture line"},
  };
  for (const auto& c : cases) {
    Sheet sheet;
    std::string error;
    EXPECT_FALSE(ParseManifest(c.text, "m", sheet, error)) << c.text;
    // Searching backwards from position 0 can match nowhere but at the start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

TEST(SvgbakePack, FramesFollowTheEngineRowRule) {
  auto sprite = [](const char* name, int w, int h, int frames) {
    Sprite s;
    s.name = name;
    s.w = w;
    s.h = h;
    s.frames.resize(frames, {Layer{"a.svg", "", 1.0}});
    return s;
  };
  Sheet sheet;
  sheet.width = 100;
  sheet.sprites = {sprite("a", 20, 10, 2), sprite("b", 30, 30, 5), sprite("c", 20, 20, 1),
                   sprite("d", 50, 10, 1)};
  Layout layout;
  std::string error;
  ASSERT_TRUE(PackSheet(sheet, layout, error)) << error;
  // a fits the first row; b would wrap after a, so it opens a row and wraps at the edge
  // back to x = 0; c goes on in b's last row; d no longer fits there and opens a row.
  auto at = [&](int s, int f) { return std::pair{layout.frames[s][f].x, layout.frames[s][f].y}; };
  // In numbers: a ends at x = 40, and five frames of 30 need 150, so b starts at y = 10. Three fit
  // in 100 (90 used), and the fourth goes to y = 40.
  EXPECT_EQ(at(0, 1), std::pair(20, 0));
  EXPECT_EQ(at(1, 0), std::pair(0, 10));
  EXPECT_EQ(at(1, 2), std::pair(60, 10));
  EXPECT_EQ(at(1, 3), std::pair(0, 40));
  EXPECT_EQ(at(1, 4), std::pair(30, 40));
  EXPECT_EQ(at(2, 0), std::pair(60, 40));
  // c ends at x = 80 and d would reach 130, so d opens a row below b's 30-high one: 40 + 30 = 70.
  EXPECT_EQ(at(3, 0), std::pair(0, 70));
  // The width set in the sheet is kept, though the fullest row uses 90.
  EXPECT_EQ(layout.width, 100);
  EXPECT_EQ(layout.height, 80);

  // One pixel wider than the sheet, so no row can hold it and packing must fail.
  sheet.sprites.push_back(sprite("wide", 101, 5, 1));
  EXPECT_FALSE(PackSheet(sheet, layout, error));
}

TEST(SvgbakePack, WidthDefaultsToTheLongestFrameRow) {
  Sheet sheet = Parsed("two.sheet");
  // Zero asks the packer to choose. The three 10-wide frames of the second sprite give 30, and the
  // first sprite's row above makes the height 20.
  sheet.width = 0;
  Layout layout;
  std::string error;
  ASSERT_TRUE(PackSheet(sheet, layout, error));
  EXPECT_EQ(layout.width, 30);
  EXPECT_EQ(layout.height, 20);
}

TEST(SvgbakeRaster, SameInputGivesTheSameBytes) {
  fs::path dir = TempDir("determinism");
  for (const char* file : {"two.sheet", "picture.sheet"}) {
    Sheet sheet = Parsed(file);
    const std::string ext = sheet.IsJpeg() ? ".jpg" : ".png";
    const std::string first = Bake(sheet, dir / ("first" + ext));
    const std::string second = Bake(sheet, dir / ("second" + ext));
    // Two failed reads would both give empty strings and compare equal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second) << file;
  }
}

TEST(SvgbakeRaster, FramesLandInTheirCellsWithTheirLayers) {
  fs::path png = TempDir("cells") / "two.png";
  Bake(Parsed("two.sheet"), png);
  // The first sprite's cell is at (0, 0) and the second's three are at (0, 10), (10, 10) and (20,
  // 10), so these points lie mid-cell.
  EXPECT_EQ(PixelAt(png, 5, 5), 0xffff0000u);    // the solid frame
  EXPECT_EQ(PixelAt(png, 15, 5), 0x00000000u);   // its overhang is clipped away
  EXPECT_EQ(PixelAt(png, 5, 15), 0xff0000ffu);   // glowing, frame 0: base only
  EXPECT_EQ(PixelAt(png, 25, 15), 0xffffffffu);  // frame 2: the glow fully over it
  const uint32_t half = PixelAt(png, 15, 15);    // frame 1: glow at half opacity
  // Half white over blue lifts red from 0 to about 128, while blue is full in both and stays 255.
  // The shift binds tighter than the mask, so this takes the red byte.
  EXPECT_NEAR(int(half >> 16 & 255), 128, 2);
  EXPECT_EQ(half & 255, 255u);
}

TEST(SvgbakeRaster, CropsShowOnePartOfTheDrawing) {
  Sheet sheet;
  std::string error;
  ASSERT_TRUE(
      ParseManifest("texture t crop.png\n"
                    "sprite corner 10 10\n frame quads.svg[10,10,10,10]\n"
                    "sprite whole 10 10\n frame quads.svg[0,0,20,20]\n",
                    "m", sheet, error))
      << error;
  fs::path png = TempDir("crop") / "crop.png";
  Bake(sheet, png);
  // Opposite corners of the cell are both white, so the crop fills it entirely.
  EXPECT_EQ(PixelAt(png, 0, 0), 0xffffffffu);  // the white bottom-right quarter, enlarged
  EXPECT_EQ(PixelAt(png, 9, 9), 0xffffffffu);
  // The cell starts at y = 10 and halves the drawing, so (2, 12) shows drawing point (4, 4) and
  // (7, 12) shows (14, 4).
  EXPECT_EQ(PixelAt(png, 2, 12), 0xffff0000u);  // the whole drawing, halved, one row below
  EXPECT_EQ(PixelAt(png, 7, 12), 0xff00ff00u);

  // A zero width, a 1:2 crop for a square frame, and three numbers instead of four.
  for (const char* bad : {"[1,2,0,4]", "[0,0,10,20]", "[0,0,10]"}) {
    EXPECT_FALSE(ParseManifest(std::string("texture t c.png\nsprite a 5 5\nframe q.svg") + bad, "m",
                               sheet, error))
        << bad;
  }
}

TEST(SvgbakeRaster, JpegHasTheFrameSizeAndTheBackground) {
  fs::path jpg = TempDir("jpeg") / "picture.jpg";
  const std::string bytes = Bake(Parsed("picture.sheet"), jpg);
  tjhandle tj = tjInitDecompress();
  int w = 0, h = 0, sub = 0, space = 0;
  ASSERT_EQ(tjDecompressHeader3(tj, reinterpret_cast<const unsigned char*>(bytes.data()),
                                bytes.size(), &w, &h, &sub, &space),
            0);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 12);
  std::vector<unsigned char> rgb(w * h * 3);
  // A pitch of 0 means rows packed without padding, which the index (y * w + x) * 3 below relies
  // on.
  ASSERT_EQ(tjDecompress2(tj, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                          rgb.data(), w, 0, h, TJPF_RGB, 0),
            0);
  tjDestroy(tj);
  // In the middle (the 10 x 10 view box is fitted to 16 x 12 and centred): #336699 with
  // white at a quarter over it: 0x66, 0x8c, 0xb3.
  EXPECT_NEAR(rgb[(6 * w + 8) * 3 + 0], 0x66, 3);
  // Green, for example: 0.75 * 102 + 0.25 * 255 = 140, or 0x8c. The tolerance allows for lossy
  // compression.
  EXPECT_NEAR(rgb[(6 * w + 8) * 3 + 1], 0x8c, 3);
  EXPECT_NEAR(rgb[(6 * w + 8) * 3 + 2], 0xb3, 3);
}

TEST(SvgbakeLua, DescribesTextureAndSprites) {
  Sheet sheet = Parsed("two.sheet");
  Layout layout;
  std::string error;
  ASSERT_TRUE(PackSheet(sheet, layout, error));
  const std::string lua = SheetLua(sheet, layout, "two.sheet");
  // Matching up to the line break pins the whole end of the entry, but not the order of entries.
  EXPECT_NE(lua.find("TEXTURES[\"test_sheet\"] = \"graphics/test/two.png\"\n"), std::string::npos);
  EXPECT_NE(lua.find("SPRITES[\"solid\"] = { \"test_sheet\", 0, 0, 10, 10, 1, \"no_anim\", 0, 0, "
                     "0, \"\", -1001, -1001 }\n"),
            std::string::npos)
      << lua;
  // After the texture name come the first frame's x and y from the layout, the frame size and the
  // frame count. The numeric counter 120 is written bare, where no_anim is quoted.
  EXPECT_NE(lua.find("SPRITES[\"glowing\"] = { \"test_sheet\", 0, 10, 10, 10, 3, 120, 0, 5, 6, "
                     "\"\", -1000, -1000 }\n"),
            std::string::npos)
      << lua;
}
