// The game's small yes/no questions and notices, each only buttons and texts:
// - QLoseLifeWindow (story game, a life lost): yes on the press 3, no on its released event 4.
// - QEndlessCloedWindow (main menu, endless mode not open yet): its button on the press
//   closes it (result 0).
// - QMosaicWindow (wallpapers screen, play the mosaic?): no 4, yes 3, both on the released
//   event.
// - QConfirmWallpaperSetWindow (wallpapers screen, set the desktop?): no on its released
//   event 4, yes on the press 3.
// Escape gives 2 in each. What an answer does is up to the owner.
#pragma once

#include "game/dialogs/game_dialog.h"

class QLoseLifeWindow : public ChoiceDialog {
 public:
  QLoseLifeWindow();
};

class QEndlessCloedWindow : public ChoiceDialog {
 public:
  QEndlessCloedWindow();
};

class QMosaicWindow : public ChoiceDialog {
 public:
  QMosaicWindow();
};

class QConfirmWallpaperSetWindow : public ChoiceDialog {
 public:
  QConfirmWallpaperSetWindow();
};
