/*
 * Loads levels from short Lua texts, changes them through the field's own calls and checks the
 * resulting squares, path, jars and log lines. Loading places what the text lists, logs and skips
 * entries it cannot use, and fills the squares left empty. Refills are judged by overlays: a piece
 * that falls gets one whose start offset tells how far it has to come. The kind count belongs to
 * the GameField class, not to one field, and random paths are made repeatable with srand.
 */
#include "game/core/game_field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field_fixture.h"
#include "game/core/field_path.h"
#include "game/core/profile_manager.h"

namespace {

using field_fixture::Box;
using field_fixture::FieldTest;
using field_fixture::Stone;
using field_fixture::TestPiece;

// Writes the points as a Lua table, for level texts and for failure messages. Lua accepts the
// comma after the last entry, and an empty path gives {}.
std::string PathText(const std::vector<IntPoint>& path) {
  std::string text = "{";
  for (const IntPoint& p : path)
    text += "{" + std::to_string(p.x) + "," + std::to_string(p.y) + "},";
  return text + "}";
}

// The arguments are pasted in as Lua source. The default {} stands for a list that is there but
// empty, which is not the same as a missing list: that one is logged.
std::string LevelText(const std::string& size, const std::string& path,
                      const std::string& pieces = "{}", const std::string& bonuses = "{}",
                      const std::string& jars = "{}") {
  return "{ size = " + size + ", path = " + path + ", predefined_element = " + pieces +
         ", predefined_bonus = " + bonuses + ", jar = " + jars + " }";
}

class GameFieldTest : public FieldTest {
 protected:
  void Load(const std::string& text, const std::string& name = "story 7") {
    // Several tests load one level after another into the same field, so each load starts from a
    // reset one.
    field_.reset();
    field_.load(Level(text), name);
  }
  std::vector<int> Shapes() {
    std::vector<int> shapes;
    // Follows the order of the path, so the result lines up with the points the level was given.
    for (const IntPoint& p : field_.getPath())
      shapes.push_back(field_.getSquare(p.x, p.y).getPathShape());
    return shapes;
  }
  // Where the overlay of a square starts its piece, relative to the square.
  float OverlayStartY(int i, int j) {
    TRV_Fx* fx = field_.getSquare(i, j).getOverlay();
    if (!fx) return 1.0f;  // no overlay: a value no fall starts at
    float pos[2];
    // Rows count downward and so does y, which makes the start of a fall from above negative.
    fx->GetPos(pos);
    return pos[1];
  }
  // Clears the whole 25 x 25 store, whatever size the level uses.
  void Empty() {
    for (int i = 0; i < 25; ++i)
      for (int j = 0; j < 25; ++j) field_.getSquare(i, j).setItem(nullptr, i, j);
  }

  GameField field_{&stream_};
};

// A path and the shape number expected on each of its squares, in the same order. Each case ends
// in 11, the shape under the door.
struct ShapeCase {
  std::vector<IntPoint> path;
  std::vector<int> shapes;
};

TEST_F(GameFieldTest, PathSquaresGetTheirPiecesByTheWayInAndOut) {
  // Together the cases take every turn of the shape table once or more.
  const ShapeCase cases[] = {
      {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, {2, 6, 3, 11}},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1}}, {2, 2, 6, 3, 11}},
      {{{2, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 0}}, {1, 1, 6, 3, 11}},
      {{{0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 3}}, {2, 6, 1, 3, 5, 11}},
      {{{4, 0}, {3, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}}, {2, 2, 4, 3, 6, 11}},
      {{{1, 1}, {1, 2}, {0, 2}, {0, 1}}, {1, 5, 3, 11}},
      {{{0, 3}, {0, 2}, {1, 2}, {1, 1}}, {1, 4, 5, 11}},
  };
  // A shape tells which two sides are joined, not which way the path runs. In the first case (1,0)
  // is entered from the left and left downward, giving 6; in the third, (2,1) is entered from
  // below and left to the left, which is 6 as well.
  for (const ShapeCase& c : cases) {
    Load(LevelText("{10, 10}", PathText(c.path)));
    EXPECT_EQ(Shapes(), c.shapes) << PathText(c.path);
    const IntPoint door = c.path.back();
    EXPECT_EQ(field_.getSquare(door.x, door.y).getItemKind(), ELEMENT_DOOR);
    for (size_t k = 0; k < c.path.size(); ++k) {
      // Loading opens the two ends of the path and leaves the squares between them shut.
      const bool open = k == 0 || k + 1 == c.path.size();
      EXPECT_EQ(field_.getSquare(c.path[k].x, c.path[k].y).isPathOpen(), open) << k;
    }
  }
  EXPECT_FALSE(Logged("non continuous path"));
}

