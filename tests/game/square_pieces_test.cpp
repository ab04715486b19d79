/*
 * Exercises the pieces that stand on field squares, the bonuses attached to them and the
 * respawners that time new ones. PiecesTest makes a FakeGame the current game; Put and Attach then
 * prepare one square, which a test collects, hits, explodes, updates or sends events. Requests to
 * the game pile up in FakeGame, while the square's own answer comes back as a SquareAnswer, which
 * actOnSquareAnswer turns into a queued action and a value. Destroy animations need real frames,
 * so DiesWithin runs the engine loop for them. The respawner tests need no game and load their
 * phases from Lua.
 */
#include "game/core/square_pieces.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <memory>
#include <vector>

#include "engine/core/ini.h"
#include "engine/media/particles.h"
#include "field_fixture.h"
#include "game/core/data_names.h"
#include "game/core/field_square.h"
#include "game/core/hairline.h"
#include "game/core/item_respawner.h"
#include "game/core/running_game.h"
#include "game/core/square_bonus.h"
#include "platform/null_gfx.h"

namespace {

using field_fixture::FieldTest;

// The defaulted comparison lets a test compare a whole list of actions, order included, in one
// expectation.
struct Action {
  int code, col, row;
  bool operator==(const Action&) const = default;
};

// The running game as the pieces see it, recording what they ask of it.
class FakeGame : public IRunningGame {
 public:
  void queueSquareAction(int code, int col, int row) override {
    actions.push_back({code, col, row});
  }
  // A fixed grid of 50-pixel cells: column 3, row 4 gives x = 250 + 150 = 400 and y = 20 + 200 =
  // 220.
  void cellToScreen(int col, int row, float out[2]) const override {
    out[0] = 250.0f + 50.0f * col;
    out[1] = 20.0f + 50.0f * row;
  }
  void feedJar(int color, int count) override { feeds.push_back({color, count}); }
  HairlineList& elementHairlines() override { return hairlines; }
  PSGroup& elementParticles() override { return particles; }
  // These three calls are accepted and dropped. A test that wants to see them has to record them
  // here first.
  void addBonusScore() override {}
  void addTimeFreeze() override {}
  void addComboCharge(int) override {}

  // A slot with a negative GetPS answer counts as empty, so this is the number of slots in use at
  // the moment, not of particle systems ever started.
  int liveParticles() const {
    int n = 0;
    for (int slot = 0; slot < PSGROUP_SLOTS; ++slot) n += particles.GetPS(slot) >= 0 ? 1 : 0;
    return n;
  }

  std::vector<Action> actions;
  std::vector<std::pair<int, int>> feeds;
  // The fixture does not clear this list between the pieces of one test, so the expected sizes are
  // running totals.
  HairlineList hairlines;
  PSGroup particles;
};

class PiecesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    game_ = std::make_unique<FakeGame>();
    setCurrentGame(game_.get());
  }
  void TearDown() override {
    // Released before the object is destroyed, so that the current game never points at a dead
    // one. The test without a game has released it already, so a second release has to be
    // harmless.
    releaseCurrentGame(game_.get());
    game_.reset();
    FieldTest::TearDown();
  }
  // A piece on a square of its own at (col, row), drawn once so it knows where it stands.
  T_Square_Element* Put(int kind, int color = 0, int col = 3, int row = 4) {
    // The square owns its piece, so replacing the square destroys the last one too: a pointer
    // returned by an earlier Put must not be used after this.
    square_ = std::make_unique<T_GameField_Square>();
    // The cell matters beyond drawing: bonus squares queue their action with this column and row.
    square_->setItem(createSquareElement(kind, color), col, row);
    if (square_->getItem()) square_->getItem()->Draw(300, 200, 0, 1, 0);
    return square_->getItem();
  }
  // Needs a Put first, since it works on the square made there.
  void Attach(int bonusKind) { square_->attachBonus(MakeBonus(bonusKind)); }

  std::unique_ptr<FakeGame> game_;
  std::unique_ptr<T_GameField_Square> square_;
};

// --- every kind against its answers

