#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/core/square_pieces.h"
#include "game/play/story_game.h"
#include "platform/input.h"
#include "tests/game/field_paint.h"
#include "tests/game/play_fixture.h"
#include "tests/game/shipped_game_fixture.h"
#include "tests/support/synthetic_input.h"

namespace {

class HelperGame : public T_StoryGame {
 public:
  using T_Game::complexPathHintTime;
  using T_Game::field;
  using T_Game::pathOpenerDelay;
  using T_Game::selection;
};

class Helpers : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    platform::Input_Reset();
    play_fixture::UseBasicElements();
    Reach(50);
    game_ = std::make_unique<HelperGame>();
    game_->getTimer().setMaxTime(600000);
    game_->setComboCapacity(10);
    game_->setupHelperButtons();
    Frame();
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }
  static void Reach(int level) {
    getActiveProfile()->records[GAMETYPE_STORY].max_accessible_level = level;
  }

  // Every square a basic colour from the rows (a digit), '*' a locked element of colour 1;
  // squares not given are colour 5.
  void Paint(const std::vector<std::string>& rows) {
    PaintField(game_->field, rows, [](char c) {
      std::unique_ptr<T_Square_Element> piece =
          createSquareElement(ELEMENT_BASIC, c == '*'   ? 1
                                             : c == '.' ? 5
                                                        : c - '0');
      if (c == '*') piece->attachBonus(MakeBonus(BONUS_LOCK));
      return piece;
    });
  }
  // The colours of the window's pieces, counted (-1: empty; 9: locked).
  std::map<int, int> WindowColours() {
    std::map<int, int> counts;
    for (int col = 0; col < 10; ++col) {
      for (int row = 0; row < 10; ++row) {
        const T_GameField_Square& s = game_->field.getSquare(col, row);
        ++counts[s.getBonusKind() == BONUS_LOCK ? 9 : s.getItemColor()];
      }
    }
    return counts;
  }

  void FrameAt(int x, int y) { play_fixture::FrameAt(*game_, x, y); }
  void Frame() { FrameAt(INP_GetMouseX(), INP_GetMouseY()); }
  static void Button(bool down) { fixture::LeftButton(down, INP_GetMouseX(), INP_GetMouseY()); }
  void Click(int x, int y) {
    FrameAt(x, y);
    Button(true);
    FrameAt(x, y);
    Button(false);
    FrameAt(x, y);
  }
  static std::pair<int, int> Middle(const HelperButtonDesc& d) {
    return {(d.activeArea[0] + d.activeArea[2]) / 2, (d.activeArea[1] + d.activeArea[3]) / 2};
  }
  void FullCharge() { game_->addComboCharge(game_->getComboCapacity()); }

  std::unique_ptr<HelperGame> game_;
};

