/*
 * Compares a finished run with the stored bests of its level, then reveals the outcome step by
 * step. Open does the comparing and fills the result texts while they are hidden; OnProcess is
 * then a state machine on `phase` that uncovers what is ready, with one countdown shared by the
 * steps. The best table is changed in memory by Open and written to disk by Close, so the two
 * belong together. Two particle groups are drawn over the elements: bursts for appearing rows and
 * marks for new records.
 */
#include "game/dialogs/level_summary_window.h"

#include "engine/core/actions.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/lua_script.h"
#include "engine/gui/window.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/number_text.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/level_bests.h"

namespace {

namespace names = data_names;

constexpr const char* kTag = "A0_LEVELSUMMARY";
constexpr const char* kTextsTable = "WINDOW_LEVEL_SUMMARY";
constexpr int kSkipRepeatMs = 100;
// The bonus's last wait is this much shorter than the others.
constexpr int kBonusWaitCut = 400;
constexpr int kTextSize = 256;

std::string EngineText(const char* key) {
  char text[kTextSize];
  INI_GetStr(text, "texts", kTextsTable, key);
  return text;
}

// Minutes are not split into hours: 125 gives "2:05" and 3725 gives "62:05".
std::string MinutesSeconds(int seconds) {
  return fillNumberText("%d:%02d", {seconds / 60, seconds % 60});
}

// Logs a game-data fault once a run: the window reads these every frame.
void LogOnce(bool& logged, const char* func, const char* what, const char* why) {
  if (logged) return;
  logged = true;
  LOG_Module(LOG_WARNING, kTag, func, "%s: %s", what, why);
}

}  // namespace

QLevelSummaryWindow::QLevelSummaryWindow()
    : GameDialog(names::kWindowLevelSummary),
      ok(names::kSummaryOkButton),
      caption(names::kSummaryCaption),
      skipAct(TRV_ACT_PRESS, kSkipRepeatMs) {
  // Before the first Open there are no marks, and getRecordMark must answer -1 then too.
  marks.fill(-1);
  for (const char* name : names::kSummaryDecorations) {
    // The vector may move its unique_ptrs as it grows, but the images stay where they are, so the
    // raw pointer given to AddElement stays valid.
    decorations.push_back(std::make_unique<TRV_GUIImage>(name));
    AddElement(decorations.back().get());
  }
  addControl(ok);
  AddElement(&caption);
  for (int r = 0; r < kResults; ++r) {
    values[r] = std::make_unique<TRV_GUIText>(names::kSummaryValues[r]);
    records[r] = std::make_unique<TRV_GUIText>(names::kSummaryRecords[r]);
    AddElement(values[r].get());
    AddElement(records[r].get());
  }
  for (int r = 0; r < kResults; ++r) {
    holders[r] = std::make_unique<TRV_GUIText>(names::kSummaryHolders[r]);
    AddElement(holders[r].get());
  }
  for (int r = 0; r < kResults; ++r) {
    labels[r] = std::make_unique<TRV_GUIText>(names::kSummaryLabels[r]);
    AddElement(labels[r].get());
  }
  bonusLine = std::make_unique<TRV_GUIText>(names::kSummaryBonusText);
  AddElement(bonusLine.get());
  bonusPicture = std::make_unique<TRV_GUIImage>(names::kSummaryBonusImage);
  AddElement(bonusPicture.get());
  dog = std::make_unique<TRV_GUIImage>(names::kSummaryDog);
  AddElement(dog.get());
  skipAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  skipAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  skipAct.AddBinding(INP_DEVICE_KEYBOARD, ANY_KEY);
}