struct KindCase {
  int kind;
  int layer;
  bool movable, passable, bonusCapable;
  int color;  // with colour 3 given to the factory
  // In takeLeaves and hitLeaves it is the piece that leaves: true means the square is empty
  // afterwards. In exploded, true means both that explode() answers true and that the square is
  // empty.
  bool takeLeaves;
  int takeCode;
  bool hitLeaves;  // a neighbouring line of colour 3
  bool exploded;
};

// Asked for while a test runs and not stored in the table below, which is built at program start,
// before the fixture has set anything up.
int EmeraldScore() { return pieceConstant(data_names::kConstScoreEmerald); }

// Each row is made with colour 3 and hit by colour 3, so the coloured box breaks here just as the
// box of strength one does, while boxes two and three only weaken and stay. A colour of -1 marks
// kinds that keep none.
const KindCase kKinds[] = {
    {ELEMENT_BASIC, 2, true, true, true, 3, true, 0, false, true},
    {ELEMENT_BOX_1, 3, false, false, false, -1, true, 0, true, true},
    {ELEMENT_BOX_2, 3, false, false, false, -1, true, 0, false, false},
    {ELEMENT_BOX_3, 3, false, false, false, -1, true, 0, false, false},
    {ELEMENT_BOX_COLOR, 3, false, false, false, -1, true, 0, true, true},
    {ELEMENT_JAR, 2, false, false, false, -1, true, 0, false, false},
    {ELEMENT_JAR_COLOR, 2, false, false, false, -1, true, 0, false, false},
    {ELEMENT_EMERALD, 2, true, true, false, 0, true, SQA_SCORE, false, false},
    {ELEMENT_SUPEREMERALD, 2, true, true, false, 0, true, SQA_BOMB, false, false},
    {ELEMENT_DOOR, 1, false, true, false, -1, true, 0, false, false},
    {ELEMENT_GRASS, 0, false, false, false, -1, true, 0, false, false},
    {ELEMENT_STONE, 2, true, false, false, -1, true, 0, false, true},
    {ELEMENT_EMPTY, 0, false, true, false, -1, true, 0, false, false},
};

// Runs the table, and every bonus square, with or without a running game: the answers are
// the same, and a board with no game (the help window's) never reaches one.
void CheckKinds(T_GameField_Square& square) {
  std::vector<KindCase> cases(std::begin(kKinds), std::end(kKinds));
  // The bonus squares share one row. They report colour 0 although the factory is given 3, and
  // their take code is 0 because their action goes straight to the game's queue instead of into
  // the answer.
  for (int k = ELEMENT_FIRST_BONUS; k <= ELEMENT_LAST_BONUS; ++k)
    cases.push_back({k, 2, true, true, true, 0, true, 0, false, true});
  for (const KindCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    std::unique_ptr<T_Square_Element> piece = createSquareElement(c.kind, 3);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getKind(), c.kind);
    EXPECT_EQ(piece->getLayer(), c.layer);
    EXPECT_EQ(piece->isMovable(), c.movable);
    EXPECT_EQ(piece->isPassable(), c.passable);
    EXPECT_EQ(piece->canTakeBonus(), c.bonusCapable);
    EXPECT_EQ(piece->getColor(), c.color);

    // Every question gets a new piece, because the one before may have emptied the square or
    // weakened what stands on it.
    square.setItem(createSquareElement(c.kind, 3), 2, 2);
    const SquareAnswer taken = square.collect(3);
    EXPECT_EQ(square.isEmpty(), c.takeLeaves);
    EXPECT_EQ(taken.code, c.takeCode);
    EXPECT_EQ(taken.value, c.kind == ELEMENT_EMERALD ? EmeraldScore() : 0);

    square.setItem(createSquareElement(c.kind, 3), 2, 2);
    EXPECT_EQ(square.hitByNeighbour(3), SquareAnswer{});
    EXPECT_EQ(square.isEmpty(), c.hitLeaves);

    square.setItem(createSquareElement(c.kind, 3), 2, 2);
    EXPECT_EQ(square.explode(), c.exploded);
    EXPECT_EQ(square.isEmpty(), c.exploded);
  }
}

TEST_F(PiecesTest, EveryKindAnswersAsItsKindSays) {
  T_GameField_Square square;
  CheckKinds(square);
}

