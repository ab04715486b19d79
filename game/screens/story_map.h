// The story map (module 2): the 50 story levels as footprints along a path on a cloth that
// drops in after the fade from dark. Opened levels show the man's footprints (bright while
// the cursor is within reach), the others the dog's; the girl stands on the current level's
// footprint and fades as the cursor comes near. A click within reach of an opened footprint
// makes its level current (the last one in reach wins); play starts it timed, the timeless
// button without time, a click on the girl as last chosen; menu goes back to the main menu.
// - Built while the current level is 1, the map first hands over to the opening comic,
//   which returns to it; it then goes on with its fade from dark.
// - Once more than ten levels are open the NOTIME tip is offered; while it shows (after its
//   delay) it takes the map's input.
// - Whatever the profile holds, only footprints 1 to 50 are read: the opened count is kept
//   to 1..50 and the girl's level to 1..the opened count.
// - A close request opens the exit dialog (answered no); a second one while it is open is
//   answered yes. Its yes saves the profiles and ends the program.
// - In a build with TAMBERLIN_DEV_KEYS, Shift+A+Right opens all 50 levels.
// The constructor throws when the game data, a sprite, a button or a window is missing;
// Process does not throw.
#pragma once

#include <array>
#include <memory>

#include "engine/core/trv_act.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/screens/sprite_list.h"

class QExitWindow;
class WinTips;
class TRV_Window;

struct FootprintRecord {
  float x = 0, y = 0;
  float angle = 0;    // degrees
  int foot = 0;       // 0 left, else right
  bool flip = false;  // the girl is mirrored on this footprint
};

class T_Map : public TRV_I_Module {
 public:
  static constexpr int kFootprints = 50;
  enum State { Enter, StartFade, FadingIn, ClothDown, Interactive, Leaving };

  T_Map();
  ~T_Map() override;

  void Process() override;
  bool OnCloseRequest() override;

  int getState() const { return state; }
  const FootprintRecord& getFootprint(int level) const { return footprints[level - 1]; }
  float getPrecisionDistance() const { return precisionDistance; }
  const SpriteList& getLeaves() const { return leaves; }
  bool tipShown() const { return tip != nullptr; }
  // The girl's drawing position (cloth offset included) and her level.
  void girlPosition(float out[2]) const;
  int girlLevel() const;
  // The opened levels: max_accessible_level kept to 1..50.
  int openedLevels() const;

 private:
  void updateMap();
  void updateInteractive();
  void selectFootprint();
  void startGame();
  void leaveTo(int module);
  void draw();
  void drawFootprints(float dx, float dy);
  bool cursorNear(const FootprintRecord& f) const;

  SpriteList leaves;
  std::array<FootprintRecord, kFootprints> footprints{};
  TRV_Sprite background, linen, root, branch1, branch2, magpiePads;
  TRV_Sprite dogLeft, dogRight, manLeft, manRight, manLeftBright, manRightBright;
  TRV_Anim magpie, girl;
  TRV_GUIButton play, timeless, menu;
  mutable TRV_Fx linenFx;
  PSGroup particles;
  TRV_Act click, shift, right, keyA;
  int state = Enter;
  int target = 0;
  bool skipDraw = false;
  bool handedOver = false;
  std::shared_ptr<QExitWindow> exitWindow;
  TRV_Window* child = nullptr;
  std::shared_ptr<WinTips> tip;
  int tipDelay = 0;
  float precisionDistance = 0;
};
