/*
 * Holds level data against the rules the game relies on and collects breaches in findings as
 * errors or warnings. field looks at the path first, since pieces, bonuses and jars are judged by
 * where it runs, and bonuses and jars also by the pieces. A walkable path then goes to views,
 * which moves the scrolling view along with the pet; generatedPaths sends paths made by the game's
 * own generator the same way. settings checks the remaining values, with specialFigure, respawners
 * and chain for the lists, and reports the path parameters that generatedPaths silently declines.
 */
#include "tools/levelcheck/level_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <utility>

#include "engine/core/random.h"
#include "game/core/field_path.h"
#include "game/core/square_element.h"

namespace {

constexpr int kMinSize = FieldView::kCells;  // smaller fields would scroll off their start
constexpr int kMaxSize = 25;
constexpr int kMinPath = 4;
constexpr int kMaxJars = 20;
constexpr int kMaxColors = 5;
constexpr int kMusicCount = 4;
constexpr int kWallpapers = 6;
constexpr int kChainKinds = 17;
constexpr int kTimelessChainEntries = 14;  // timeless play clears the time element's weight
constexpr int kPlayableRegion = 12;        // cells a view should offer around the next square
constexpr int kMaxAccumulation = 9;
constexpr int kFigureCells = 16;  // larger figures are not searched for a line through them

bool IsBonusSquare(int kind) { return kind >= ELEMENT_FIRST_BONUS && kind <= ELEMENT_LAST_BONUS; }
bool HasColour(int kind) {
  return kind == ELEMENT_BASIC || kind == ELEMENT_BOX_COLOR || kind == ELEMENT_JAR_COLOR;
}
// Pieces that never leave: no line or blast removes them.
bool Everlasting(int kind) {
  return kind == ELEMENT_JAR || kind == ELEMENT_JAR_COLOR || kind == ELEMENT_DOOR ||
         kind == ELEMENT_GRASS;
}
// Cells a line can be made of once the level starts.
bool Playable(int kind) {
  return kind == 0 || kind == ELEMENT_BASIC || kind == ELEMENT_EMERALD ||
         kind == ELEMENT_SUPEREMERALD || IsBonusSquare(kind);
}

std::string Cell(IntPoint p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
std::string Num(int n) { return std::to_string(n); }

// The line through every cell of a figure: a walk over four-adjacent cells, each once.
bool Walk(const std::vector<IntPoint>& cells, std::vector<bool>& used, IntPoint at, int left) {
  if (left == 0) return true;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (used[k] || !fourAdjacent(at, cells[k])) continue;
    used[k] = true;
    if (Walk(cells, used, cells[k], left - 1)) return true;
    // Frees the cell for another order of visits; without this a wrong first turn would rule out
    // lines that exist.
    used[k] = false;
  }
  return false;
}

}  // namespace

// Without an entry the text reads "name: rule", for findings about the level as a whole.
void LevelChecker::add(bool isError, const std::string& entry, const std::string& rule) {
  findings.push_back({isError, name + (entry.empty() ? "" : "." + entry) + ": " + rule});
}

void LevelChecker::readerProblems(const std::vector<LevelProblem>& problems) {
  for (const LevelProblem& p : problems) error(p.entry, p.text);
}

