// Paths on the field, apart from the squares: the rules every walked path keeps, the run
// of squares in one direction, and the endless mode's random walk. Pure functions over
// cells, shared by the field, the endless game and the level checker.
#pragma once

#include <string>
#include <vector>

#include "game/core/int_geometry.h"

enum PathDirection { DIR_UP = 0, DIR_LEFT = 1, DIR_DOWN = 2, DIR_RIGHT = 3 };

// The direction of the step from a to its neighbour b, or -1 when they are not neighbours.
int stepDirection(IntPoint a, IntPoint b);
// The cell count cells away from p in a direction.
IntPoint stepFrom(IntPoint p, int direction, int count);

// The first rule a path breaks: at least minLength squares, each inside width x height,
// each a neighbour of the one before, none twice. index is the square at fault (-1 for the
// length), rule "" when the path is sound.
struct PathFault {
  int index = -1;
  std::string rule;
  bool ok() const { return rule.empty(); }
};
PathFault findPathFault(const std::vector<IntPoint>& path, int width, int height, int minLength);

// The endless path's walk from start: runs along the direction with the most room and
// across it, `segments` runs in all (at least 1), about `length` squares. The start is the
// first square. Random numbers from RND_Below and RND_Range.
std::vector<IntPoint> walkEndlessPath(int width, int height, IntPoint start, int length,
                                      int segments);
// The endless path as the game makes it: walks until one keeps the path rules (a few tries),
// else a straight run; fellBack tells which.
std::vector<IntPoint> generateEndlessPath(int width, int height, IntPoint start, int length,
                                          int segments, bool& fellBack, PathFault& lastFault);
// A straight run after start along the direction with the most room: length squares, at
// least 3 and no more than fit.
std::vector<IntPoint> straightPath(int width, int height, IntPoint start, int length);
