/*
 * Converts small JPEG fixtures to bitmaps and sets them as the desktop picture, checking the bytes
 * on disk, the log text and the calls made on a recording fake desktop. The fixture builds a
 * throwaway folder with the pictures and the Lua texture table, makes it the working directory,
 * starts the settings and installs the fake. The wallpaper call depends on an earlier conversion,
 * so its tests convert first. The last test swaps the fake out and reads the result back through
 * GSettings.
 */
#include "engine/media/wallpaper.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/settings.h"
#include "platform/desktop_background.h"
#include "platform/hge.h"
#include "tests/support/jpeg_fixture.h"

namespace fs = std::filesystem;

namespace {

// Records what the engine asks of the desktop; can refuse one step.
class FakeDesktop : public DesktopBackground {
 public:
  enum Refuse { kNothing, kOpen, kPlacement, kApply };
  Refuse refuse = kNothing;
  std::string placement, picture;
  bool applied = false, open = false;

  // Assigns and returns in one step, so a refused open also leaves the flag false.
  bool Open() override { return open = refuse != kOpen; }
  bool SetPlacement(const char* p) override {
    if (refuse == kPlacement) return false;
    pending_placement_ = p;
    return true;
  }
  bool SetPicture(const char* path) override {
    pending_picture_ = path;
    return true;
  }
  // Copies the pending values to the public ones only on success, so a test reading placement or
  // picture sees what was applied, not merely requested. Nothing sets applied back to false, so a
  // check that it is false holds only before the first success.
  bool Apply() override {
    if (refuse == kApply) return false;
    placement = pending_placement_;
    picture = pending_picture_;
    return applied = true;
  }
  void Close() override { open = false; }

 private:
  std::string pending_placement_, pending_picture_;
};

// Reads a little-endian value whatever the host's byte order. The bytes 36 60 00 00 (hex) give 54
// + 96 * 256 = 24630. The top byte is widened to unsigned first, as a shift of a plain int could
// run into its sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// A file that cannot be opened gives an empty vector, so callers check the size before they index.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WallpaperTest : public testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = fs::current_path();
    // The process id keeps test programs running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("wallpaper_test_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "user");
    fs::create_directories(dir_ / "pics");
    // Must come before the pictures and the Lua file are written, because those use relative
    // names.
    fs::current_path(dir_);
    WriteJpeg("pics/wide.jpg", 1024, 8, false);
    WriteJpeg("pics/odd.jpg", 1023, 6, false);
    WriteJpeg("pics/grey.jpg", 5, 4, true);
    std::ofstream("pics/broken.jpg") << "not a picture";
    // After C++ and Lua unescaping, the wide entry holds one backslash while the file on disk sits
    // behind a forward slash, so converting it also covers separator handling.
    std::ofstream("q_engine_data.lua")
        << "screen = {}\n"
           "TEXTURES = { wide = 'pics\\\\wide.jpg', odd = 'pics/odd.jpg', grey = 'pics/grey.jpg',\n"
           "  broken = 'pics/broken.jpg', missing_file = 'pics/none.jpg', not_text = {} }\n";
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_LOGFILE, (dir_ / "test.log").c_str());
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, (dir_ / "user").c_str());
    ASSERT_EQ(INI_Init(), 1);
    PLAT_SetDesktopBackground(&desktop_);
  }
  void TearDown() override {
    // Drops the engine's pointer to the fake before the fixture that owns it is destroyed.
    PLAT_SetDesktopBackground(nullptr);
    INI_Done();
    hge_->Release();
    // Leaves the folder before it is deleted, so the process is not left in a directory that no
    // longer exists.
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
  }
  void WriteJpeg(const char* name, int w, int h, bool grey) {
    const std::vector<uint8_t> jpeg = fixture::MakeJpeg(w, h, grey);
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
  }
  std::string Log() {
    std::ifstream in(dir_ / "test.log");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path Bmp() const { return dir_ / "user" / "Tarvoni_wallpaper.bmp"; }

  fs::path old_cwd_, dir_;
  HGE* hge_ = nullptr;
  FakeDesktop desktop_;
};

TEST_F(WallpaperTest, BitmapRowsArePaddedToFourBytes) {
  struct Case {
    const char* texture;
    int width, height;
    uint32_t row;
  };
  // At three bytes a pixel, 1024 pixels fill 3072 bytes exactly, 1023 need 3069 and get 3 of
  // padding, and 5 need 15 and get 1. The grey picture is also stored with 24 bits a pixel.
  for (const Case& c : {Case{"wide", 1024, 8, 3072}, Case{"odd", 1023, 6, 3072}, Case{"grey", 5, 4, 16}}) {
    SCOPED_TRACE(c.texture);
    ASSERT_EQ(VID_ConvertJpg2Bmp(c.texture, "Tarvoni_wallpaper"), 1);
    const std::vector<uint8_t> b = ReadAll(Bmp());
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // The size field and the real length must agree: for the odd picture both are 54 + 3072 * 6 =
    // 18486.
    EXPECT_EQ(U32(b, 2), 54 + c.row * c.height);
    EXPECT_EQ(b.size(), 54 + c.row * c.height);
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(static_cast<int>(U32(b, 18)), c.width);
    EXPECT_EQ(static_cast<int>(U32(b, 22)), c.height);  // positive: bottom-up
    EXPECT_EQ(b[28], 24);
    EXPECT_EQ(U32(b, 30), 0u);
  }
  EXPECT_NE(Log().find("VID_ConvertJpg2Bmp: 16"), std::string::npos);
}

