// The trophies screen (module 10): a cabinet of the fifteen trophies. Owned trophies stand
// in their niches, sparkle now and then, show their hint while the cursor rests on them and
// can be clicked to be shown enlarged with their caption; any key or mouse button sends the
// enlarged one back. A trophy pending in the profile's new_trophy is first presented in the
// middle with its lights and caption, then flies to its niche; only then is new_trophy
// cleared, so a presentation cut short is shown again next time.
// - The widget group of the game data's trophies_screen.gui holds the back button (id 0),
//   the trophy images (1 to 15) and their hints (16 to 30).
// - A new_trophy outside 0 to 14 means none and is cleared.
// - A close request opens the exit dialog (answered no); a second one while it is open is
//   answered yes. The dialog is processed in the cabinet's normal state only; its yes saves
//   the profiles and the high scores and ends the program.
// - Leaving: the fade to dark, then (destroy, 10) and (make current, the profile's
//   returnModule) are queued.
// The constructor throws when the game data, a sprite, a text or an action is missing;
// Process does not throw.
#pragma once

#include <array>
#include <memory>

#include "engine/core/trv_act.h"
#include "engine/gui/gui_group.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/core/hairline.h"
#include "game/core/profile.h"

class QExitWindow;

// Set while the trophies screen's exit dialog is open.
extern bool trophiesExitWindowOpen;

class TTropiesScreen : public TRV_I_Module {
 public:
  enum class State {
    Appear,
    Appearing,
    NewTrophyAppear,
    NewTrophyAppearing,
    NewTrophyInput,
    NewTrophyDisappear,
    NewTrophyDisappearing,
    Normal,
    TrophyEnlarge,
    TrophyLargeStay,
    TrophyDeenlarge,
    Closing,
  };
  static constexpr int kTrophies = T_TamberlinProfile::TROPHIES;
  static constexpr int kBackButton = 0;
  static constexpr int kFirstImage = 1;
  static constexpr int kFirstHint = kFirstImage + kTrophies;

  TTropiesScreen();
  ~TTropiesScreen() override;

  void Process() override;
  bool OnCloseRequest() override;

  State getState() const { return state; }
  int getNewTrophy() const { return newTrophy; }
  int getEnlargedTrophy() const { return enlargedTrophy; }
  size_t getSparkCount() const { return sparks.size(); }
  const GuiGroup& getGroup() const { return group; }
  QExitWindow* getExitWindow() const { return exitWindow.get(); }

 private:
  void update();
  void updateNormal();
  void makeSparks();
  void pickTrophies();
  void startEnlarge(int t);
  void draw();
  // One frame of the presentation's or the enlargement's effects; true once the trophy's
  // own effect has ended.
  bool advancePresentation();
  bool advanceEnlargement();
  void finishPresentation();
  TRV_GUIelement& element(int id) const;
  void setBackEnabled(bool on) const;
  bool owns(int t) const;

  int newTrophy;
  TRV_Sprite back;
  GuiGroup group;
  PSGroup particles;
  std::shared_ptr<TRV_Sprite> presented;
  TRV_Sprite light1, light2;
  TRV_GUIText newTitle, newCaption;
  CFX light1Fx, light2Fx, trophyFx;
  TRV_Act pick, proceed, escape;
  std::shared_ptr<QExitWindow> exitWindow;
  CFX enlargeMotion, text1Fx, text2Fx, effect1Fx, effect2Fx;
  std::shared_ptr<TRV_Sprite> enlarged;
  TRV_GUIText enlargeTitle, enlargeCaption;
  HairlineList sparks;
  int enlargedTrophy = -1;
  std::array<TRV_Counter, kTrophies> sparkTimers;
  State state = State::Appear;

  std::array<std::shared_ptr<TRV_Sprite>, 3> sparkSprites;
  struct Rect {
    float x1, y1, x2, y2;
  };
  std::array<Rect, kTrophies> sparkAreas{};
  int textFadeMs;
  int hintFadeMs;
};