TEST_F(PiecesTest, OnABoardWithNoGameEveryKindAnswersAlikeAndReachesNoGame) {
  // The game is withdrawn but the object stays alive, so the empty lists at the end can prove that
  // nothing reached it.
  releaseCurrentGame(game_.get());
  T_GameField_Square square;
  CheckKinds(square);
  Put(ELEMENT_BOX_3);
  square_->hitByNeighbour(1);
  Put(ELEMENT_BASIC, 2);
  Attach(BONUS_LOCK);
  square_->collect(2);
  // With a current game this code would be queued. Here the call must manage without one and still
  // return the value, 0.
  EXPECT_EQ(actOnSquareAnswer({SQA_BOMB, 0}, 1, 1), 0);
  EXPECT_TRUE(game_->actions.empty());
  EXPECT_TRUE(game_->feeds.empty());
  EXPECT_EQ(game_->hairlines.size(), 0u);
  EXPECT_EQ(game_->liveParticles(), 0);
}

TEST_F(PiecesTest, KindsOutOfRangeMakeNoPieceAndAreLogged) {
  for (int kind : {0, 31, -7, 1000}) {
    EXPECT_EQ(createSquareElement(kind, 1), nullptr);
    EXPECT_TRUE(Logged("wrong element kind " + std::to_string(kind)));
  }
  for (int kind : {0, 7, -1}) {
    EXPECT_EQ(MakeBonus(kind), nullptr);
    EXPECT_TRUE(Logged("wrong bonus kind " + std::to_string(kind)));
  }
}

TEST_F(PiecesTest, BasicElementExplodedFeedsTheJarsUnlessALockSavesIt) {
  Put(ELEMENT_BASIC, 4);
  EXPECT_TRUE(square_->explode());
  ASSERT_EQ(game_->feeds.size(), 1u);
  EXPECT_EQ(game_->feeds[0], std::make_pair(4, 1));
  EXPECT_EQ(game_->liveParticles(), 1);  // superemerald_expl

  Put(ELEMENT_BASIC, 4);
  Attach(BONUS_LOCK);
  EXPECT_FALSE(square_->explode());
  EXPECT_FALSE(square_->isEmpty());
  // An explosion removes the lock at once, with no update in between; a collected lock stays until
  // the next update.
  EXPECT_EQ(square_->getBonusKind(), 0);
  // Still the single feed of the unlocked piece above: an element saved by its lock feeds no jar.
  EXPECT_EQ(game_->feeds.size(), 1u);
  EXPECT_EQ(game_->hairlines.size(), 12u);  // the lock's ice
  EXPECT_EQ(game_->liveParticles(), 2);
}

TEST_F(PiecesTest, BonusSquaresQueueTheirActionForTheirCell) {
  // Indexed by distance from ELEMENT_FIRST_BONUS, so the order must follow the element kinds: the
  // first bonus square queues 8 and the last queues 7. A new kind in that range needs its code at
  // the matching place.
  const int codes[] = {8, 9, 10, 11, 12, 13, 14, 6, 5, 15, 16, 17, 1, 2, 3, 4, 7};
  for (int kind = ELEMENT_FIRST_BONUS; kind <= ELEMENT_LAST_BONUS; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const int code = codes[kind - ELEMENT_FIRST_BONUS];
    game_->actions.clear();
    Put(kind, 0, 5, 6);
    EXPECT_EQ(square_->collect(0), SquareAnswer{});  // already queued: nothing left to act on
    EXPECT_EQ(game_->actions, (std::vector<Action>{{code, 5, 6}}));
    Put(kind, 0, 1, 2);
    EXPECT_TRUE(square_->explode());
    // The list holds the action of the collected piece as well, so only the newest entry is
    // compared, with the second piece's cell.
    EXPECT_EQ(game_->actions.back(), (Action{code, 1, 2}));
  }
  // The six with a used effect fly a copy of their picture, taken and exploded.
  EXPECT_EQ(game_->hairlines.size(), 12u);
}

