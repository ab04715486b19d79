#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/play/story_game.h"
#include "platform/input.h"
#include "platform/null_gfx.h"
#include "tests/game/field_paint.h"
#include "tests/game/play_fixture.h"
#include "tests/game/shipped_game_fixture.h"
#include "tests/support/synthetic_input.h"

namespace {

// A bonus element: a wildcard that joins any line.
class Wildcard : public T_Square_Element {
 public:
  Wildcard() : T_Square_Element(ELEMENT_FIRST_BONUS, 2, true, true, false) {}
  int getColor() override { return 0; }
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
};

// A piece that never joins a line.
class Box : public T_Square_Element {
 public:
  Box() : T_Square_Element(ELEMENT_BOX_1, 2, false, false, false) {}
  SquareItemResult take(int) override { return {}; }
  SquareItemResult hitByNeighbour(int) override { return {this, 0, 0}; }
};

// The story game with the line's parts in reach of the tests.
class LineGame : public T_StoryGame {
 public:
  using T_Game::checkSpecialFigure;
  using T_Game::drawSelection;
  using T_Game::field;
  using T_Game::lineColor;
  using T_Game::petCol;
  using T_Game::petRow;
  using T_Game::previewHitCells;
  using T_Game::releaseLine;
  using T_Game::scroll;
  using T_Game::selection;
  using T_Game::specialFigureMask;
};

class LineSelection : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (!started_) return;
    platform::Input_Reset();
    for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
    game_ = std::make_unique<LineGame>();
    game_->getTimer().setMaxTime(600000);
    Frame();  // the button is seen released before it counts
  }
  void TearDown() override {
    game_.reset();
    ShippedGame::TearDown();
  }

  // Rows of the field's top-left corner: a digit is a basic colour, 'w' a wildcard, 'x' a
  // box, '.' an empty square. Every other square is empty.
  void Paint(const std::vector<std::string>& rows) {
    PaintField(game_->field, rows, [](char c) -> std::unique_ptr<T_Square_Element> {
      if (c >= '1' && c <= '5') return createSquareElement(ELEMENT_BASIC, c - '0');
      if (c == 'w') return std::make_unique<Wildcard>();
      if (c == 'x') return std::make_unique<Box>();
      return nullptr;
    });
  }

  static void Button(bool down) { fixture::LeftButton(down, INP_GetMouseX(), INP_GetMouseY()); }

  // One frame of the game with the mouse moved to a pixel of the screen.
  void FrameAt(int x, int y) { play_fixture::FrameAt(*game_, x, y); }
  void Frame() { FrameAt(INP_GetMouseX(), INP_GetMouseY()); }
  // The cursor over a cell's middle, the view not scrolled.
  void FrameOn(IntPoint cell) { FrameAt(250 + 50 * cell.x + 25, 20 + 50 * cell.y + 25); }

  // Presses, drags over the cells a frame each and keeps the button held.
  void Drag(const std::vector<IntPoint>& path) {
    Button(true);
    for (const IntPoint cell : path) FrameOn(cell);
  }
  void Release() {
    Button(false);
    Frame();
  }

  std::unique_ptr<LineGame> game_;
};

TEST_F(LineSelection, ColoursMatchAndCellsTouch) {
  struct Case {
    int a, b;
    bool match;
  };
  for (const Case c : {Case{0, 3, true},
                       {3, 0, true},
                       {2, 2, true},
                       {0, 0, true},
                       {0, -1, false},
                       {-1, 0, false},
                       {-1, -1, false},
                       {2, 3, false}}) {
    EXPECT_EQ(T_Game::colorsMatch(c.a, c.b), c.match) << c.a << ", " << c.b;
  }
  EXPECT_TRUE(T_Game::isAdjacent(3, 4, 3, 5));
  EXPECT_FALSE(T_Game::isAdjacent(3, 4, 4, 5));  // diagonal
  EXPECT_FALSE(T_Game::isAdjacent(3, 4, 3, 4));  // the same cell
}