TEST_F(GameFieldTest, BrokenPathIsLoggedPerSquareAndKeepsItsShape) {
  // The gap lies between (1,0) and (3,0). Both squares beside it get shape 0 and a log line each,
  // while (4,0) has sound neighbours on both sides and gets 2.
  Load(LevelText("{10, 10}", "{{0,0},{1,0},{3,0},{4,0},{5,0}}"));
  EXPECT_EQ(Shapes(), (std::vector<int>{2, 0, 0, 2, 11}));
  EXPECT_EQ(Count("[ ERROR :( ] gamefield.Load: non continuous path"), 2);
}

TEST_F(GameFieldTest, ShortPathGetsNoPiecesNoDoorAndNoOpenSquares) {
  // Three squares stay in the path list but are too few to be built on; four are enough in the
  // tests below. The last square is filled with a basic element instead of a door.
  Load(LevelText("{10, 10}", "{{0,0},{1,0},{2,0}}"));
  EXPECT_EQ(Shapes(), (std::vector<int>{0, 0, 0}));
  for (int x = 0; x < 3; ++x) {
    EXPECT_FALSE(field_.getSquare(x, 0).isPathOpen());
    EXPECT_EQ(field_.getSquare(x, 0).getItemKind(), ELEMENT_BASIC);
  }
}

TEST_F(GameFieldTest, LoadPlacesPiecesFillsTheRestAndReadsJars) {
  // Pieces are {x, y, kind, subkind}, so {3,2,1,4} is a basic element of colour 4 at (3,2). The
  // second sits at (11,9), the last square of a 12 x 10 field, where a bounds check off by one
  // would drop it.
  Load(LevelText("{12, 10}", "{{0,5},{1,5},{2,5},{3,5},{4,5}}", "{{3,2,1,4},{11,9,1,2}}", "{}",
                 "{{2,3,8},{1,0,4}}"));
  EXPECT_EQ(field_.getSize(), std::make_pair(12, 10));
  EXPECT_EQ(field_.getSquare(3, 2).getItemColor(), 4);
  EXPECT_EQ(field_.getSquare(11, 9).getItemColor(), 2);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 10; ++j) EXPECT_FALSE(field_.getSquare(i, j).isEmpty()) << i << "," << j;
  EXPECT_TRUE(field_.getSquare(12, 0).isEmpty());  // beyond the size in use
  ASSERT_EQ(field_.getJars().size(), 2u);
  const JarRecord& jar = field_.getJars()[0];
  // The entry {2,3,8} gives path index 2, kind 3 and capacity 8. A jar starts with a count of 0
  // and inactive.
  EXPECT_EQ(jar.pathIndex, 2);
  EXPECT_EQ(jar.kind, 3);
  EXPECT_EQ(jar.capacity, 8);
  EXPECT_EQ(jar.count, 0);
  EXPECT_FALSE(jar.active);
  EXPECT_EQ(Log().find("skipped"), std::string::npos) << Log();
}

