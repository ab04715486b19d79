// The combo bar that lines charge, and the panel of the four helper buttons it readies.
#include <algorithm>

#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/profile_manager.h"
#include "game/play/game.h"

namespace {

constexpr int kChargingFrames = 8;  // the bar's pictures before the full one

// Without an active profile the level is 0, so a helper with a threshold of 1 or more stays
// locked.
int StoryReached() {
  T_TamberlinProfile* profile = getActiveProfile();
  return profile ? profile->records[GAMETYPE_STORY].max_accessible_level : 0;
}

}  // namespace

bool T_Game::anyHelperUnlocked() const {
  const int reached = StoryReached();
  return reached >= constants.cb_shuffle_from_level || reached >= constants.cb_change_from_level ||
         reached >= constants.cb_pathreveal_from_level ||
         reached >= constants.cb_pahtopen_from_level;
}

// setAvailable overwrites the state, so a button that was ready drops back to available here even
// if the bar is full.
void T_Game::setupHelperButtons() {
  const int reached = StoryReached();
  shuffleButton.setAvailable(reached >= constants.cb_shuffle_from_level);
  changeButton.setAvailable(reached >= constants.cb_change_from_level);
  pathRevealButton.setAvailable(reached >= constants.cb_pathreveal_from_level);
  pathOpenButton.setAvailable(reached >= constants.cb_pahtopen_from_level);
}

void T_Game::addComboCharge(int amount) {
  // A capacity below 1 from the level's data never charges: the bar is kept empty.
  if (comboCapacity < 1 || comboCharge >= comboCapacity || !anyHelperUnlocked()) return;
  // Charge beyond the capacity is dropped: 95 of 100 plus 10 is stored as 100. What follows runs
  // once for each filling, because a full bar returns at the top until spendComboCharge empties
  // it.
  comboCharge += amount;
  if (comboCharge < comboCapacity) return;
  for (TRV_LineAnim& r : reminderEffects) r.Restart();
  comboCharge = comboCapacity;
  // Locked helpers can be passed too, since reset leaves an unavailable button as it is.
  for (BonusButton* b : {&shuffleButton, &changeButton, &pathRevealButton, &pathOpenButton})
    b->reset(true);
  CFX fx(data_names::kComboProgressEffect, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  flyingTexts.add(createProlongedDrawer(
      std::shared_ptr<TRV_Sprite>(MakeSprite(data_names::kComboProgressEffect)), fx));
  SND_Play(data_names::kSoundComboReady);
}

void T_Game::spendComboCharge() {
  helperUsedThisLevel = true;
  comboCharge = 0;
  // This also clears the toggle, so the helper that was switched on goes off together with the
  // charge.
  for (BonusButton* b : {&shuffleButton, &changeButton, &pathRevealButton, &pathOpenButton})
    b->reset(false);
}

int T_Game::comboBarFrame() const {
  if (comboCapacity < 1) return 0;
  if (comboCharge >= comboCapacity) return kChargingFrames;
  // Multiplying before dividing keeps the integer steps: with a capacity of 100, a charge of 50
  // gives picture 4 and 99 gives 7. Picture 8 is kept for the full bar, and a charge below 0 would
  // give 0.
  return std::clamp(comboCharge * kChargingFrames / comboCapacity, 0, kChargingFrames - 1);
}

void T_Game::pollHelperButtons() {
  for (BonusButton* b : {&shuffleButton, &changeButton, &pathRevealButton, &pathOpenButton})
    b->poll();
}

// Besides drawing, this advances the reminder effects, so their timing depends on being called
// once a frame. It reads wasLeft and isHovered, and therefore belongs after the buttons' update.
void T_Game::drawHelperPanel() {
  // The reminders in the order shuffle, change, path reveal, path open.
  BonusButton* const buttons[] = {&shuffleButton, &changeButton, &pathRevealButton,
                                  &pathOpenButton};
  bonusBoardSprite.Draw(-10000, -10000, 0, 1, 0);
  bool anyLeft = false, anyHovered = false;
  for (BonusButton* b : buttons) {
    b->draw();
    anyLeft = anyLeft || b->wasLeft();
    anyHovered = anyHovered || b->isHovered();
  }
  // Effects and buttons are paired by index, and the smaller count keeps both lookups in range.
  const size_t n = std::min(reminderEffects.size(), std::size(buttons));
  for (size_t i = 0; i < n; ++i) {
    TRV_LineAnim& reminder = reminderEffects[i];
    // When the cursor leaves a button, all the reminders begin again together, so they stay in
    // step with one another.
    if (anyLeft) reminder.Restart();
    if (!anyHovered || buttons[i]->isHovered()) {
      reminder.Update(TRV_GetMainTimeStream()->GetDelta());
    } else {
      // Hovering one button holds the others' reminders at their start.
      reminder.Restart();
      reminder.Stop();
    }
    if (buttons[i]->isReady() && !buttons[i]->isHovered()) reminder.Draw(-10000, -10000, 0, 1, 0);
  }
  const int frame = comboBarFrame();
  if (frame < static_cast<int>(comboForegrounds.size()) && comboForegrounds[frame])
    comboForegrounds[frame]->Draw(-10000, -10000, 0, 1, 0);
}