void QLevelSummaryWindow::setLevel(int gameMode, int index) {
  mode = gameMode;
  levelIndex = index;
  caption.SetText(EngineText("level"));
  bonus = false;
  if (mode != GAMETYPE_STORY) return;
  static bool logged = false;
  try {
    TRV_LuaValue entry = getGameLua().Get(names::kLevelBonuses).GetIndex(index);
    const std::string text = entry.GetIndex(1).ToString();
    if (text.empty()) return;
    const std::string sprite = entry.GetIndex(2).ToString();
    // Raised only after both fields have been read, so a Lua error in reading either leaves the
    // level without a bonus. An empty text has already returned above.
    bonus = true;
    bonusLine->SetText(text);
    bonusPicture->SetSprite(MakeSprite(sprite));
  } catch (const TRVE_LuaError& e) {
    LogOnce(logged, "setLevel", names::kLevelBonuses, e.what());
  }
}

void QLevelSummaryWindow::setResults(int runScore, int timeMs, int longest, int combo) {
  score = runScore;
  // Whole seconds, rounded down, are what is shown and compared: 59999 ms counts as 59, so two
  // runs that differ only within the second tie.
  time = timeMs / 1000;
  longestLine = longest;
  bestCombo = combo;
}

void QLevelSummaryWindow::Open() {
  GameDialog::Open();
  SetMovable(false);
  skip = false;
  newRecord.fill(false);
  phase = 0;
  marks.fill(-1);

  loadLevelBests();
  // A reference into the shared table, so the assignments below change the stored record itself.
  // All four tests are strict and a tie keeps the earlier holder: 5000 against a stored 5000 is no
  // new record, and a score, line or combo of 0 does not beat a blank one.
  BestRecord& best = levelBest(mode != GAMETYPE_STORY ? endlessBests : storyBests, levelIndex);
  const std::string& name = getActiveProfileName();
  if (score > best.score) {
    best.score = score;
    best.score_name = name;
    newRecord[kScore] = true;
  }
  if (time < best.time) {
    best.time = time;
    best.time_name = name;
    newRecord[kTime] = true;
  }
  if (longestLine > best.longest_cluster) {
    best.longest_cluster = longestLine;
    best.longest_cluster_name = name;
    newRecord[kLongestLine] = true;
  }
  if (bestCombo > best.combo) {
    best.combo = bestCombo;
    best.combo_name = name;
    newRecord[kCombo] = true;
  }

  values[kScore]->SetNumber(score);
  values[kTime]->SetText(MinutesSeconds(time));
  values[kLongestLine]->SetNumber(longestLine);
  values[kCombo]->SetNumber(bestCombo);
  // The prefix is a data text printed as it stands, so it is joined, never a format.
  const std::string prefix = EngineText("text_record");
  // `best` already includes this run, so a new record shows the same value in both texts. The
  // stored time cannot still be NO_TIME here: `time` is at most 2147483647 / 1000 = 2147483, which
  // beats it.
  records[kScore]->SetText(prefix + std::to_string(best.score));
  records[kTime]->SetText(prefix + MinutesSeconds(best.time));
  records[kLongestLine]->SetText(prefix + std::to_string(best.longest_cluster));
  records[kCombo]->SetText(prefix + std::to_string(best.combo));
  holders[kScore]->SetText(best.score_name);
  holders[kTime]->SetText(best.time_name);
  holders[kLongestLine]->SetText(best.longest_cluster_name);
  holders[kCombo]->SetText(best.combo_name);

  for (int r = 0; r < kResults; ++r) {
    for (TRV_GUIText* t : {values[r].get(), records[r].get(), holders[r].get(), labels[r].get()})
      t->SetVisible(false, 0);
  }
  bonusLine->SetVisible(false, 0);
  bonusPicture->SetVisible(false, 0);
  ok.SetVisible(false, 0);
  // A hidden OK neither sounds under the cursor nor keeps a click for later.
  ok.SetEnabled(false);

  // The score's burst and sound start here, while its texts are uncovered by the first OnProcess
  // in phase 0; the other rows get everything in one step.
  appearGroup.Add(names::kSummaryAppear[kScore], values[kScore]->GetScreenX(),
                  values[kScore]->GetScreenY(), false);
  SND_Play(names::kSoundSummaryAppear);
}

int QLevelSummaryWindow::delay() const {
  static bool logged = false;
  try {
    return getGameLua().Get(names::kGameConstants).GetField(names::kSummaryDelay).ToInt();
  } catch (const TRVE_LuaError& e) {
    LogOnce(logged, "OnProcess", names::kSummaryDelay, e.what());
    return kFallbackDelay;
  }
}

