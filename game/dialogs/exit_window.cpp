/*
 * Asks whether to leave the game and carries out the leaving. ChoiceDialog handles the two buttons
 * and the result; this class adds only the dog, drawn over the other elements. Saving and quitting
 * are left to confirmExit, which the window itself does not call.
 */
#include "game/dialogs/exit_window.h"

#include "engine/core/engine.h"
#include "game/core/data_names.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/high_scores.h"

namespace {

// These index the button names and the dialog's buttons alike, so they must follow the order of
// the list passed to ChoiceDialog.
enum { kYes, kNo };

}  // namespace

QExitWindow::QExitWindow()
    : ChoiceDialog(data_names::kWindowTiny,
                   {data_names::kExitButtons[kYes], data_names::kExitButtons[kNo]},
                   {data_names::kExitTexts[0], data_names::kExitTexts[1]},
                   {{kNo, Trigger::Click, TRV_WIN_RESULT_SECOND},
                    {kYes, Trigger::Click, TRV_WIN_RESULT_FIRST}}),
      dog(MakeSprite(data_names::kExitDog)),
      dogOverYes(MakeSprite(data_names::kExitDogOverYes)),
      dogOverNo(MakeSprite(data_names::kExitDogOverNo)) {}

void QExitWindow::DrawAfterElements() {
  TRV_Sprite* shown = dog.get();
  if (button(kYes).IsCovered()) {
    shown = dogOverYes.get();
  } else if (button(kNo).IsCovered()) {
    shown = dogOverNo.get();
  }
  // All three stand where the first one's description puts it inside the window.
  float at[2];
  dog->GetDrawXY(at);
  const auto [x, y] = GetStartXY();
  shown->Draw(x + at[0], y + at[1], 0.0f, 1.0f, 1.0f);
}

void confirmExit() {
  // Both saves come before the quit flag, so the data is written before the engine is told to
  // stop.
  saveProfiles();
  HighScores::save();
  Q_QuitFlag = true;
}
