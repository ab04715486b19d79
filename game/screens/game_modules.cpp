#include "game/screens/game_modules.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "engine/media/trv_sprite.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/game_modules.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/options_file.h"

namespace {

// Held for the whole run, so the engine sprite stays loaded while other owners come and go.
// A plain pointer: a static destructor would free the sprite after the video module is gone.
TRV_Sprite* g_emptySprite = nullptr;

}  // namespace

// Each screen, dialog service and game factory joins the table here when it exists; until
// then its member does nothing and its module id builds no module.
void GAME_RegisterModules() {
  GameModules& m = GAME_Modules();
  m.resetSpriteCounts = [] {
    std::fill(std::begin(SpriteRefCounts), std::end(SpriteRefCounts), 0);
  };
  m.loadHighScores = HighScores::load;
  m.loadProfiles = [] { loadProfiles(getGameLua().GetState(), getActiveProfile()); };
  m.saveProfiles = saveProfiles;
  m.selectStoryMode = [] { getActiveProfile()->setGameMode(GAMETYPE_STORY); };
  m.showGameCursor = [] {
    CUR_SetVisible(true);
    CUR_SetNum(data_names::kCursorMenu);
  };
  m.drawCursor = [] { CUR_Draw(); };
  m.loadSounds = [] { SND_LoadAll(SND_KIND_EFFECT); };
  m.readOptions = [] {
    readOptions();
    applyOptions();
  };
  m.keepEmptySprite = [] {
    auto sprite = std::make_unique<TRV_Sprite>(data_names::kEmptySprite);
    delete g_emptySprite;
    g_emptySprite = sprite.release();
  };
  m.releaseEmptySprite = [] {
    delete g_emptySprite;
    g_emptySprite = nullptr;
  };
}