TEST_F(PiecesTest, LockedBonusSquareStaysAndQueuesNothing) {
  Put(ELEMENT_DESTROYER_CROSS);
  Attach(BONUS_LOCK);
  EXPECT_FALSE(square_->isMovable());
  EXPECT_FALSE(square_->isPassable());
  const SquareAnswer a = square_->collect(2);
  // The lock answers in the element's place: it pays its own score, and the cross neither leaves
  // nor queues its action.
  EXPECT_EQ(a, (SquareAnswer{SQA_SCORE, pieceConstant(data_names::kConstScoreBoxLock)}));
  EXPECT_FALSE(square_->isEmpty());
  EXPECT_TRUE(game_->actions.empty());

  Put(ELEMENT_BOX_DESTROYER);
  Attach(BONUS_LOCK);
  EXPECT_FALSE(square_->explode());
  EXPECT_FALSE(square_->isEmpty());
  EXPECT_TRUE(game_->actions.empty());
  EXPECT_EQ(game_->liveParticles(), 0);
}

TEST_F(PiecesTest, BonusOnABonusSquareActsBesideTheSquaresOwnAction) {
  Put(ELEMENT_DESTROYER_UP, 0, 2, 3);
  Attach(BONUS_TIME_FREEZE);
  const SquareAnswer a = square_->collect(0);
  // The two actions travel by different ways. The square's own is queued inside collect, while the
  // bonus's comes back as the answer and is queued only by actOnSquareAnswer, which is why
  // SQA_DESTROY_UP stands before SQA_TIME below.
  EXPECT_EQ(a, (SquareAnswer{SQA_TIME, 0}));
  EXPECT_TRUE(square_->isEmpty());
  EXPECT_EQ(actOnSquareAnswer(a, 2, 3), 0);
  EXPECT_EQ(game_->actions, (std::vector<Action>{{SQA_DESTROY_UP, 2, 3}, {SQA_TIME, 2, 3}}));
}

TEST_F(PiecesTest, CollectedAnswersQueueCodesTwoToSeventeenAndPayTheirValue) {
  struct Case {
    SquareAnswer answer;
    bool queued;
  };
  // The cases sit on both sides of the limits: 2 and 17 are queued, 1 and 18 are not. The value is
  // paid either way, so {1, 150} gives 150 without an action and {17, 5} gives 5 along with one.
  const Case cases[] = {{{0, 0}, false}, {{1, 150}, false}, {{2, 0}, true},    {{6, 0}, true},
                        {{17, 5}, true}, {{18, 0}, false},  {{117, 0}, false}, {{-1, 0}, false}};
  for (const Case& c : cases) {
    game_->actions.clear();
    EXPECT_EQ(actOnSquareAnswer(c.answer, 7, 8), c.answer.value);
    EXPECT_EQ(game_->actions.size(), c.queued ? 1u : 0u) << c.answer.code;
  }
}

// --- boxes

TEST_F(PiecesTest, BoxOfStrengthThreeLeavesOnTheThirdHit) {
  auto* box = static_cast<SQ_Element_Box*>(Put(ELEMENT_BOX_3));
  // The strength goes from 3 to 2 to 1 while the same object stays on the square, and the next hit
  // removes it. The hits use colours 1 and 5, as a plain box does not ask for a colour.
  for (int strength = 2; strength >= 1; --strength) {
    square_->hitByNeighbour(1);
    ASSERT_EQ(square_->getItem(), box);
    EXPECT_EQ(box->getStrength(), strength);
  }
  square_->hitByNeighbour(5);
  EXPECT_TRUE(square_->isEmpty());
  EXPECT_EQ(game_->hairlines.size(), 36u);  // twelve pieces a hit

  Put(ELEMENT_BOX_3);
  // An explosion takes one point of strength as a hit does, so two of them answer false and only
  // the third clears the square.
  EXPECT_FALSE(square_->explode());
  EXPECT_FALSE(square_->explode());
  EXPECT_TRUE(square_->explode());
}

TEST_F(PiecesTest, ColouredBoxBreaksOnlyOnItsColourOrAnExplosion) {
  Put(ELEMENT_BOX_COLOR, 2);
  square_->hitByNeighbour(3);
  square_->hitByNeighbour(0);
  EXPECT_FALSE(square_->isEmpty());
  // A hit of the wrong colour leaves no trace at all, not even flying splinters.
  EXPECT_EQ(game_->hairlines.size(), 0u);
  square_->hitByNeighbour(2);
  EXPECT_TRUE(square_->isEmpty());

  Put(ELEMENT_BOX_COLOR, 2);
  EXPECT_TRUE(square_->explode());
}

