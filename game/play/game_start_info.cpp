/*
 * Gathers what the banner shows in the constructor, so that Draw only has to place and paint it.
 * The texts come from the engine store and the picture's name from the Lua data, and the number
 * text is filled with chapter and place in the chapter. Draw puts all parts under the colour last
 * given to setColor.
 */
#include "game/play/game_start_info.h"

#include "engine/core/ini.h"
#include "engine/media/render_stack.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/number_text.h"

namespace {

constexpr int kLevelsPerChapter = 10;
constexpr size_t kTextSize = 1000;

std::string LevelStartText(const char* key, int index) {
  char text[kTextSize] = {};
  INI_GetStr(text, "texts", data_names::kLevelStartTexts, key, index);
  return text;
}

}  // namespace

T_GameStartInfo::T_GameStartInfo(int level)
    : background(data_names::kStartInfoBackground),
      circle(data_names::kStartInfoCircle),
      level(level),
      levelNumberText(data_names::kGameStartLevelNumber),
      phraseText0(data_names::kGameStartPhrase0),
      phraseText1(data_names::kGameStartPhrase1),
      anyKeyText(data_names::kGameStartAnyKey) {
  // The engine store counts from 0, the game data from 1: both give level n its entry n.
  phraseText0.SetText(LevelStartText("phrases", level - 1));
  phraseText1.SetText(LevelStartText("phrases_1", level - 1));
  const std::string pictureName =
      getGameLua().Get(data_names::kGameStartSprites).GetIndex(level).ToString();
  // An empty name leaves picture null, which Draw tests.
  if (!pictureName.empty()) picture = MakeSprite(pictureName);
  // Both numbers count from 1, hence the shift before dividing: level 10 gives chapter 1, place
  // 10, and level 11 gives chapter 2, place 1.
  const int chapter = (level - 1) / kLevelsPerChapter + 1;
  const int inChapter = (level - 1) % kLevelsPerChapter + 1;
  levelNumberText.SetText(
      fillNumberText(LevelStartText("level_number", INI_NO_INDEX), {chapter, inChapter}));
}

void T_GameStartInfo::Draw(float x, float y, float angle, float hscale, float vscale) {
  const auto drawText = [&](TRV_GUIText& t) {
    t.Draw(t.GetX() + x, t.GetY() + y, angle, hscale, vscale);
  };
  const auto drawSprite = [&](TRV_Sprite& s) {
    float own[2];
    s.GetDrawXY(own);
    s.Draw(own[0] + x, own[1] + y, angle, hscale, vscale);
  };
  // One push covers all parts and needs the pop at the end, or the colour would stay in force for
  // later drawing.
  PushColor(color);
  background.Draw(x, y, angle, hscale, vscale);
  drawText(levelNumberText);
  drawSprite(circle);
  drawText(phraseText0);
  drawText(phraseText1);
  drawText(anyKeyText);
  if (picture) drawSprite(*picture);
  PopColor();
}
