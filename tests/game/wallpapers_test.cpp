// The wallpapers screen on the shipped data, driven by synthetic input: a new wallpaper's
// presentation and the mosaic question, what a click on each kind of thumbnail does, the
// preview, and setting the desktop wallpaper on GLib's memory settings backend.
#include "game/screens/wallpapers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/screens/mosaic.h"
#include "tests/game/screen_fixture.h"
#include "tests/support/desktop_settings.h"

namespace {

enum { kYes, kNo };
enum { kClosed, kEarned, kSolved };

class Wallpapers : public ScreenFixture {
 protected:
  void SetUp() override {
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    ScreenFixture::SetUp();
    if (!started_) return;
    mosaicWallpaper = 1;
    getActiveProfile()->new_wallpaper = 0;
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    unsetenv("XDG_CURRENT_DESKTOP");
  }
  // Builds the screen and runs it through its fade in.
  std::unique_ptr<T_WallPapers> Open() {
    auto w = std::make_unique<T_WallPapers>();
    Steps(*w, 3);
    return w;
  }
  // The middle of thumbnail w (0-based) on the screen.
  static std::pair<int, int> Thumbnail(int w) {
    float at[2];
    TRV_Sprite open(std::string("wp_open_") + std::to_string(w + 1));
    open.GetDrawXY(at);
    return {static_cast<int>(at[0] + open.GetWidth() / 2),
            static_cast<int>(at[1] + open.GetHeight() / 2)};
  }
  void ClickThumbnail(T_WallPapers& w, int index) {
    const auto [x, y] = Thumbnail(index);
    ClickAt(w, x, y);
  }
  // Runs frames until the dialog in front has gone (its close effect ended).
  void UntilClosed(T_WallPapers& w, const TRV_Window* dialog) {
    for (int i = 0; i < 120 && w.openChild() == dialog; ++i) Step(w, 0, 0, false);
  }
  void Answer(T_WallPapers& w, ChoiceDialog& dialog, int button) {
    Steps(w, kSettleFrames);  // opened and in place
    ClickWidget(w, dialog.button(button));
    UntilClosed(w, &dialog);
  }
  static std::string FirstLine(QMessageWindow& m) {
    return m.lineCount() ? m.line(0).GetText() : "";
  }
  // Selects solved wallpaper `index`, steps the placement list `steps` items on, and
  // answers yes to the question; the message shown then is open.
  void SetWallpaper(T_WallPapers& w, int index, int steps) {
    ClickThumbnail(w, index);
    ASSERT_EQ(w.selectedWallpaper(), index);
    TRV_GUIList list(data_names::kWallpaperModeList);
    for (int i = 0; i < steps; ++i)
      ClickSettled(w, list.GetScreenX() + 236, list.GetScreenY() + 20);
    ClickWidget(w, *std::make_unique<TRV_GUIButton>(data_names::kWallpaperSetButton));
    ASSERT_EQ(w.openChild(), &w.confirmWindow());
    Answer(w, w.confirmWindow(), kYes);
    ASSERT_EQ(w.openChild(), &w.messageWindow());
  }
  static constexpr const char* kSetLine = "The picture is now";
  static constexpr const char* kNotSetLine = "Your desktop did not take";
};

TEST_F(Wallpapers, ANewWallpaperAppearsAndItsMosaicIsOfferedAtOnce) {
  getActiveProfile()->new_wallpaper = 3;
  auto w = Open();
  ASSERT_EQ(w->state(), WALLPAPERS_PRESENTING);
  for (int i = 0; i < 300 && w->state() == WALLPAPERS_PRESENTING; ++i) Step(*w, 0, 0, false);
  EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
  EXPECT_EQ(getActiveProfile()->wallpapers[2], kEarned);
  EXPECT_EQ(getActiveProfile()->new_wallpaper, 0);
  EXPECT_EQ(mosaicWallpaper, 3);
  ASSERT_EQ(w->openChild(), &w->mosaicWindow());
  // "No" leaves it earned and unsolved, with nothing queued.
  Answer(*w, w->mosaicWindow(), kNo);
  EXPECT_EQ(w->openChild(), nullptr);
  EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
  EXPECT_EQ(getActiveProfile()->wallpapers[2], kEarned);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(Wallpapers, AnAwardOfASolvedWallpaperKeepsItSolved) {
  getActiveProfile()->wallpapers = {0, kSolved, 0, 0, 0, 0};
  getActiveProfile()->new_wallpaper = 2;
  auto w = Open();
  for (int i = 0; i < 300 && w->state() == WALLPAPERS_PRESENTING; ++i) Step(*w, 0, 0, false);
  EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
  EXPECT_EQ(getActiveProfile()->wallpapers[1], kSolved);
  EXPECT_EQ(getActiveProfile()->new_wallpaper, 0);
  EXPECT_EQ(w->openChild(), nullptr);
}

TEST_F(Wallpapers, YesToTheMosaicGoesThereKeepingTheScreen) {
  getActiveProfile()->wallpapers = {0, kEarned, 0, 0, 0, 0};
  auto w = Open();
  ClickThumbnail(*w, 1);
  EXPECT_EQ(mosaicWallpaper, 2);
  ASSERT_EQ(w->openChild(), &w->mosaicWindow());
  Answer(*w, w->mosaicWindow(), kYes);
  Steps(*w, 2);  // the fade to dark, finished at once here
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{CMD_CREATE_MODULE, MODULE_MOSAIC},
                                                          {CMD_SET_CURRENT, MODULE_MOSAIC}}));
}

