/*
 * Turns a level's parsed data into squares, then moves and tops up the pieces during play. Loading
 * runs in a fixed order: size, path and door, listed pieces, random filling, bonuses, jars, grass
 * borders, since later steps depend on what earlier ones placed. Loading, generating and clearing
 * share `path`, whose last square is where the door goes. A fall changes the squares at once, and
 * overlay effects then show the pieces arriving.
 */
#include "game/core/game_field.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/data_names.h"
#include "game/core/field_path.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "platform/hge.h"

namespace {

constexpr const char* kTag = "gamefield";
constexpr int kMaxColors = 5;
constexpr int kMinPath = 4;
int g_kindCount = kMaxColors;

HGE* Hge() {
  static HGE* hge = hgeCreate(HGE_VERSION);
  return hge;
}

// Path piece of a square entered moving `in` and left moving `out` (0 up, 1 left, 2 down,
// 3 right); 0 where the path turns back.
constexpr int kShapeByTurn[4][4] = {
    {PATH_VERTICAL, PATH_DOWN_LEFT, 0, PATH_DOWN_RIGHT},
    {PATH_UP_RIGHT, PATH_HORIZONTAL, PATH_DOWN_RIGHT, 0},
    {0, PATH_UP_LEFT, PATH_VERTICAL, PATH_UP_RIGHT},
    {PATH_UP_LEFT, 0, PATH_DOWN_LEFT, PATH_HORIZONTAL},
};

// Grass borders: bit 1 above, 2 right, 4 below, 8 left, each set where a square that is
// not grass lies on that side.
constexpr int kGrassSides[4][3] = {{0, -1, 1}, {1, 0, 2}, {0, 1, 4}, {-1, 0, 8}};

}  // namespace

GameField::GameField(TRV_TimeStream* ts) : timeStream(ts) {
  T_GameField_Square::acquireSharedData();
  path.reserve(kPathReserve);
  jars.reserve(kJarReserve);
}

GameField::~GameField() {
  jars.clear();
  path.clear();
  // The squares are members and outlive this body, so their pieces are let go here, before the
  // shared data is released.
  for (auto& square : squares) square.setItem(nullptr, 0, 0);
  T_GameField_Square::releaseSharedData();
}

void GameField::update(int i0, int j0, int i1, int j1) {
  // The mark is shared by all squares, so it is cleared once per update, before the first overlay
  // advances.
  T_GameField_Square::clearOverlaySoundPlayed();
  const int dt = timeStream ? timeStream->GetDelta() : 0;
  // Overlays advance over the whole field, also outside the window; hasOverlays looks at the whole
  // field too.
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) getSquare(i, j).updateOverlay(dt);
  // The rectangle is the visible window, which a caller may place partly off the field.
  i0 = std::max(i0, 0), j0 = std::max(j0, 0);
  // A window wholly off the field leaves empty loops: columns 26 to 30 on a field 20 wide become
  // 26 to 19.
  i1 = std::min(i1, width - 1), j1 = std::min(j1, height - 1);
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j) getSquare(i, j).update(dt);
}

bool GameField::hasOverlays() const {
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j)
      if (squares[i * kSide + j].hasOverlay()) return true;
  return false;
}

void GameField::computeGrassMasks() {
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      if (getSquare(i, j).getItemKind() != ELEMENT_GRASS) continue;
      int mask = 0;
      for (const auto& side : kGrassSides) {
        const IntPoint n{i + side[0], j + side[1]};
        // A neighbour outside the field sets no bit, so the field's edge gets no border. Grass
        // with a box above and a jar to its right, and grass on the other sides, gets 1 + 2 = 3.
        if (inField(n) && getSquare(n.x, n.y).getItemKind() != ELEMENT_GRASS) mask |= side[2];
      }
      getSquare(i, j).sendItemEvent(ITEM_EVENT_GRASS_MASK, mask);
    }
  }
}

void GameField::setKindCount(int n) { g_kindCount = std::clamp(n, 1, kMaxColors); }
int GameField::getKindCount() { return g_kindCount; }
// Both ends are included: with a count of 3 the kinds are 1, 2 and 3, never 0.
int GameField::randomKind() { return Hge()->Random_Int(1, g_kindCount); }

void GameField::fillEmpty() {
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j)
      if (getSquare(i, j).isEmpty())
        getSquare(i, j).setItem(createSquareElement(ELEMENT_BASIC, randomKind()), i, j);
}

