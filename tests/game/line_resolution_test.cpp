#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lua_script.h"
#include "engine/core/timing.h"
#include "game/core/square_pieces.h"
#include "game/play/story_game.h"
#include "tests/game/field_paint.h"
#include "tests/game/play_fixture.h"
#include "tests/game/shipped_game_fixture.h"

namespace {

// The story game with the resolution's parts in reach, and the jar feeds and combo charge
// it is asked for written down in order.
class ResolutionGame : public T_StoryGame {
 public:
  using T_Game::bigChainChoice;
  using T_Game::bonusRespawners;
  using T_Game::complexPathHintTime;
  using T_Game::elementRespawners;
  using T_Game::field;
  using T_Game::gameTimeStream;
  using T_Game::giganticChainChoice;
  using T_Game::lineColor;
  using T_Game::lineScore;
  using T_Game::pathOpenerDelay;
  using T_Game::petCol;
  using T_Game::petRow;
  using T_Game::releasedLineColor;
  using T_Game::releaseLine;
  using T_Game::resolveLine;
  using T_Game::respawnAfterLine;
  using T_Game::selection;
  using T_Game::spreadLocks;
  using T_Game::updatePlaying;

  void feedJar(int color, int count) override { feeds.push_back({color, count}); }
  void addComboCharge(int amount) override { charge += amount; }

  std::vector<std::pair<int, int>> feeds;  // (colour, count)
  int charge = 0;
};

class LineResolution : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    play_fixture::UseBasicElements();
    game_ = std::make_unique<ResolutionGame>();
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }

  // Rows from the field's top-left corner: a digit is a basic colour, 'x' a box of
  // strength 1, 'y' one of strength 2, 'j' an open jar, 's' a stone, '*' a locked element
  // of colour 1, a letter from 'A' a bonus element of kind 13 + (letter - 'A'); '.' and
  // every square not given are empty.
  void Paint(const std::vector<std::string>& rows) {
    PaintField(game_->field, rows, [](char c) -> std::unique_ptr<T_Square_Element> {
      if (c >= '1' && c <= '5') return createSquareElement(ELEMENT_BASIC, c - '0');
      if (c >= 'A' && c <= 'Q') return createSquareElement(ELEMENT_FIRST_BONUS + c - 'A', 0);
      switch (c) {
        case '*': {
          auto piece = createSquareElement(ELEMENT_BASIC, 1);
          piece->attachBonus(MakeBonus(BONUS_LOCK));
          return piece;
        }
        case 'x':
          return createSquareElement(ELEMENT_BOX_1, 0);
        case 'y':
          return createSquareElement(ELEMENT_BOX_2, 0);
        case 'j':
          return createSquareElement(ELEMENT_JAR, 0);
        case 's':
          return createSquareElement(ELEMENT_STONE, 0);
        default:
          return nullptr;
      }
    });
  }
  // Twelve rows of twelve cells of one colour: the window and a margin outside it.
  void PaintFull(char colour) { Paint(std::vector<std::string>(12, std::string(12, colour))); }

  T_GameField_Square& At(int col, int row) { return game_->field.getSquare(col, row); }
  // The line as drawn, then released.
  void Line(const std::vector<IntPoint>& cells, int colour) {
    game_->selection = cells;
    game_->lineColor = colour;
    game_->releaseLine();
  }

  std::unique_ptr<ResolutionGame> game_;
};