TEST_F(LineSelection, MousePathsBuildTheSelection) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<IntPoint> path;  // the cursor's cell, one frame each
    std::vector<IntPoint> selected;
    int colour;
  };
  const Case cases[] = {
      {"a straight drag", {"111"}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, 1},
      {"a skipped cell is bridged, then the cursor's cell joins",
       {"222"},
       {{0, 0}, {2, 0}, {2, 0}},
       {{0, 0}, {1, 0}, {2, 0}},
       2},
      // Both (1, 0) and (0, 1) bridge; left of the cursor's cell comes before above it.
      {"a diagonal move bridges left before above",
       {"33", "33"},
       {{0, 0}, {1, 1}, {1, 1}},
       {{0, 0}, {0, 1}, {1, 1}},
       3},
      {"only a compatible cell bridges", {"31", "33"}, {{0, 0}, {1, 1}}, {{0, 0}, {0, 1}}, 3},
      {"back onto an earlier cell cuts after it",
       {"1111"},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 0}},
       {{0, 0}, {1, 0}},
       1},
      {"the last cell is never added again", {"11"}, {{0, 0}, {1, 0}, {1, 0}}, {{0, 0}, {1, 0}}, 1},
      {"a wildcard start takes the first basic colour",
       {"w21"},
       {{0, 0}, {1, 0}, {2, 0}},
       {{0, 0}, {1, 0}},
       2},
      {"wildcards join any line", {"4w4"}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}, 4},
      {"cutting back to wildcards reopens the colour",
       {"ww5"},
       {{0, 0}, {1, 0}, {2, 0}, {1, 0}},
       {{0, 0}, {1, 0}},
       0},
      {"another colour is refused", {"12"}, {{0, 0}, {1, 0}}, {{0, 0}}, 1},
      {"an empty square is refused and bridges nothing",
       {"1.1"},
       {{0, 0}, {1, 0}, {2, 0}},
       {{0, 0}},
       1},
      {"a box never joins, not even first", {"x1"}, {{0, 0}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(c.rows);
    Drag(c.path);
    EXPECT_EQ(game_->getSelection(), c.selected);
    EXPECT_EQ(game_->getLineColor(), c.colour);
    Release();
    EXPECT_TRUE(game_->getSelection().empty());
  }
}

TEST_F(LineSelection, TheCursorOffTheFieldWindowSelectsNothing) {
  Paint({"111"});
  Button(true);
  FrameAt(249, 45);  // the frame left of cell (0, 0)
  FrameAt(275, 19);  // above it
  EXPECT_TRUE(game_->getSelection().empty());
  FrameAt(250, 20);  // the window's corner pixel is inside
  EXPECT_EQ(game_->getSelection(), (std::vector<IntPoint>{{0, 0}}));
  Release();
}

// The overlay marks each selected cell and, between each cell and the next, an arrow drawn on
// the cell that points the way: cell-sized quads at the cells' top-left corners.
TEST_F(LineSelection, TheOverlayMarksTheCellsAndPointsAlongTheLine) {
  Paint({"11", ".1"});
  Drag({{0, 0}, {1, 0}, {1, 1}});
  platform::NullGfxLog* log = platform::NullGfx_Log();
  ASSERT_NE(log, nullptr);
  log->Reset();
  game_->drawSelection(game_->previewHitCells());
  hge_->Gfx_EndScene();  // the batch reaches the log
  hge_->Gfx_BeginScene();
  std::map<std::pair<int, int>, int> marks;  // cell-sized quads by their top-left corner
  for (const platform::RecordedQuad& q : log->quads) {
    if (std::lround(q.v[1].x - q.v[0].x) == 50 && std::lround(q.v[3].y - q.v[0].y) == 50) {
      ++marks[{std::lround(q.v[0].x), std::lround(q.v[0].y)}];
    }
  }
  const std::map<std::pair<int, int>, int> expected = {
      {{250, 20}, 2}, {{300, 20}, 2}, {{300, 70}, 1}};  // mark and arrow, mark and arrow, mark
  EXPECT_EQ(marks, expected);
  Release();
}

