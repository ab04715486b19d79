#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/timing.h"
#include "game/core/square_pieces.h"
#include "game/play/story_game.h"
#include "tests/game/play_fixture.h"
#include "tests/game/shipped_game_fixture.h"

namespace {

class PathGame : public T_StoryGame {
 public:
  using T_Game::field;
  using T_Game::scroll;
  using T_Game::selection;
};

// A path given as runs from its start: {direction (0 up, 1 left, 2 down, 3 right), count}.
struct PathRun {
  int direction, count;
};

class PathAndJars : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    play_fixture::UseBasicElements();
    game_ = std::make_unique<PathGame>();
    game_->getTimer().setMaxTime(600000);
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }

  // A 25 x 25 level whose path starts at `start` and follows the runs; jars as the level
  // data gives them ({path index, colour, capacity}).
  void Load(IntPoint start, const std::vector<PathRun>& runs, const std::string& jars = "{}") {
    std::string path = "{{" + std::to_string(start.x) + "," + std::to_string(start.y) + "}";
    IntPoint p = start;
    const int dx[] = {0, -1, 0, 1}, dy[] = {-1, 0, 1, 0};
    for (const PathRun& r : runs) {
      for (int k = 0; k < r.count; ++k) {
        p = {p.x + dx[r.direction], p.y + dy[r.direction]};
        path += ",{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}";
      }
    }
    RunGameLua(("test_level = { size = {25, 25}, path = " + path +
                "}, predefined_element = {}, predefined_bonus = {}, jar = " + jars + " }")
                   .c_str());
    game_->field.reset();
    game_->field.load(getGameLua().Get("test_level"), "test");
    game_->placePetOnPathStart();
  }
  const std::vector<IntPoint>& Path() { return game_->field.getPath(); }
  T_GameField_Square& At(IntPoint p) { return game_->field.getSquare(p.x, p.y); }
  void OpenPath() {
    for (const IntPoint p : Path()) At(p).setPathOpen(true);
  }
  void Frame() { play_fixture::FrameAt(*game_, 0, 0); }

  std::unique_ptr<PathGame> game_;
};