// Frames of the real loop (the destroy animations run on the platform's frame delta): the
// square is drawn and updated until its piece dies or the frames run out.
HGE* g_hge = nullptr;
// The engine's frame function is a plain callback without arguments, so the square and the frame
// limit reach it through these globals. DiesWithin sets all three before each run.
T_GameField_Square* g_square = nullptr;
int g_framesLeft = 0;

bool DrawAndUpdate() {
  g_hge->Gfx_BeginScene();
  g_square->drawItem(275, 175, 0, 1, 0);
  g_hge->Gfx_EndScene();
  g_square->update(16);
  // Answering true ends the engine's loop: either the piece is gone or the limit is used up.
  // Without the limit, a piece that ignores its event would keep the test running for good.
  return g_square->isEmpty() || --g_framesLeft <= 0;
}

bool DiesWithin(HGE* hge, T_GameField_Square& square, int frames) {
  g_hge = hge;
  g_square = &square;
  g_framesLeft = frames;
  hge->System_SetState(HGE_FRAMEFUNC, DrawAndUpdate);
  const bool ran = hge->System_Start();
  // The callback is taken out again so that a later run cannot call it with a stale square. The
  // cast is needed because System_SetState is overloaded and a bare nullptr would not pick one.
  hge->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
  return ran && square.isEmpty();
}

TEST_F(PiecesTest, DestroyEventsRunTheAnimationOnceThenThePieceDies) {
  Put(ELEMENT_BOX_2);
  square_->update(20);
  EXPECT_FALSE(square_->isEmpty());  // no event, no end
  square_->sendItemEvent(ITEM_EVENT_BOX_DESTROY, 0);
  EXPECT_TRUE(DiesWithin(hge_, *square_, 300));
  EXPECT_EQ(game_->hairlines.size(), 12u);  // the box bursts once

  Put(ELEMENT_STONE);
  square_->sendItemEvent(ITEM_EVENT_STONE_DESTROY, 0);
  EXPECT_TRUE(DiesWithin(hge_, *square_, 300));
  EXPECT_EQ(game_->hairlines.size(), 42u);  // and the stone's thirty

  Put(ELEMENT_BASIC, 1);
  square_->sendItemEvent(ITEM_EVENT_BOX_DESTROY, 0);  // not its event
  // A short limit is enough to show that the wrong event starts nothing. The same piece then has
  // to die on its own event.
  EXPECT_FALSE(DiesWithin(hge_, *square_, 20));
  square_->sendItemEvent(ITEM_EVENT_BASIC_DESTROY, 0);
  EXPECT_TRUE(DiesWithin(hge_, *square_, 300));
}

// --- jars and grass

TEST_F(PiecesTest, JarShowsTheBottomOfItsFillClampedToOneToAHundred) {
  // The fill never drops below 1, so 0 and -5 both show 1, and 250 is cut to 100.
  const std::pair<int, int> fills[] = {{0, 1}, {-5, 1}, {40, 40}, {100, 100}, {250, 100}};
  for (const auto& [told, shown] : fills) {
    auto* jar = static_cast<SQ_Element_Jar*>(Put(ELEMENT_JAR));
    square_->sendItemEvent(ITEM_EVENT_JAR_FILL, told);
    EXPECT_EQ(jar->getFill(), shown);
  }
  auto* jar = static_cast<SQ_Element_Jar*>(Put(ELEMENT_JAR_COLOR, 2));
  square_->sendItemEvent(ITEM_EVENT_JAR_FILL, 40);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  // Cleared so that the log holds only this scene. The last six quads are then taken from its end,
  // three for each of the two draws.
  platform::NullGfx_Log()->Reset();
  jar->Draw(300, 200, 0, 1, 0);
  jar->Draw(300, 200, 0, 1, 0);  // the cut is undone after each draw
  hge_->Gfx_EndScene();
  const auto& all = platform::NullGfx_Log()->quads;
  ASSERT_GE(all.size(), 6u);  // jar, its fill, the colour it collects; twice
  const std::vector<platform::RecordedQuad> quads(all.end() - 6, all.end());
  // The starts of the two draws: the jar itself is at 0 and 3, its fill right after it. Comparing
  // both draws shows that the first one left the sprite uncut.
  for (size_t first : {0u, 3u}) {
    const auto& body = quads[first].v;
    const auto& fill = quads[first + 1].v;
    // Corner 0 is at the top and corner 2 at the bottom. For a jar 50 pixels high, a fill of 40
    // must be 20 pixels high and end at the jar's lower edge.
    const float h = body[2].y - body[0].y;
    EXPECT_NEAR(fill[2].y, body[2].y, 0.01f);             // same bottom
    EXPECT_NEAR(fill[2].y - fill[0].y, h * 0.4f, 0.01f);  // 40 % of the height
    // The bottom 40 % of the full jar's picture (both are 50 x 50 on one sheet).
    EXPECT_NEAR(fill[2].ty - fill[0].ty, (body[2].ty - body[0].ty) * 0.4f, 0.001f);
  }
}

