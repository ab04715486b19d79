#include "game/core/entry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/settings.h"
#include "game/core/game_lua.h"
#include "platform/hge.h"
#include "tests/game/fake_modules.h"
#include "tests/temp_env.h"

namespace {

constexpr const char* kShippedDefaults = TAMBERLIN_TEST_DATA "/../../data/userdata";
constexpr const char* kUserFolder = "data/QuarrowGames/Tamberlin";
const char* const kDefaultFiles[] = {"profiles.lua", "options.lua",     "highscores.lua",
                                     "screen.lua",   "level_bests.lua", "default_profile.lua"};

class GameHooks : public ::testing::Test {
 protected:
  GameHooks() : env_("game_hooks"), hge_(hgeCreate(HGE_VERSION)) {
    hge_->System_SetState(HGE_NULLGFX, true);
  }
  ~GameHooks() override {
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
  }
  void SetUp() override {
    UseFakeModules();
    Q_ResetStates();
    for (const char* name : kDefaultFiles) env_.Write(std::string("work/userdata/") + name, name);
    env_.Write("work/q_gamedata.lua", "game_constans = { TIME_PATH = 10 }\n");
    env_.Write("work/q_engine_data.lua", "version = {}\nscreen = {}\n");
  }
  void TearDown() override {
    deleteAllModules();
    GAME_ResetModules();
    Q_ResetStates();
  }

  // The open hook alone, with the user folder set as start-up would.
  int Open() {
    std::filesystem::create_directories(env_.Path(kUserFolder));
    Q_SetStateStr(Q_STATE_USERDATA, env_.Path(kUserFolder).c_str());
    hge_->System_SetState(HGE_LOGFILE, env_.Path("hooks.log").c_str());
    return A0_Open();
  }

  TempEnv env_;
  HGE* hge_;
};

TEST_F(GameHooks, OpenCopiesMissingDefaultsAndNeverReplacesAFile) {
  env_.Write(std::string(kUserFolder) + "/options.lua", "the player's options");
  env_.Write(std::string(kUserFolder) + "/profiles.lua", "the player's profiles");
  std::filesystem::remove(env_.Path("work/userdata/level_bests.lua"));  // a default missing
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(env_.Read(std::string(kUserFolder) + "/options.lua"), "the player's options");
  EXPECT_EQ(env_.Read(std::string(kUserFolder) + "/profiles.lua"), "the player's profiles");
  for (const char* name : {"highscores.lua", "screen.lua", "default_profile.lua"}) {
    EXPECT_EQ(env_.Read(std::string(kUserFolder) + "/" + name), name);
  }
  EXPECT_FALSE(env_.Exists(std::string(kUserFolder) + "/level_bests.lua"));
}

TEST_F(GameHooks, OpenWithTheProgramsOwnFolderCopiesNothing) {
  Q_SetStateStr(Q_STATE_USERDATA, "userdata");
  hge_->System_SetState(HGE_LOGFILE, env_.Path("hooks.log").c_str());
  EXPECT_EQ(A0_Open(), 1);
  for (const char* name : kDefaultFiles) {
    EXPECT_EQ(env_.Read(std::string("work/userdata/") + name), name);
  }
}

TEST_F(GameHooks, OpenRunsTheGameDataAndMakesTheIntroCurrent) {
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(getGameLua().Get("game_constans").GetField("TIME_PATH").ToInt(), 10);
  EXPECT_EQ(getCurrentModule(), getModule(MODULE_INTRO));
  EXPECT_NE(getCurrentModule(), nullptr);
  EXPECT_FALSE(Q_QuitFlag);
  EXPECT_NE(env_.Read("hooks.log").find("[ :) ] A0_MAIN.A0_Open: done"), std::string::npos);
}

TEST_F(GameHooks, OpenCallsTheGameServicesInOrder) {
  static std::vector<std::string> calls;
  calls.clear();
  GameModules& m = GAME_Modules();
  m.loadProfiles = [] { calls.push_back("profiles"); };
  m.loadHighScores = [] { calls.push_back("highscores"); };
  m.showGameCursor = [] { calls.push_back("cursor"); };
  m.loadSounds = [] { calls.push_back("sounds"); };
  m.createHotkeys = [] { calls.push_back("hotkeys"); };
  m.keepEmptySprite = [] { calls.push_back("empty sprite"); };
  m.readOptions = [] { calls.push_back("options"); };
  m.createWindowFx = [] { calls.push_back("window fx"); };
  m.selectStoryMode = [] { calls.push_back("story"); };
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"profiles", "highscores", "cursor", "sounds", "hotkeys",
                                      "empty sprite", "options", "window fx", "story"}));
}