// Walks each fixture path to the door: between steps the pet and the next path square are
// always in the view, and the view never leaves the field.
TEST_F(PathAndJars, PetWalksToTheDoorWithTheNextSquareInView) {
  struct Case {
    const char* name;
    IntPoint start;
    std::vector<PathRun> runs;
  };
  const Case cases[] = {
      {"right", {0, 12}, {{3, 24}}},
      {"left", {24, 12}, {{1, 24}}},
      {"down", {12, 0}, {{2, 24}}},
      {"up", {12, 24}, {{0, 24}}},
      // turning right from the view's fifth column after a leftward run
      {"left then right", {10, 3}, {{1, 6}, {2, 2}, {3, 14}}},
      {"snake", {0, 0}, {{3, 20}, {2, 10}, {1, 15}, {0, 5}, {3, 18}, {2, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.start, c.runs);
    OpenPath();
    const int last = static_cast<int>(Path().size()) - 1;
    for (int frame = 0; frame < 20000 && game_->getPetPathIndex() < last; ++frame) {
      if (!game_->isPetStepping() && !game_->isScrolling()) {
        const IntRect& view = game_->getVisibleCells();
        ASSERT_TRUE(view.contains(game_->getPetCell())) << "step " << game_->getPetPathIndex();
        ASSERT_TRUE(view.contains(Path()[game_->getPetPathIndex() + 1]))
            << "step " << game_->getPetPathIndex();
        ASSERT_GE(view.x1, 0);
        ASSERT_GE(view.y1, 0);
        ASSERT_LE(view.x2, 24);
        ASSERT_LE(view.y2, 24);
      }
      Frame();
    }
    EXPECT_EQ(game_->getPetPathIndex(), last);
    EXPECT_EQ(game_->getPetCell(), Path().back());
  }
}

// What the next path square holds decides whether the pet steps onto it.
TEST_F(PathAndJars, PetStopsInFrontOfWhatBlocksIt) {
  struct Case {
    const char* name;
    bool open;
    int kind;  // 0: the square emptied
    bool walks;
  };
  const Case cases[] = {
      {"open basic", true, ELEMENT_BASIC, true},
      {"closed basic", false, ELEMENT_BASIC, false},
      {"empty", true, 0, false},
      {"stone", true, ELEMENT_STONE, false},
      {"box", true, ELEMENT_BOX_1, false},
      {"jar", true, ELEMENT_JAR, false},
      {"grass", true, ELEMENT_GRASS, false},
      {"locked", true, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({2, 2}, {{3, 5}});
    const IntPoint next = Path()[1];
    At(next).setPathOpen(c.open);
    std::unique_ptr<T_Square_Element> piece;
    if (c.kind == -1) {
      piece = createSquareElement(ELEMENT_BASIC, 1);
      piece->attachBonus(MakeBonus(BONUS_LOCK));
    } else if (c.kind != 0) {
      piece = createSquareElement(c.kind, 1);
    }
    At(next).setItem(std::move(piece), next.x, next.y);
    game_->advancePet();
    EXPECT_EQ(game_->getPetPathIndex(), c.walks ? 1 : 0);
    EXPECT_EQ(game_->isPetStepping(), c.walks);
  }
}

TEST_F(PathAndJars, ScreenPointsAndTheOpeningView) {
  // The window's left edge is x 250; a point 0.5 px into a cell lies in it.
  struct Case {
    float scrollX;
    int x, col;
  };
  for (const Case c : {Case{0, 250, 0}, {0, 300, 1}, {-100, 250, 2}, {-100, 300, 3}}) {
    game_->scroll[0] = c.scrollX;
    EXPECT_EQ(game_->screenToCell(c.x, 20).x, c.col) << c.scrollX << " " << c.x;
  }
  struct View {
    IntPoint cell;
    IntRect cells;
  };
  for (const View v : {View{{0, 0}, {0, 0, 9, 9}},
                       {{12, 7}, {8, 3, 17, 12}},
                       {{24, 24}, {15, 15, 24, 24}},
                       {{4, 20}, {0, 15, 9, 24}}}) {
    game_->scrollToCell(v.cell.x, v.cell.y);
    EXPECT_EQ(game_->getVisibleCells(), v.cells) << v.cell.x << "," << v.cell.y;
  }
}

// An unknown pet kind is drawn as the dog, with a log line, so play never meets no pet.
TEST_F(PathAndJars, UnknownPetKindIsTheDog) {
  game_->setPetKind(7);
  EXPECT_NE(Log().find("unknown pet kind 7"), std::string::npos);
  Load({2, 2}, {{3, 5}});
  Frame();  // the sprites exist for the flip and the drawing
}

// A jar comes onto the square just ahead of the pet, once, and a second record on the same
// square waits; it blocks the pet until it is full.
TEST_F(PathAndJars, JarAppearsAheadOfThePetAndBlocksIt) {
  Load({2, 2}, {{3, 6}}, "{{2, 3, 4}, {1, 2, 3}, {1, 4, 2}}");
  OpenPath();
  game_->selection = {{5, 5}};
  game_->spawnJars();
  std::vector<JarRecord>& jars = game_->field.getJars();
  EXPECT_FALSE(jars[0].active);  // two squares ahead
  EXPECT_TRUE(jars[1].active);
  EXPECT_TRUE(game_->selection.empty());
  EXPECT_EQ(At(Path()[1]).getItemKind(), ELEMENT_JAR_COLOR);
  game_->spawnJars();
  EXPECT_FALSE(jars[2].active) << "never onto a square that holds a jar";
  game_->advancePet();
  EXPECT_EQ(game_->getPetPathIndex(), 0);
}

// The feed takes only the room left, counting flights already under way, and only from an
// active jar that takes the colour.
TEST_F(PathAndJars, FeedSendsOnlyTheRoomLeft) {
  Load({2, 2}, {{3, 6}}, "{{1, 3, 5}}");
  game_->feedJar(3, 4);
  EXPECT_EQ(game_->getJarPending(), 0) << "no jar on the field yet";
  game_->spawnJars();
  game_->field.getJars()[0].count = 1;
  game_->feedJar(2, 3);
  EXPECT_EQ(game_->getJarPending(), 0) << "a colour the jar does not take";
  game_->feedJar(3, 6);
  EXPECT_EQ(game_->getJarPending(), 4);
  game_->feedJar(0, 2);
  EXPECT_EQ(game_->getJarPending(), 4) << "full with what is on its way";
}

TEST_F(PathAndJars, OpenJarTakesEveryColourButNone) {
  Load({2, 2}, {{3, 6}}, "{{1, 0, 9}}");
  game_->spawnJars();
  EXPECT_EQ(At(Path()[1]).getItemKind(), ELEMENT_JAR);
  game_->feedJar(-1, 3);
  EXPECT_EQ(game_->getJarPending(), 0);
  game_->feedJar(4, 2);
  game_->feedJar(1, 3);
  EXPECT_EQ(game_->getJarPending(), 5);
}

// The elements are launched one by one, spaced by the launch delay; each that lands fills
// the jar, and the full jar goes, pays once and lets the pet on.
TEST_F(PathAndJars, JarFillsAndReleasesThePet) {
  Load({2, 2}, {{3, 6}}, "{{1, 5, 3}}");
  OpenPath();
  game_->spawnJars();
  game_->feedJar(5, 6);
  ASSERT_EQ(game_->getJarPending(), 3);
  const int delay = game_->getConstants().jar_effect_delay;
  const int score = game_->getLevelScore();
  JarRecord& jar = game_->field.getJars()[0];
  std::vector<int> launches;  // the frames of each launch
  int pending = 3;
  int frame = 0;
  for (; frame < 2000 && jar.count < 3; ++frame) {
    Frame();
    if (game_->getJarPending() < pending) launches.push_back(frame);
    pending = game_->getJarPending();
    EXPECT_LE(jar.count + game_->getJarInFlight() + game_->getJarPending(), 3);
  }
  ASSERT_EQ(jar.count, 3);
  ASSERT_EQ(launches.size(), 3u);
  for (size_t i = 1; i < launches.size(); ++i)
    EXPECT_GE((launches[i] - launches[i - 1]) * 16, delay) << "launch " << i;
  EXPECT_FALSE(jar.active);
  EXPECT_EQ(game_->getLevelScore() - score, game_->getConstants().score_jar);
  EXPECT_NE(At(Path()[1]).getItemKind(), ELEMENT_JAR_COLOR);
  for (int i = 0; i < 300 && game_->getPetPathIndex() == 0; ++i) Frame();
  EXPECT_EQ(game_->getPetPathIndex(), 1) << "the pet walks on once the jar is gone";
  game_->spawnJars();
  EXPECT_FALSE(jar.active) << "a full jar never comes back";
}

}  // namespace
