#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/timing.h"
#include "game/play/story_game.h"
#include "platform/null_gfx.h"
#include "game/core/square_pieces.h"
#include "tests/game/field_paint.h"
#include "tests/game/shipped_game_fixture.h"

namespace {

class FrameGame : public T_StoryGame {
 public:
  using T_Game::comboCount;
  using T_Game::computeHintGroups;
  using T_Game::hintGroups;
  using T_Game::timeToShowHelp;
  using T_Game::drawPlaying;
  using T_Game::field;
  using T_Game::ingameWindowShown;
  using T_Game::petPathIndex;
  void levelWon() override { ++wins; }
  void loseLife() override { ++losses; }
  int wins = 0, losses = 0;
};

class PlayingFrame : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
    GameField::setKindCount(5);
    game_ = std::make_unique<FrameGame>();
    game_->getTimer().setMaxTime(100000);
    game_->getTimer().setTime(50000);
    // A 10 x 10 field of colour 1 with a path along the top row.
    RunGameLua(
        "test_level = { size = {10, 10}, path = {{0,0},{1,0},{2,0},{3,0}},"
        " predefined_element = {}, predefined_bonus = {}, jar = {} }");
    game_->field.reset();
    game_->field.load(getGameLua().Get("test_level"), "test");
    game_->placePetOnPathStart();
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }
  void Frame() {
    TIME_SetDelta(16);
    game_->Process();
  }

  // Rows of the window's top-left corner; the rest a checkerboard of 3 and 4, which holds
  // no two equal neighbours.
  void Paint(const std::vector<std::string>& rows) {
    PaintField(game_->field, {}, [](char) { return nullptr; });
    for (int col = 0; col < 10; ++col) {
      for (int row = 0; row < 10; ++row) {
        const char given = row < static_cast<int>(rows.size()) &&
                                   col < static_cast<int>(rows[row].size())
                               ? rows[row][col]
                               : '.';
        std::unique_ptr<T_Square_Element> piece =
            given == 'w'   ? createSquareElement(ELEMENT_DESTROYER_RIGHT, 0)
            : given != '.' ? createSquareElement(ELEMENT_BASIC, given - '0')
                           : createSquareElement(ELEMENT_BASIC, (col + row) % 2 ? 4 : 3);
        game_->field.getSquare(col, row).setItem(std::move(piece), col, row);
      }
    }
  }
  bool HasOverlay(IntPoint c) { return game_->field.getSquare(c.x, c.y).hasOverlay(); }
  // Frames until the idle time has passed the hint's time once.
  void IdleUntilHint() {
    game_->getTimer().pause();
    game_->timeToShowHelp = 100;
    for (int i = 0; i < 8; ++i) Frame();
  }

  std::unique_ptr<FrameGame> game_;
};

// After the idle time the best group of three or more cells is marked, and only it.
TEST_F(PlayingFrame, AnIdlePlayerIsShownAGroupOfThree) {
  Paint({"1", "1", "1"});  // a column of three; (1, 1) is a 4 of the checkerboard
  IdleUntilHint();
  for (int col = 0; col < 10; ++col) {
    for (int row = 0; row < 10; ++row) {
      SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
      EXPECT_EQ(HasOverlay({col, row}), col == 0 && row < 3);
    }
  }
  EXPECT_EQ(game_->getPendingState(), GS_NO_CHANGE);
}

// A wildcard counts in every group it touches: the 1s, the 2s and the checkerboard's 4 below.
TEST_F(PlayingFrame, AWildcardJoinsEveryGroupItTouches) {
  Paint({"11w22"});
  game_->computeHintGroups();
  std::vector<size_t> withWildcard;
  for (const std::vector<IntPoint>& g : game_->hintGroups)
    if (std::find(g.begin(), g.end(), IntPoint{2, 0}) != g.end()) withWildcard.push_back(g.size());
  EXPECT_EQ(withWildcard, (std::vector<size_t>{3, 2, 3}));  // found column by column
}

// A field whose groups are all smaller than three: the no-moves sequence takes the window's
// pieces away, drops a full new set in, and play goes on.
TEST_F(PlayingFrame, AFieldWithoutMovesIsReplaced) {
  Paint({"1"});
  IdleUntilHint();
  EXPECT_FALSE(HasOverlay({0, 0}));
  Frame();
  ASSERT_EQ(game_->getGameState(), GS_NO_MOVES);
  EXPECT_EQ(game_->getInputMode(), INPUT_NONE);
  bool emptied = false;
  for (int i = 0; i < 2000 && game_->getGameState() == GS_NO_MOVES; ++i) {
    Frame();
    emptied = emptied || game_->field.getSquare(5, 5).isEmpty();
  }
  EXPECT_TRUE(emptied);
  EXPECT_EQ(game_->getGameState(), GS_PLAYING);
  EXPECT_EQ(game_->getInputMode(), INPUT_LINE);
  for (int col = 0; col < 10; ++col)
    for (int row = 0; row < 10; ++row)
      EXPECT_EQ(game_->field.getSquare(col, row).getItemKind(), ELEMENT_BASIC);
}

