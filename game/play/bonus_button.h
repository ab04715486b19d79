// BonusButton: a helper button of the game's panel, in four states (0 unavailable,
// 1 available, 2 ready, 3 hovered), toggled by a press and a release both inside its
// active area. Its two mouse actions are polled every frame, whether or not the button is
// updated, so a press is seen where it happened.
#pragma once

#include <array>
#include <memory>

#include "engine/core/trv_act.h"
#include "engine/media/trv_sprite.h"
#include "game/play/game_constants.h"

class BonusButton {
 public:
  enum { UNAVAILABLE = 0, AVAILABLE = 1, READY = 2, HOVERED = 3 };

  explicit BonusButton(const HelperButtonDesc& desc);

  void poll();
  void update();
  void draw();
  // Unless unavailable: ready (true) or only available, and neither toggled nor pressed.
  void reset(bool ready);
  void setAvailable(bool available) { state = available ? AVAILABLE : UNAVAILABLE; }
  void setToggled(bool t) { toggled = t; }

  bool wasLeft() const { return left; }
  bool isReady() const { return state >= READY; }
  bool isHovered() const { return state == HOVERED; }
  bool isAvailable() const { return state != UNAVAILABLE; }
  bool isToggled() const { return toggled; }
  bool wasClicked() const { return clicked; }
  int getState() const { return state; }

 private:
  bool contains(int x, int y) const;

  bool toggled = false, clicked = false, pressed = false, left = false;
  int state = UNAVAILABLE;
  FloatPair drawCoords;
  std::array<int, 4> area;
  TRV_Act clickAct, pressAct;
  bool clickFired = false, pressFired = false;
  std::array<std::unique_ptr<TRV_Sprite>, 4> sprites;  // by state
};