// Each bonus element taken where it stands, its actions worked to the end: which squares
// of a full field are left empty.
TEST_F(LineResolution, EachBonusKindClearsItsCells) {
  struct Case {
    const char* name;
    int kind, col, row;
    bool (*cleared)(int x, int y);
  };
  const Case cases[] = {
      {"right", ELEMENT_DESTROYER_RIGHT, 3, 3, [](int x, int y) { return y == 3 && x >= 4; }},
      {"left", ELEMENT_DESTROYER_LEFT, 3, 3, [](int x, int y) { return y == 3 && x <= 3; }},
      {"up", ELEMENT_DESTROYER_UP, 3, 3, [](int x, int y) { return x == 3 && y <= 3; }},
      {"down", ELEMENT_DESTROYER_DOWN, 3, 3, [](int x, int y) { return x == 3 && y >= 4; }},
      {"row", ELEMENT_DESTROYER_HORIZONTAL, 3, 3, [](int, int y) { return y == 3; }},
      {"column", ELEMENT_DESTROYER_VERTICAL, 3, 3, [](int x, int) { return x == 3; }},
      {"cross", ELEMENT_DESTROYER_CROSS, 3, 3, [](int x, int y) { return x == 3 || y == 3; }},
      {"bomb", ELEMENT_BOMB, 3, 3,
       [](int x, int y) { return x >= 1 && x <= 5 && y >= 1 && y <= 5; }},
      {"bomb in the corner", ELEMENT_BOMB, 0, 0, [](int x, int y) { return x <= 2 && y <= 2; }},
      {"bomb at the edge", ELEMENT_BOMB, 9, 5,
       [](int x, int y) { return x >= 7 && y >= 3 && y <= 7; }},
      // These destroy over their animations: only their own square is left at once.
      {"box destroyer", ELEMENT_BOX_DESTROYER, 3, 3, [](int, int) { return false; }},
      {"stone destroyer", ELEMENT_STONE_DESTROYER, 3, 3, [](int, int) { return false; }},
      {"random", ELEMENT_RANDOM_DESTROYER, 3, 3, [](int, int) { return false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintFull('2');
    At(c.col, c.row).setItem(createSquareElement(c.kind, 0), c.col, c.row);
    actOnSquareAnswer(At(c.col, c.row).collect(2), c.col, c.row);
    game_->workSquareActions();
    EXPECT_TRUE(game_->getSquareActions().empty());
    for (int x = 0; x < 12; ++x) {
      for (int y = 0; y < 12; ++y) {
        const bool own = x == c.col && y == c.row;
        // Nothing outside the visible window is ever touched.
        const bool expected = own || (x < 10 && y < 10 && c.cleared(x, y));
        EXPECT_EQ(At(x, y).isEmpty(), expected) << "cell " << x << ", " << y;
      }
    }
  }  // Every flight, particle system, sprite and sound the actions use is in the data.
  EXPECT_EQ(Log().find("[ ERROR"), std::string::npos) << Log();
}

// A long line's blast covers its mask around the line's last cell: column a, row b of the
// mask is the cell (a - 5, b - 5) from it.
TEST_F(LineResolution, LongLineBlastFollowsItsMask) {
  PaintFull('3');
  LongLineBonus record = findLongLineBonus(100);
  record.line_length = 4;
  for (auto& column : record.mask)
    for (int& v : column) v = 0;
  record.mask[7][5] = 1;  // two to the right
  record.mask[5][4] = 1;  // one up
  record.mask[0][0] = 1;  // outside the window from (5, 5): (0, 0) stays in, see below
  longLineBonuses() = {record};
  game_->selection = {{5, 2}, {5, 3}, {5, 4}, {5, 5}};
  game_->queueSquareAction(117, 5, 5);
  game_->workSquareActions();
  EXPECT_TRUE(At(7, 5).isEmpty());
  EXPECT_TRUE(At(5, 4).isEmpty());
  EXPECT_TRUE(At(0, 0).isEmpty());
  EXPECT_FALSE(At(5, 7).isEmpty());  // the mask's row and column are not swapped
  EXPECT_FALSE(At(4, 5).isEmpty());
  EXPECT_FALSE(At(5, 5).isEmpty());  // the mask leaves the blast's own cell alone
}

// The queue's order, seen through the jars the destroyed elements feed: a right sweep
// queued before a bomb goes first; a bonus element the sweep hits fires in the next wave,
// after the bomb; a bomb works what it set off before the rest of its own wave.
TEST_F(LineResolution, ActionsRunInQueueOrderInWaves) {
  Paint({
      "A111111D11",  // (0, 0) sweeps right over colour 1, hitting a downward sweep at (7, 0)
      "2222222322",
      "2222222322",
      "4444444444",
      "4444444444",
      "4444444444",
      "4444444444",
      "4444444444",
      "4444444444",
      "4444444444",
  });
  game_->queueSquareAction(SQA_DESTROY_RIGHT, 0, 0);
  game_->queueSquareAction(SQA_BOMB, 2, 5);  // colour 4 around (2, 5)
  game_->workSquareActions();
  std::vector<int> colours;
  for (const auto& [colour, count] : game_->feeds) {
    EXPECT_EQ(count, 1);
    if (colours.empty() || colours.back() != colour) colours.push_back(colour);
  }
  EXPECT_EQ(colours, (std::vector<int>{1, 4, 3, 4}));
  EXPECT_TRUE(game_->getSquareActions().empty());

  // A bomb that blows up an upward sweep: that sweep's colour 5 comes before the right
  // sweep queued after the bomb (the wildcard's own feed of colour 0 left out).
  Paint({
      "5555555555",
      "2222222222",
      "22C2222222",
      "2222222222",
      "2222222222",
      "2222222222",
      "..........",
      "1111111111",
  });
  game_->feeds.clear();
  game_->queueSquareAction(SQA_BOMB, 2, 3);
  game_->queueSquareAction(SQA_DESTROY_RIGHT, 0, 7);
  game_->workSquareActions();
  colours.clear();
  for (const auto& [colour, count] : game_->feeds) {
    if (colour != 0 && (colours.empty() || colours.back() != colour)) colours.push_back(colour);
  }
  EXPECT_EQ(colours, (std::vector<int>{2, 5, 1}));
}

TEST_F(LineResolution, BombNextToLocksAndJarsLeavesThemAndFeedsOnlyFreeElements) {
  Paint({
      "..........", ".*2x......", ".j3*......",
      ".s4M......",  // M: a score element, which the bomb takes as a line would
  });
  game_->queueSquareAction(SQA_BOMB, 2, 2);
  game_->workSquareActions();
  // Coloured cells charge the combo bar: three basic, two locked, the score element.
  EXPECT_EQ(game_->charge, 6);
  // Locked elements stay on the field and feed no jar; the wildcard feeds colour 0.
  EXPECT_EQ(game_->feeds, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {4, 1}, {0, 1}}));
  EXPECT_EQ(At(1, 1).getItemKind(), ELEMENT_BASIC);
  EXPECT_EQ(At(3, 2).getItemKind(), ELEMENT_BASIC);
  EXPECT_EQ(At(1, 2).getItemKind(), ELEMENT_JAR);  // jars withstand explosions
  EXPECT_TRUE(At(3, 1).isEmpty());                 // the box of strength 1 breaks
  EXPECT_TRUE(At(1, 3).isEmpty());                 // the stone breaks
  EXPECT_TRUE(At(2, 3).isEmpty());
  EXPECT_TRUE(At(3, 3).isEmpty());  // the score element was taken: its flight is on its way
  // Each lock is paid once, when the bomb breaks it.
  EXPECT_EQ(game_->lineScore, 2 * pieceConstant(data_names::kConstScoreBoxLock));
}