TEST_F(PiecesTest, GrassNamesItsNeighbourMaskInBinary) {
  // The mask is written as four binary digits, so 5 becomes 0101; the second argument is appended
  // after it.
  EXPECT_EQ(data_names::grassSpriteName(5, 2), "element_grass_0101_2");
  EXPECT_EQ(data_names::grassSpriteName(0, 0), "element_grass_0000_0");
  EXPECT_EQ(data_names::grassSpriteName(15, 1), "element_grass_1111_1");
  T_Square_Element* grass = Put(ELEMENT_GRASS);
  EXPECT_EQ(grass->getSprite(), nullptr);  // nothing to draw until the field tells its mask
  square_->sendItemEvent(ITEM_EVENT_GRASS_MASK, 9);
  ASSERT_NE(grass->getSprite(), nullptr);
  EXPECT_EQ(grass->getSprite()->GetWidth(), 50.0f);  // its picture, not the missing-sprite square
}

// --- square bonuses

TEST_F(PiecesTest, SquareBonusesAgeOutWithTheirParticleAndSound) {
  const int lifetime = pieceConstant(data_names::kConstBonusLifetime);
  // Above 1, so that lifetime - 1 below is a real step: the bonus must outlive that one and go
  // exactly when the total reaches its lifetime.
  ASSERT_GT(lifetime, 1);
  for (int kind = BONUS_SCORE; kind <= BONUS_BOX_DESTROYER; ++kind) {
    SCOPED_TRACE("bonus " + std::to_string(kind));
    Put(ELEMENT_BASIC, 1);
    Attach(kind);
    // Counted after the bonus is attached, so that the difference is the one particle started by
    // its expiry.
    const int before = game_->liveParticles();
    square_->update(lifetime - 1);
    EXPECT_EQ(square_->getBonusKind(), kind);
    square_->update(1);
    EXPECT_EQ(square_->getBonusKind(), 0);
    EXPECT_EQ(game_->liveParticles(), before + 1);
  }
  EXPECT_GT(SoundsPlaying(), 0);
}