void LevelChecker::field(const LevelField& f, const LevelSettings& s, LevelMode mode) {
  const bool endless = mode == LevelMode::kEndless;
  const int w = f.width, h = f.height;
  if (w < kMinSize || w > kMaxSize || h < kMinSize || h > kMaxSize)
    error(kLevelSize, Num(w) + " x " + Num(h) + " is not between 10 x 10 and 25 x 25");
  // Clamped so that the colour checks below have a usable count even when the setting is out of
  // range; settings reports that case.
  const int colors = std::clamp(s.basicElements, 1, kMaxColors);
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };

  // The path: a shipped one must be walkable; an endless template has none of its own.
  std::map<std::pair<int, int>, int> onPath;  // cell -> path index
  // Stays false for an endless template, which keeps views from running at the end.
  bool walkable = false;
  if (endless) {
    if (!f.path.empty())
      warning(kLevelPath, "an endless template's path is made by the game; give {}");
    if (!f.jars.empty()) warning(kLevelJars, "the generated path is not known in advance; give {}");
  } else {
    const PathFault fault = findPathFault(f.path, w, h, kMinPath);
    walkable = fault.ok();
    if (!walkable) {
      // A negative index is a fault of the path as a whole. Otherwise pathEntries, which runs
      // parallel to path, gives the number of the entry to name.
      error(fault.index < 0 ? kLevelPath : levelEntryName(kLevelPath, f.pathEntries[fault.index]),
            fault.rule);
    }
    // Filled even when the path has a fault, so the checks of pieces on it still run. A cell the
    // path visits twice keeps its first index.
    for (size_t k = 0; k < f.path.size(); ++k)
      onPath.emplace(std::make_pair(f.path[k].x, f.path[k].y), static_cast<int>(k));
  }
  // Without a path the door is (-1, -1), which matches no cell inside the field.
  const IntPoint door = f.path.empty() ? IntPoint{-1, -1} : f.path.back();

  std::map<std::pair<int, int>, int> pieceAt;  // cell -> kind
  for (const LevelPiece& p : f.pieces) {
    const std::string entry = levelEntryName(kLevelPieces, p.entry);
    if (p.kind < 1 || p.kind > ELEMENT_KIND_COUNT) {
      error(entry, "kind " + Num(p.kind) + " is not an element kind (1 to 30)");
      // The checks below compare kinds and cells, so a bad kind ends here with one finding instead
      // of several that follow from it.
      continue;
    }
    if (!inside(p.x, p.y)) {
      error(entry, Cell({p.x, p.y}) + " lies outside the field");
      continue;
    }
    const auto cell = std::make_pair(p.x, p.y);
    const auto path = onPath.find(cell);
    // emplace does not overwrite, so the later kind is stored by hand. Bonuses and jars are then
    // judged by the piece that stays, and views builds its own map by the same rule.
    if (!pieceAt.emplace(cell, p.kind).second) {
      warning(entry, "a second piece on " + Cell({p.x, p.y}) + "; the later one stays");
      pieceAt[cell] = p.kind;
    }
    if (!f.path.empty() && IntPoint{p.x, p.y} == door && !endless)
      error(entry, "stands on the door's square and would replace the door");
    if (p.kind == ELEMENT_JAR || p.kind == ELEMENT_JAR_COLOR || p.kind == ELEMENT_DOOR)
      error(entry, "kind " + Num(p.kind) + " never leaves and belongs to no jar or path");
    // The path is not known yet and could cross any cell, so these kinds are refused wherever they
    // stand.
    if (endless && (p.kind == ELEMENT_GRASS || p.kind == ELEMENT_EMPTY))
      error(entry, "kind " + Num(p.kind) + " could stand on a generated path");
    if (path != onPath.end() && p.kind == ELEMENT_GRASS)
      error(entry, "grass on " + levelEntryName(kLevelPath, f.pathEntries[path->second]) +
                       " never lets the pet pass");
    if (path != onPath.end() && p.kind == ELEMENT_EMPTY)
      warning(entry, "an empty marker on the path opens only by an explosion");
    // Index 0 is the start square. Everlasting kinds are left out because the checks above have
    // already reported them there as errors.
    if (path != onPath.end() && path->second == 0 && !Playable(p.kind) && !Everlasting(p.kind))
      warning(entry, "the pet starts on a piece it cannot pass");
    if (p.kind == ELEMENT_STONE && path == onPath.end()) {
      // Stones fall: one above the trail ends up on it, where only a blast moves it.
      int below = -1;
      // Finds the nearest path cell under the stone in its column; y grows downwards. A stone on
      // (3, 2) over path cells (3, 7) and (3, 5) is reported for (3, 5).
      for (size_t k = 0; k < f.path.size(); ++k) {
        const IntPoint c = f.path[k];
        if (c.x == p.x && c.y > p.y && (below < 0 || c.y < f.path[below].y))
          below = static_cast<int>(k);
      }
      if (below >= 0)
        warning(entry, "a stone on " + Cell({p.x, p.y}) + " falls onto " +
                           levelEntryName(kLevelPath, f.pathEntries[below]) + " below it");
    }
    if (HasColour(p.kind)) {
      if (p.subkind < 1 || p.subkind > kMaxColors) {
        // Two grades: a colour above 5 does not exist, while one from colors + 1 to 5 exists but
        // is not used in this level. With 3 colours in play, 4 is a warning and 6 an error.
        error(entry, "colour " + Num(p.subkind) + " is not a basic colour (1 to 5)");
      } else if (p.subkind > colors) {
        warning(entry,
                "colour " + Num(p.subkind) + " is not in play (" + Num(colors) + " colours)");
      }
    }
  }

  for (const LevelBonus& b : f.bonuses) {
    const std::string entry = levelEntryName(kLevelBonuses, b.entry);
    if (b.kind < BONUS_SCORE || b.kind > BONUS_LOCK) {
      error(entry, "kind " + Num(b.kind) + " is not a bonus kind (1 to 6)");
    } else if (!inside(b.x, b.y)) {
      error(entry, Cell({b.x, b.y}) + " lies outside the field");
    } else {
      const auto it = pieceAt.find({b.x, b.y});
      // A cell with no listed piece counts as a basic one, so a bonus may go there.
      const int kind = it == pieceAt.end() ? ELEMENT_BASIC : it->second;
      if (IntPoint{b.x, b.y} == door || !(kind == ELEMENT_BASIC || IsBonusSquare(kind)))
        warning(entry, "the piece on " + Cell({b.x, b.y}) + " takes no bonus; it is skipped");
    }
  }

  if (static_cast<int>(f.jars.size()) > kMaxJars) error(kLevelJars, "at most 20 jars");
  std::map<int, int> jarAt;  // path index -> entry
  // The index of the door. For an empty path it is -1, so the range test below refuses any jar
  // index before path is read.
  const int last = static_cast<int>(f.path.size()) - 1;
  for (const LevelJar& j : f.jars) {
    const std::string entry = levelEntryName(kLevelJars, j.entry);
    // The start is index 0 and the door is last, and neither takes a jar: a path of 10 squares
    // allows 1 to 8.
    if (j.pathIndex < 1 || j.pathIndex > last - 1) {
      error(entry, "path index " + Num(j.pathIndex) +
                       " is not between the start and the door (1 to " + Num(last - 1) + ")");
    } else if (!jarAt.emplace(j.pathIndex, j.entry).second) {
      // The failed emplace left the earlier jar in the map, so the message can name both entries.
      error(entry, "a second jar on path index " + Num(j.pathIndex) + " (also " +
                       levelEntryName(kLevelJars, jarAt[j.pathIndex]) + ")");
    } else {
      const IntPoint p = f.path[j.pathIndex];
      const auto it = pieceAt.find({p.x, p.y});
      if (it != pieceAt.end() && it->second == ELEMENT_GRASS)
        error(entry, "its square " + Cell(p) + " holds grass");
    }
    if (j.color < 0 || j.color > colors)
      error(entry, "colour " + Num(j.color) + " never comes (0 any, or 1 to " + Num(colors) + ")");
    if (j.capacity < 1) error(entry, "capacity " + Num(j.capacity) + " below 1");
  }

  // views steps from square to square and needs neighbours to be adjacent, so a faulty path is not
  // followed.
  if (walkable) views(f.path, w, h, f.pieces);
}