TEST_F(LineResolution, RandomDestroyersHitAtMostTheirCountOfFreeElements) {
  const int most = game_->getConstants().squares_affected_by_random_destroyer;
  struct Case {
    const char* name;
    int code;
    std::vector<std::string> rows;
    int lineColour, hit;
  };
  const Case cases[] = {
      {"more than enough", SQA_RANDOM_DESTROYER, std::vector<std::string>(10, "1212121212"), 0,
       most},
      {"fewer than its count", SQA_RANDOM_DESTROYER, {"123", "x.s"}, 0, 3},
      {"only the line's colour", SQA_RANDOM_COLOR_DESTROYER, {"2122", "2222", "1222"}, 1, 2},
      {"never a locked one", SQA_RANDOM_COLOR_DESTROYER, {"1**1"}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(c.rows);
    game_->charge = 0;
    game_->releasedLineColor = c.lineColour;
    game_->queueSquareAction(c.code, 0, 0);
    game_->workSquareActions();
    EXPECT_EQ(game_->charge, c.hit);
    EXPECT_EQ(game_->pathOpenerDelay, game_->getConstants().bonus_effect_time);
  }
}

// A line round a box of strength 2 hits it once and pays score_box once; a box beside a
// line but outside the window is neither hit nor paid; the locked cell feeds no jar, and
// its lock is paid by the line's own score only.
TEST_F(LineResolution, LineHitsItsNeighboursOnceAndLocksFeedNoJar) {
  Paint({
      "1y1.......",
      "1*1.......",
  });
  // Outside the window, beside the line's last cell (9, 5) .. (9, 8).
  for (int row = 5; row <= 8; ++row)
    At(9, row).setItem(createSquareElement(ELEMENT_BASIC, 1), 9, row);
  At(10, 5).setItem(createSquareElement(ELEMENT_BOX_1, 0), 10, 5);

  game_->selection = {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}};
  game_->lineColor = 1;
  game_->lineScore = 0;
  game_->resolveLine();
  const auto* box = dynamic_cast<const SQ_Element_Box*>(At(1, 0).getItem());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getStrength(), 1);
  EXPECT_EQ(game_->lineScore, game_->getConstants().score_box);
  EXPECT_EQ(game_->feeds, (std::vector<std::pair<int, int>>{{1, 4}}));
  EXPECT_EQ(game_->charge, 5);
  EXPECT_EQ(At(1, 1).getItemKind(), ELEMENT_BASIC);  // the locked one stays
  EXPECT_TRUE(At(0, 0).isEmpty());

  game_->lineScore = 0;
  game_->selection = {{9, 5}, {9, 6}, {9, 7}, {9, 8}};
  game_->resolveLine();
  EXPECT_EQ(At(10, 5).getItemKind(), ELEMENT_BOX_1);
  EXPECT_EQ(game_->lineScore, 0);
}

