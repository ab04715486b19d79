// The mosaic: the deal and the swap's pace on the grid alone, then the screen on the shipped
// data driven by synthetic clicks: solving it, what a click picks, leaving by the button,
// and a picture that does not load.
#include "game/screens/mosaic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/game/screen_fixture.h"

namespace {

TEST(MosaicGrid, DealIsAPermutationWithNoPieceHome) {
  const struct { int columns, rows; } sizes[] = {{6, 5}, {6, 6}, {2, 1}, {7, 7}, {3, 2}};
  for (const auto& size : sizes) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows) + ", seed " +
                   std::to_string(seed));
      std::srand(seed);
      MosaicGrid grid;
      grid.reset(size.columns, size.rows);
      ASSERT_TRUE(grid.isSolved());
      grid.shuffle();
      std::set<int> homes;
      for (int c = 0; c < size.columns; ++c)
        for (int r = 0; r < size.rows; ++r) {
          const MosaicPiece& p = grid.piece({c, r});
          ASSERT_TRUE(grid.contains({p.homeColumn, p.homeRow}));
          ASSERT_FALSE(grid.isPieceHome({c, r}));
          homes.insert(p.homeColumn + p.homeRow * size.columns);
        }
      ASSERT_EQ(static_cast<int>(homes.size()), size.columns * size.rows);
      ASSERT_FALSE(grid.isSolved());
    }
  }
  // One cell has no such deal: it is left home instead of dealt for ever.
  MosaicGrid one;
  one.reset(1, 1);
  one.shuffle();
  EXPECT_TRUE(one.isSolved());
}

TEST(MosaicGrid, SwapStartsAndEndsAtAQuarterOfItsTopSpeed) {
  const struct {
    float t, speed;
  } cases[] = {{0.0f, 0.0005f}, {0.1f, 0.00125f}, {0.2f, 0.002f}, {0.5f, 0.002f},
               {0.8f, 0.002f},  {0.9f, 0.00125f}, {1.0f, 0.0005f}};
  for (const auto& c : cases) EXPECT_NEAR(mosaicSwapSpeed(c.t), c.speed, 1e-7) << "t " << c.t;
  int ms = 0;
  for (float t = 0; t < 1.0f; t += 16 * mosaicSwapSpeed(t)) ms += 16;
  EXPECT_GT(ms, 600);
  EXPECT_LT(ms, 720);
}

class Mosaic : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if (started_) SeenTip();
  }
  // The MOSAIC tip was shown in an earlier run, so the puzzle starts at once.
  static void SeenTip() { getActiveProfile()->tips[kTip] = 1; }
  static constexpr int kTip = 31;
  // The middle of a cell on the screen.
  std::pair<int, int> Centre(const CMosaicState& m, IntPoint cell) {
    float a[2], b[2];
    m.cellPosition(cell, a);
    m.cellPosition({cell.x + 1, cell.y + 1}, b);
    return {static_cast<int>((a[0] + b[0]) / 2), static_cast<int>((a[1] + b[1]) / 2)};
  }
  void Click(CMosaicState& m, IntPoint cell) {
    const auto [x, y] = Centre(m, cell);
    ClickAt(m, x, y);
  }
  // Frames until the swap has ended.
  void Settle(CMosaicState& m) {
    for (int i = 0; i < 100 && m.state() == MOSAIC_SWAPPING; ++i) Step(m, 0, 0, false);
  }
  // Into play: the fade in, then the first playing frame.
  void Start(CMosaicState& m) {
    Steps(m, 3);
    ASSERT_EQ(m.state(), MOSAIC_PLAYING);
  }
  static IntPoint Home(const MosaicPiece& p) { return {p.homeColumn, p.homeRow}; }
  static IntPoint FirstMisplaced(const MosaicGrid& g) {
    for (int r = 0; r < g.rows(); ++r)
      for (int c = 0; c < g.columns(); ++c)
        if (!g.isPieceHome({c, r})) return {c, r};
    return MosaicGrid::kNone;
  }
};

