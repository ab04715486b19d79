// A fixture that starts the engine's modules on the build's data folder, as start-up does,
// with the null graphics backend and no sound device, runs the shipped game data in the
// game's Lua state and begins one scene. Skips when the data folder is not built.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "engine/media/font.h"
#include "engine/media/particles.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "platform/hge.h"

class ShippedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const fs::path data = TAMBERLIN_BUILD_DATA;
    if (!fs::exists(data / "engine" / "art" / "hud.lua")) GTEST_SKIP() << "the data is not built";
    old_ = fs::current_path();
    user_ = fs::temp_directory_path() /
            ("tamberlin_game_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(user_);
    fs::current_path(data);
    Q_ResetStates();
    Q_QuitFlag = false;  // a whole run earlier in the process leaves it raised
    Q_SetStateStr(Q_STATE_USERDATA, user_.c_str());
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_LOGFILE, (user_ / "test.log").c_str());
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate());
    ASSERT_EQ(INI_Init(), 1);
    ASSERT_EQ(VID_Init(), 1);
    INP_Init();
    ACT_Init();
    FNT_Reset();
    GUI_Init();
    WIN_Init();
    getGameLua().DoFile("q_gamedata.lua");
    getActiveProfile()->setGameMode(GAMETYPE_STORY);
    hge_->Gfx_BeginScene();
    started_ = true;
  }

  void TearDown() override {
    if (!started_) return;
    hge_->Gfx_EndScene();
    GUI_Destroy();
    VID_Destroy();
    INI_Done();
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(user_);
  }

  std::string Log() const {
    std::ifstream in(user_ / "test.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Runs Lua in the game's state (to break the game data for one test).
  void RunGameLua(const char* code) {
    lua_State* L = getGameLua().GetState();
    ASSERT_EQ(luaL_dostring(L, code), 0) << lua_tostring(L, -1);
  }

  HGE* hge_ = nullptr;
  bool started_ = false;
  std::filesystem::path old_, user_;
};