// The award at a long line's end: a bonus element from the level's table when the last
// cell is then empty or basic; a failed super award does not fall back to the ordinary one.
TEST_F(LineResolution, LongLinesAwardAtTheirEnd) {
  const int emerald = game_->getConstants().MINIMAL_LINE_LENGTH_EMERALD_AWARD;
  const int super = game_->getConstants().MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD;
  longLineBonuses().clear();  // no blast in the way
  struct Case {
    int length;
    bool lockedEnd;  // the last cell a locked score element, which the line leaves
    bool superTableEmpty;
    int award;  // the last cell's kind afterwards (0 empty)
  };
  const Case cases[] = {
      {emerald - 1, false, false, 0},          {emerald, false, false, ELEMENT_BOMB},
      {super - 1, false, false, ELEMENT_BOMB}, {super, false, false, ELEMENT_DESTROYER_CROSS},
      {super, true, false, ELEMENT_SCORE},     {super, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::vector<unsigned> big(17, 0), gigantic(17, 0);
    big[ELEMENT_BOMB - ELEMENT_FIRST_BONUS] = 1;
    if (!c.superTableEmpty) gigantic[ELEMENT_DESTROYER_CROSS - ELEMENT_FIRST_BONUS] = 1;
    game_->bigChainChoice.SetWeights(big);
    game_->giganticChainChoice.SetWeights(gigantic);
    PaintFull('.');
    // A snake through rows 0 and 1, so the cells stay four-adjacent.
    std::vector<IntPoint> line;
    for (int i = 0; i < c.length; ++i) {
      const int row = i / 10, col = row % 2 == 0 ? i % 10 : 9 - i % 10;
      line.push_back({col, row});
      At(col, row).setItem(createSquareElement(ELEMENT_BASIC, 4), col, row);
    }
    const IntPoint last = line.back();
    if (c.lockedEnd) {
      At(last.x, last.y).setItem(createSquareElement(ELEMENT_SCORE, 0), last.x, last.y);
      At(last.x, last.y).attachBonus(MakeBonus(BONUS_LOCK));
    }
    game_->selection = line;
    game_->lineColor = 4;
    game_->resolveLine();
    EXPECT_EQ(At(last.x, last.y).getItemKind(), c.award);
  }
}

// After a line the field falls and refills at once, unless a destroyer's effect runs:
// then only once that effect is over. Either way every column of the window is full.
TEST_F(LineResolution, RefillAfterResolutionKeepsEveryColumnFull) {
  auto full = [&] {
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y)
        if (At(x, y).isEmpty()) return false;
    return true;
  };
  PaintFull('1');
  At(4, 4).setItem(createSquareElement(ELEMENT_DESTROYER_VERTICAL, 0), 4, 4);
  At(5, 4).setItem(createSquareElement(ELEMENT_BASIC, 1), 5, 4);
  Line({{3, 4}, {4, 4}, {5, 4}}, 1);
  EXPECT_TRUE(full());

  PaintFull('2');
  At(4, 4).setItem(createSquareElement(ELEMENT_BOX_DESTROYER, 0), 4, 4);
  Line({{3, 4}, {4, 4}, {5, 4}}, 2);
  EXPECT_TRUE(At(3, 4).isEmpty());  // the box destroyer's effect holds the refill back
  EXPECT_GT(game_->pathOpenerDelay, 0);
  for (int t = 0; t <= game_->getConstants().bonus_effect_time; t += 50) {
    TIME_SetDelta(50);
    game_->gameTimeStream.Update(-1);
    game_->updatePlaying();
  }
  EXPECT_EQ(game_->pathOpenerDelay, 0);
  EXPECT_TRUE(full());
  EXPECT_EQ(Log().find("[ ERROR"), std::string::npos) << Log();
}

