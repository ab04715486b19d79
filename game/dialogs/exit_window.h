// QExitWindow: "do you really want to leave the game?", shown by the game, the main menu,
// the map, the trophies and the wallpapers screens when the player asks to quit. No (on
// its released event) answers 4, yes 3; the sad dog above the question looks at the button
// under the cursor. confirmExit is what every owner does when the answer is yes.
#pragma once

#include <memory>

#include "engine/media/trv_sprite.h"
#include "game/dialogs/game_dialog.h"

class QExitWindow : public ChoiceDialog {
 public:
  QExitWindow();

  void DrawAfterElements() override;

 private:
  // At rest, over yes, over no.
  std::unique_ptr<TRV_Sprite> dog, dogOverYes, dogOverNo;
};

// Saves the profiles and the high scores, then raises the engine's quit flag (the running
// flag stays set), so the program ends after the current hook.
void confirmExit();
