/*
 * Moves flyers along their effects, draws them and triggers what their arrival does.
 * HairlineList::update calls step on each flyer and then asks isFinished, so a finished flyer is
 * deleted in the same update and arrives once. The arrivals look up the running game at that
 * moment rather than keeping a pointer to it.
 */
#include "game/core/hairline.h"

#include <algorithm>

#include "engine/gui/trv_gui_element.h"
#include "engine/media/trv_sprite.h"
#include "game/core/fx_apply.h"
#include "game/core/running_game.h"

namespace {

// Two overloads under one name let the template colour either kind of drawable.
void ApplyFxColor(TRV_Sprite& sprite, const CFX& fx) { applyFxColorToSprite(sprite, fx); }
void ApplyFxColor(TRV_GUIelement& widget, const CFX& fx) { applyFxColorToGui(widget, fx); }

}  // namespace

template <class Drawable>
void FxHairline<Drawable>::step() {
  effect.Update(-1.0f);
  if (effect.IsFinished()) arrive();
  ApplyFxColor(*drawable, effect);
  drawWithFx(*drawable, effect);
}

// The body of step is in this file, so each drawable type needs its instantiation here.
template class FxHairline<TRV_Sprite>;
template class FxHairline<TRV_GUIelement>;

void ScoreFly::arrive() {
  if (IRunningGame* game = getCurrentGame()) game->addBonusScore();
}

void TimeFly::arrive() {
  if (IRunningGame* game = getCurrentGame()) game->addTimeFreeze();
}

void CBFFly::arrive() {
  // More than any bar holds: the bar takes what it can, up to its capacity.
  if (IRunningGame* game = getCurrentGame()) game->addComboCharge(1000000);
}

std::unique_ptr<IHairline> createProlongedDrawer(std::shared_ptr<TRV_Sprite> sprite,
                                                 const CFX& effect) {
  return std::make_unique<ProlongedDrawer>(std::move(sprite), effect);
}

std::unique_ptr<IHairline> createProlongedDrawerGUI(std::shared_ptr<TRV_GUIelement> widget,
                                                    const CFX& effect) {
  return std::make_unique<ProlongedDrawerGUI>(std::move(widget), effect);
}

// Null flyers are dropped, since update calls step without a check.
void HairlineList::add(std::unique_ptr<IHairline> flyer) {
  if (flyer) flyers.push_back(std::move(flyer));
}

void HairlineList::update() {
  // By index up to the count at the start: an arrival may append to the vector.
  const size_t count = flyers.size();
  for (size_t i = 0; i < count; ++i) {
    flyers[i]->step();
    if (flyers[i]->isFinished()) flyers[i].reset();
  }
  // Finished flyers were only set to null in the loop, which kept the indexes valid; they are
  // taken out here in one pass.
  flyers.erase(std::remove(flyers.begin(), flyers.end(), nullptr), flyers.end());
}