TEST_F(WallpaperTest, FirstStoredRowIsThePicturesBottom) {
  ASSERT_EQ(VID_ConvertJpg2Bmp("wide", "Tarvoni_wallpaper"), 1);
  const std::vector<uint8_t> b = ReadAll(Bmp());
  // Bottom-left of the picture is blue, stored first in blue-green-red order.
  EXPECT_GT(b[54 + 0], 150);
  EXPECT_LT(b[54 + 2], 90);
  // The last stored row is the top: red on the left.
  const size_t top = 54 + 3072 * 7;
  // With 8 rows, the last one starts at 54 + 3072 * 7 = 21558.
  EXPECT_GT(b[top + 2], 150);
  EXPECT_LT(b[top + 0], 90);
}

TEST_F(WallpaperTest, BadPicturesAreLoggedAndWriteNothing) {
  struct Case {
    const char* texture;
    const char* line;
  };
  // The log grows over the cases, so the first two texts include the texture name to tell their
  // lines apart.
  for (const Case& c : {Case{"nowhere", "texture desc was not found for \"nowhere\""},
                        Case{"not_text", "texture desc was not found for \"not_text\""},
                        Case{"missing_file", "has not been opened"},
                        Case{"broken", "jpg parameters has not been readed"}}) {
    SCOPED_TRACE(c.texture);
    EXPECT_EQ(VID_ConvertJpg2Bmp(c.texture, "Tarvoni_wallpaper"), 0);
    EXPECT_FALSE(fs::exists(Bmp()));
    EXPECT_NE(Log().find(c.line), std::string::npos);
  }
}

TEST_F(WallpaperTest, StyleChoosesThePlacement) {
  ASSERT_EQ(VID_ConvertJpg2Bmp("grey", "Tarvoni_wallpaper"), 1);
  const char* expected[] = {"stretched", "centered", "wallpaper"};
  for (int style = 0; style < 3; ++style) {
    EXPECT_EQ(VID_SetWallpaper("Tarvoni_wallpaper", style), 1);
    EXPECT_EQ(desktop_.placement, expected[style]);
    EXPECT_EQ(fs::path(desktop_.picture), Bmp());
    EXPECT_FALSE(desktop_.open);
  }
}

TEST_F(WallpaperTest, FailuresAreReportedAsFailures) {
  // No bitmap yet: the desktop is not pointed at a missing file.
  EXPECT_EQ(VID_SetWallpaper("Tarvoni_wallpaper", 0), 0);
  EXPECT_FALSE(desktop_.applied);
  ASSERT_EQ(VID_ConvertJpg2Bmp("grey", "Tarvoni_wallpaper"), 1);
  EXPECT_EQ(VID_SetWallpaper("Tarvoni_wallpaper", 3), 0);
  EXPECT_NE(Log().find("wrong wallpaper style [3]"), std::string::npos);
  // The refusals follow the order of the steps. The last two come after a successful open, so open
  // being false there proves that the failure path closed the desktop again.
  for (FakeDesktop::Refuse refuse : {FakeDesktop::kOpen, FakeDesktop::kPlacement, FakeDesktop::kApply}) {
    desktop_.refuse = refuse;
    EXPECT_EQ(VID_SetWallpaper("Tarvoni_wallpaper", 1), 0);
    EXPECT_FALSE(desktop_.applied);
    EXPECT_FALSE(desktop_.open);
  }
  EXPECT_NE(Log().find("reg key \"org.gnome.desktop.background\" has not been opened"), std::string::npos);
  EXPECT_NE(Log().find("picture-uri\" has not been changed"), std::string::npos);
}

TEST_F(WallpaperTest, DesktopSettingNamesTheWrittenBitmap) {
  // The memory backend keeps the test off the user's real settings. It is set before GSettings is
  // first used, because the default backend is chosen once per process.
  setenv("GSETTINGS_BACKEND", "memory", 1);
  setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, DESKTOP_SCHEMA, TRUE) : nullptr;
  // g_settings_new aborts the program when the schema is missing, so it is looked up first and the
  // test skipped.
  if (!schema) GTEST_SKIP() << DESKTOP_SCHEMA " is not installed (gsettings-desktop-schemas)";
  g_settings_schema_unref(schema);
  PLAT_SetDesktopBackground(nullptr);
  ASSERT_EQ(VID_ConvertJpg2Bmp("odd", "Tarvoni_wallpaper"), 1);
  ASSERT_EQ(VID_SetWallpaper("Tarvoni_wallpaper", 0), 1);
  GSettings* settings = g_settings_new(DESKTOP_SCHEMA);
  gchar* uri = g_settings_get_string(settings, DESKTOP_KEY_PICTURE);
  gchar* expected = g_filename_to_uri(Bmp().c_str(), nullptr, nullptr);
  EXPECT_STREQ(uri, expected);
  gchar* options = g_settings_get_string(settings, DESKTOP_KEY_OPTIONS);
  EXPECT_STREQ(options, "stretched");
  g_free(options);
  g_free(expected);
  g_free(uri);
  g_object_unref(settings);
}

}  // namespace