TEST_F(PiecesTest, BonusActivationsYieldTheirCodeAndDropTheBonus) {
  struct Case {
    int kind;
    SquareAnswer answer;
  };
  // The score bonus pays through the value and leaves the code at 0. The others do the reverse,
  // and their action is queued only if the answer is passed on to actOnSquareAnswer.
  const Case cases[] = {
      {BONUS_SCORE, {0, pieceConstant(data_names::kConstScoreBonusScore)}},
      {BONUS_TIME_FREEZE, {SQA_TIME, 0}},
      {BONUS_BOMB, {SQA_BOMB, 0}},
      {BONUS_PATH_REVEALER, {SQA_PATH_REVEALER, 0}},
      {BONUS_BOX_DESTROYER, {SQA_BOX_DESTROYER, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("bonus " + std::to_string(c.kind));
    Put(ELEMENT_BASIC, 1);
    Attach(c.kind);
    EXPECT_EQ(square_->collect(1), c.answer);
    EXPECT_TRUE(square_->isEmpty());
  }
}

TEST_F(PiecesTest, LockPinsItsElementPaysAndBurstsOnceThenExpires) {
  Put(ELEMENT_BASIC, 3);
  Attach(BONUS_LOCK);
  EXPECT_FALSE(square_->isMovable());
  EXPECT_FALSE(square_->isPassable());
  EXPECT_FALSE(square_->canTakeBonus());
  square_->update(1000000);
  EXPECT_EQ(square_->getBonusKind(), BONUS_LOCK);  // a lock does not age out

  const SquareAnswer a = square_->collect(3);
  EXPECT_EQ(a, (SquareAnswer{SQA_SCORE, pieceConstant(data_names::kConstScoreBoxLock)}));
  EXPECT_FALSE(square_->isEmpty());
  EXPECT_EQ(game_->hairlines.size(), 12u);
  // Taken again before it goes (a bomb in the same line): no second burst, no second pay.
  EXPECT_EQ(square_->collect(0), SquareAnswer{});
  EXPECT_FALSE(square_->isEmpty());
  EXPECT_EQ(game_->hairlines.size(), 12u);

  // A collected lock is only marked as spent and still shields its element. This update takes it
  // off, and the element can move again.
  square_->update(1);
  EXPECT_EQ(square_->getBonusKind(), 0);
  EXPECT_EQ(game_->liveParticles(), 0);  // no particle for the lock
  EXPECT_TRUE(square_->isMovable());
  EXPECT_TRUE(square_->isPassable());
}

// --- respawners

class Respawner : public T_SquareElementRespawner {
 public:
  // loadPhases reads a Lua value, so the numbers are first written into a Lua table, whose indexes
  // start at 1. The list opens with the number of phases, then has five numbers for each: minimum
  // and maximum lines, least time between successes, item limit, and chance in percent.
  explicit Respawner(std::vector<int> data) {
    lua_State* L = lua_.GetState();
    lua_newtable(L);
    for (size_t i = 0; i < data.size(); ++i) {
      lua_pushinteger(L, data[i]);
      lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    lua_setglobal(L, "phases");
    loadPhases(lua_.Get("phases"));
  }
  // The answers of n lines with `count` items of the type on the field.
  std::vector<bool> lines(int n, int count = 0) {
    std::vector<bool> out;
    // Each call uses up one line of the current phase, whether it answers true or false.
    for (int i = 0; i < n; ++i) out.push_back(tryRespawn(count));
    return out;
  }

 private:
  TRV_LuaScript lua_;
};

using Lines = std::vector<bool>;
constexpr bool T = true, F = false;

TEST(RespawnerTest, PhasesLastTheirLinesAndCycle) {
  // Phase 0: three lines, always; phase 1: two lines, max count 0, never.
  Respawner r({2, 3, 4, 0, 5, 100, 2, 2, 0, 0, 100});
  EXPECT_EQ(r.getPhase(), 0);
  EXPECT_EQ(r.lines(3), (Lines{T, T, T}));
  // The phase changes as soon as its last line is counted, not when the next line is asked for.
  EXPECT_EQ(r.getPhase(), 1);
  // The count has to be below the limit, so with a limit of 0 even an empty field refuses, in
  // spite of the chance of 100.
  EXPECT_EQ(r.lines(2), (Lines{F, F}));
  EXPECT_EQ(r.getPhase(), 0);
  EXPECT_EQ(r.lines(3, 4), (Lines{T, T, T}));
  EXPECT_EQ(r.lines(1, 5), (Lines{F}));  // five on the field: phase 1 already, never anyway
  EXPECT_EQ(r.getPhase(), 1);
}

TEST(RespawnerTest, PhaseLengthsCountEmptyRangesAsTheirMinimum) {
  struct Case {
    int minSteps, maxSteps, lines;
  };
  // The maximum is not reached itself: 1 to 2 always gives 1 line. Where nothing lies between, as
  // in 2 to 2 or 5 to 3, the minimum counts.
  for (const Case& c : {Case{2, 2, 2}, Case{5, 3, 5}, Case{1, 2, 1}}) {
    Respawner r({2, c.minSteps, c.maxSteps, 0, 9, 100, 1, 1, 0, 9, 0});
    EXPECT_EQ(r.getStepsLeft(), c.lines);
    // One line short of the length must still be phase 0; the next one tips it over. For a length
    // of 1 this asks no line at all.
    r.lines(c.lines - 1);
    EXPECT_EQ(r.getPhase(), 0);
    r.lines(1);
    EXPECT_EQ(r.getPhase(), 1) << c.minSteps << ".." << c.maxSteps;
  }
}

TEST(RespawnerTest, ChanceCountAndClockGateEachLine) {
  Respawner never({1, 10, 10, 0, 5, 0});
  EXPECT_EQ(never.lines(5), (Lines{F, F, F, F, F}));
  Respawner capped({1, 10, 10, 0, 2, 100});
  EXPECT_EQ(capped.lines(2, 2), (Lines{F, F}));
  EXPECT_EQ(capped.lines(1, 1), (Lines{T}));

  // One a second: the clock keeps running through failed lines and restarts on success.
  Respawner timed({1, 100, 100, 1000, 5, 100});
  // At 999 of 1000 the line fails and the clock goes on. One more makes 1000 and succeeds, which
  // sets the clock to 0, so the line right after fails again.
  timed.Update(999);
  EXPECT_EQ(timed.lines(1), (Lines{F}));
  timed.Update(1);
  EXPECT_EQ(timed.lines(2), (Lines{T, F}));
  EXPECT_EQ(timed.getClock(), 0);
  timed.Update(1500);
  EXPECT_EQ(timed.lines(1), (Lines{T}));
}

TEST(RespawnerTest, DescriptionsLoadTypeAndPhasesAndBadOnesThrow) {
  TRV_LuaScript lua;
  // "short" announces two phases, which need ten numbers, but brings only six, and "notype" has no
  // type; both must throw. "none" is valid and simply has no phases.
  ASSERT_EQ(luaL_dostring(lua.GetState(),
                          "good = { type = 12, data = { 1, 3, 6, 8000, 2, 40 } }\n"
                          "none = { type = 2, data = { 0 } }\n"
                          "short = { type = 2, data = { 2, 1, 2, 3, 4, 5, 6 } }\n"
                          "notype = { data = { 0 } }"),
            0);
  T_SquareElementRespawner good;
  good.loadDescription(lua.Get("good"));
  EXPECT_EQ(good.getType(), 12);
  ASSERT_EQ(good.getPhases().size(), 1u);
  EXPECT_EQ(good.getPhases()[0].minClock, 8000);
  EXPECT_EQ(good.getPhases()[0].chance, 40);
  // The length is drawn at random from 3 up to but not including 6, so only the range can be
  // checked.
  EXPECT_GE(good.getStepsLeft(), 3);
  EXPECT_LT(good.getStepsLeft(), 6);

  T_SquareBonusRespawner none;
  none.loadDescription(lua.Get("none"));
  // With no phase to be in, the index is -1, and updates and lines must cope with that: nothing is
  // ever respawned.
  EXPECT_EQ(none.getPhase(), -1);
  none.Update(100000);
  EXPECT_FALSE(none.tryRespawn(0));

  T_SquareBonusRespawner bad;
  EXPECT_THROW(bad.loadDescription(lua.Get("short")), TRVE_LuaConvertError);
  EXPECT_THROW(bad.loadDescription(lua.Get("notype")), TRVE_LuaConvertError);
}

TEST(RespawnerTest, FloatPairsReadTheFirstTwoEntries) {
  TRV_LuaScript lua;
  ASSERT_EQ(luaL_dostring(lua.GetState(), "pair = { 12.5, -3 } bad = { 1 }"), 0);
  float out[2] = {0, 0};
  // A whole number in the table is accepted as a float, as the -3 shows, while a table with a
  // single entry throws.
  readFloatPair(out, lua.Get("pair"));
  EXPECT_FLOAT_EQ(out[0], 12.5f);
  EXPECT_FLOAT_EQ(out[1], -3.0f);
  EXPECT_THROW(readFloatPair(out, lua.Get("bad")), TRVE_LuaConvertError);
}

}  // namespace
