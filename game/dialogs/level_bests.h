// The best results ever reached per level on this computer (score, shortest time, longest
// line, best combo, each with the holder's profile name), kept in "level_bests.lua".
// Record i of a table holds level i + 1 as the file numbers them. A missing or partial
// file never stops the program: a field that cannot be read is blank (time "none"), and
// levelBest() grows a table on demand, so no lookup reads past its end. A table holds at
// most MAX_ROWS records and names of at most MAX_NAME_LENGTH bytes: a read drops the rest
// with a log line, so a tiny hand-made file never turns into a huge save.
#pragma once

#include <string>
#include <vector>

struct BestRecord {
  enum { NO_TIME = 2147483647 };  // no time yet: any finished level beats it
  int score = 0;
  std::string score_name;
  int time = NO_TIME;
  std::string time_name;
  int longest_cluster = 0;
  std::string longest_cluster_name;
  int combo = 0;
  std::string combo_name;
};

// Twice the story's 50 levels; the edit field types no longer names.
enum { LEVEL_BESTS_MAX_ROWS = 100, LEVEL_BESTS_MAX_NAME_LENGTH = 99 };

extern std::vector<BestRecord> storyBests;
extern std::vector<BestRecord> endlessBests;

void loadLevelBests();
void saveLevelBests();
// The record at index, adding blank records up to it when the table is shorter; an index
// past the bound gets a scratch record that is never saved.
BestRecord& levelBest(std::vector<BestRecord>& table, int index);
std::string levelBestsText();
