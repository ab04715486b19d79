#include "game/core/square_element.h"

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/media/render_stack.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"

namespace {

constexpr int kBasicColors = 5;
std::array<std::string, kBasicColors> g_baseSpriteNames;

constexpr TRV_Color kOpaqueWhite(255, 255, 255, 255);

// A transparent 1 x 1 sprite; null only when the video module cannot make one.
std::unique_ptr<TRV_Sprite> BlankSprite() {
  try {
    return std::make_unique<TRV_Sprite>(1, 1, 0, 0, 0, 0);
  } catch (const TRV_SpriteError&) {
    return nullptr;
  }
}

}  // namespace

T_Square_Element::T_Square_Element(int kind_, int layer_, bool movable_, bool passable_,
                                   bool bonusCapable_)
    : kind(kind_),
      layer(layer_),
      movable(movable_),
      passable(passable_),
      bonusCapable(bonusCapable_) {}

void T_Square_Element::Draw(float x, float y, float rot, float hscale, float vscale) {
  lastX = x;
  lastY = y;
  if (!sprite) return;
  sprite->SetColor(kOpaqueWhite);
  sprite->Draw(x, y, rot, hscale, vscale);
}

void T_Square_Element::attachBonus(std::unique_ptr<T_Square_Bonus> b) {
  bonus = std::move(b);
  effect = std::make_unique<TRV_Fx>(data_names::kFxBonusAppear, TRV_GetMainTimeStream());
  effect->Restart();
}

void T_Square_Element::setEffect(std::unique_ptr<TRV_Fx> fx) {
  effect = std::move(fx);
  if (effect) effect->Restart();
}

std::unique_ptr<TRV_Sprite> T_Square_Element::cloneSprite() const {
  return sprite ? sprite->Clone() : nullptr;
}

void T_Square_Element::drawBonus(float x, float y, float rot, float hscale, float vscale) {
  if (!bonus) return;
  if (!effect) {
    bonus->Draw(x, y, rot, hscale, vscale);
    return;
  }
  TRV_Color color;
  effect->GetColor(color);
  float pos[2];
  effect->GetPos(pos);
  PushColor(color);
  bonus->Draw(x + pos[0], y + pos[1], effect->GetAngle(), effect->GetScale(), vscale);
  PopColor();
}

void T_Square_Element::update(int dtMs) {
  updateBonus(dtMs);
  updateState();
}

void T_Square_Element::updateBonus(int dtMs) {
  if (bonus) {
    bonus->age(dtMs);
    if (bonus->isExpired()) {
      SND_Play(data_names::kSoundBonusDel);
      bonus.reset();
    }
  }
  if (!effect) return;
  if (effect->IsFinished()) {
    effect.reset();
  } else {
    effect->Update(-1);
  }
}

SquareItemResult T_Square_Element::activateBonus(int lineColor) {
  const BonusActivation a = bonus->activate(lineColor);
  if (a.source != bonus.get()) {
    // A used bonus goes; one that answers with another hands that one over.
    bonus.reset(a.source);
  }
  return {a.keep ? this : nullptr, a.code, a.value};
}

SQ_Element_Basic::SQ_Element_Basic(int color_)
    : T_Square_Element(ELEMENT_BASIC, 2, true, true, true), color(color_) {
  sprite = getBaseElementImage(color);
}

SquareItemResult SQ_Element_Basic::take(int lineColor) {
  if (!bonus) return {};
  return activateBonus(lineColor);
}

bool SQ_Element_Basic::explode() {
  if (!bonus) return true;
  bonus->onRemove();
  const bool locked = bonus->getKind() == BONUS_LOCK;
  bonus.reset();
  return !locked;
}

SQ_Element_Door::SQ_Element_Door() : T_Square_Element(ELEMENT_DOOR, 1, false, true, false) {
  sprite = MakeSprite(data_names::kSpriteDoor);
}

std::unique_ptr<T_Square_Element> createSquareElement(int kind, int color) {
  switch (kind) {
    case ELEMENT_BASIC:
      return std::make_unique<SQ_Element_Basic>(color);
    case ELEMENT_DOOR:
      return std::make_unique<SQ_Element_Door>();
    default:
      return nullptr;
  }
}

void setBaseElementSpriteName(int n, const std::string& name) {
  if (n < 1 || n > kBasicColors) throw std::out_of_range("vector");
  g_baseSpriteNames[n - 1] = name;
}

std::unique_ptr<TRV_Sprite> getBaseElementImage(int color) {
  if (color < 1 || color > kBasicColors) {
    LOG_Module(LOG_ERROR, "", "getBaseElementImage", "wrong basic element type %d", color);
    return BlankSprite();
  }
  try {
    return std::make_unique<TRV_Sprite>(g_baseSpriteNames[color - 1]);
  } catch (const TRV_SpriteError&) {
    // The video module has logged the name; a blank piece keeps the level playable.
    return BlankSprite();
  }
}