void LevelChecker::views(const std::vector<IntPoint>& path, int width, int height,
                         const std::vector<LevelPiece>& pieces, const std::string& pathKey) {
  // Fewer than two squares leave no step to check.
  if (path.size() < 2) return;
  std::map<std::pair<int, int>, int> pieceAt;
  for (const LevelPiece& p : pieces) pieceAt[{p.x, p.y}] = p.kind;
  auto kindAt = [&](IntPoint c) {
    // The door comes from the path's end; field reports a door listed among the pieces as an
    // error.
    if (c == path.back()) return static_cast<int>(ELEMENT_DOOR);
    const auto it = pieceAt.find({c.x, c.y});
    return it == pieceAt.end() ? 0 : it->second;
  };
  FieldView view = FieldView::onCell(path[0], width, height);
  // The pet stands on square k and must see square k + 1 before it can move there. The view is
  // carried from round to round, so its position depends on the whole way walked so far.
  for (size_t k = 0; k + 1 < path.size(); ++k) {
    const IntPoint next = path[k + 1];
    // Entries count from 1 and the square in question is the next one, hence + 2: for k = 0 the
    // entry is [2].
    const std::string entry = pathKey + "[" + Num(static_cast<int>(k) + 2) + "]";
    if (!view.shows(next)) {
      error(entry, Cell(next) + " is out of view while the pet stands on " + Cell(path[k]) +
                       " (view from column " + Num(view.left) + ", row " + Num(view.top) + ")");
      // One error ends the walk, as the view after an impossible step would say nothing useful
      // about later squares.
      return;
    }
    // The cells around the next square that lines can be made of, inside the view.
    if (next != path.back()) {
      const IntRect r = view.cells();
      // A flood fill from the next square over four-adjacent playable cells, which stops as soon
      // as 12 are found. The next square itself counts whatever stands on it.
      std::vector<IntPoint> todo{next};
      std::set<std::pair<int, int>> seen{{next.x, next.y}};
      while (!todo.empty() && static_cast<int>(seen.size()) < kPlayableRegion) {
        const IntPoint c = todo.back();
        todo.pop_back();
        for (int d = 0; d < 4; ++d) {
          const IntPoint n = stepFrom(c, d, 1);
          // The field's edge is tested besides the view, because a field narrower or lower than
          // the view does not fill it.
          if (!r.contains(n) || n.x >= width || n.y >= height || !Playable(kindAt(n))) continue;
          // insert tells whether the cell is new, so no cell is queued twice and the fill comes to
          // an end.
          if (seen.insert({n.x, n.y}).second) todo.push_back(n);
        }
      }
      if (static_cast<int>(seen.size()) < kPlayableRegion)
        warning(entry, "only " + Num(static_cast<int>(seen.size())) + " playable cells join " +
                           Cell(next) + " in view; lines may run out");
    }
    // Moves the view only after the checks above, which need it as it is before the step.
    view.step(path[k], next, width, height);
  }
}