TEST_F(GameFieldTest, EntriesOutsideTheFieldOrPathAreSkippedOneLineEach) {
  // Without path entries 3 and 6 the rest runs unbroken from (0,0) to (3,0), where the door goes.
  // Jar indices refer to this shortened path and count from 0, so index 4 is already beyond its
  // end although six points were listed.
  Load(LevelText("{40, 8}", "{{0,0},{1,0},{-1,0},{2,0},{3,0},{3,30}}",
                 "{{-1,2,1,3},{25,2,1,3},{2,8,1,3},{2,2,31,0},{4,4,1},{5,5,1,5}}",
                 "{{-1,1,1},{3,0,1},{9,9,1}}", "{{-1,0,5},{4,0,5},{1,0,5},{2,0}}"),
       "story 7");
  EXPECT_EQ(field_.getSize(), std::make_pair(25, 8));
  EXPECT_TRUE(Logged("gamefield.Load: story 7: size 40 x 8 kept to 25 x 8"));
  // Entry numbers count from 1, as in Lua, and skipped entries keep theirs: the one jar that is
  // accepted is the third.
  const char* skipped[] = {
      "path[3] skipped: outside the field",
      "path[6] skipped: outside the field",
      "predefined_element[1] skipped: outside the field",
      "predefined_element[2] skipped: outside the field",  // x = 25 of the 25 kept
      "predefined_element[3] skipped: outside the field",
      "predefined_element[4] skipped: no piece of kind 31",
      "predefined_element[5] skipped: is not {x, y, kind, subkind}",
      "predefined_bonus[1] skipped: outside the field",
      "predefined_bonus[2] skipped: the piece there takes no bonus",  // the door
      "predefined_bonus[3] skipped: outside the field",
      "jar[1] skipped: its path index is not on the path",
      "jar[2] skipped: its path index is not on the path",
      "jar[4] skipped: is not {path index, colour, capacity}",
  };
  for (const char* line : skipped) {
    EXPECT_EQ(Count(std::string("[ WARNING :| ] gamefield.Load: story 7: ") + line), 1) << line;
  }
  // The total must match too, so a skip that is not in the list fails the test.
  EXPECT_EQ(Count("skipped"), static_cast<int>(std::size(skipped))) << Log();
  EXPECT_EQ(field_.getPath().size(), 4u);
  EXPECT_EQ(field_.getSquare(5, 5).getItemColor(), 5);  // predefined_element[6] is placed
  EXPECT_EQ(field_.getSquare(24, 2).getItemKind(), ELEMENT_BASIC);
  ASSERT_EQ(field_.getJars().size(), 1u);
  EXPECT_EQ(field_.getJars()[0].pathIndex, 1);
}

TEST_F(GameFieldTest, MissingListsAreLoggedAndTheLevelStillLoads) {
  // The text is written out here because LevelText would supply the three lists as empty ones.
  Load("{ size = {10, 10}, path = {{0,0},{1,0},{2,0},{3,0}} }", "endless 2");
  for (const char* key : {"predefined_element", "predefined_bonus", "jar"})
    EXPECT_TRUE(Logged(std::string("endless 2: ") + key + " skipped: a list is needed")) << key;
  EXPECT_EQ(Shapes(), (std::vector<int>{2, 2, 2, 11}));
}

TEST_F(GameFieldTest, TimeElementsAreLeftOutOfTimelessStoryPlayOnly) {
  T_TamberlinProfile* profile = getActiveProfile();
  const std::string level = LevelText("{10, 10}", "{}", "{{4,4,26,0}}");
  profile->gameMode = GAMETYPE_STORY;
  // With story mode and this flag both set, the time element is left out and its square gets a
  // basic one. The same flag in endless mode changes nothing.
  profile->timeless = 1;
  Load(level);
  EXPECT_EQ(field_.getSquare(4, 4).getItemKind(), ELEMENT_BASIC);
  profile->gameMode = GAMETYPE_ENDLESS;
  Load(level);
  EXPECT_EQ(field_.getSquare(4, 4).getItemKind(), ELEMENT_TIME);
  // The profile is not part of the field, so its values are put back by hand.
  profile->gameMode = GAMETYPE_STORY;
  profile->timeless = 0;
}

TEST_F(GameFieldTest, KindCountStaysBetweenOneAndFive) {
  // Counts below 1 become 1 and counts above 5 become 5, which keeps at least one colour for
  // refill to choose from.
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {3, 3}, {5, 5}, {9, 5}};
  for (const auto& [given, kept] : cases) {
    GameField::setKindCount(given);
    EXPECT_EQ(GameField::getKindCount(), kept) << given;
  }
}