TEST_F(Mosaic, SwapsSolveItMarkTheWallpaperSolvedSaveItAndReturn) {
  ASSERT_TRUE(createProfile("Ann") && selectProfile("Ann"));
  SeenTip();
  mosaicWallpaper = 1;
  getActiveProfile()->wallpapers = {1, 0, 0, 0, 0, 0};
  auto m = std::make_unique<CMosaicState>();
  Start(*m);
  ASSERT_EQ(m->grid().columns(), 6);
  ASSERT_EQ(m->grid().rows(), 5);
  int swaps = 0;
  for (IntPoint cell = FirstMisplaced(m->grid()); cell != MosaicGrid::kNone;
       cell = FirstMisplaced(m->grid())) {
    ASSERT_LT(++swaps, 30) << "a swap that puts a piece home must leave fewer misplaced";
    const IntPoint home = Home(m->grid().piece(cell));
    Click(*m, cell);
    Click(*m, home);
    ASSERT_EQ(m->state(), MOSAIC_SWAPPING);
    Settle(*m);
    ASSERT_TRUE(m->grid().isPieceHome(home));
  }
  EXPECT_TRUE(m->grid().isSolved());
  EXPECT_EQ(m->state(), MOSAIC_SOLVED);
  EXPECT_EQ(getActiveProfile()->wallpapers[0], 2);
  EXPECT_NE(UserFile("profiles.lua").find("wallpapers = { 2, 0, 0, 0, 0, 0"), std::string::npos)
      << UserFile("profiles.lua");
  // The solved picture and text run their course, then the screen leaves by itself.
  for (int i = 0; i < 400 && m->state() == MOSAIC_SOLVED; ++i) Step(*m, 0, 0, false);
  EXPECT_EQ(m->state(), MOSAIC_LEAVING);
  EXPECT_TRUE(Commands().empty());
  Step(*m, 0, 0, false);
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{CMD_DESTROY_MODULE, MODULE_MOSAIC},
                                                          {CMD_SET_CURRENT, MODULE_WALLPAPERS}}));
}

TEST_F(Mosaic, ClicksPickMisplacedPiecesOnlyAndWaitForTheSwap) {
  mosaicWallpaper = 4;
  auto m = std::make_unique<CMosaicState>();
  Start(*m);
  const MosaicGrid before = m->grid();
  auto same = [&](IntPoint cell, IntPoint was) {
    return Home(m->grid().piece(cell)) == Home(before.piece(was));
  };
  // Outside the grid, and the first pick clicked again: nothing is picked.
  ClickAt(*m, 10, 10);
  ClickAt(*m, 700, 450);
  const IntPoint a = FirstMisplaced(before);
  Click(*m, a);
  Click(*m, a);
  EXPECT_EQ(m->state(), MOSAIC_PLAYING);
  // Two others swap; clicks during the swap are ignored.
  const IntPoint home = Home(before.piece(a));
  Click(*m, a);
  Click(*m, home);
  ASSERT_EQ(m->state(), MOSAIC_SWAPPING);
  Click(*m, {5, 5});
  Settle(*m);
  EXPECT_TRUE(same(a, home) && same(home, a));
  EXPECT_TRUE(m->grid().isPieceHome(home));
  // A piece at home cannot be picked: the next two picks swap the other two.
  IntPoint b = MosaicGrid::kNone, c = MosaicGrid::kNone;
  for (int r = 0; r < 6 && c == MosaicGrid::kNone; ++r)
    for (int col = 0; col < 6 && c == MosaicGrid::kNone; ++col) {
      const IntPoint cell{col, r};
      if (m->grid().isPieceHome(cell)) continue;
      (b == MosaicGrid::kNone ? b : c) = cell;
    }
  const MosaicGrid middle = m->grid();
  Click(*m, home);
  Click(*m, b);
  Click(*m, c);
  ASSERT_EQ(m->state(), MOSAIC_SWAPPING);
  Settle(*m);
  EXPECT_EQ(Home(m->grid().piece(home)), Home(middle.piece(home)));
  EXPECT_EQ(Home(m->grid().piece(b)), Home(middle.piece(c)));
  EXPECT_EQ(Home(m->grid().piece(c)), Home(middle.piece(b)));
}