// A button toggles only on a press and a release both inside its area, and only when ready.
TEST_F(Helpers, ButtonTogglesOnPressAndReleaseInside) {
  const HelperButtonDesc& desc = game_->getConstants().helper_button_shuffle;
  const auto [ix, iy] = Middle(desc);
  const int ox = desc.activeArea[2] + 40;
  struct Case {
    const char* name;
    bool ready;
    int pressX, releaseX;
    bool toggles;
  };
  const Case cases[] = {
      {"press in, release in", true, ix, ix, true},
      {"press in, release out", true, ix, ox, false},
      {"press out, release in", true, ox, ix, false},
      {"not ready", false, ix, ix, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BonusButton button(desc);
    button.setAvailable(true);
    button.reset(c.ready);
    auto step = [&](int x, std::optional<bool> down) {
      if (down) fixture::LeftButton(*down, x, iy);
      fixture::MoveMouse(x, iy);
      TIME_SetDelta(16);
      INP_Update();
      CUR_Update();
      platform::Input_FrameDone();
      button.poll();
      button.update();
    };
    step(c.pressX, std::nullopt);
    step(c.pressX, true);
    step(c.releaseX, std::nullopt);
    step(c.releaseX, false);
    step(c.releaseX, std::nullopt);
    EXPECT_EQ(button.isToggled(), c.toggles);
    if (c.toggles) {
      step(ox, std::nullopt);
      EXPECT_TRUE(button.isHovered()) << "a toggled button keeps its hovered look";
    }
  }
}

TEST_F(Helpers, ChargeStopsAtTheCapacityAndReadiesTheUnlockedButtons) {
  Reach(game_->getConstants().cb_change_from_level);  // shuffle and change, not the paths
  game_->setupHelperButtons();
  EXPECT_EQ(game_->comboBarFrame(), 0);
  game_->addComboCharge(9);
  EXPECT_EQ(game_->comboBarFrame(), 7);
  EXPECT_FALSE(game_->getShuffleButton().isReady());
  game_->addComboCharge(5);
  EXPECT_EQ(game_->getComboCharge(), 10);
  EXPECT_EQ(game_->comboBarFrame(), 8);
  game_->addComboCharge(3);
  EXPECT_EQ(game_->getComboCharge(), 10);
  EXPECT_TRUE(game_->getShuffleButton().isReady());
  EXPECT_TRUE(game_->getChangeButton().isReady());
  EXPECT_FALSE(game_->getPathRevealButton().isAvailable());
  EXPECT_FALSE(game_->getPathOpenButton().isAvailable());
  game_->spendComboCharge();
  EXPECT_EQ(game_->getComboCharge(), 0);
  EXPECT_FALSE(game_->getShuffleButton().isReady());
  EXPECT_TRUE(game_->getShuffleButton().isAvailable());
}

TEST_F(Helpers, NothingChargesWithoutAHelperOrACapacity) {
  Reach(0);
  game_->setupHelperButtons();
  game_->addComboCharge(50);
  EXPECT_EQ(game_->getComboCharge(), 0);
  EXPECT_FALSE(game_->getShuffleButton().isAvailable());
  Reach(50);
  game_->setComboCapacity(0);
  game_->addComboCharge(50);
  EXPECT_EQ(game_->getComboCharge(), 0);
  EXPECT_EQ(game_->comboBarFrame(), 0);
  Frame();  // the panel draws with no division by the capacity
}

// Each ready helper clicked in line input: what it starts and whether it spends the charge.
TEST_F(Helpers, EachHelperDoesItsWorkAndSpendsTheCharge) {
  using K = T_GameConstants;
  struct Case {
    const char* name;
    HelperButtonDesc K::*desc;
    bool (*started)(HelperGame&);
    bool spends;
  };
  const Case cases[] = {
      {"shuffle", &K::helper_button_shuffle, [](HelperGame& g) { return g.isShuffling(); }, true},
      {"change", &K::helper_button_change,
       [](HelperGame& g) { return g.getInputMode() == INPUT_CHANGE; }, false},
      {"path reveal", &K::helper_button_path_reveal,
       [](HelperGame& g) { return g.complexPathHintTime > 0; }, true},
      {"path open", &K::helper_button_path_open,
       [](HelperGame& g) { return g.pathOpenerDelay > 0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_.reset();
    game_ = std::make_unique<HelperGame>();
    game_->setComboCapacity(10);
    game_->setupHelperButtons();
    Paint({});
    Frame();
    const auto [x, y] = Middle(game_->getConstants().*c.desc);
    Click(x, y);
    EXPECT_FALSE(c.started(*game_)) << "not before the bar is full";
    FullCharge();
    Click(x, y);
    Frame();
    EXPECT_TRUE(c.started(*game_));
    EXPECT_EQ(game_->getComboCharge(), c.spends ? 0 : 10);
  }
}

// The shuffle takes the window's free basic elements and puts every one of them back; a
// line tried while they fly is refused.
TEST_F(Helpers, ShuffleKeepsEveryElementAndRefusesALine) {
  Paint({"1234512345", "2345123451", "3*5*234512", "4512345123", "5123451234", "1111122222",
         "3333344444", "5555511111", "2222233333", "4444455555"});
  const std::map<int, int> before = WindowColours();
  std::srand(7);
  game_->startShuffle();
  ASSERT_TRUE(game_->isShuffling());
  EXPECT_EQ(game_->field.getSquare(1, 2).getBonusKind(), BONUS_LOCK) << "a lock stays";
  const int score = game_->getLevelScore();
  // A line over three cells of row 0 while the elements are away.
  Button(true);
  for (int col = 0; col < 3; ++col) FrameAt(250 + 50 * col + 25, 20 + 25);
  ASSERT_TRUE(game_->isShuffling());
  Button(false);
  Frame();
  EXPECT_TRUE(game_->selection.empty());
  EXPECT_EQ(game_->getLevelScore(), score);
  for (int i = 0; i < 2000 && game_->isShuffling(); ++i) Frame();
  ASSERT_FALSE(game_->isShuffling());
  EXPECT_EQ(WindowColours(), before);
}

// With three or more of one colour among the shuffled and the door still two squares away,
// the pet's next square gets that colour whatever the draw.
TEST_F(Helpers, ShuffleGivesThePetsNextSquareTheCommonestColour) {
  RunGameLua(
      "test_level = { size = {25, 25}, path = {{2,2},{3,2},{4,2},{5,2},{6,2}}, "
      "predefined_element = {}, predefined_bonus = {}, jar = {} }");
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    game_->field.reset();
    game_->field.load(getGameLua().Get("test_level"), "test");
    game_->placePetOnPathStart();
    // Locked elements stay; of the eleven that move, four are of colour 4, the most.
    std::vector<std::string> rows(9, "**********");
    rows[2] = "***1******";
    rows.push_back("4444122335");
    Paint(rows);
    std::srand(seed);
    game_->startShuffle();
    for (int i = 0; i < 2000 && game_->isShuffling(); ++i) Frame();
    ASSERT_FALSE(game_->isShuffling());
    EXPECT_EQ(game_->field.getSquare(3, 2).getItemColor(), 4);
  }
}

// The change mode: the first cell chosen again is let go, a right click lets the choice go
// and then the mode, a locked element is never chosen, and the charge goes with a swap.
TEST_F(Helpers, ChangeSwapsTwoElementsAndSpendsTheChargeThen) {
  Paint({"12*", "345"});
  FullCharge();
  const auto [bx, by] = Middle(game_->getConstants().helper_button_change);
  Click(bx, by);
  Frame();
  ASSERT_EQ(game_->getInputMode(), INPUT_CHANGE);
  auto cellX = [](int col) { return 250 + 50 * col + 25; };
  const int y0 = 20 + 25;
  Click(cellX(2), y0);  // the locked one: nothing chosen
  Click(cellX(1), y0);  // the first cell,
  Click(cellX(1), y0);  // chosen again: let go
  Click(cellX(0), y0);
  fixture::RightButton(true, cellX(0), y0);
  FrameAt(cellX(0), y0);
  fixture::RightButton(false, cellX(0), y0);
  FrameAt(cellX(0), y0);
  EXPECT_EQ(game_->getInputMode(), INPUT_CHANGE) << "a right click let only the choice go";
  Click(cellX(0), y0);
  Click(cellX(1), y0);
  EXPECT_EQ(game_->field.getSquare(0, 0).getItemColor(), 2);
  EXPECT_EQ(game_->field.getSquare(1, 0).getItemColor(), 1);
  EXPECT_EQ(game_->field.getSquare(2, 0).getBonusKind(), BONUS_LOCK);
  EXPECT_EQ(game_->getComboCharge(), 10) << "spent when the swap has landed";
  Frame();
  EXPECT_EQ(game_->getComboCharge(), 10) << "not while the two still fly";
  // The flights end (the null platform's effect clock stands still).
  for (int col : {0, 1}) game_->field.getSquare(col, 0).setOverlay(nullptr, "", false);
  Frame();
  Frame();
  EXPECT_EQ(game_->getInputMode(), INPUT_LINE);
  EXPECT_EQ(game_->getComboCharge(), 0);
}

TEST_F(Helpers, RightClickWithNothingChosenLeavesTheChangeMode) {
  Paint({});
  FullCharge();
  const auto [bx, by] = Middle(game_->getConstants().helper_button_change);
  Click(bx, by);
  Frame();
  ASSERT_EQ(game_->getInputMode(), INPUT_CHANGE);
  fixture::RightButton(true, 400, 200);
  FrameAt(400, 200);
  fixture::RightButton(false, 400, 200);
  FrameAt(400, 200);
  Frame();
  EXPECT_EQ(game_->getInputMode(), INPUT_LINE);
  EXPECT_EQ(game_->getComboCharge(), 10);
}

}  // namespace
