/*
 * Carries out what all field items share: drawing, the life of an attached bonus and its effect,
 * and the making of items and sprites by kind or colour. Draw stores the position that later
 * particles start from, update ages the bonus before the kind's own state runs, and activateBonus
 * turns the bonus's answer into the item's. The names of the basic sprites are one table shared by
 * the whole program and read when a sprite is made. The free functions near the end pass flying
 * parts and particles to the running game.
 */
#include "game/core/square_element.h"

#include <array>
#include <stdexcept>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/media/fx.h"
#include "engine/media/particles.h"
#include "engine/media/render_stack.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/hairline.h"
#include "game/core/running_game.h"
#include "game/core/square_pieces.h"

namespace {

constexpr int kBasicColors = 5;
// The shipped pieces until a level names its own, so a field filled before its level is
// set up never asks for a sprite with no name.
std::array<std::string, kBasicColors> g_baseSpriteNames = {
    "element_base_1", "element_base_2", "element_base_3", "element_base_4", "element_base_5"};

constexpr TRV_Color kOpaqueWhite(255, 255, 255, 255);

// A transparent 1 x 1 sprite; null only when the video module cannot make one.
std::unique_ptr<TRV_Sprite> BlankSprite() {
  try {
    return std::make_unique<TRV_Sprite>(1, 1, 0, 0, 0, 0);
  } catch (const TRV_SpriteError&) {
    return nullptr;
  }
}

// The particle system shown when an expired bonus of a kind goes (none for the lock).
const char* ExpiryParticles(int bonusKind) {
  // Must come before the lookup, as the index is the kind less one: BONUS_BOX_DESTROYER (5) reads
  // entry 4.
  if (bonusKind < BONUS_SCORE || bonusKind > BONUS_BOX_DESTROYER) return nullptr;
  return data_names::kBonusExpiryParticles[bonusKind - 1];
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
  // Stored before the sprite test, so an item without a picture still knows where its particles
  // belong.
  lastX = x;
  lastY = y;
  if (!sprite) return;
  sprite->SetColor(kOpaqueWhite);
  sprite->Draw(x, y, rot, hscale, vscale);
}

// Takes ownership of the bonus; an effect still running from before is replaced by the appearing
// one.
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

// With an effect running, its position is an offset from the item (x 100 and offset 5 draw at
// 105), while its angle is used in place of the caller's.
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
  // The tint is meant for the bonus alone, so the push needs its matching pop straight after the
  // draw.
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
    // Ageing comes before the test, so a bonus with 10 ms left goes in the same 16 ms frame that
    // takes it to -6.
    bonus->age(dtMs);
    if (bonus->isExpired()) {
      SND_Play(data_names::kSoundBonusDel);
      // At the bonus's own cell: where the piece was last drawn, which holds the origin.
      if (const char* ps = ExpiryParticles(bonus->getKind())) pieceParticles(ps, lastX, lastY);
      // Only now, since the particles above still needed the bonus's kind.
      bonus.reset();
    }
  }
  if (!effect) return;
  // A finished effect is dropped, and drawBonus then draws the bonus plainly at the item's place.
  // This runs even when the bonus has just gone.
  if (effect->IsFinished()) {
    effect.reset();
  } else {
    effect->Update(-1);
  }
}

// Needs an attached bonus; callers check first, as there is no null test here.
SquareItemResult T_Square_Element::activateBonus(int lineColor) {
  const BonusActivation a = bonus->activate(lineColor);
  // The bonus naming itself as source must skip the reset: resetting a unique_ptr to the pointer
  // it already holds would delete the bonus and leave the pointer dangling.
  if (a.source != bonus.get()) {
    // A used bonus goes; one that answers with another hands that one over.
    bonus.reset(a.source);
  }
  // A score coin gives a null item, code 0 and its points; an unbroken lock gives this item,
  // SQA_SCORE and the lock's points.
  return {a.keep ? this : nullptr, a.code, a.value};
}

bool T_Square_Element::removeBonus() {
  bonus->onRemove();
  // Read before the reset destroys the bonus. Like activateBonus, this method needs a bonus to be
  // attached.
  const bool lock = bonus->getKind() == BONUS_LOCK;
  bonus.reset();
  return lock;
}

