// The intro (module 0): starts the menu music, shows the logos "logo_1", "logo_2", ... one
// after the other (each fades in, waits, fades out; a click or key skips the wait), then a
// loading screen whose bar runs 100 frames while the effects are loaded again and the main
// menu is built, and after a click or a wait fades to dark and hands over to the main menu.
// - The logos end at the first number that the engine data does not describe.
// - The game data's `intro` table gives the two waits; a missing value is logged once and a
//   default used.
// The constructor throws when a sprite, text or action cannot be made; Process never does.
#pragma once

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"
#include "game/core/game_timer.h"

class T_Intro : public TRV_I_Module {
 public:
  T_Intro();
  ~T_Intro() override;

  void Process() override;

  int getState() const { return state; }
  int getProgress() const { return progress; }

 private:
  void update();
  void draw();
  void deleteLogo();
  void showLoadingBar();

  TRV_Sprite back;
  TRV_Sprite bar;
  TRV_GUIText loadingText;
  TRV_GUIText anykeyText;
  int logo = -1;
  CFX fx;
  int logoNumber = 0;
  Countdown countdown{-1};
  bool handedOver = false;
  TRV_Act skip;
  int state = 0;
  int progress = 1;
  int barWidth;
  int barHeight;
  int logoTimeToLive;
  int timeWaitToClick;
};
