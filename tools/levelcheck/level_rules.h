// The level checker's rules over one level as the game reads it (the field part and the
// other keys, through the game's own readers), and the view simulation that walks the pet
// along the path with the game's scroll rule. Each finding names the level, the entry and
// the rule: "story_level[3].path[7]: is not next to the square before it".
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/field_view.h"
#include "game/core/int_geometry.h"
#include "game/core/level_field.h"
#include "game/core/level_settings.h"

struct Finding {
  bool error = true;  // else a warning
  std::string text;
};

// What the rules need from outside the level.
struct LevelCheckData {
  std::set<std::string> sprites;  // the engine data's SPRITES names
  int timerWarningTime = 0;       // 0: not known
};

class LevelChecker {
 public:
  LevelChecker(std::string levelName, std::vector<Finding>& findings)
      : name(std::move(levelName)), findings(findings) {}

  // The problems the readers met, as errors.
  void readerProblems(const std::vector<LevelProblem>& problems);
  void field(const LevelField& f, const LevelSettings& s, LevelMode mode);
  void settings(const LevelSettings& s, LevelMode mode, const LevelCheckData& data);
  // While the pet stands on each square, the next one is in the 10 x 10 view, and enough
  // playable cells join it there to make lines with.
  void views(const std::vector<IntPoint>& path, int width, int height,
             const std::vector<LevelPiece>& pieces, const std::string& pathKey = "path");
  // Paths the endless game generates from several cells with the template's parameters,
  // each checked as a shipped path.
  void generatedPaths(const LevelField& f, const LevelSettings& s, int seeds);

  void error(const std::string& entry, const std::string& rule) { add(true, entry, rule); }
  void warning(const std::string& entry, const std::string& rule) { add(false, entry, rule); }

 private:
  void add(bool isError, const std::string& entry, const std::string& rule);
  void specialFigure(const std::vector<std::vector<int>>& figure);
  void respawners(const std::vector<LevelRespawner>& list, const char* key, bool bonus);
  void chain(const std::vector<int>& weights, const char* key);

  std::string name;
  std::vector<Finding>& findings;
};
