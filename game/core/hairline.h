// Flyers: short-lived things that cross the screen and vanish (score and combo texts, a
// box's broken pieces, a bonus flying to the HUD). Each carries a shared drawable along its
// own copy of an effect, which gives position, angle, scales and colour; a HairlineList
// owns them, steps and draws them once a frame and deletes those whose effect finished.
// - ScoreFly, TimeFly and CBFFly act on the running game when they arrive (in the step in
//   which the effect finishes, so once); with no running game they only fly.
// - A flyer added while its list updates (an arrival may add one) is first stepped by the
//   next update.
// - A list destroyed with flyers in flight deletes them without their arrivals.
// Never throws. Single thread.
#pragma once

#include <memory>
#include <vector>

#include "engine/media/fx.h"

class TRV_Sprite;
class TRV_GUIelement;

class IHairline {
 public:
  virtual ~IHairline() = default;
  // One frame of the effect's own time, the arrival if it has now finished, then the draw.
  virtual void step() = 0;
  virtual bool isFinished() = 0;
};

// A drawable (a sprite or a widget) carried by the flyer's own copy of an effect.
template <class Drawable>
class FxHairline : public IHairline {
 public:
  // The effect is copied in its current state: the caller has started it where it goes.
  FxHairline(std::shared_ptr<Drawable> drawable, const CFX& effect)
      : drawable(std::move(drawable)), effect(effect) {}

  void step() override;
  bool isFinished() override { return effect.IsFinished(); }

 protected:
  virtual void arrive() {}

 private:
  std::shared_ptr<Drawable> drawable;
  CFX effect;
};

extern template class FxHairline<TRV_Sprite>;
extern template class FxHairline<TRV_GUIelement>;

class ScoreFly : public FxHairline<TRV_Sprite> {
 public:
  using FxHairline::FxHairline;

 protected:
  void arrive() override;  // the score bonus's points
};

class TimeFly : public FxHairline<TRV_Sprite> {
 public:
  using FxHairline::FxHairline;

 protected:
  void arrive() override;  // the timer freezes
};

class CBFFly : public FxHairline<TRV_Sprite> {
 public:
  using FxHairline::FxHairline;

 protected:
  void arrive() override;  // the combo bar fills to its capacity
};

// Flyers that only fly.
using ProlongedDrawer = FxHairline<TRV_Sprite>;
using ProlongedDrawerGUI = FxHairline<TRV_GUIelement>;

std::unique_ptr<IHairline> createProlongedDrawer(std::shared_ptr<TRV_Sprite> sprite,
                                                 const CFX& effect);
std::unique_ptr<IHairline> createProlongedDrawerGUI(std::shared_ptr<TRV_GUIelement> widget,
                                                    const CFX& effect);

class HairlineList {
 public:
  HairlineList() = default;
  HairlineList(const HairlineList&) = delete;
  HairlineList& operator=(const HairlineList&) = delete;

  void add(std::unique_ptr<IHairline> flyer);
  // Steps the flyers present when it starts, in order, and deletes the finished ones.
  void update();
  size_t size() const { return flyers.size(); }

 private:
  std::vector<std::unique_ptr<IHairline>> flyers;
};
