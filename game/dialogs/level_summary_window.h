// QLevelSummaryWindow: the summary of a won story level on "WINDOW_LS". It shows the run's
// score, time, longest line and best combo against the level's stored bests with their
// holders, and the level's bonus from the game data's `level_bonuses` when it has one.
// - Open reads "level_bests.lua", takes over every result that beats the stored best
//   (score, line and combo when greater, time when smaller) under the active profile's
//   name, and hides the results; OnProcess reveals them one row every
//   `win_level_summary_delay` ms with a particle burst and a sound, marks the new records,
//   then shows OK. Any click or key shows the rest one step a frame; the last short wait
//   before OK can be closed is never cut.
// - Close writes the bests back (Escape included), atomically; a broken file was set aside
//   by the reader and the shipped one used, so the window still shows.
// - Names print literally. A missing delay or bonus entry in the game data is logged once;
//   the delay is then kFallbackDelay and the level has no bonus.
// The owner (the game) calls setLevel and setResults, then Open, and processes and draws
// the window each frame until it has finished. Single thread.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_image.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/particles.h"
#include "game/core/game_timer.h"
#include "game/dialogs/game_dialog.h"

class QLevelSummaryWindow : public GameDialog {
 public:
  // The four results, in the order they are revealed.
  enum Result { kScore, kTime, kLongestLine, kCombo, kResults };
  enum { kFallbackDelay = 500 };
  // Phases: 0 just opened, 1 to 4 reveal, 5 the bonus, 6 the last wait, 7 waiting for OK.
  enum { kPhaseWaitForOk = 7 };

  QLevelSummaryWindow();

  // The level index as the game passes it; the record and the bonus are looked up by it.
  void setLevel(int mode, int index);
  void setResults(int score, int timeMs, int longestLine, int bestCombo);

  void Open() override;
  void OnProcess() override;
  void DrawAfterElements() override;
  void Close() override;

  int getPhase() const { return phase; }
  bool hasBonus() const { return bonus; }
  bool isNewRecord(Result r) const { return newRecord[r]; }
  // The record group's slots of a result's two marks (-1 none).
  int getRecordMark(Result r, int which) const { return marks[2 * r + which]; }
  TRV_GUIButton& okButton() { return ok; }
  TRV_GUIText& valueText(Result r) { return *values[r]; }
  TRV_GUIText& recordText(Result r) { return *records[r]; }
  TRV_GUIText& holderText(Result r) { return *holders[r]; }
  TRV_GUIText& bonusText() { return *bonusLine; }
  TRV_GUIImage& bonusImage() { return *bonusPicture; }

 private:
  // The four texts of a result's row, shown together.
  void showRow(Result r, int fade);
  int delay() const;

  int mode = 0, levelIndex = 0;
  int time = 0, score = 0, longestLine = 0, bestCombo = 0;
  bool bonus = false;
  std::array<bool, kResults> newRecord{};

  std::vector<std::unique_ptr<TRV_GUIImage>> decorations;
  TRV_GUIButton ok;
  TRV_GUIText caption;
  std::array<std::unique_ptr<TRV_GUIText>, kResults> values, records, holders, labels;
  std::unique_ptr<TRV_GUIText> bonusLine;
  std::unique_ptr<TRV_GUIImage> bonusPicture, dog;

  PSGroup recordGroup, appearGroup;
  std::array<int, 2 * kResults> marks;
  Countdown countdown{0};
  int phase = 0;
  bool skip = false;
  TRV_Act skipAct;
};