void LevelChecker::generatedPaths(const LevelField& f, const LevelSettings& s, int seeds) {
  const std::vector<int>& p = s.randomPathParams;
  // Returns without a finding, since the generator cannot be tried with such parameters.
  if (p.size() < 3 || p[0] < kMinPath || p[2] < 1 || p[1] <= p[0]) return;  // settings() reports
  const int w = std::clamp(f.width, 1, kMaxSize), h = std::clamp(f.height, 1, kMaxSize);
  // The pet starts where the last path ended: try starts spread over the field.
  const IntPoint starts[] = {{0, 0},     {w - 1, 0}, {0, h - 1},     {w - 1, h - 1}, {w / 2, h / 2},
                             {0, h / 2}, {w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}};
  for (int seed = 1; seed <= seeds; ++seed) {
    // Seeded before the length and the path are drawn, so the seed named in key goes with both.
    srand(static_cast<unsigned>(seed));
    // Takes the nine starts in turn: seed 1 begins in the top right corner and seed 9 in the top
    // left.
    const IntPoint start = starts[seed % std::size(starts)];
    const int length = RND_Range(p[0], p[1]);
    bool fellBack = false;
    PathFault fault;
    const std::vector<IntPoint> path =
        generateEndlessPath(w, h, start, length, p[2], fellBack, fault);
    const std::string key = "random_path_params (seed " + Num(seed) + " from " + Cell(start) +
                            ", length " + Num(length) + ")";
    if (fellBack) {
      error(key,
            "no generated path keeps the path rules (" + fault.rule + "); the game walks straight");
      return;
    }
    // views returns nothing, so a grown number of findings is the sign that this path had a
    // problem; a warning counts as well.
    const size_t before = findings.size();
    views(path, w, h, f.pieces, key);
    if (findings.size() != before) return;  // one seed shows it
  }
}

