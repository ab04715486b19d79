// The help window on the shipped data with no game running: the demonstration scripts
// driving their boards (lines collected and refilled, the path opened under them with its
// stars and the dog walking it, the fade and reload at a script's end), script cells off
// the board ignored, the level's piece sprites kept and given back, the credits button
// hidden on request and the show-help check box.
#include "game/dialogs/help_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/running_game.h"
#include "game/core/square_element.h"
#include "tests/game/dialog_fixture.h"

namespace {

using Cells = std::vector<IntPoint>;

class Help : public DialogFixture {
 protected:
  // Frames until the script of board i lifts its button with a selection, or ends; answers
  // the selection collected (empty when the script ended first).
  Cells NextLine(QHelpWindow& w, int i, int maxFrames = 2000) {
    Cells seen;
    for (int f = 0; f < maxFrames && w.phase(i) == 0; ++f) {
      if (!w.selection(i).empty()) seen = w.selection(i);
      Frame(0, 0, false, false, &w);
      if (!seen.empty() && w.selection(i).empty()) return seen;
    }
    return {};
  }
  // Lets a board's fade end, so the next frames go on to the next phase.
  void EndFade(QHelpWindow& w, int i) {
    w.boardFade(i).Update(1.0f);
    Frame(0, 0, false, false, &w);
  }
  static int Color(QHelpWindow& w, int board, int i, int j) {
    return w.board(board).getSquare(i, j).getItemColor();
  }
};

TEST_F(Help, TheFirstScriptCollectsItsLinesAndTheBoardRefillsAndStartsOver) {
  ASSERT_EQ(getCurrentGame(), nullptr);
  QHelpWindow w;
  Show(w);
  const Cells first = NextLine(w, 0);
  EXPECT_EQ(first, (Cells{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_GE(w.flyerCount(), 3u) << "a flying copy of each collected piece";
  // Refilled: nothing is empty.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(w.board(0).getSquare(i, j).isEmpty()) << i << j;
  EXPECT_EQ(NextLine(w, 0), (Cells{{3, 0}, {3, 1}, {3, 2}, {2, 2}}));

  EXPECT_TRUE(NextLine(w, 0).empty()) << "no third line";
  ASSERT_EQ(w.phase(0), 1) << "the board fades out";
  EndFade(w, 0);
  EXPECT_EQ(w.phase(0), 2) << "reloaded, fading in";
  EXPECT_EQ(Color(w, 0, 0, 1), 2);
  EXPECT_EQ(Color(w, 0, 1, 1), 2) << "the board as the data gives it again";
  EXPECT_FALSE(w.script(0).isFinished());
  EndFade(w, 0);
  EXPECT_EQ(w.phase(0), 0);
  EXPECT_EQ(NextLine(w, 0), (Cells{{0, 1}, {1, 1}, {2, 1}})) << "the script starts over";
}

TEST_F(Help, TheSecondScriptOpensThePathAndTheDogWalksItToTheEnd) {
  RunGameLua("vmouse.help1.code = { { 'wait', 100000 } }");  // board 1 flies nothing meanwhile
  QHelpWindow w;
  Show(w);
  GameField& board = w.board(1);
  ASSERT_EQ(board.getPath().size(), 5u);
  // Between the pet's start and the door the path starts closed.
  const auto closedBetween = [&] {
    for (size_t k = 1; k + 1 < board.getPath().size(); ++k) {
      const IntPoint p = board.getPath()[k];
      if (board.getSquare(p.x, p.y).isPathOpen()) return false;
    }
    return true;
  };
  EXPECT_TRUE(closedBetween());
  const size_t flyersBefore = w.flyerCount();
  EXPECT_EQ(NextLine(w, 1), (Cells{{0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(w.flyerCount() - flyersBefore, 6u) << "three pieces and three stars";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(board.getSquare(i, 2).isPathOpen());
  EXPECT_FALSE(board.getSquare(3, 2).isPathOpen());
  NextLine(w, 1);
  // The dog walks as far as the path is open: to its last square.
  for (int f = 0; f < 400 && w.phase(1) == 0; ++f) Frame(0, 0, false, false, &w);
  EXPECT_EQ(w.petSquare(), 4);

  ASSERT_EQ(w.phase(1), 1);
  EndFade(w, 1);
  EXPECT_EQ(w.petSquare(), 0) << "the dog starts again from the first square";
  EXPECT_TRUE(closedBetween());
}

TEST_F(Help, ScriptCellsOffTheBoardAreIgnoredAndAHeldCellJoinsOnce) {
  RunGameLua(
      "vmouse.help1.code = { { 'move', -30, 75, 10 }, { 'down' }, { 'move', 25, 75, 60 },"
      "  { 'wait', 200 }, { 'move', 75, 75, 60 }, { 'move', 260, 75, 200 },"
      "  { 'move', 175, 75, 100 }, { 'move', 175, 330, 200 }, { 'up' }, { 'wait', 100 } }");
  QHelpWindow w;
  w.script(0).reset();
  Show(w);
  EXPECT_EQ(NextLine(w, 0), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(Help, OpeningInPlayKeepsTheLevelsPieceSpritesAndGivesThemBack) {
  const char* level[] = {"piece_a", "piece_b", "piece_c", "piece_d", "piece_e"};
  for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, level[n - 1]);
  {
    QHelpWindow w;
    Show(w);
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(getBaseElementSpriteName(n), "element_base_" + std::to_string(n));
    Escape(w);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(getBaseElementSpriteName(n), level[n - 1]);
    // Opened again and dropped while open: given back as well.
    Show(w);
  }
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(getBaseElementSpriteName(n), level[n - 1]);
  for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
}

TEST_F(Help, TheCreditsButtonCanBeHiddenAndTheCheckBoxSetsTheShowHelpFlag) {
  QHelpWindow w;
  Show(w);
  const auto credits = Inside(w.creditsButtonWidget());
  // Quads drawn over the button's middle (nothing else of the window lies there).
  const auto overButton = [&] {
    Drawn();
    Frame(0, 0, false, false, &w);
    int n = 0;
    for (const platform::RecordedQuad& q : Drawn())
      n += q.v[0].x <= credits.first && q.v[2].x >= credits.first && q.v[0].y <= credits.second &&
           q.v[2].y >= credits.second;
    return n;
  };
  const int shown = overButton();
  Click(w, credits);
  Escape(w);
  PassEffectTime(w);
  PassEffectTime(w);
  EXPECT_TRUE(w.credits().IsFinished());
  EXPECT_FALSE(Answered(w)) << "Escape closed the credits only";

  w.setCreditsHidden(1);
  EXPECT_LT(overButton(), shown) << "the button is not drawn (the window's fill still is)";
  Click(w, credits);
  Escape(w);
  EXPECT_TRUE(Answered(w)) << "no credits in the way: Escape left the help itself";

  getActiveProfile()->showHelp = true;
  Show(w);
  Click(w, Inside(w.showCheckWidget(), 10, 10));
  Click(w, Inside(w.okButtonWidget()));
  EXPECT_TRUE(Answered(w));
  EXPECT_FALSE(getActiveProfile()->showHelp);
}

}  // namespace
