// The story map and a comic page on the real OpenGL path from the shipped data, run by the
// real frame loop: the cloth with opened and closed levels, the girl and a bright footprint
// under the cursor, and the opening comic's first page. With TAMBERLIN_MAP_SHOTS naming a
// folder, the snapshots are kept there to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "engine/media/screen_transition.h"
#include "engine/media/video.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/screens/comics_screen.h"
#include "game/screens/story_map.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/display/shipped_display_fixture.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

namespace {

class MapDisplay : public ShippedDisplay {
 protected:
  MapDisplay() : ShippedDisplay("map_shots", "engine/map.lua", "TAMBERLIN_MAP_SHOTS") {}

  void SetUp() override {
    ShippedDisplay::SetUp();
    if (!hge_) return;
    profile_ = getActiveProfile();
    profile_->setGameMode(0);
    profile_->tips.fill(1);
  }

  void TearDown() override {
    screen_.reset();
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    ShippedDisplay::TearDown();
  }

  bool RunUntil(const std::function<bool()>& done, int x, int y) {
    return RunModule(*screen_, done, x, y);
  }
  bool RunFrames(int n, int x, int y) {
    return RunUntil([&] { return --n <= 0; }, x, y);
  }

  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<TRV_I_Module> screen_;
};

bool IsRuby(const fixture::Rgb& c) { return c.r > 200 && c.g < 120 && c.b < 120; }
bool IsHoney(const fixture::Rgb& c) { return c.r > 220 && c.g > 130 && c.g < 200 && c.b < 110; }
bool IsCocoa(const fixture::Rgb& c) { return c.r < 160 && c.r > 60 && c.g < 110 && c.b < 80; }
bool IsPawGrey(const fixture::Rgb& c) {
  return c.r > 160 && c.r < 215 && c.g > 150 && c.g < 205 && c.b > 135 && c.b < 190;
}

TEST_F(MapDisplay, TheClothShowsOpenedAndClosedLevelsTheGirlAndTheFootprintUnderTheCursor) {
  profile_->getModeRecord()->max_accessible_level = 15;
  profile_->getModeRecord()->current_level = 12;
  // A map built again after one that freed its textures draws them loaded anew.
  screen_ = std::make_unique<T_Map>();
  screen_.reset();
  screen_ = std::make_unique<T_Map>();
  T_Map& map = static_cast<T_Map&>(*screen_);
  const FootprintRecord& hovered = map.getFootprint(5);
  const int hx = static_cast<int>(hovered.x), hy = static_cast<int>(hovered.y);
  ASSERT_TRUE(RunUntil([&] { return map.getState() == T_Map::Interactive; }, hx, hy));
  RunFrames(20, hx, hy);
  const fixture::SnapshotBmp shot = Snapshot("map");
  ASSERT_TRUE(shot.Valid());
  float girl[2];
  map.girlPosition(girl);
  EXPECT_GT(Count(shot, static_cast<int>(girl[0]), static_cast<int>(girl[1]) - 30, 8, IsRuby), 40)
      << "her dress";
  EXPECT_GT(Count(shot, hx, hy, 6, IsHoney), 20) << "the bright print under the cursor";
  const FootprintRecord& opened = map.getFootprint(8);
  EXPECT_GT(Count(shot, static_cast<int>(opened.x), static_cast<int>(opened.y), 6, IsCocoa), 20);
  const FootprintRecord& closed = map.getFootprint(40);
  EXPECT_GT(Count(shot, static_cast<int>(closed.x), static_cast<int>(closed.y), 6, IsPawGrey), 20);
}

TEST_F(MapDisplay, TheOpeningComicShowsItsFirstPage) {
  profile_->comicNumber = 1;
  profile_->comicReturnModule = MODULE_MAP;
  screen_ = std::make_unique<ComicsScreen>();
  ComicsScreen& comics = static_cast<ComicsScreen&>(*screen_);
  ASSERT_TRUE(RunUntil([&] { return comics.getState() == ComicsScreen::Reading; }, 400, 300));
  RunFrames(10, 400, 300);
  const fixture::SnapshotBmp shot = Snapshot("comic_1_1");
  ASSERT_TRUE(shot.Valid());
  // The caption's words on its parchment, and the girl in the meadow.
  EXPECT_GT(Count(shot, 280, 80, 30, IsCocoa), 40);
  EXPECT_GT(Count(shot, 250, 390, 15, IsRuby), 100);
}

}  // namespace
