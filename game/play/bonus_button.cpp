/*
 * Turns stored mouse events and the cursor's position into hovering, clicks and a toggle. In each
 * frame poll has to come before update, which reads the flags poll left. The state number also
 * picks the sprite, so the order of the sprites in the constructor must match the enum.
 */
#include "game/play/bonus_button.h"

#include "engine/core/input.h"
#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"

namespace {

constexpr int kClickRepeatMs = 100;
constexpr int kNoRepeat = -1;

}  // namespace

BonusButton::BonusButton(const HelperButtonDesc& desc)
    : drawCoords(desc.drawCoords),
      area(desc.activeArea),
      clickAct(TRV_ACT_RELEASE, kClickRepeatMs),
      pressAct(TRV_ACT_PRESS, kNoRepeat),
      sprites{MakeSprite(desc.sprUnavailable), MakeSprite(desc.sprAvailable),
              MakeSprite(desc.sprReady), MakeSprite(desc.sprActive)} {
  clickAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  pressAct.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
}

void BonusButton::poll() {
  pressFired = pressAct.IsTriggered();
  clickFired = clickAct.IsTriggered();
}

bool BonusButton::contains(int x, int y) const {
  // The right and bottom edges are outside: an area of {10, 20, 60, 70} holds x from 10 to 59 and
  // y from 20 to 69.
  return x >= area[0] && x < area[2] && y >= area[1] && y < area[3];
}

void BonusButton::update() {
  left = false;
  if (state < READY) return;
  clicked = false;
  if (contains(CUR_GetX(), CUR_GetY())) {
    if (state != HOVERED) SND_Play(data_names::kSoundHelperCover);
    state = HOVERED;
    if (pressFired) pressed = true;
    if (clickFired && pressed) {
      clicked = true;
      toggled = !toggled;
      pressed = false;
    }
    return;
  }
  if (state == HOVERED) left = true;
  // A toggled button stays HOVERED after the cursor leaves and keeps its active sprite, so wasLeft
  // is true again after each update until the toggle is cleared or the cursor returns.
  if (!toggled) state = READY;
  pressed = false;
}

void BonusButton::draw() {
  if (TRV_Sprite* s = sprites[state].get()) s->Draw(drawCoords.x, drawCoords.y, 0, 1, 0);
}

void BonusButton::reset(bool ready) {
  if (state == UNAVAILABLE) return;
  state = ready ? READY : AVAILABLE;
  toggled = clicked = pressed = false;
}