TEST_F(Mosaic, TheFirstTimeItsTipHoldsThePuzzleUntilClosed) {
  getActiveProfile()->tips[kTip] = 0;
  getActiveProfile()->showTips = 0;  // this tip is shown all the same
  mosaicWallpaper = 5;
  auto m = std::make_unique<CMosaicState>();
  Start(*m);
  ASSERT_NE(m->tipWindow(), nullptr);
  EXPECT_TRUE(mosaicTipShown);
  EXPECT_EQ(getActiveProfile()->tips[kTip], 1);
  const IntPoint a = FirstMisplaced(m->grid()), home = Home(m->grid().piece(a));
  Click(*m, a);
  Click(*m, home);
  EXPECT_EQ(m->state(), MOSAIC_PLAYING) << "no pick while the tip is open";
  for (int i = 0; i < 20 && m->tipWindow(); ++i) {
    Step(*m, 0, 0, false, i % 4 == 1);  // Escape closes it
  }
  ASSERT_EQ(m->tipWindow(), nullptr);
  Click(*m, a);
  Click(*m, home);
  EXPECT_EQ(m->state(), MOSAIC_SWAPPING);
}

TEST_F(Mosaic, BackButtonLeavesUnsolvedAndTheProfileAsItWas) {
  mosaicWallpaper = 2;
  getActiveProfile()->wallpapers = {0, 1, 0, 0, 0, 0};
  TRV_GUIButton button(data_names::kMosaicOkButton);  // the placed button's place
  auto m = std::make_unique<CMosaicState>();
  Start(*m);
  ClickWidget(*m, button);
  EXPECT_EQ(Commands(), (std::vector<std::pair<int, int>>{{CMD_DESTROY_MODULE, MODULE_MOSAIC},
                                                          {CMD_SET_CURRENT, MODULE_WALLPAPERS}}));
  EXPECT_EQ(getActiveProfile()->wallpapers[1], 1);
  EXPECT_FALSE(m->grid().isSolved());
}

TEST_F(Mosaic, APictureThatDoesNotLoadEndsItWithALogLine) {
  mosaicWallpaper = 7;  // no such picture is shipped
  getActiveProfile()->wallpapers = {1, 1, 1, 1, 1, 1};
  auto m = std::make_unique<CMosaicState>();
  EXPECT_NE(Log().find("mosaic picture \"data\\graphics\\mosaic\\mosaic_7.jpg\" was not loaded"),
            std::string::npos);
  ClickAt(*m, 100, 150);  // over where the grid would be: no cell, no division by zero
  const auto commands = Commands();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[0], std::make_pair(int{CMD_DESTROY_MODULE}, int{MODULE_MOSAIC}));
  EXPECT_EQ(commands[1], std::make_pair(int{CMD_SET_CURRENT}, int{MODULE_WALLPAPERS}));
  EXPECT_EQ(getActiveProfile()->wallpapers, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(m->cellAt(), MosaicGrid::kNone);
}

TEST_F(Mosaic, EndingLeavesNoTextureBehind) {
  for (int wallpaper : {3, 7}) {
    SCOPED_TRACE("wallpaper " + std::to_string(wallpaper));
    mosaicWallpaper = wallpaper;
    int textures = 0;
    // The first round loads what stays for the run (fonts, button looks).
    for (int round = 0; round < 2; ++round) {
      textures = TexturesAlive();
      auto m = std::make_unique<CMosaicState>();
      Steps(*m, 5);
      m.reset();
    }
    EXPECT_EQ(TexturesAlive(), textures);
  }
}

}  // namespace