void QLevelSummaryWindow::showRow(Result r, int fade) {
  for (TRV_GUIText* t : {values[r].get(), labels[r].get(), records[r].get(), holders[r].get()})
    t->SetVisible(true, fade);
}

// With a delay of 500 ms and no click, the rows come at about 0, 500, 1000 and 1500 ms and the
// record marks at 2000. A level with a bonus shows it at 2000 and OK at 2500, followed by a wait
// of 500 - 400 = 100 ms; without one, OK comes at 2000 and the last wait is the full 500.
void QLevelSummaryWindow::OnProcess() {
  WIN_ForbidMovable(windowNumber);
  const int d = delay();
  // Stays set until the next Open, so a single press is enough for all the remaining steps up to
  // phase 6.
  if (skipAct.IsTriggered()) skip = true;
  const auto [sx, sy] = GetStartXY();
  switch (phase) {
    case 0:
      showRow(kScore, d);
      countdown.set(d);
      phase = 1;
      break;
    case 1:
    case 2:
    case 3:
      if (skip || countdown.tick()) {
        // The phase number doubles as the row: 1 is kTime, 2 kLongestLine, 3 kCombo. Reordering
        // Result therefore changes the reveal, and a fifth result would need a phase of its own.
        const Result r = static_cast<Result>(phase);
        showRow(r, d);
        appearGroup.Add(names::kSummaryAppear[r], values[r]->GetScreenX(), values[r]->GetScreenY(),
                        false);
        SND_Play(names::kSoundSummaryAppear);
        countdown.set(d);
        ++phase;
      }
      break;
    case 4:
      if (skip || countdown.tick()) {
        countdown.set(d);
        if (bonus) {
          bonusLine->SetVisible(true, d);
          bonusPicture->SetVisible(true, d);
          phase = 5;
        } else {
          ok.SetEnabled(true);
          ok.SetVisible(true, d);
          phase = 6;
        }
        bool any = false;
        for (int r = 0; r < kResults; ++r) {
          if (!newRecord[r]) continue;
          any = true;
          // Marks come in pairs: result r uses slot 2r for its record text and 2r + 1 for its
          // holder, so kLongestLine (2) has 4 and 5. getRecordMark and phase 7 rely on the same
          // layout.
          marks[2 * r] = recordGroup.Add(names::kSummaryRecordMarks[0],
                                         static_cast<int>(records[r]->GetX()) + sx,
                                         static_cast<int>(records[r]->GetY()) + sy, false);
          marks[2 * r + 1] = recordGroup.Add(names::kSummaryRecordMarks[1],
                                             static_cast<int>(holders[r]->GetX()) + sx,
                                             static_cast<int>(holders[r]->GetY()) + sy, false);
        }
        if (any) SND_Play(names::kSoundSummaryBest);
      }
      break;
    case 5:
      if (skip || countdown.tick()) {
        countdown.set(d - kBonusWaitCut);
        ok.SetEnabled(true);
        ok.SetVisible(true, d);
        phase = 6;
      }
      break;
    case 6:
      if (countdown.tick()) phase = kPhaseWaitForOk;
      break;
    default:
      if (ok.WasClicked()) Close();
      for (int r = 0; r < kResults; ++r) {
        for (int which = 0; which < 2; ++which) {
          const TRV_GUIText& t = which == 0 ? *records[r] : *holders[r];
          recordGroup.MoveInt(marks[2 * r + which], static_cast<int>(t.GetX()) + sx,
                              static_cast<int>(t.GetY()) + sy, false);
        }
      }
      break;
  }
}

void QLevelSummaryWindow::DrawAfterElements() {
  recordGroup.Update();
  recordGroup.Render();
  appearGroup.Update();
  appearGroup.Render();
}

void QLevelSummaryWindow::Close() {
  recordGroup.Clear();
  // Written on every close, even when no record was broken.
  saveLevelBests();
  GameDialog::Close();
}
