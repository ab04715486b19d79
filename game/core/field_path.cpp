/*
 * Endless paths are made by trial: a random walk is drawn, checked against the path rules and
 * drawn again when it breaks one. The walk keeps each run inside the field's edges but may still
 * end too short or meet itself, which is why the check follows it. When the tries run out, a
 * straight run takes its place. Directions and steps share one convention: x grows to the right
 * and y grows downwards.
 */
#include "game/core/field_path.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/random.h"

namespace {

constexpr int kPathTries = 10;
// Counted in squares with the start, so it equals the 3 steps of straightPath's shortest run plus
// one.
constexpr int kMinPath = 4;

// Room in each direction from start counting the start cell itself, and the direction with
// the most, ties going to left, right, up, down.
std::pair<int, int> MainDirection(int width, int height, IntPoint start) {
  const std::pair<int, int> order[] = {{DIR_LEFT, start.x + 1},
                                       {DIR_RIGHT, width - start.x},
                                       {DIR_UP, start.y + 1},
                                       {DIR_DOWN, height - start.y}};
  std::pair<int, int> best = order[0];
  for (const auto& o : order)
    if (o.second > best.second) best = o;
  return best;
}

// Squares left between p and the field's edge in a direction.
int RoomAhead(int width, int height, IntPoint p, int direction) {
  switch (direction) {
    case DIR_UP:
      return p.y;
    case DIR_LEFT:
      return p.x;
    case DIR_DOWN:
      return height - p.y - 1;
    default:
      return width - p.x - 1;
  }
}

// The path must already hold a square, since each step continues from the last one; a count of
// zero or less adds nothing.
void Run(std::vector<IntPoint>& path, int direction, int count) {
  for (int i = 0; i < count; ++i) path.push_back(stepFrom(path.back(), direction, 1));
}

// A run's length: the last run takes what is left, the others about their share of it.
int RunCount(int left, int runsLeft) {
  // Taking all that is left makes the runs add up to their budget. Before that, 20 steps over 2
  // runs give bounds of 6 and 14 around the even share of 10.
  if (runsLeft <= 1) return left;
  return RND_Range(left / (2 * runsLeft) + 1, 3 * left / (2 * runsLeft) - 1);
}

}  // namespace

int stepDirection(IntPoint a, IntPoint b) {
  if (!fourAdjacent(a, b)) return -1;
  if (b.y < a.y) return DIR_UP;
  if (b.y > a.y) return DIR_DOWN;
  return b.x < a.x ? DIR_LEFT : DIR_RIGHT;
}

IntPoint stepFrom(IntPoint p, int direction, int count) {
  switch (direction) {
    case DIR_UP:
      return {p.x, p.y - count};
    case DIR_LEFT:
      return {p.x - count, p.y};
    case DIR_DOWN:
      return {p.x, p.y + count};
    default:
      return {p.x + count, p.y};
  }
}

// The length is judged last, so a bad square in a short path is reported by its own index rather
// than as -1. Bounds come before adjacency, and adjacency before repeats, when one square breaks
// several rules.
PathFault findPathFault(const std::vector<IntPoint>& path, int width, int height, int minLength) {
  std::set<std::pair<int, int>> seen;
  for (size_t i = 0; i < path.size(); ++i) {
    const IntPoint p = path[i];
    const int n = static_cast<int>(i);
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height)
      return {n, "lies outside the " + std::to_string(width) + " x " + std::to_string(height) +
                     " field"};
    if (i > 0 && !fourAdjacent(path[i - 1], p)) return {n, "is not next to the square before it"};
    if (!seen.insert({p.x, p.y}).second) return {n, "is a square the path has already crossed"};
  }
  if (static_cast<int>(path.size()) < minLength)
    return {-1, "a path needs at least " + std::to_string(minLength) + " squares"};
  return {};
}

std::vector<IntPoint> walkEndlessPath(int width, int height, IntPoint start, int length,
                                      int segments) {
  // No walk on a 25 x 25 field is longer: bounds keep the arithmetic small and the loop short.
  const int most = width * height;
  // At least 1 segment, because the length is divided by it below.
  segments = std::clamp(segments, 1, most);
  length = std::clamp(length, 0, most);
  std::vector<IntPoint> path{start};
  const auto [mainDir, room] = MainDirection(width, height, start);
  const bool vertical = mainDir == DIR_UP || mainDir == DIR_DOWN;
  const int c = RND_Below(2);
  // Odd runs go along the main direction and even ones across it, so c decides which kind comes
  // first. With 5 segments, c = 1 gives runs 1 to 5, 3 of them main; c = 0 gives 2.
  int mainRuns = (c + segments) / 2;
  int sideRuns = segments - mainRuns;
  // For length 30 and 5 segments with 3 main runs, the main budget is 18 and the side budget 12.
  // What the room cuts from the main budget goes to the side runs.
  int mainLeft = std::min(room, mainRuns * length / segments);
  int sideLeft = length - mainLeft;
  for (int run = c; run < c + segments; ++run) {
    const IntPoint at = path.back();
    if (run % 2 == 1) {
      const int count = RunCount(mainLeft, mainRuns--);
      mainLeft -= count;
      const int ahead = RoomAhead(width, height, at, mainDir);
      // Main runs never turn back, so at the edge no later one could advance: the walk fills the
      // remaining squares and ends short.
      if (ahead < count) {
        Run(path, mainDir, ahead);
        break;
      }
      Run(path, mainDir, count);
      continue;
    }
    const int count = RunCount(sideLeft, sideRuns--);
    sideLeft -= count;
    const int low = vertical ? DIR_LEFT : DIR_UP, high = vertical ? DIR_RIGHT : DIR_DOWN;
    const int lowRoom = RoomAhead(width, height, at, low);
    const int highRoom = RoomAhead(width, height, at, high);
    const bool lowFits = lowRoom >= count, highFits = highRoom >= count;
    if (lowFits && highFits) {
      Run(path, RND_Below(2) == 1 ? high : low, count);
    } else if (lowFits || highFits) {
      Run(path, lowFits ? low : high, count);
    } else if (RND_Below(2) == 1) {
      // Neither side holds the whole run, so it stops at an edge. Its full count has already left
      // the budget, and the missing steps are not made up.
      Run(path, high, highRoom);
    } else {
      Run(path, low, lowRoom);
    }
  }
  return path;
}

std::vector<IntPoint> straightPath(int width, int height, IntPoint start, int length) {
  const int direction = MainDirection(width, height, start).first;
  std::vector<IntPoint> path{start};
  constexpr int kShortest = 3;  // steps of the shortest path the pet can walk
  Run(path, direction,
      std::clamp(std::max(length, kShortest), 0, RoomAhead(width, height, start, direction)));
  return path;
}

std::vector<IntPoint> generateEndlessPath(int width, int height, IntPoint start, int length,
                                          int segments, bool& fellBack, PathFault& lastFault) {
  for (int attempt = 0; attempt < kPathTries; ++attempt) {
    std::vector<IntPoint> walk = walkEndlessPath(width, height, start, length, segments);
    lastFault = findPathFault(walk, width, height, kMinPath);
    if (lastFault.ok()) {
      fellBack = false;
      return walk;
    }
  }
  // The straight run is not checked; lastFault still holds what was wrong with the last walk.
  fellBack = true;
  return straightPath(width, height, start, length);
}