void T_Square_Element::explosionParticles() const {
  pieceParticles(data_names::kPsExplosion, lastX, lastY);
}

std::unique_ptr<T_Square_Element> createSquareElement(int kind, int color) {
  switch (kind) {
    case ELEMENT_BASIC:
      return std::make_unique<SQ_Element_Basic>(color);
    case ELEMENT_BOX_1:
    case ELEMENT_BOX_2:
    case ELEMENT_BOX_3:
      // The three plain boxes differ by a number from 1 to 3: ELEMENT_BOX_3 gives 4 - 2 + 1 = 3.
      return std::make_unique<SQ_Element_Box>(kind, kind - ELEMENT_BOX_1 + 1, 0);
    case ELEMENT_BOX_COLOR:
      return std::make_unique<SQ_Element_Box>(kind, 1, color);
    case ELEMENT_JAR:
      return std::make_unique<SQ_Element_Jar>(kind, 0);
    case ELEMENT_JAR_COLOR:
      return std::make_unique<SQ_Element_Jar>(kind, color);
    case ELEMENT_EMERALD:
      return std::make_unique<SQ_Element_Emerald>();
    case ELEMENT_SUPEREMERALD:
      return std::make_unique<SQ_Element_SuperEmerald>();
    case ELEMENT_DOOR:
      return std::make_unique<SQ_Element_Door>();
    case ELEMENT_GRASS:
      return std::make_unique<SQ_Element_Grass>();
    case ELEMENT_STONE:
      return std::make_unique<SQ_Element_Stone>();
    case ELEMENT_EMPTY:
      return std::make_unique<SQ_Element_Empty>();
    default:
      // Kinds 13 to 29 share one class, which receives the kind itself.
      if (kind >= ELEMENT_FIRST_BONUS && kind <= ELEMENT_LAST_BONUS)
        return std::make_unique<SQ_Element_Bonus>(kind);
      LOG_Module(LOG_ERROR, "", "createSquareElement", "wrong element kind %d", kind);
      return nullptr;
  }
}

void setBaseElementSpriteName(int n, const std::string& name) {
  if (n < 1 || n > kBasicColors) throw std::out_of_range("vector");
  g_baseSpriteNames[n - 1] = name;
}

// The reference is to the shared table entry, so a later set for the same colour changes what it
// shows.
const std::string& getBaseElementSpriteName(int n) {
  if (n < 1 || n > kBasicColors) throw std::out_of_range("vector");
  return g_baseSpriteNames[n - 1];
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

std::unique_ptr<TRV_Sprite> randomIcePartSprite() {
  try {
    return std::make_unique<TRV_Sprite>(data_names::kIcePartSprites[RND_Below(4)]);
  } catch (const TRV_SpriteError&) {
    // flyPiece ignores a null sprite, so a failed load costs one flying piece and no more.
    return nullptr;
  }
}

const char* randomIceBreakFxName() { return data_names::kIceBreakEffects[RND_Below(4)]; }

// Owns the sprite from the call on: it is destroyed on the early return, or else shared with the
// drawer added to the game's list.
void flyPiece(std::unique_ptr<TRV_Sprite> sprite, const char* fxName, float x, float y) {
  IRunningGame* game = getCurrentGame();
  if (!game || !sprite) return;
  const CFX effect(fxName, x, y, FX_NOT_GIVEN, FX_NOT_GIVEN);
  game->elementHairlines().add(
      createProlongedDrawer(std::shared_ptr<TRV_Sprite>(std::move(sprite)), effect));
}

void pieceParticles(const char* name, float x, float y) {
  IRunningGame* game = getCurrentGame();
  if (!game) return;
  // The casts cut off the fraction, so x 125.7 becomes 125.
  game->elementParticles().Add(name, static_cast<int>(x), static_cast<int>(y), true);
}

// Looked up anew at each call; a bonus keeps the lifetime it read when it was made.
int pieceConstant(const char* key) {
  return INI_GetInt(data_names::kEngineGameConstants, "DATA", key);
}
