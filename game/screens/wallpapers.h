// T_WallPapers: the screen module of module 11, the six desktop wallpapers the player earns
// in the story. Each is locked, earned and waiting for its mosaic, or solved. A newly earned
// one (the profile's new_wallpaper, 1..6; anything else is none) appears with sparks and the
// mosaic is offered at once. A solved one can be selected, previewed and set as the desktop
// wallpaper in one of three placements; the desktop's refusal shows a message of its own.
// - Opened by the main menu (returnModule 1) or the story game (7); leaving saves the
//   profiles and returns there. The mosaic is played with this screen kept alive behind it;
//   coming back it fades in again and preselects the wallpaper just solved.
// - A missing sprite, text, widget or window description throws from the constructor.
// Single thread.
#pragma once

#include <array>
#include <memory>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_list.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/trv_sprite.h"
#include "game/core/profile.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/simple_dialogs.h"

enum {
  WALLPAPERS_FADE_IN = 0,
  WALLPAPERS_WAIT_LIGHT = 1,
  WALLPAPERS_PRESENTING = 2,
  WALLPAPERS_CHOOSING = 3,
  WALLPAPERS_PREVIEW = 4,
  WALLPAPERS_LEAVING = 5,
  WALLPAPERS_TO_MOSAIC = 6,
};

class T_WallPapers : public TRV_I_Module {
 public:
  static constexpr int kCount = T_TamberlinProfile::WALLPAPERS;

  T_WallPapers();
  ~T_WallPapers() override;

  void Process() override;
  bool OnCloseRequest() override;

  // Decodes the selected wallpaper's picture into the user folder and hands it to the
  // desktop with the list's placement; false when any step failed (each logs why).
  bool setDesktopWallpaper();

  int state() const { return state_; }
  int selectedWallpaper() const { return selected; }
  int hoveredWallpaper() const { return hovered; }
  // The dialog in front, or null.
  const TRV_Window* openChild() const { return child; }
  QMessageWindow& messageWindow() { return messageWin; }
  QMosaicWindow& mosaicWindow() { return mosaicWin; }
  QConfirmWallpaperSetWindow& confirmWindow() { return confirmWin; }
  QExitWindow& exitWindow() { return exitWin; }

 private:
  void logic();
  void choose();
  void openChildWindow(TRV_Window& window);
  void showMessage(const char* name);
  void draw();

  TRV_Sprite background, highlight, active;
  TRV_GUIText caption, previewText;
  TRV_GUIList modeList;
  TRV_GUIButton setButton, previewButton, okButton;
  std::array<std::unique_ptr<TRV_GUIText>, kCount> texts;
  std::array<std::unique_ptr<TRV_Sprite>, kCount> closedSprites, notSolvedSprites, openSprites;
  std::unique_ptr<TRV_Sprite> preview;
  TRV_Act clickAction, dismissAction;
  int selected = 0, hovered = -1, state_ = WALLPAPERS_FADE_IN;
  int presented = 0;  // the wallpaper appearing in state 2, 1-based
  TRV_Window* child = nullptr;
  QConfirmWallpaperSetWindow confirmWin;
  QMessageWindow messageWin;
  QExitWindow exitWin;
  QMosaicWindow mosaicWin;
  PSGroup particles;
  CFX appearFx;
};