// Respawners that always act: none of them uses the pet's cell, an element lands only on a
// free basic element, a bonus only where one can sit, and two respawners of one kind see
// the count the first one raised.
TEST_F(LineResolution, RespawnsAvoidThePetAndCountWhatTheyBring) {
  TRV_LuaScript lua;
  ASSERT_EQ(luaL_dostring(lua.GetState(),
                          // one phase of 1 line: no minimum time, at most 1 on the field, 100 %
                          "score = { type = 25, data = { 1, 1, 2, 0, 1, 100 } }\n"
                          "coin = { type = 1, data = { 1, 1, 2, 0, 5, 100 } }"),
            0);
  for (int i = 0; i < 2; ++i) {
    game_->elementRespawners.emplace_back();
    game_->elementRespawners.back().loadDescription(lua.Get("score"));
  }
  game_->bonusRespawners.emplace_back();
  game_->bonusRespawners.back().loadDescription(lua.Get("coin"));
  Paint({"11", "x1"});
  game_->petCol = 0;
  game_->petRow = 0;
  game_->respawnAfterLine();
  int scores = 0, coins = 0;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      scores += At(x, y).getItemKind() == ELEMENT_SCORE;
      coins += At(x, y).getBonusKind() == BONUS_SCORE;
    }
  }
  EXPECT_EQ(scores, 1);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(At(0, 0).getItemKind(), ELEMENT_BASIC);  // the pet's cell
  EXPECT_EQ(At(0, 0).getBonusKind(), 0);
  EXPECT_EQ(At(0, 1).getBonusKind(), 0);  // a box takes no bonus
}