TEST_F(GameFieldTest, RefillKeepsToTheLevelsColours) {
  for (int colors : {2, 5}) {
    GameField::setKindCount(colors);
    Empty();
    field_.refill();
    std::set<int> seen;
    // All 625 squares are read, so an empty one would show as colour -1 in the set. With that many
    // squares a random fill practically cannot miss one of five colours.
    for (int i = 0; i < 25; ++i)
      for (int j = 0; j < 25; ++j) seen.insert(field_.getSquare(i, j).getItemColor());
    std::set<int> expected;
    for (int c = 1; c <= colors; ++c) expected.insert(c);
    EXPECT_EQ(seen, expected) << colors;
  }
}

TEST_F(GameFieldTest, RefillBelowABoxStartsNewElementsAtTheBox) {
  Load(LevelText("{10, 7}", "{}"));
  field_.getSquare(0, 3).setItem(Box(), 0, 3);
  for (int r = 4; r <= 6; ++r) field_.getSquare(0, r).setItem(nullptr, 0, r);
  field_.refill();
  // The new pieces start in the box's row, 3, with 50 to a row: (3 - 6) x 50 = -150 for row 6, and
  // -50 for row 4 just under the box.
  EXPECT_EQ(OverlayStartY(0, 6), -150.0f);
  EXPECT_EQ(OverlayStartY(0, 5), -100.0f);
  EXPECT_EQ(OverlayStartY(0, 4), -50.0f);
  EXPECT_EQ(field_.getSquare(0, 3).getItemKind(), ELEMENT_BOX_1);
  EXPECT_EQ(field_.getSquare(0, 2).getOverlay(), nullptr);  // above the box nothing moved
  EXPECT_EQ(field_.getSquare(0, 6).getOverlaySound(), "element_fall");
}

TEST_F(GameFieldTest, RefillLetsPiecesFallThroughTheDoorAndStonesFall) {
  Load(LevelText("{10, 6}", "{}"));
  // The plain pointer is kept to recognise the stone later. The field owns it from the next line
  // on, and the fall moves this very object rather than making a new one.
  auto* stone = Stone().release();
  field_.getSquare(1, 0).setItem(std::unique_ptr<T_Square_Element>(stone), 1, 0);
  field_.getSquare(1, 1).setItem(createSquareElement(ELEMENT_DOOR, 0), 1, 1);
  for (int r = 2; r <= 5; ++r) field_.getSquare(1, r).setItem(nullptr, 1, r);
  field_.refill();
  // The stone falls past the door to the bottom; the rows above it fill from the top.
  EXPECT_EQ(field_.getSquare(1, 5).getItem(), stone);
  EXPECT_EQ(stone->getRow(), 5);
  // The stone comes from row 0, so its offset is (0 - 5) x 50.
  EXPECT_EQ(OverlayStartY(1, 5), -250.0f);
  EXPECT_EQ(field_.getSquare(1, 1).getItemKind(), ELEMENT_DOOR);
  EXPECT_EQ(OverlayStartY(1, 4), -250.0f);  // (-1 - 4) x 50: from above the top row
  // (-1 - 0) x 50: the same starting row as for row 4, so the new pieces differ only in how far
  // they fall.
  EXPECT_EQ(OverlayStartY(1, 0), -50.0f);
  for (int r = 0; r < 6; ++r) EXPECT_FALSE(field_.getSquare(1, r).isEmpty()) << r;
}

TEST_F(GameFieldTest, FallAnimationStartsEachRowOneCellHigher) {
  Load(LevelText("{10, 10}", "{}"));
  field_.getSquare(2, 3).setItem(Box(), 2, 3);
  // The range runs from column 0, row 2 to column 9, row 5, with row 5 included. The offset is
  // -(row - 2 + 1) x 50, so row 5 starts at -200, and the box in row 3 still counts in the
  // spacing.
  field_.startFallAnimation(0, 2, 9, 5);
  EXPECT_EQ(OverlayStartY(2, 2), -50.0f);
  EXPECT_EQ(OverlayStartY(2, 3), 1.0f);  // the box does not move
  EXPECT_EQ(OverlayStartY(2, 5), -200.0f);
  EXPECT_EQ(OverlayStartY(2, 6), 1.0f);
  EXPECT_TRUE(field_.hasOverlays());
}

