/*
 * Fills a list of placed sprites from game data and draws them shifted by a common offset, later
 * items over earlier ones.
 */
#include "game/screens/sprite_list.h"

#include "engine/media/render_stack.h"

void SpriteList::load(const TRV_LuaValue& array) {
  list.clear();
  const int n = array.Length();
  // Lua arrays count from 1, so the last index is n itself.
  for (int i = 1; i <= n; ++i) {
    const TRV_LuaValue entry = array.GetIndex(i);
    SpriteListItem item;
    item.x = entry.GetField("x").ToFloat();
    item.y = entry.GetField("y").ToFloat();
    item.angle = entry.GetField("angle").ToFloat();
    item.hscale = entry.GetField("hscale").ToFloat();
    item.vscale = entry.GetField("vscale").ToFloat();
    item.drawable = MakeSprite(entry.GetField("image").ToString());
    list.push_back(std::move(item));
  }
}

void SpriteList::draw(float dx, float dy) {
  // Must be matched by PopColor, or the colour would stay on the stack for later drawing.
  PushColor(color);
  for (SpriteListItem& item : list) {
    if (item.drawable)
      item.drawable->Draw(item.x + dx, item.y + dy, item.angle, item.hscale, item.vscale);
  }
  PopColor();
}
