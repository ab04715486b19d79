// SpriteList: drawables placed by the game data, drawn in their order under one colour.
// load reads a Lua array of { x, y, angle, hscale, vscale, image } and throws the Lua
// wrapper's error on a missing or mistyped key; an image that is no sprite comes back as
// the sprite factory's placeholder. draw never throws.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/lua_script.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"

struct SpriteListItem {
  std::shared_ptr<TRV_Sprite> drawable;
  float x = 0, y = 0, angle = 0, hscale = 1, vscale = 1;
};

class SpriteList {
 public:
  void load(const TRV_LuaValue& array);
  void draw(float dx, float dy);

  const std::vector<SpriteListItem>& items() const { return list; }

 private:
  std::vector<SpriteListItem> list;
  TRV_Color color = TRV_COLOR_WHITE;
};