TEST_F(GameFieldTest, ClearPathRemovesTheDoorAndKeepsThePieces) {
  Load(LevelText("{10, 10}", "{{0,0},{1,0},{2,0},{3,0}}", "{{5,5,1,2}}", "{}", "{{1,0,3}}"));
  field_.clearPath();
  EXPECT_TRUE(field_.getSquare(3, 0).isEmpty());
  EXPECT_EQ(field_.getSquare(5, 5).getItemColor(), 2);
  EXPECT_EQ(field_.getSquare(0, 0).getPathShape(), PATH_NONE);
  EXPECT_FALSE(field_.getSquare(0, 0).isPathOpen());
  EXPECT_TRUE(field_.getPath().empty());
  EXPECT_TRUE(field_.getJars().empty());
  field_.clearPath();  // nothing left to remove: no door read from an empty path
  // Clearing the path left the piece at (5,5) in place; reset removes the pieces as well.
  field_.reset();
  EXPECT_TRUE(field_.getSquare(5, 5).isEmpty());
}

TEST_F(GameFieldTest, GrassLearnsWhichSidesBorderOtherPieces) {
  // Grass is not built yet; a piece of its kind shows what the field sends it.
  class Grass : public TestPiece {
   public:
    Grass() : TestPiece(ELEMENT_GRASS, -1, false, false) {}
    void onEvent(int code, int arg) override {
      if (code == ITEM_EVENT_GRASS_MASK) mask = arg;
    }
    // Starts at -1, so that a piece which was never told its mask differs from one told 0.
    int mask = -1;
  };
  // With no path and no listed pieces the field fills up with ordinary elements, which gives the
  // grass something to border on.
  Load(LevelText("{10, 10}", "{}"));
  Grass* corner = new Grass;
  Grass* right = new Grass;
  field_.getSquare(0, 0).setItem(std::unique_ptr<T_Square_Element>(corner), 0, 0);
  field_.getSquare(1, 0).setItem(std::unique_ptr<T_Square_Element>(right), 1, 0);
  field_.computeGrassMasks();
  EXPECT_EQ(corner->mask, 4);     // below; the field's edge and the grass beside it count not
  EXPECT_EQ(right->mask, 2 | 4);  // right and below
}

TEST_F(GameFieldTest, EndlessPathFromTheLeftEdgeRunsRight) {
  Load(LevelText("{25, 25}", "{}"));
  for (unsigned seed = 1; seed <= 50; ++seed) {
    // Seeded for each round, so the number printed on a failure is enough to repeat that path.
    srand(seed);
    // The field is not reset between rounds: each call replaces the path before it.
    field_.generatePath(0, 12, 24, 5, 0);
    const std::vector<IntPoint>& path = field_.getPath();
    // This one asserts, because the checks below read the first and last point and need a sound
    // path to do so.
    ASSERT_TRUE(findPathFault(path, 25, 25, 4).ok()) << seed;
    EXPECT_EQ(path.front(), (IntPoint{0, 12}));
    for (size_t k = 1; k < path.size(); ++k)
      EXPECT_NE(stepDirection(path[k - 1], path[k]), DIR_LEFT);
    EXPECT_GT(path.back().x, 0) << seed;
    const IntPoint door = path.back();
    EXPECT_EQ(field_.getSquare(door.x, door.y).getItemKind(), ELEMENT_DOOR);
  }
  // The next path starts at the old door, which makes way for the new one.
  const IntPoint oldDoor = field_.getPath().back();
  field_.generatePath(oldDoor.x, oldDoor.y, 20, 4);
  EXPECT_NE(field_.getSquare(oldDoor.x, oldDoor.y).getItemKind(), ELEMENT_DOOR);
  EXPECT_EQ(field_.getPath().front(), oldDoor);
}

TEST_F(GameFieldTest, UnworkablePathDataGivesAStraightRun) {
  Load(LevelText("{25, 25}", "{}"));
  srand(3);
  field_.generatePath(12, 12, 0, 1);  // no squares to walk: every walk is too short
  const std::vector<IntPoint>& path = field_.getPath();
  EXPECT_TRUE(Logged("no sound path of length 0 in 1 runs from (12, 12)")) << PathText(path);
  EXPECT_TRUE(findPathFault(path, 25, 25, 4).ok()) << PathText(path);
  // Four squares is the shortest run that still gets its shapes and a door.
  EXPECT_EQ(path.size(), 4u);
}

}  // namespace
