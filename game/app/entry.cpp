#include "game/app/entry.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "engine/media/trv_sprite.h"
#include "engine/run/engine_run.h"
#include "game/app/module_dispatcher.h"
#include "game/core/data_names.h"
#include "game/core/default_user_files.h"
#include "game/core/game_focus.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/dialog_fx.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/options_file.h"
#include "game/play/game_factory.h"
#include "game/screens/hotkeys.h"

namespace {

constexpr const char* kTag = "A0_MAIN";
constexpr const char* kGameData = "q_gamedata.lua";

// A test build may start at another screen (TAMBERLIN_START_MODULE, a module id), so the
// end-to-end tests reach screens whose menus are not there yet, and a developer build in
// the game; a player's build always starts at the intro.
int FirstModule() {
#ifdef TAMBERLIN_TEST_START
  if (const char* id = std::getenv("TAMBERLIN_START_MODULE")) return std::atoi(id);
#endif
#ifdef TAMBERLIN_DEV_KEYS
  if (devStartInGame()) return MODULE_GAME;
#endif
  return MODULE_INTRO;
}

constexpr const char* kDefaultsFolder = "userdata";

// Held for the whole run, so the engine sprite stays loaded while other owners come and go.
// A plain pointer: a static destructor would free the sprite after the video module is gone.
TRV_Sprite* g_emptySprite = nullptr;
// From start-up to shutdown; the close hook lets its actions go before a next run's start.
QJorneyDebug* g_hotkeys = nullptr;

void SetText(int index, const char* text) {
  EngineStateValue value;
  snprintf(value.text, sizeof value.text, "%s", text);
  Q_SetState(index, value);
}

void SetInt(int index, int number) {
  EngineStateValue value;
  value.intValue = number;
  Q_SetState(index, value);
}

void SetBool(int index, bool flag) {
  EngineStateValue value;
  value.boolValue = flag;
  Q_SetState(index, value);
}

void Quit(const char* hook, const char* what) {
  LOG_Module(LOG_ERROR, kTag, hook, "%s", what);
  Q_RunningFlag = 0;
  Q_QuitFlag = true;
}

// Runs one hook's work; false when it threw (logged, and the program told to quit).
template <typename Work>
bool Guarded(const char* hook, Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    Quit(hook, e.what());
  } catch (...) {
    Quit(hook, "unknown error");
  }
  return false;
}

// A broken game-data script closes the program after its first frame; start-up goes on
// with whatever the script defined.
void RunGameData() {
  try {
    getGameLua().DoFile(kGameData);
  } catch (const TRVE_LuaError& e) {
    LOG_Text("%s", e.GetMessage().c_str());
    if (auto* failed = dynamic_cast<const TRVE_LuaDoFileError*>(&e)) {
      LOG_Text("%s",
               failed->GetLuaMessage().c_str());  // file, line and cause, for the data's authors
    }
    Q_RunningFlag = 0;
    Q_QuitFlag = true;
  }
}

}  // namespace

// In index order; the user-data folder is computed at start-up and sound keeps its default.
void setGameSettings() {
  SetText(Q_STATE_APP_NAME, "Tamberlin");
  SetText(Q_STATE_TITLE, "Tamberlin");
  SetText(Q_STATE_VERSION, "0.0.4 Tarvoni build 4.2006.11.08");
  SetText(Q_STATE_CREDITS, "(c) 2026 Tamberlin authors");
  SetInt(Q_STATE_SCREEN_W, 800);
  SetInt(Q_STATE_SCREEN_H, 600);
  SetInt(Q_STATE_SCREEN_BPP, 16);
  SetBool(Q_STATE_WINDOWED, false);
  SetInt(Q_STATE_FPS, 60);
  SetBool(Q_STATE_USER_FOLDERS, true);
  SetBool(Q_STATE_LOG_FPS, false);
  SetInt(Q_STATE_RESERVED12, 4);
  SetInt(Q_STATE_RESERVED13, 4);
  SetInt(Q_STATE_RESERVED14, 3);
  SetInt(Q_STATE_DOUBLE_PRESS_MS, 300);
  SetInt(Q_STATE_FADE_OUT_MS, 3000);
  SetInt(Q_STATE_FADE_IN_MS, 5000);
  SetBool(Q_STATE_MUSIC_RESTART, false);
  SetInt(Q_STATE_SYSTEM_CURSOR, 1);
  SetBool(Q_STATE_LOG_TIMESTAMP, false);
  SetInt(Q_STATE_ICON, 101);
  SetBool(Q_STATE_USE_PACK, false);
  SetText(Q_STATE_PACK_NAME, "data.tvn");
  SetInt(Q_STATE_SHADE_A, 128);
  SetInt(Q_STATE_SHADE_R, 0);
  SetInt(Q_STATE_SHADE_G, 0);
  SetInt(Q_STATE_SHADE_B, 0);
  SetInt(Q_STATE_WIN_FRAMES, 4);
  SetInt(Q_STATE_RESERVED34, 4);
}

EngineCallbacks gameCallbacks() {
  return {A0_Open,   A0_Close,     A0_ExitQuery,   A0_Hotkeys, A0_Frame,
          A0_Render, A0_FocusLost, A0_FocusGained, Q_Nop};
}

int runGame() {
  Q_SetCallbacks(gameCallbacks());
  setGameSettings();
  return Q_Run();
}

int A0_Open() {
  const bool started = Guarded("A0_Open", [] {
    copyDefaultUserFiles(kDefaultsFolder, Q_GetStateStr(Q_STATE_USERDATA));
    RunGameData();
    loadProfiles(getGameLua().GetState(), getActiveProfile());
    HighScores::load();
    CUR_SetVisible(true);
    CUR_SetNum(data_names::kCursorMenu);
    SND_LoadAll(SND_KIND_EFFECT);
    delete g_hotkeys;
    g_hotkeys = new QJorneyDebug;
    g_hotkeys->Init();
    delete g_emptySprite;
    g_emptySprite = nullptr;
    g_emptySprite = new TRV_Sprite(data_names::kEmptySprite);
    readOptions();
    applyOptions();
    createWindowFx();
    getActiveProfile()->setGameMode(GAMETYPE_STORY);
    getModuleDispatcher().startModule(FirstModule());
  });
  if (!started) return 0;
  LOG_Module(LOG_INFO, kTag, "A0_Open", "done");
  return 1;
}

int A0_Close(int) {
  Guarded("A0_Close", [] {
    delete g_emptySprite;
    g_emptySprite = nullptr;
    getModuleDispatcher().deleteAllModules();
    delete g_hotkeys;
    g_hotkeys = nullptr;
  });
  return 1;
}

bool A0_ExitQuery() {
  bool mayClose = true;
  Guarded("A0_ExitQuery", [&mayClose] {
    saveProfiles();
    mayClose = getModuleDispatcher().requestClose();
  });
  return mayClose;
}

int A0_Hotkeys() {
  return Guarded("A0_Hotkeys", [] {
    if (g_hotkeys) g_hotkeys->Process();
  });
}

int A0_Frame() {
  return Guarded("A0_Frame", [] { getModuleDispatcher().runFrame(getModulManager()); });
}

int A0_Render() {
  return Guarded("A0_Render", [] {
    CUR_Draw();
    if (g_hotkeys) g_hotkeys->Draw();
  });
}

void A0_FocusLost() { setGameFocusLost(true); }

void A0_FocusGained() { setGameFocusLost(false); }