TEST_F(GameHooks, BrokenGameDataIsLoggedAndClosesTheProgram) {
  env_.Write("work/q_gamedata.lua", "game_constans = {");
  EXPECT_EQ(Open(), 1);  // start-up goes on with what the script defined
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 0);
  EXPECT_NE(env_.Read("hooks.log").find("} error dofile: q_gamedata.lua\n"), std::string::npos)
      << env_.Read("hooks.log");
}

TEST_F(GameHooks, OpenThatThrowsStopsStartUp) {
  GAME_Modules().loadProfiles = [] { throw std::runtime_error("profiles broke"); };
  EXPECT_EQ(Open(), 0);
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_NE(env_.Read("hooks.log").find("A0_MAIN.A0_Open: profiles broke"), std::string::npos);
}

TEST_F(GameHooks, BrokenGameDataEndsTheRunBeforeTheIntroShows) {
  env_.Write("work/q_gamedata.lua", "this is not lua");
  EXPECT_EQ(runGame(), 0);
  EXPECT_TRUE(g_modules.events == std::vector<std::string>{"delete 0"}) << g_modules.events.size();
  const std::string log = env_.Read(std::string(kUserFolder) + "/Tamberlin.log");
  EXPECT_NE(log.find("error dofile: q_gamedata.lua"), std::string::npos) << log;
  EXPECT_NE(env_.Read(std::string(kUserFolder) + "/screen.lua").find("screen.SCREEN\t= {\n"),
            std::string::npos);
}

TEST_F(GameHooks, FocusFlagFollowsTheWindow) {
  A0_FocusLost();
  EXPECT_TRUE(isGameFocusLost());
  A0_FocusGained();
  EXPECT_FALSE(isGameFocusLost());
}

TEST(ShippedDefaults, EachUserFileRunsAndDefinesItsGlobals) {
  struct Case {
    const char* file;
    const char* global;
  } cases[] = {{"profiles.lua", "PROFILES"},
               {"profiles.lua", "ACTIVE_PROFILE"},
               {"options.lua", "options"},
               {"highscores.lua", "HIGHSCORES"},
               {"screen.lua", "screen"},
               {"level_bests.lua", "story_bests"},
               {"level_bests.lua", "endless_bests"},
               {"default_profile.lua", "DEFAULT_PROFILE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TRV_LuaScript lua;
    luaL_dostring(lua.GetState(), "screen = {}");
    ASSERT_NO_THROW(lua.DoFile(std::string(kShippedDefaults) + "/" + c.file));
    EXPECT_NE(lua.Get(c.global).Type(), LUA_TNIL) << c.global;
  }
  TRV_LuaScript lua;
  lua.DoFile(std::string(kShippedDefaults) + "/level_bests.lua");
  EXPECT_EQ(lua.Get("story_bests").Length(), 51);
  EXPECT_GT(lua.Get("story_bests").GetIndex(51).GetField("time").ToInt(), 0);
  lua.DoFile(std::string(kShippedDefaults) + "/highscores.lua");
  EXPECT_EQ(lua.Get("HIGHSCORES").GetIndex(2).Length(), 10);
  EXPECT_EQ(lua.Get("HIGHSCORES_MAX_POSITION").ToInt(), 10);
}

}  // namespace