TEST_F(Wallpapers, NewWallpaperOutOfRangeIsNone) {
  for (int n : {7, -2, 1000}) {
    SCOPED_TRACE(n);
    getActiveProfile()->wallpapers = {};
    getActiveProfile()->new_wallpaper = n;
    auto w = Open();
    EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
    EXPECT_EQ(getActiveProfile()->new_wallpaper, 0);
    EXPECT_EQ(getActiveProfile()->wallpapers, (std::array<int, 6>{}));
  }
}

TEST_F(Wallpapers, AClickOnAThumbnailActsByItsState) {
  getActiveProfile()->wallpapers = {kClosed, kEarned, kSolved, kClosed, kClosed, kSolved};
  auto w = Open();
  // Locked: its own message, numbered from 0.
  ClickThumbnail(*w, 3);
  ASSERT_EQ(w->openChild(), &w->messageWindow());
  QMessageWindow expected;
  expected.setMessage("wallpaper_closed_3");
  ASSERT_GT(expected.lineCount(), 0u);
  EXPECT_EQ(FirstLine(w->messageWindow()), expected.line(0).GetText());
  Answer(*w, w->messageWindow(), 0);
  // Earned: the mosaic is offered for it.
  ClickThumbnail(*w, 1);
  EXPECT_EQ(w->openChild(), &w->mosaicWindow());
  EXPECT_EQ(mosaicWallpaper, 2);
  Answer(*w, w->mosaicWindow(), kNo);
  // Solved: selected, and only solved ones light up under the cursor.
  ClickThumbnail(*w, 5);
  EXPECT_EQ(w->selectedWallpaper(), 5);
  EXPECT_EQ(w->openChild(), nullptr);
  for (int i = 0; i < 6; ++i) {
    const auto [x, y] = Thumbnail(i);
    Step(*w, x, y, false);
    EXPECT_EQ(w->hoveredWallpaper(), getActiveProfile()->wallpapers[i] == kSolved ? i : -1) << i;
  }
}

TEST_F(Wallpapers, BackFromASolvedMosaicThatWallpaperIsSelected) {
  getActiveProfile()->wallpapers = {kSolved, 0, 0, 0, kSolved, 0};
  mosaicWallpaper = 5;
  EXPECT_EQ(Open()->selectedWallpaper(), 4);
  mosaicWallpaper = 2;  // not solved: the first stays selected
  EXPECT_EQ(Open()->selectedWallpaper(), 0);
}

TEST_F(Wallpapers, PreviewIgnoresTheScreenUntilAnyKeyOrButton) {
  getActiveProfile()->wallpapers = {kSolved, 0, 0, 0, 0, 0};
  auto w = Open();
  TRV_GUIButton preview(data_names::kWallpaperPreviewButton);
  ClickWidget(*w, preview);
  ASSERT_EQ(w->state(), WALLPAPERS_PREVIEW);
  ClickThumbnail(*w, 3);  // the click ends the preview; the thumbnail's message does not open
  EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
  EXPECT_EQ(w->openChild(), nullptr);
  ClickWidget(*w, preview);
  ASSERT_EQ(w->state(), WALLPAPERS_PREVIEW);
  fixture::Key(true, SDLK_a, SDL_SCANCODE_A);
  Step(*w, 0, 0, false);
  fixture::Key(false, SDLK_a, SDL_SCANCODE_A);
  Step(*w, 0, 0, false);
  EXPECT_EQ(w->state(), WALLPAPERS_CHOOSING);
}

TEST_F(Wallpapers, SetWallpaperPutsTheBitmapsUriIntoTheDesktopSetting) {
  if (!fixture::DesktopSchemaInstalled()) GTEST_SKIP() << DESKTOP_SCHEMA " is not installed";
  getActiveProfile()->wallpapers = {0, 0, kSolved, 0, 0, 0};
  auto w = Open();
  SetWallpaper(*w, 2, 1);
  EXPECT_EQ(FirstLine(w->messageWindow()), kSetLine);
  const std::filesystem::path bitmap = user_ / "Tarvoni_wallpaper.bmp";
  EXPECT_TRUE(std::filesystem::exists(bitmap));
  EXPECT_EQ(fixture::DesktopSetting(DESKTOP_KEY_PICTURE), "file://" + bitmap.string());
  EXPECT_EQ(fixture::DesktopSetting(DESKTOP_KEY_OPTIONS), "centered");
}

TEST_F(Wallpapers, ADesktopThatRefusesGetsAMessageOfItsOwn) {
  setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
  getActiveProfile()->wallpapers = {kSolved, 0, 0, 0, 0, 0};
  auto w = Open();
  SetWallpaper(*w, 0, 0);
  EXPECT_EQ(FirstLine(w->messageWindow()), kNotSetLine);
}

// GLib reads its schema folders once a process, so this runs in a child of its own
// started with none.
TEST_F(Wallpapers, AMissingSchemaGetsTheFailureMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  const std::string saved = dataDirs ? dataDirs : "";
  setenv("XDG_DATA_DIRS", (user_ / "no_schemas").c_str(), 1);
  setenv("XDG_DATA_HOME", (user_ / "no_schemas").c_str(), 1);
  unsetenv("GSETTINGS_SCHEMA_DIR");
  auto child = [&] {
    getActiveProfile()->wallpapers = {kSolved, 0, 0, 0, 0, 0};
    auto w = Open();
    SetWallpaper(*w, 0, 0);
    std::_Exit(
        !fixture::DesktopSchemaInstalled() && FirstLine(w->messageWindow()) == kNotSetLine ? 0 : 1);
  };
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
  if (dataDirs)
    setenv("XDG_DATA_DIRS", saved.c_str(), 1);
  else
    unsetenv("XDG_DATA_DIRS");
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