void GameField::computePathShapes() {
  if (path.empty()) return;
  const size_t n = path.size();
  if (n >= 2) {
    const bool sideways =
        stepDirection(path[0], path[1]) == DIR_LEFT || stepDirection(path[0], path[1]) == DIR_RIGHT;
    getSquare(path[0].x, path[0].y).setPathShape(sideways ? PATH_HORIZONTAL : PATH_VERTICAL);
  }
  // On a path (2, 2), (3, 2), (3, 3) the middle square is entered moving right (3) and left moving
  // down (2), so kShapeByTurn[3][2] gives PATH_DOWN_LEFT. The two end squares lack a step in or
  // out and are handled apart.
  for (size_t k = 1; k + 1 < n; ++k) {
    const int in = stepDirection(path[k - 1], path[k]);
    const int out = stepDirection(path[k], path[k + 1]);
    const int shape = in < 0 || out < 0 ? 0 : kShapeByTurn[in][out];
    if (shape == 0) {
      LOG_Module(LOG_ERROR, kTag, "Load", "non continuous path");
      continue;
    }
    getSquare(path[k].x, path[k].y).setPathShape(shape);
  }
  getSquare(path[0].x, path[0].y).setPathOpen(true);
  T_GameField_Square& door = getSquare(path.back().x, path.back().y);
  door.setPathShape(PATH_GOAL);
  door.setPathOpen(true);
  door.setItem(createSquareElement(ELEMENT_DOOR, 0), path.back().x, path.back().y);
}

void GameField::setFallOverlay(T_GameField_Square& square, const char* fx, int offset) {
  auto effect = std::make_unique<TRV_Fx>(fx, TRV_GetMainTimeStream());
  effect->StartAt(0.0f, static_cast<float>(offset), FX_NOT_GIVEN, FX_NOT_GIVEN);
  square.setOverlay(std::move(effect), data_names::kSoundElementFall, true);
}

// Works each column from the bottom row up, while src, the row to take a piece from, only moves
// up, so falling pieces keep their order. In a column of 5 with rows 3 and 4 empty and movable
// pieces above, rows 2, 1 and 0 fall to rows 4, 3 and 2, and rows 1 and 0 get new pieces.
void GameField::refill() {
  const int cell = T_GameField_Square::kCellSize;
  for (int i = 0; i < width; ++i) {
    int src = height - 2;
    for (int r = height - 1; r >= 0; --r) {
      T_GameField_Square& hole = getSquare(i, r);
      if (!hole.isEmpty()) continue;
      // A source must lie above its hole. This also takes src past a blocking piece once the holes
      // above that piece are reached.
      if (src >= r) src = r - 1;
      // Through empty squares and passable fixtures (the door); a movable piece falls, and
      // anything else (a box, a jar, grass) holds back what lies above it.
      while (src >= 0) {
        const T_GameField_Square& s = getSquare(i, src);
        if (!s.isEmpty() && (s.isMovable() || !s.isPassable())) break;
        --src;
      }
      if (src >= 0 && getSquare(i, src).isMovable()) {
        hole.setItem(getSquare(i, src).releaseItem(), i, r);
      } else {
        hole.setItem(createSquareElement(ELEMENT_BASIC, randomKind()), i, r);
      }
      // A fall from row 2 to row 4 gives -2 cells, so the piece is first shown where it was. A new
      // piece starts from the blocking piece's row, or from row -1 if nothing blocks.
      setFallOverlay(hole, data_names::kFxElementFall, (src - r) * cell);
    }
  }
}

void GameField::startFallAnimation(int i0, int j0, int i1, int j1) {
  i0 = std::max(i0, 0), j0 = std::max(j0, 0);
  i1 = std::min(i1, width - 1), j1 = std::min(j1, height - 1);
  const int cell = T_GameField_Square::kCellSize;
  // Each movable piece starts in the row just above the window: one in row j0 + 2 is shifted up 3
  // cells, to row j0 - 1.
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j)
      if (getSquare(i, j).isMovable())
        setFallOverlay(getSquare(i, j), data_names::kFxElementFallStart, -cell * (j - j0 + 1));
}

// Covers 25 x 25 squares rather than width x height, so marks left by a larger level go too.
void GameField::clearPathSquares() {
  for (int i = 0; i < kMaxUsed; ++i) {
    for (int j = 0; j < kMaxUsed; ++j) {
      getSquare(i, j).setPathShape(PATH_NONE);
      getSquare(i, j).setPathOpen(false);
    }
  }
}

void GameField::clearPath() {
  // After a reset the path is empty and has no door to remove.
  if (!path.empty()) getSquare(path.back().x, path.back().y).setItem(nullptr, 0, 0);
  path.clear();
  jars.clear();
  clearPathSquares();
}

void GameField::reset() {
  path.clear();
  jars.clear();
  clearPathSquares();
  for (int i = 0; i < kMaxUsed; ++i)
    for (int j = 0; j < kMaxUsed; ++j) getSquare(i, j).setItem(nullptr, i, j);
}

void GameField::skip(const std::string& level, const std::string& entry,
                     const std::string& why) const {
  LOG_Module(LOG_WARNING, kTag, "Load", "%s: %s skipped: %s", level.c_str(), entry.c_str(),
             why.c_str());
}