// What a line released now would hit: a destroyer's reach to the window's edge, a bomb's
// 5 x 5 square, the line's own cells; nothing while the line would not be collected.
TEST_F(LineSelection, ThePreviewShowsWhatTheLineWouldHit) {
  const auto Cells = [](int x1, int y1, int x2, int y2) {
    std::vector<IntPoint> out;
    for (int x = x1; x <= x2; ++x) {
      for (int y = y1; y <= y2; ++y) out.push_back({x, y});
    }
    return out;
  };
  const auto Sorted = [](std::vector<IntPoint> v) {
    std::sort(v.begin(), v.end(),
              [](IntPoint a, IntPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return v;
  };
  struct Case {
    const char* name;
    int kind;
    std::vector<IntPoint> line;  // the bonus element is the middle cell
    std::vector<IntPoint> hit;
  };
  const Case cases[] = {
      {"right", ELEMENT_DESTROYER_RIGHT, {{0, 2}, {1, 2}, {2, 2}}, Cells(0, 2, 9, 2)},
      {"up", ELEMENT_DESTROYER_UP, {{4, 4}, {4, 5}, {4, 6}}, Cells(4, 0, 4, 6)},
      {"bomb", ELEMENT_BOMB, {{5, 4}, {5, 5}, {5, 6}}, Cells(3, 3, 7, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint({"1111111111", "1111111111", "1111111111", "1111111111", "1111111111", "1111111111",
           "1111111111", "1111111111", "1111111111", "1111111111"});
    const IntPoint bonus = c.line[1];
    game_->field.getSquare(bonus.x, bonus.y)
        .setItem(createSquareElement(c.kind, 0), bonus.x, bonus.y);
    game_->selection = c.line;
    game_->lineColor = 1;
    EXPECT_EQ(Sorted(game_->previewHitCells()), Sorted(c.hit));
    game_->selection.pop_back();  // two cells: it would not be collected
    EXPECT_TRUE(game_->previewHitCells().empty());
  }
  game_->selection.clear();
  game_->lineColor = 0;
}

TEST_F(LineSelection, ACellBeyondTheWindowIsRefusedWhileTheViewScrolls) {
  Paint({"111111111111"});
  game_->petCol = 4;
  game_->petRow = 4;
  game_->startPetStep(3);  // from the window's fifth column: the view scrolls right
  Button(true);
  FrameOn({9, 0});
  ASSERT_TRUE(game_->isScrolling());
  const float scrolled = -game_->getScroll()[0];
  ASSERT_GT(scrolled, 0.0f);
  ASSERT_LT(scrolled, 50.0f);
  EXPECT_EQ(game_->getVisibleCells().x2, 9);
  // The window's last pixel column now shows a sliver of column 10.
  FrameAt(749, 45);
  EXPECT_EQ(game_->getSelection(), (std::vector<IntPoint>{{9, 0}}));
  Release();
}

TEST_F(LineSelection, AShortOrColourlessReleaseDoesNothing) {
  const int timeBefore = game_->getTimer().getTimeLeft();
  for (const std::string row : {"11", "www"}) {
    SCOPED_TRACE(row);
    Paint({row});
    Drag({{0, 0}, {1, 0}, {2, 0}});
    Release();
    EXPECT_TRUE(game_->getSelection().empty());
    EXPECT_FALSE(game_->field.getSquare(0, 0).isEmpty());  // nothing collected
    EXPECT_EQ(game_->getLevelScore(), 0);
    EXPECT_EQ(game_->getLongestLine(), 0);
  }
  EXPECT_EQ(game_->getTimer().getTimeLeft(), timeBefore);
}

TEST_F(LineSelection, ADraggedLineIsCollectedScoredAndTimed) {
  T_TamberlinProfile* profile = getActiveProfile();
  const int scoreBefore = profile->getModeRecord()->score;
  const int collectedBefore = profile->td_elements_collected;
  Paint({"1112", "2222"});
  Drag({{0, 0}, {1, 0}, {2, 0}});
  Release();
  EXPECT_EQ(game_->getLevelScore(), 30);  // the first entry of score_line_size, combo 1
  EXPECT_EQ(game_->getRunScore(), 30);
  EXPECT_EQ(profile->getModeRecord()->score, scoreBefore + 30);
  EXPECT_EQ(profile->td_elements_collected, collectedBefore + 3);
  EXPECT_EQ(game_->getTimer().getTimeLeft(), 1500);  // the first entry of TIME_BONUS
  EXPECT_EQ(game_->getLongestLine(), 3);
  // The field fell and refilled: every cell holds a piece again.
  for (int col = 0; col < 3; ++col) EXPECT_FALSE(game_->field.getSquare(col, 0).isEmpty());
}

// Lines released in a row, each on a fresh field: its colour, its length, what it adds to
// the score and how much time it gains. score_line_size is {30, 50, 80, ..., 680} (11
// entries), TIME_BONUS {1500, 2500, ..., 10000} (7 entries).
TEST_F(LineSelection, ScoringTable) {
  struct Line {
    int colour, length;
    bool onPath;     // every cell an unopened path square: score_path each
    bool withBonus;  // the line's first cell is a bonus element: score_bonus
    int points, time, combo;
  };
  const Line lines[] = {
      {1, 3, false, false, 30, 1500, 1},
      {1, 4, false, false, 2 * 50, 2500, 2},
      {1, 3, false, false, 3 * 30, 1500, 3},
      {2, 3, false, false, 30, 1500, 1},
      {2, 5, true, false, 2 * (80 + 5 * 15), 3500, 2},
      {3, 3, false, true, 30 + 10, 1500, 1},
      {3, 12, false, false, 2 * 570, 10000, 2},  // longer than TIME_BONUS covers
      {4, 20, false, false, 680, 10000, 1},      // longer than score_line_size covers
  };
  int total = 0;
  for (const Line& l : lines) {
    SCOPED_TRACE(l.length);
    std::string row(l.length, static_cast<char>('0' + l.colour));
    if (l.withBonus) row[0] = 'w';
    Paint({row});
    game_->selection.clear();
    for (int col = 0; col < l.length; ++col) {
      game_->field.getSquare(col, 0).setPathShape(l.onPath ? PATH_HORIZONTAL : PATH_NONE);
      game_->field.getSquare(col, 0).setPathOpen(false);
      game_->selection.push_back({col, 0});
    }
    game_->lineColor = l.colour;
    game_->getTimer().setTime(0);
    const size_t flyers = game_->elementHairlines().size();
    game_->releaseLine();
    // The points fly, the combo from the second line of a colour, a cheer from 9 cells;
    // the collected elements' own flights join the same list, one a cell at least.
    const size_t texts = 1 + (l.combo > 1 ? 1 : 0) + (l.length >= 9 ? 1 : 0);
    EXPECT_GE(game_->elementHairlines().size() - flyers, texts + l.length - (l.withBonus ? 1 : 0));
    total += l.points;
    EXPECT_EQ(game_->getLevelScore(), total);
    EXPECT_EQ(game_->getComboCount(), l.combo);
    EXPECT_EQ(game_->getTimer().getTimeLeft(), l.time);
  }
  EXPECT_EQ(game_->getBestCombo(), 3);
  EXPECT_EQ(game_->getLongestLine(), 20);
  for (int col = 0; col < 20; ++col) game_->field.getSquare(col, 0).setPathShape(PATH_NONE);
}

// The shipped long-line records start at 6, 8, 10 and 13 cells: a line gets the largest it
// reaches, and its reach sound sounds only at the threshold itself.
TEST_F(LineSelection, LongLineRecordsByTheLargestThresholdReached) {
  const std::pair<int, int> cases[] = {{3, -1}, {5, -1},  {6, 6},   {7, 6},
                                       {9, 8},  {12, 10}, {13, 13}, {25, 13}};
  for (const auto& [length, record] : cases) {
    EXPECT_EQ(findLongLineBonus(length).line_length, record) << length;
  }
  EXPECT_EQ(findLongLineBonus(8).sound_reach, "line_reach_2");
}

TEST_F(LineSelection, TheSpecialFigureMatchesInEachOrientation) {
  // An L: three down, one right, touching the mask's first row and column.
  const std::vector<IntPoint> figure = {{0, 0}, {0, 1}, {0, 2}, {1, 2}};
  for (const IntPoint p : figure) game_->specialFigureMask[p.y][p.x] = 1;
  int made = getActiveProfile()->td_special_figures_collected;
  for (int swap = 0; swap < 2; ++swap) {
    for (const int sx : {1, -1}) {
      for (const int sy : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "swap " << swap << " sx " << sx << " sy " << sy);
        Paint({"1111111111", "1111111111", "1111111111", "1111111111", "1111111111", "1111111111",
               "1111111111", "1111111111"});
        game_->selection.clear();
        for (const IntPoint p : figure) {
          const IntPoint q = swap ? IntPoint{p.y, p.x} : p;
          game_->selection.push_back({4 + sx * q.x, 4 + sy * q.y});
        }
        game_->checkSpecialFigure();
        ++made;
        EXPECT_TRUE(game_->wasSpecialFigureMade());
        EXPECT_EQ(getActiveProfile()->td_special_figures_collected, made);
        for (const IntPoint cell : game_->selection) {
          EXPECT_EQ(game_->field.getSquare(cell.x, cell.y).getItemKind(), ELEMENT_SCORE);
        }
      }
    }
  }

  // One cell more, or a straight line, is another figure.
  const int before = getActiveProfile()->td_special_figures_collected;
  for (const std::vector<IntPoint>& line :
       {std::vector<IntPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
        std::vector<IntPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}) {
    Paint({"111", "111", "111", "111"});
    game_->selection = line;
    game_->checkSpecialFigure();
    EXPECT_EQ(game_->field.getSquare(0, 0).getItemKind(), ELEMENT_BASIC);
  }
  EXPECT_EQ(getActiveProfile()->td_special_figures_collected, before);
}

TEST_F(LineSelection, ALevelWithoutAFigureNeverMatches) {
  Paint({"1111"});
  game_->selection = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  game_->checkSpecialFigure();
  EXPECT_FALSE(game_->wasSpecialFigureMade());
}

TEST_F(LineSelection, TheLastRequestOfEachKindInAFrameHolds) {
  game_->requestState(GS_LEVEL_INTRO);
  game_->requestState(GS_FIELD_APPEAR);
  game_->requestView(VIEW_FIELD_APPEAR);
  game_->requestView(VIEW_LEVEL_INTRO);
  game_->requestInputMode(INPUT_CHANGE);
  game_->requestInputMode(INPUT_NONE);
  EXPECT_EQ(game_->getGameState(), GS_PLAYING);  // nothing changes before the next frame
  Frame();
  EXPECT_EQ(game_->getGameState(), GS_FIELD_APPEAR);
  EXPECT_EQ(game_->getViewState(), VIEW_LEVEL_INTRO);
  EXPECT_EQ(game_->getInputMode(), INPUT_NONE);
  EXPECT_EQ(game_->getPendingState(), GS_NO_CHANGE);

  // 1 asks for no state; the others stay as they are without a request.
  game_->requestState(GS_NO_CHANGE);
  Frame();
  EXPECT_EQ(game_->getGameState(), GS_FIELD_APPEAR);
  EXPECT_EQ(game_->getViewState(), VIEW_LEVEL_INTRO);
  EXPECT_EQ(game_->getInputMode(), INPUT_NONE);
}

TEST_F(LineSelection, OnlyLineInputSelects) {
  Paint({"111"});
  game_->requestInputMode(INPUT_NONE);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(game_->getSelection().empty());
  Release();
}

TEST_F(LineSelection, EscapeOpensTheMenuAndPlayWaitsWhileItIsOpen) {
  Paint({"111"});
  fixture::Key(true, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frame();
  fixture::Key(false, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Frame();
  ASSERT_TRUE(game_->isIngameMenuShown());
  game_->requestState(GS_FIELD_APPEAR);
  Drag({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(game_->isIngameMenuShown());  // the Escape that opened it did not cancel it
  EXPECT_TRUE(game_->getSelection().empty());
  // Requests are still taken up at the frame's start; only input and updates wait.
  EXPECT_EQ(game_->getGameState(), GS_FIELD_APPEAR);
  Release();
}

TEST_F(LineSelection, ASecondCloseRequestWhileTheQuestionIsOpenCloses) {
  EXPECT_FALSE(game_->OnCloseRequest());
  EXPECT_TRUE(game_->isExitQuestionShown());
  Frame();
  EXPECT_TRUE(game_->OnCloseRequest());
}

// The pet's steps, and whether the view follows: by the window's one rule in every direction.
TEST_F(LineSelection, PetStepsScrollTheViewByOneRule) {
  struct Case {
    const char* name;
    int direction;
    IntPoint pet;
    float scrollX, scrollY;
    bool scrolls;
    float endX, endY;
  };
  const Case cases[] = {
      {"right from the fifth column", 3, {4, 6}, 0, 0, true, -50, 0},
      {"right at the field's right edge", 3, {19, 6}, -750, 0, false, -750, 0},
      {"up from the fifth row", 0, {6, 6}, 0, -100, true, 0, -50},
      {"left from the fifth column", 1, {6, 6}, -100, 0, true, -50, 0},
      {"down from the fifth row", 2, {6, 4}, 0, 0, true, 0, -50},
      {"right from the fourth column", 3, {3, 6}, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_->petCol = c.pet.x;
    game_->petRow = c.pet.y;
    game_->scroll[0] = c.scrollX;
    game_->scroll[1] = c.scrollY;
    game_->updateVisibleCells();
    game_->startPetStep(c.direction);
    EXPECT_EQ(game_->isScrolling(), c.scrolls);
    for (int i = 0; i < 60 && game_->isScrolling(); ++i) Frame();
    Frame();
    EXPECT_FLOAT_EQ(game_->getScroll()[0], c.endX);
    EXPECT_FLOAT_EQ(game_->getScroll()[1], c.endY);
  }
}

TEST_F(LineSelection, VisibleCellsFollowTheScroll) {
  game_->scroll[0] = -125.4f;
  game_->updateVisibleCells();
  EXPECT_EQ(game_->getVisibleCells(), (IntRect{2, 0, 11, 9}));
}

}  // namespace