// Lock spreading, a frame of 100 ms at a time: a lock grows beside its group once the
// counter ends, twice as soon with two groups, the groups in turn; no lock, no growth.
TEST_F(LineResolution, LocksSpreadByGroupsInTurn) {
  auto locksNear = [&](IntPoint at) {
    int n = 0;
    for (int x = at.x - 2; x <= at.x + 2; ++x)
      for (int y = at.y - 2; y <= at.y + 2; ++y) n += At(x, y).getBonusKind() == BONUS_LOCK;
    return n;
  };
  // Frames until the window holds one lock more than it did; -1 after 30 s.
  auto framesToGrow = [&](const std::vector<IntPoint>& groups) {
    auto count = [&] {
      int n = 0;
      for (const IntPoint g : groups) n += locksNear(g);
      return n;
    };
    const int before = count();
    for (int frame = 1; frame <= 300; ++frame) {
      TIME_SetDelta(100);
      game_->gameTimeStream.Update(-1);
      game_->spreadLocks();
      if (count() > before) return frame;
    }
    return -1;
  };
  auto lockAt = [&](IntPoint p) { At(p.x, p.y).attachBonus(MakeBonus(BONUS_LOCK)); };

  PaintFull('1');
  EXPECT_EQ(framesToGrow({{2, 2}, {7, 7}}), -1);

  PaintFull('1');
  lockAt({2, 2});
  const int one = framesToGrow({{2, 2}});
  ASSERT_GT(one, 0);
  EXPECT_EQ(locksNear({2, 2}), 2);

  auto game = std::make_unique<ResolutionGame>();  // a fresh counter
  game_ = std::move(game);
  PaintFull('1');
  lockAt({2, 2});
  lockAt({7, 7});
  const int two = framesToGrow({{2, 2}, {7, 7}});
  ASSERT_GT(two, 0);
  EXPECT_LE(two, one / 2 + 1);
  EXPECT_EQ(locksNear({2, 2}) + locksNear({7, 7}), 3);
  ASSERT_GT(framesToGrow({{2, 2}, {7, 7}}), 0);
  EXPECT_EQ(locksNear({2, 2}), 2);  // each group has grown once
  EXPECT_EQ(locksNear({7, 7}), 2);
}

// The path opener opens the next closed path squares one at a time, its power's worth,
// and stops at the first closed one outside the window even with power left; the revealer
// shows the path for its time. Input waits until the opener is done, then the field refills.
TEST_F(LineResolution, PathOpenerOpensSquareBySquareWithinTheWindow) {
  const T_GameConstants& k = game_->getConstants();
  auto run = [&](int ms) {
    for (int t = 0; t < ms; t += 50) {
      TIME_SetDelta(50);
      game_->gameTimeStream.Update(-1);
      game_->updatePlaying();
    }
  };
  auto openUpTo = [&] {
    int last = -1;
    while (last + 1 < 12 && At(last + 1, 5).isPathOpen()) ++last;
    return last;
  };
  PaintFull('1');
  game_->field.appendPathRun(-1, 5, 3, 12);  // (0, 5) .. (11, 5), the pet on the first
  At(0, 5).setPathOpen(true);
  game_->queueSquareAction(SQA_PATH_OPENER, 0, 0);
  game_->queueSquareAction(SQA_PATH_REVEALER, 0, 0);
  game_->workSquareActions();
  EXPECT_EQ(game_->complexPathHintTime, k.show_compplex_path_time);
  EXPECT_GT(game_->pathOpenerDelay, 0);
  run(k.PATH_OPENER_DELAY * (k.PATH_OPENER_POWER + 1));
  EXPECT_EQ(openUpTo(), k.PATH_OPENER_POWER);
  run(k.PATH_OPENER_DELAY + 100);
  EXPECT_EQ(game_->pathOpenerDelay, 0);

  for (int x = 0; x <= 9; ++x) At(x, 5).setPathOpen(true);
  game_->queueSquareAction(SQA_PATH_OPENER, 0, 0);
  game_->workSquareActions();
  run(k.PATH_OPENER_DELAY * (k.PATH_OPENER_POWER + 1));
  EXPECT_EQ(openUpTo(), 9);  // (10, 5) lies outside the window
  run(k.PATH_OPENER_DELAY + 100);
  EXPECT_EQ(game_->pathOpenerDelay, 0);
}

}  // namespace