void LevelChecker::settings(const LevelSettings& s, LevelMode mode, const LevelCheckData& data) {
  const bool story = mode == LevelMode::kStory;
  if (s.basicElements < 1 || s.basicElements > kMaxColors)
    warning("number_of_basic_elements", Num(s.basicElements) + " is kept to 1 to 5");
  const int colors = std::clamp(s.basicElements, 1, kMaxColors);
  // Looks up sprites only for colours in play, with the clamped count as the bound of the index.
  for (int n = 0; n < colors; ++n) {
    if (!data.sprites.count(s.elementSprites[n]))
      error("element_" + Num(n + 1) + "_sprite", "unknown sprite \"" + s.elementSprites[n] + "\"");
  }
  if (s.cbCapacity < 1)
    error("cb_capacity", Num(s.cbCapacity) + " below 1 (the combo bar divides by it)");
  if (s.musicNumber < 0 || s.musicNumber >= kMusicCount)
    error("music_number", Num(s.musicNumber) + " is not a tune (0 to 3)");
  if (s.animalType != 0 && s.animalType != 1)
    error("field_animal_type", Num(s.animalType) + " is neither 1 (dog) nor 0 (cat)");
  if (story) {
    for (const auto& [key, sprite] :
         {std::pair<const char*, const std::string&>{"background_sprite", s.background},
          {"next_background_sprite", s.nextBackground}}) {
      if (!data.sprites.count(sprite)) error(key, "unknown sprite \"" + sprite + "\"");
    }
  }
  if (s.maxTime < 1) error("max_time", Num(s.maxTime) + " below 1 (the timer divides by it)");
  if (s.startTime < 1 || s.startTime > s.maxTime)
    error("start_time", Num(s.startTime) + " is not between 1 and max_time");
  else if (data.timerWarningTime > 0 && s.startTime <= data.timerWarningTime)
    warning("start_time", "the timer would warn from the start");
  if (s.awardWallpaper < 0 || s.awardWallpaper > kWallpapers)
    error("award_wallpaper", Num(s.awardWallpaper) + " is not a wallpaper (0 none, 1 to 6)");
  specialFigure(s.specialFigure);
  respawners(s.elementRespawners, "element_respawner", false);
  respawners(s.bonusRespawners, "bonus_respawner", true);
  chain(s.bigChain, "big_chain");
  chain(s.giganticChain, "gigantic_chain");
  // The path parameters and the box and lock groups below are not checked for story levels.
  if (story) return;

  const std::vector<int>& p = s.randomPathParams;
  if (p.size() < 3) {
    error("random_path_params", "{shortest length, bound, runs} is needed");
  } else {
    if (p[0] < kMinPath)
      error("random_path_params[1]", "the shortest path is " + Num(p[0]) + ", below 4");
    if (p[2] < 1)
      error("random_path_params[3]", Num(p[2]) + " runs; at least 1 (the walk divides by it)");
    if (p[1] <= p[0])
      warning("random_path_params[2]", "the bound is not above the shortest length");
    const int groups = static_cast<int>(s.boxesAccumulation.size() + s.locksAccumulation.size());
    // Three box groups and two lock groups make 5, so a shortest length of 8 passes and 7 is
    // warned about.
    if (p[0] < 2 + groups + 1)
      warning("random_path_params[1]",
              "too short to space " + Num(groups) + " box and lock groups");
  }
  for (size_t k = 0; k < s.boxesAccumulation.size(); ++k) {
    const auto& g = s.boxesAccumulation[k];
    // Negative counts are looked for on their own, because a sum can hide them: -2 and 5 add up to
    // an acceptable 3.
    const bool negative = std::any_of(g.begin(), g.end(), [](int n) { return n < 0; });
    if (negative || std::accumulate(g.begin(), g.end(), 0) > kMaxAccumulation)
      warning(levelEntryName("boxes_accumulation", static_cast<int>(k) + 1),
              "counts must be 0 or more and at most 9 in all");
  }
  for (size_t k = 0; k < s.locksAccumulation.size(); ++k) {
    if (s.locksAccumulation[k] < 0 || s.locksAccumulation[k] > kMaxAccumulation)
      warning(levelEntryName("locks_accumulation", static_cast<int>(k) + 1),
              "0 to 9 locks a group");
  }
}

