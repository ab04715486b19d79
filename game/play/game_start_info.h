// The banner at a story level's start: the level as chapter and level (ten levels a
// chapter), two phrases, a line asking for any key and the level's picture, if it has one,
// all under one colour that the level's intro fades.
// The phrases and the number text come from texts.LEVEL_START of the engine data, the
// picture's sprite name from the game data's `game_start_sprite`, each entry n for level n;
// an empty name means no picture. The constructor throws the drawables' creation errors
// for a missing sprite or text, and the Lua wrapper's for a missing picture name.
#pragma once

#include <memory>

#include "engine/gui/trv_gui_text.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"

class T_GameStartInfo : public TRV_I_Drawable {
 public:
  explicit T_GameStartInfo(int level);
  virtual ~T_GameStartInfo() = default;

  void setColor(int a, int r, int g, int b) { color = TRV_Color(a, r, g, b); }
  // Everything at its own position plus (x, y), with the given angle and scales.
  void Draw(float x, float y, float angle, float hscale, float vscale) override;

  int getLevel() const { return level; }
  const TRV_GUIText& getLevelNumberText() const { return levelNumberText; }
  bool hasPicture() const { return picture != nullptr; }

 private:
  TRV_Color color;
  TRV_Sprite background, circle;
  int level;
  TRV_GUIText levelNumberText, phraseText0, phraseText1, anyKeyText;
  std::unique_ptr<TRV_Sprite> picture;
};
