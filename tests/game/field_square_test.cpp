/*
 * Drives single board squares by hand, with scripted pieces on them, and checks what each call
 * returns, what the square holds afterwards and how many sounds are playing. A piece's prepared
 * answer passes through the square, which hands back its numbers and keeps, swaps or drops the
 * piece. Two sound limits are shared by the squares: the one for path openings is lifted by
 * update, the one for ending overlays by clearOverlaySoundPlayed. The last test builds whole
 * fields, because the shared drawing data is counted per field.
 */
#include "game/core/field_square.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>

#include "engine/core/ini.h"
#include "field_fixture.h"
#include "platform/null_gfx.h"

namespace {

using field_fixture::FieldTest;
using field_fixture::TestBonus;
using field_fixture::TestPiece;

class SquareTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // An effect that has ended as soon as it starts, for overlays a test wants over.
    luaL_dostring(INI_GetState(), "FX.test_over = { stopflags = 1, lifetime = 0 }");
  }
  TestPiece* Put(T_GameField_Square& s, std::unique_ptr<TestPiece> p) {
    // The address is taken before the move, since the square owns the piece from then on. The
    // returned pointer is good only while the square keeps that piece.
    TestPiece* raw = p.get();
    s.setItem(std::move(p), 0, 0);
    return raw;
  }
  std::unique_ptr<TestPiece> Basic(int color = 2) {
    return std::make_unique<TestPiece>(ELEMENT_BASIC, color, true, true, true);
  }
  std::unique_ptr<TRV_Fx> Over() {
    return std::make_unique<TRV_Fx>("test_over", TRV_GetMainTimeStream());
  }
};

TEST_F(SquareTest, EmptySquareAnswersTheNeutralValues) {
  T_GameField_Square s;
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.getItemKind(), 0);
  EXPECT_EQ(s.getBonusKind(), 0);
  EXPECT_FALSE(s.canTakeBonus());
  EXPECT_FALSE(s.isMovable());
  EXPECT_FALSE(s.isPassable());
  EXPECT_EQ(s.getItemColor(), -1);
  EXPECT_EQ(s.drawLayer(), 0);
  EXPECT_EQ(s.collect(3), SquareAnswer{});
  EXPECT_EQ(s.hitByNeighbour(3), SquareAnswer{});
  EXPECT_FALSE(s.explode());
  EXPECT_NE(s.cloneItemSprite(), nullptr);  // a transparent copy for the flight
}

// One row of the path table: the piece, a bonus on it if any, whether its square has a path shape,
// and whether collecting must open it. The last field also predicts the sound count, 1 when the
// path opens and 0 when not.
struct OpenCase {
  const char* what;
  int kind;
  int color;
  int bonus;  // 0 none
  bool onPath;
  bool opens;
};

TEST_F(SquareTest, CollectingOpensThePathUnlessThePieceKeepsItShut) {
  const OpenCase cases[] = {
      {"basic element", ELEMENT_BASIC, 2, 0, true, true},
      {"locked element", ELEMENT_BASIC, 2, BONUS_LOCK, true, false},
      {"element with a coin", ELEMENT_BASIC, 2, BONUS_SCORE, true, true},
      {"wildcard bonus square", 20, 0, 0, true, true},
      {"door", ELEMENT_DOOR, -1, 0, true, false},
      {"box", ELEMENT_BOX_1, -1, 0, true, false},
      {"empty marker", ELEMENT_EMPTY, -1, 0, true, true},
      {"off the path", ELEMENT_BASIC, 2, 0, false, false},
  };
  for (const OpenCase& c : cases) {
    T_GameField_Square s;
    s.setPathShape(c.onPath ? PATH_HORIZONTAL : PATH_NONE);
    TestPiece* p = Put(s, std::make_unique<TestPiece>(c.kind, c.color, true, true, true));
    if (c.bonus) p->attachBonus(std::make_unique<TestBonus>(c.bonus));
    // The piece names itself as what remains, so it stays on the square and the path cannot open
    // merely because the square was emptied.
    p->takeAnswer = {p, 0, 0};
    s.update(0);  // a new frame: the path sound may play again
    s.collect(2);
    EXPECT_EQ(s.isPathOpen(), c.opens) << c.what;
    EXPECT_EQ(SoundsPlaying(), c.opens ? 1 : 0) << c.what;
    // Restarting the sound system drops this row's sound, so the next row counts from 0 again. The
    // effects have to be loaded anew after SND_Init.
    SND_Done();
    ASSERT_EQ(SND_Init(), 1);
    SND_LoadAll(SND_KIND_EFFECT);
    SND_Pause();
  }
}

TEST_F(SquareTest, ALineOverThreeClosedPathSquaresPlaysOneSound) {
  T_GameField_Square squares[3];
  for (auto& s : squares) {
    s.setPathShape(PATH_VERTICAL);
    Put(s, Basic());
  }
  for (auto& s : squares) s.collect(2);
  for (auto& s : squares) EXPECT_TRUE(s.isPathOpen());
  EXPECT_EQ(SoundsPlaying(), 1);
  // Updating one square lets a different one be heard, so the limit is common to the squares and
  // not kept in each.
  squares[0].update(0);
  T_GameField_Square later;
  later.setPathShape(PATH_VERTICAL);
  Put(later, Basic());
  later.collect(2);
  EXPECT_EQ(SoundsPlaying(), 2);  // after an update the next opening is heard
}

