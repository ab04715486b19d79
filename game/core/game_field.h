// The board of a game: 26 x 26 squares stored column by column (square (i, j) is element
// i * 26 + j), of which the level uses width x height, at most 25 x 25; the hidden path the
// pet walks from its first square to the door on its last; and the level's jars.
//
// It loads a level table's field part, fills the rest with random basic elements, gives the
// path its pieces and the grass its borders, lets pieces fall and refills from above, and
// generates the endless mode's paths.
//
// Level data is outside input: sizes are clamped to 25 x 25; cells, path squares and jar
// indexes outside the field or the path are skipped, each with one log line naming the
// level and the entry; a generated path that breaks the path rules is made again, and after
// a few tries replaced by a straight run. Nothing read from a level reaches outside the
// square array. getSquare and getColumn themselves do not check: callers stay inside.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lua_script.h"
#include "engine/media/time_stream.h"
#include "game/core/field_square.h"
#include "game/core/int_geometry.h"
#include "game/core/level_field.h"

struct JarRecord {
  int pathIndex = 0;  // the jar's square in the path
  int kind = 0;       // the colour it takes: 0 any
  int capacity = 0;
  int count = 0;
  bool active = false;
};

class GameField {
 public:
  static constexpr int kSide = 26;  // squares per column and row of the array
  static constexpr int kMaxUsed = 25;
  static constexpr int kPathReserve = 200;
  static constexpr int kJarReserve = 20;

  explicit GameField(TRV_TimeStream* timeStream);
  ~GameField();
  GameField(const GameField&) = delete;
  GameField& operator=(const GameField&) = delete;

  std::pair<int, int> getSize() const { return {width, height}; }
  T_GameField_Square* getColumn(int i) { return &squares[i * kSide]; }
  T_GameField_Square& getSquare(int i, int j) { return squares[i * kSide + j]; }
  const std::vector<IntPoint>& getPath() const { return path; }
  std::vector<JarRecord>& getJars() { return jars; }
  bool inField(IntPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

  // Overlays of the whole field, then the pieces of columns i0..i1, rows j0..j1.
  void update(int i0, int j0, int i1, int j1);
  bool hasOverlays() const;
  void computeGrassMasks();
  // The basic colours a level plays with, 1 to 5; one count for the whole program.
  static void setKindCount(int n);
  static int getKindCount();
  static int randomKind();
  void fillEmpty();
  void computePathShapes();
  // Pieces fall into the empty squares below them; what stays empty gets new elements.
  void refill();
  // The fall-in of a level's start over columns i0..i1, rows j0..j1.
  void startFallAnimation(int i0, int j0, int i1, int j1);
  void clearPath();
  void reset();
  // levelName names the level in the log lines of skipped entries.
  void load(const TRV_LuaValue& level, const std::string& levelName = "level");
  // Appends count squares after (x, y) in a direction (0 up, 1 left, 2 down, 3 right);
  // answers the last one.
  IntPoint appendPathRun(int x, int y, int direction, int count);
  // The endless path from (x, y); the endless game passes a fifth argument that means nothing.
  void generatePath(int x, int y, int length, int segments, int unused = 0);

 private:
  void clearPathSquares();
  void skip(const std::string& level, const std::string& entry, const std::string& why) const;
  void setFallOverlay(T_GameField_Square& square, const char* fx, int offset);

  int width = kMaxUsed, height = kMaxUsed;
  std::array<T_GameField_Square, kSide * kSide> squares;
  TRV_TimeStream* timeStream;
  std::vector<IntPoint> path;
  std::vector<JarRecord> jars;
};