void LevelChecker::specialFigure(const std::vector<std::vector<int>>& figure) {
  // No figure at all is allowed; the minimum of three cells applies only once one is given.
  if (figure.empty()) return;
  std::vector<IntPoint> cells;
  bool firstRow = false, firstColumn = false;
  for (size_t r = 0; r < figure.size(); ++r) {
    for (size_t c = 0; c < figure[r].size(); ++c) {
      const int v = figure[r][c];
      if (v != 0 && v != 1)
        warning(levelEntryName("special_figure", static_cast<int>(r) + 1),
                "holds " + Num(v) + "; use 0 and 1");
      if (v == 0) continue;
      // The column becomes x and the row y. A value other than 0 or 1 was warned about above but
      // still counts as a cell.
      cells.push_back({static_cast<int>(c), static_cast<int>(r)});
      firstRow |= r == 0;
      firstColumn |= c == 0;
    }
  }
  if (cells.size() < 3) {
    error("special_figure", "a figure needs at least 3 cells");
    return;
  }
  // An empty first row or column would mean the figure is shifted away from its top left corner.
  if (!firstRow || !firstColumn)
    error("special_figure", "the figure must touch the first row and column");
  for (const IntPoint& p : cells) {
    if (p.x >= FieldView::kCells || p.y >= FieldView::kCells) {
      error("special_figure", "the figure does not fit in the 10 x 10 view");
      return;
    }
  }
  // The search can grow exponentially with the number of cells, so larger figures end here without
  // a verdict on the line.
  if (cells.size() > kFigureCells) return;
  // Tries every cell as the start, since a line may work only from its ends: a straight row of
  // three fails from the middle one. The used list is made anew each time.
  for (size_t k = 0; k < cells.size(); ++k) {
    std::vector<bool> used(cells.size(), false);
    used[k] = true;
    if (Walk(cells, used, cells[k], static_cast<int>(cells.size()) - 1)) return;
  }
  error("special_figure", "no line runs through all of its cells");
}

// The bonus flag chooses which range of kinds type is held against; the layout of data is checked
// alike for both lists.
void LevelChecker::respawners(const std::vector<LevelRespawner>& list, const char* key,
                              bool bonus) {
  for (const LevelRespawner& r : list) {
    const std::string entry = levelEntryName(key, r.entry);
    if (bonus ? r.type < BONUS_SCORE || r.type > BONUS_LOCK
              : r.type < 1 || r.type > ELEMENT_KIND_COUNT) {
      error(entry,
            "type " + Num(r.type) + (bonus ? " is not a bonus kind" : " is not an element kind"));
    } else if (!bonus &&
               (r.type == ELEMENT_BASIC || Everlasting(r.type) || r.type == ELEMENT_EMPTY)) {
      warning(entry, "type " + Num(r.type) + " makes no sense to bring in");
    }
    const int phases = r.data.empty() ? -1 : r.data[0];
    // The data is a phase count followed by five numbers a phase, so 2 phases need 11; further
    // numbers are ignored. The sign is tested first, because a negative count cast to size_t would
    // become huge.
    if (phases < 0 || r.data.size() < 1 + 5 * static_cast<size_t>(phases)) {
      error(entry + ".data", "the phase count and five numbers a phase are needed");
      continue;
    }
    for (int k = 0; k < phases; ++k) {
      // Phase k starts at 1 + 5 * k, so the second one at data[6]. The length test above keeps all
      // five numbers within the list.
      const int* ph = &r.data[1 + 5 * k];
      const std::string at = entry + ".data phase " + Num(k + 1);
      if (ph[0] < 1) warning(at, "lasts fewer than 1 line");
      if (ph[1] <= ph[0]) warning(at, "its maximum steps are not above its minimum");
      if (ph[4] < 0 || ph[4] > 100) warning(at, "chance " + Num(ph[4]) + " is not a percentage");
    }
  }
}

// Entry k is the weight of kind 13 + k. Lengths outside 14 to 17 are errors and end the check, so
// the single weights are looked at only in a list of usable length.
void LevelChecker::chain(const std::vector<int>& weights, const char* key) {
  if (weights.size() < kTimelessChainEntries || weights.size() > kChainKinds) {
    error(key, Num(static_cast<int>(weights.size())) +
                   " weights; 14 to 17 are read (17: kinds 13 to 29)");
    return;
  }
  for (size_t k = 0; k < weights.size(); ++k) {
    if (weights[k] < 0) error(levelEntryName(key, static_cast<int>(k) + 1), "a weight below 0");
  }
  // Lists of 14 to 16 weights get past the length test but are still warned about, as is a full
  // list with no weight above 0, which leaves no kind to choose.
  if (weights.size() != kChainKinds ||
      std::all_of(weights.begin(), weights.end(), [](int n) { return n <= 0; }))
    warning(key, "give 17 weights with at least one above 0");
}