void GameField::load(const TRV_LuaValue& level, const std::string& levelName) {
  std::vector<LevelProblem> problems;
  const LevelField f = readLevelField(level, problems);
  for (const LevelProblem& p : problems) skip(levelName, p.entry, p.text);

  // Without a size in the level the field keeps its present one. A size of 30 x 0 becomes 25 x 1
  // and is logged.
  if (f.hasSize) {
    width = std::clamp(f.width, 1, kMaxUsed);
    height = std::clamp(f.height, 1, kMaxUsed);
    if (width != f.width || height != f.height)
      LOG_Module(LOG_WARNING, kTag, "Load", "%s: size %d x %d kept to %d x %d", levelName.c_str(),
                 f.width, f.height, width, height);
  }
  path.clear();  // a level loaded again replaces its path, never extends it
  for (size_t k = 0; k < f.path.size(); ++k) {
    if (inField(f.path[k])) {
      path.push_back(f.path[k]);
    } else {
      skip(levelName, levelEntryName(kLevelPath, f.pathEntries[k]), "outside the field");
    }
  }
  // A path of fewer than four squares stays in `path` but gets no path pieces and no door here.
  if (path.size() >= kMinPath) computePathShapes();

  const T_TamberlinProfile* profile = getActiveProfile();
  // Time pieces are left out only for a timeless profile in story mode; fillEmpty then covers the
  // squares still empty.
  const bool timeless = profile->gameMode == GAMETYPE_STORY && profile->timeless;
  for (const LevelPiece& p : f.pieces) {
    if (timeless && p.kind == ELEMENT_TIME) continue;
    const std::string entry = levelEntryName(kLevelPieces, p.entry);
    if (!inField({p.x, p.y})) {
      skip(levelName, entry, "outside the field");
      continue;
    }
    std::unique_ptr<T_Square_Element> piece = createSquareElement(p.kind, p.subkind);
    if (!piece) {
      skip(levelName, entry, "no piece of kind " + std::to_string(p.kind));
      continue;
    }
    getSquare(p.x, p.y).setItem(std::move(piece), p.x, p.y);
  }
  fillEmpty();

  // Bonuses come after the filling because each is attached to a piece, whether listed or random.
  for (const LevelBonus& b : f.bonuses) {
    const std::string entry = levelEntryName(kLevelBonuses, b.entry);
    if (!inField({b.x, b.y})) {
      skip(levelName, entry, "outside the field");
      continue;
    }
    T_GameField_Square& square = getSquare(b.x, b.y);
    if (!square.canTakeBonus()) {
      skip(levelName, entry, "the piece there takes no bonus");
      continue;
    }
    std::unique_ptr<T_Square_Bonus> bonus = MakeBonus(b.kind);
    if (!bonus) {
      skip(levelName, entry, "no bonus of kind " + std::to_string(b.kind));
      continue;
    }
    square.attachBonus(std::move(bonus));
    square.getItem()->clearEffect();  // a level's bonuses stand from the start
  }

  for (const LevelJar& j : f.jars) {
    if (j.pathIndex < 0 || j.pathIndex >= static_cast<int>(path.size())) {
      skip(levelName, levelEntryName(kLevelJars, j.entry), "its path index is not on the path");
      continue;
    }
    jars.push_back({j.pathIndex, j.color, j.capacity, 0, false});
  }
  // Done last, because a border depends on the kinds of the neighbouring pieces.
  computeGrassMasks();
}

// From (2, 3) in direction 3 with a count of 2 this appends (3, 3) and (4, 3) and answers (4, 3).
// A count of 0 or less answers (x, y) itself. The field's bounds are not checked.
IntPoint GameField::appendPathRun(int x, int y, int direction, int count) {
  IntPoint p{x, y};
  for (int k = 0; k < count; ++k) {
    p = stepFrom(p, direction, 1);
    path.push_back(p);
  }
  return p;
}

void GameField::generatePath(int x, int y, int length, int segments, int) {
  // The old marks and door are removed while `path` still lists their squares.
  for (const IntPoint& p : path) {
    getSquare(p.x, p.y).setPathShape(PATH_NONE);
    getSquare(p.x, p.y).setPathOpen(false);
  }
  if (!path.empty()) getSquare(path.back().x, path.back().y).setItem(nullptr, 0, 0);
  path.clear();
  const IntPoint start{std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)};
  bool fellBack = false;
  PathFault fault;
  std::vector<IntPoint> walk =
      generateEndlessPath(width, height, start, length, segments, fellBack, fault);
  if (fellBack) {
    LOG_Module(LOG_WARNING, kTag, "generatePath",
               "no sound path of length %d in %d runs from (%d, %d) (%s); a straight run instead",
               length, segments, start.x, start.y, fault.rule.c_str());
  }
  path = std::move(walk);
  computePathShapes();
}
