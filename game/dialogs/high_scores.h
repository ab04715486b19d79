// The high-score lists, one per game mode (list number = mode + 1), highest score first,
// with a fixed number of places. The lists live in the game's Lua state as HIGHSCORES; every
// change is made by running the changed list's generated Lua text there, and only save()
// writes "highscores.lua". Lists 1 and 2 always exist after load(), and the number of places
// is always 1 to 100, so a missing or hand-edited file can neither lose a new score nor
// crash the menu that shows the lists. A read keeps what the game itself can write: one
// list per game mode, no more entries than places, names as long as the edit field types;
// load() drops the rest with a log line, so the next save is as small as the game's own.
#pragma once

#include <string>
#include <vector>

// Set by a game that ends with a score to enter; the main menu reads and clears it.
extern bool highScoreEntryPending;

struct HighScoreEntry {
  std::string name;
  int score = 0;
};

class HighScores {
 public:
  enum { DEFAULT_PLACES = 10, MAX_PLACES = 100, GUARANTEED_LISTS = 2, MAX_LISTS = 4,
         MAX_NAME_LENGTH = 99 };

  static void load();
  static int maxPosition();
  static std::vector<HighScoreEntry> read(int list);
  static int position(int list, int score);
  static void insert(int list, int score, const std::string& name);
  static void setName(int list, int place, const std::string& name);
  static std::string serialize(int list, const std::vector<HighScoreEntry>& entries);
  static void save();
  // The text save() writes.
  static std::string fileText();
};