// The door and the time running out in the same frame: the win holds and no life is lost.
TEST_F(PlayingFrame, TheDoorWinsOverTheTimeRunningOut) {
  struct Case {
    bool onDoor, timeOut;
    int wins, losses;
  };
  for (const Case c : {Case{true, true, 1, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                       Case{false, false, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.onDoor) + " " + std::to_string(c.timeOut));
    game_->wins = game_->losses = 0;
    game_->petPathIndex = c.onDoor ? 3 : 0;
    game_->getTimer().setTime(c.timeOut ? 0 : 50000);
    Frame();
    EXPECT_EQ(game_->wins, c.wins);
    EXPECT_EQ(game_->losses, c.losses);
  }
}

// A combo past both thresholds in a profile with neither trophy: the higher one first and
// the frame ends there; the lower one in a later frame; never again once held.
TEST_F(PlayingFrame, ACrossedComboThresholdAwardsTheHigherTrophyFirst) {
  T_TamberlinProfile* profile = getActiveProfile();
  profile->trophies.fill(0);
  const T_GameConstants& k = game_->getConstants();
  ASSERT_GT(k.trophy_combo2, k.trophy_combo1);
  game_->comboCount = k.trophy_combo2;
  const int timeBefore = game_->getTimer().getTimeLeft();
  Frame();
  EXPECT_EQ(profile->new_trophy, 2);
  EXPECT_EQ(profile->trophies[2], 1);
  EXPECT_EQ(profile->trophies[1], 0);
  EXPECT_EQ(game_->getPendingState(), GS_TROPHY_PAUSE);
  EXPECT_EQ(game_->getTimer().getTimeLeft(), timeBefore);  // the rest of the frame waits

  game_->requestState(GS_PLAYING);
  Frame();  // the state changes at the start of a frame
  Frame();
  EXPECT_EQ(profile->new_trophy, 1);
  EXPECT_EQ(profile->trophies[1], 1);

  profile->new_trophy = -1;
  game_->requestState(GS_PLAYING);
  Frame();
  Frame();
  EXPECT_EQ(profile->new_trophy, -1);
  EXPECT_LT(game_->getTimer().getTimeLeft(), timeBefore);  // play runs on
}

// The score on the panel runs up over several frames and stops at the real score.
TEST_F(PlayingFrame, TheShownScoreRunsUpWithoutOvershooting) {
  GameModeData* record = getActiveProfile()->getModeRecord();
  ASSERT_NE(record, nullptr);
  const float perFrame = game_->getConstants().score_add_speed * 16 * 0.001f;
  ASSERT_GT(perFrame, 0);
  record->score = static_cast<int>(std::ceil(perFrame * 3.5f));
  Frame();
  EXPECT_LT(game_->getDisplayedScore(), record->score);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(game_->getDisplayedScore(), record->score);
}

// One frame of the fixture field through the null backend: a cell-sized quad at every
// cell's corner, the pet on the path's first cell, the timer's water cut to the time shown;
// an open dialog hides field and pet but not the HUD. The frame stays within 10 draw calls.
TEST_F(PlayingFrame, OneDrawnFrameShowsTheFieldAndTheHud) {
  platform::NullGfxLog* log = platform::NullGfx_Log();
  ASSERT_NE(log, nullptr);
  game_->getTimer().setDisplayedTime(50000);  // half the maximum
  struct Drawn {
    int cellQuads = 0, draws = 0;
    bool water = false;
    size_t quads = 0;
  };
  const auto DrawOnce = [&] {
    hge_->Gfx_EndScene();
    log->Reset();
    hge_->Gfx_BeginScene();
    game_->drawPlaying();
    hge_->Gfx_EndScene();
    Drawn d;
    d.draws = log->draw_calls;
    d.quads = log->quads.size();
    bool cells[10][10] = {};
    for (const platform::RecordedQuad& q : log->quads) {
      const long x = std::lround(q.v[0].x), y = std::lround(q.v[0].y);
      const long w = std::lround(q.v[1].x - q.v[0].x), h = std::lround(q.v[3].y - q.v[0].y);
      if (w == 50 && h == 50 && (x - 250) % 50 == 0 && (y - 20) % 50 == 0 && x >= 250 &&
          x < 750 && y >= 20 && y < 520)
        cells[(x - 250) / 50][(y - 20) / 50] = true;
      if (x == 270 && y == 560 && w == 245 && h == 24) d.water = true;  // 490 px at half
    }
    for (const auto& col : cells)
      for (bool c : col) d.cellQuads += c;
    hge_->Gfx_BeginScene();
    return d;
  };
  const Drawn shown = DrawOnce();
  EXPECT_EQ(shown.cellQuads, 100);
  EXPECT_TRUE(shown.water);
  EXPECT_LE(shown.draws, 10);

  game_->ingameWindowShown = true;
  const Drawn hidden = DrawOnce();
  EXPECT_EQ(hidden.cellQuads, 0);
  EXPECT_TRUE(hidden.water);
  EXPECT_LT(hidden.quads + 200, shown.quads);  // two quads a cell at the least went
}

}  // namespace