TEST_F(SquareTest, ExplosionOpensThePathButAStoneStaysShut) {
  T_GameField_Square s;
  s.setPathShape(PATH_VERTICAL);
  TestPiece* stone = Put(s, std::make_unique<TestPiece>(ELEMENT_STONE, -1, true, false));
  // Losing its piece is not enough to open a square: the stone goes and explode returns true, yet
  // the path stays shut although a shape is set.
  stone->destroyedByExplosion = true;
  EXPECT_TRUE(s.explode());
  EXPECT_TRUE(s.isEmpty());  // the stone's answer applies
  EXPECT_FALSE(s.isPathOpen());
}

TEST_F(SquareTest, ThePiecesAnswerDecidesWhatStays) {
  T_GameField_Square s;
  TestPiece* first = Put(s, Basic());
  // An answer holds the piece that remains and two numbers. The square returns the numbers, here
  // {2, 40}, and keeps first because it named itself.
  first->takeAnswer = {first, 2, 40};
  EXPECT_EQ(s.collect(2), (SquareAnswer{2, 40}));
  EXPECT_EQ(s.getItem(), first);

  auto replacement = Basic(4);
  // Ownership of the replacement travels through the raw pointer in the answer, and the square
  // takes it over. The variable first must not be used after the hit.
  first->hitAnswer = {replacement.release(), 0, 0};
  s.hitByNeighbour(1);
  EXPECT_EQ(s.getItemColor(), 4);  // the old piece went, the answer stands

  // A null piece in the answer empties the square, while the numbers still reach the caller.
  static_cast<TestPiece*>(s.getItem())->takeAnswer = {nullptr, 7, 0};
  EXPECT_EQ(s.collect(4), (SquareAnswer{7, 0}));
  EXPECT_TRUE(s.isEmpty());

  TestPiece* box = Put(s, std::make_unique<TestPiece>(ELEMENT_BOX_1, -1, false, false));
  EXPECT_FALSE(s.explode());
  EXPECT_EQ(s.getItem(), box);
}

TEST_F(SquareTest, ALockPinsThePieceItSitsOn) {
  T_GameField_Square s;
  TestPiece* p = Put(s, Basic());
  EXPECT_TRUE(s.canTakeBonus());
  s.attachBonus(std::make_unique<TestBonus>(BONUS_LOCK));
  EXPECT_EQ(s.getBonusKind(), BONUS_LOCK);
  // The same square took a bonus a moment ago. With the lock on it, it refuses a second one and is
  // neither movable nor passable, though Basic passes true for all three flags.
  EXPECT_FALSE(s.canTakeBonus());
  EXPECT_FALSE(s.isMovable());
  EXPECT_FALSE(s.isPassable());
  EXPECT_TRUE(p->hasEffect());  // the lock appears with its effect
}

TEST_F(SquareTest, TwoOverlaysEndingInOneFieldUpdatePlayOneSound) {
  T_GameField_Square a, b;
  Put(a, Basic());
  Put(b, Basic());
  // The effect has a lifetime of 0, so both overlays end at their first updateOverlay.
  a.setOverlay(Over(), "element_fall", true);
  b.setOverlay(Over(), "element_fall", true);
  EXPECT_EQ(a.drawLayer(), 3);
  T_GameField_Square::clearOverlaySoundPlayed();
  a.updateOverlay(16);
  b.updateOverlay(16);
  EXPECT_FALSE(a.hasOverlay());
  EXPECT_FALSE(b.hasOverlay());
  EXPECT_EQ(SoundsPlaying(), 1);
  EXPECT_EQ(a.getOverlaySound(), "");
  EXPECT_EQ(b.getOverlaySound(), "element_fall");  // kept, but it will not play
  T_GameField_Square::clearOverlaySoundPlayed();
  // A sound starts only at the moment an overlay ends. This square has no overlay left, so even
  // with the limit lifted the count stays at 1.
  b.updateOverlay(16);
  EXPECT_EQ(SoundsPlaying(), 1);
}

TEST_F(SquareTest, SharedDrawingDataOutlivesAnyOneField) {
  // The count has to start at 0, so a field still alive from elsewhere would show up here. After
  // that it follows fields, not squares: two fields give 2.
  EXPECT_EQ(T_GameField_Square::sharedDataUsers(), 0);
  auto game = std::make_unique<GameField>(&stream_);
  auto board = std::make_unique<GameField>(&stream_);
  EXPECT_EQ(T_GameField_Square::sharedDataUsers(), 2);
  game.reset();
  EXPECT_EQ(T_GameField_Square::sharedDataUsers(), 1);

  T_GameField_Square& s = board->getSquare(0, 0);
  s.setPathShape(PATH_UP_LEFT);
  s.setPathOpen(true);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  // Reset after the scene has begun, so the log holds only what drawBackground itself draws.
  platform::NullGfx_Log()->Reset();
  s.drawBackground(250, 20, 0, 1, 0, false);
  hge_->Gfx_EndScene();
  // The background quad and the path piece, both still there after the other field went.
  const auto& quads = platform::NullGfx_Log()->quads;
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].v[0].x, 250.0f);
  EXPECT_EQ(quads[1].v[0].x, 250.0f);
  EXPECT_EQ(platform::NullGfx_Log()->lines.size(), 2u);  // the grid's top and left edges
  board.reset();
  EXPECT_EQ(T_GameField_Square::sharedDataUsers(), 0);
}

}  // namespace
