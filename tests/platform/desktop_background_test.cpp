/*
 * Checks how a new desktop picture and its placement reach the GNOME settings. Changes are made
 * between Open and Close and take effect only through Apply, so the tests read the stored keys
 * back after closing, with and without that call. The current desktop's name, taken from the
 * environment, decides whether Open succeeds.
 */
#include "platform/desktop_background.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/desktop_settings.h"

namespace {

// Every test here runs on GLib's memory backend: nothing reaches a real desktop.
class DesktopBackgroundTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME", 1);
    // Skipping here keeps the test body from running, since GLib aborts the process when settings
    // are created for a schema that is not installed.
    if (!fixture::DesktopSchemaInstalled())
      GTEST_SKIP() << "schema " DESKTOP_SCHEMA " is not installed (gsettings-desktop-schemas)";
  }
  static std::string Read(const char* key) { return fixture::DesktopSetting(key); }
};

TEST_F(DesktopBackgroundTest, AppliedChangeShowsAsEscapedFileUri) {
  DesktopBackground* desktop = PLAT_GetDesktopBackground();
  ASSERT_TRUE(desktop->Open());
  EXPECT_TRUE(desktop->SetPlacement("wallpaper"));
  EXPECT_TRUE(desktop->SetPicture("/home/a b/My%Games/Tarvoni_wallpaper.bmp"));
  EXPECT_TRUE(desktop->Apply());
  desktop->Close();
  EXPECT_EQ(Read(DESKTOP_KEY_OPTIONS), "wallpaper");
  // The path becomes a URI: the space turns into %20 and the percent sign into %25, while the
  // slashes stay.
  EXPECT_EQ(Read(DESKTOP_KEY_PICTURE), "file:///home/a%20b/My%25Games/Tarvoni_wallpaper.bmp");
}

TEST_F(DesktopBackgroundTest, ClosedWithoutApplyChangesNothing) {
  const std::string before = Read(DESKTOP_KEY_PICTURE);
  DesktopBackground* desktop = PLAT_GetDesktopBackground();
  ASSERT_TRUE(desktop->Open());
  EXPECT_TRUE(desktop->SetPicture("/tmp/never_applied.bmp"));
  desktop->Close();
  EXPECT_EQ(Read(DESKTOP_KEY_PICTURE), before);
}

TEST_F(DesktopBackgroundTest, OtherDesktopsAreNotTouched) {
  setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
  EXPECT_FALSE(PLAT_GetDesktopBackground()->Open());
  // No desktop name at all is refused just like a foreign one, and setting a picture without a
  // successful Open reports failure.
  unsetenv("XDG_CURRENT_DESKTOP");
  EXPECT_FALSE(PLAT_GetDesktopBackground()->Open());
  EXPECT_FALSE(PLAT_GetDesktopBackground()->SetPicture("/tmp/x.bmp"));
}

}  // namespace
