/*
 * Runs the whole program through Q_Run on game data in a work folder and checks what its start-up,
 * frame, exit and shutdown steps leave behind. A GameRun test first prepares files or engine
 * state, may set g_duringFrame to look at the live program from within a frame, and reads the log
 * and the user folder after Q_Run returns. The last two tests need no run: one calls the focus
 * hooks directly, the other executes the default Lua files in separate script states.
 */
#include "game/app/entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/media/trv_fx.h"
#include "engine/run/engine_run.h"
#include "game/app/module_dispatcher.h"
#include "game/core/game_focus.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/dialogs/dialog_fx.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/options_file.h"
#include "game/screens/intro.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "tests/game/game_run_fixture.h"
#include "tests/temp_env.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kShippedDefaults = TAMBERLIN_TEST_DATA "/../../data/userdata";
using namespace game_run;

const char* const kDefaultFiles[] = {"profiles.lua", "options.lua",     "highscores.lua",
                                     "screen.lua",   "level_bests.lua", "default_profile.lua"};

TEST_F(GameRun, StartsTheGameOnItsDataAndShutsDownCleanly) {
  // Static, so the lambda needs no capture and leaves no dangling reference in the global hook. A
  // static keeps its value if the test is repeated in one process, hence the separate reset.
  static const TRV_I_Module* firstScreen;
  firstScreen = nullptr;
  g_duringFrame = [] {
    // The cast gives null both for no current module and for a module of another type. The pointer
    // is only compared with null later, as the module need not outlive the run.
    firstScreen = dynamic_cast<const T_Intro*>(getModuleDispatcher().getCurrentModule());
  };
  EXPECT_EQ(Q_Run(), 0);
  EXPECT_NE(firstScreen, nullptr);  // the intro is the first screen
  const std::string log = Log();
  const size_t done = log.find("[ :) ] A0_MAIN.A0_Open: done");
  // The open hook's services, in their order: effects, the kept sprite, the options.
  const size_t sounds = log.find("Q_SND.SND_LoadAll: all sounds successfully loaded");
  const size_t kept = log.find("sprite \"empty_sprite\"");
  // find returns npos, the largest size_t, for a missing text, so a missing sound line fails this
  // comparison and a missing sprite line fails the next.
  EXPECT_LT(sounds, kept);
  EXPECT_LT(kept, done);
  EXPECT_NE(log.find("AVERAGE FPS:"), std::string::npos);
  EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;
  EXPECT_EQ(log.find("[ WARNING"), std::string::npos) << log;
  EXPECT_NE(getGameLua().Get("texts").Type(), LUA_TNIL);  // the game data ran
  EXPECT_EQ(HighScores::read(1).size(), size_t(HighScores::maxPosition()));
  ASSERT_NE(getWindowOpenFx(), nullptr);  // the dialogs' shared pair
  EXPECT_EQ(getWindowOpenFx()->Fx().GetName(), "win_open");
  EXPECT_EQ(getWindowCloseFx()->Fx().GetName(), "win_close");
  EXPECT_EQ(g_frames, 2);
  // The close hook released the kept sprite before the video module shut down.
  EXPECT_NE(log.find("sprite \"empty_sprite\"[", log.find("A0_Open: done")), std::string::npos);
}

TEST_F(GameRun, OpenCopiesMissingDefaultsAndNeverReplacesAFile) {
  // The file is compared whole after the run, so both a default copied over it and a rewrite at
  // shutdown would show.
  const std::string options = "options = { music_vol = 7; sound_vol = 9; custom_cursors = 1; };";
  env_.Write(std::string(kUserFolder) + "/options.lua", options);
  fs::remove(env_.Path("work/userdata/level_bests.lua"));  // a default missing
  Q_Run();
  EXPECT_EQ(User("options.lua"), options);
  EXPECT_EQ(musicVolume, 7);  // the player's options were read and applied
  EXPECT_EQ(soundVolume, 9);
  for (const char* name : {"profiles.lua", "highscores.lua", "default_profile.lua"}) {
    EXPECT_EQ(User(name), Shipped(name)) << name;
  }
  // With its source gone there is nothing to copy; the run neither creates the file nor stops
  // copying the others.
  EXPECT_FALSE(env_.Exists(std::string(kUserFolder) + "/level_bests.lua"));
}

TEST_F(GameRun, OpenWithTheProgramsOwnFolderCopiesNothing) {
  Q_SetStateBool(Q_STATE_USER_FOLDERS, false);
  // Read before the run, because here the program works directly on these files and there is no
  // second copy to compare with.
  std::string before[std::size(kDefaultFiles)];
  for (size_t i = 0; i < std::size(kDefaultFiles); ++i) before[i] = Shipped(kDefaultFiles[i]);
  Q_Run();
  EXPECT_NE(env_.Read("work/Tamberlin.log").find("A0_Open: done"), std::string::npos);
  EXPECT_FALSE(env_.Exists(kUserFolder));
  for (size_t i = 0; i < std::size(kDefaultFiles); ++i) {
    if (std::string(kDefaultFiles[i]) == "screen.lua") continue;  // shutdown writes the mode
    EXPECT_EQ(Shipped(kDefaultFiles[i]), before[i]) << kDefaultFiles[i];
  }
}

TEST_F(GameRun, RenderHookDrawsTheGameCursorUnlessTheSystemArrowStandsIn) {
  for (bool custom : {true, false}) {
    SCOPED_TRACE(custom);
    NewRun();
    env_.Write(std::string(kUserFolder) + "/options.lua",
               std::string("options = { music_vol = 50; sound_vol = 50; custom_cursors = ") +
                   (custom ? "1" : "0") + "; };");
    Q_Run();
    // Must stop the test on failure, since the next line indexes both entries. Their difference is
    // the number of quads drawn between the two hotkey calls: 1 with the game cursor, 0 with the
    // system arrow.
    ASSERT_EQ(g_quadsAtHotkeys.size(), 2u);
    EXPECT_EQ(g_quadsAtHotkeys[1] - g_quadsAtHotkeys[0], custom ? 1 : 0);  // the first frame
  }
}

TEST_F(GameRun, BrokenGameDataIsLoggedAndEndsTheRunBeforeAnyFrameHook) {
  // The unclosed brace is a Lua syntax error, so none of the file executes.
  env_.Write("work/q_gamedata.lua", "game_constans = {");
  getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_MAP);  // drained by a frame hook
  EXPECT_EQ(Q_Run(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("} error dofile: q_gamedata.lua\n"), std::string::npos) << log;
  EXPECT_NE(log.find("A0_Open: done"), std::string::npos);  // start-up went on
  // The command queued before the run is still there, which shows that the dispatcher never got a
  // frame.
  EXPECT_FALSE(getModulManager().isEmpty());
  EXPECT_EQ(g_frames, 0);
  // Shutdown still writes the screen settings although no frame ran.
  EXPECT_NE(User("screen.lua").find("screen.SCREEN\t= {\n"), std::string::npos);
}

TEST_F(GameRun, OpenThatThrowsStopsStartUpAndStillShutsDown) {
  // Appended, so the line runs after the table has been filled and removes just this one sprite.
  // The temporary stream closes at the end of the statement, which puts the text on disk before
  // Q_Run reads it.
  std::ofstream(env_.Path("work/q_engine_data.lua"), std::ios::app)
      << "\nSPRITES.empty_sprite = nil\n";
  // An exception in the open hook makes the run return 1, whereas the broken game data above is
  // only logged and returns 0.
  EXPECT_EQ(Q_Run(), 1);  // a start that failed
  const std::string log = Log();
  EXPECT_NE(log.find("[ ERROR :( ] A0_MAIN.A0_Open: empty_sprite"), std::string::npos) << log;
  EXPECT_EQ(log.find("A0_Open: done"), std::string::npos);
  EXPECT_EQ(g_frames, 0);
  EXPECT_NE(log.find("AVERAGE FPS:"), std::string::npos);
}

TEST_F(GameRun, ExitQuerySavesTheProfilesAndAgreesWithNoScreen) {
  static bool agreed;
  agreed = false;
  g_duringFrame = [this] {
    // The copy made at start-up is removed first, so a profiles file found after the run must have
    // been written anew.
    fs::remove(env_.Path(std::string(kUserFolder) + "/profiles.lua"));
    agreed = A0_ExitQuery();
  };
  Q_Run();
  EXPECT_TRUE(agreed);
  EXPECT_NE(User("profiles.lua").find("PROFILES"), std::string::npos);
}

TEST(GameFocus, FlagFollowsTheWindow) {
  A0_FocusLost();
  EXPECT_TRUE(isGameFocusLost());
  // Ending with the gain also leaves the global flag cleared for tests that follow in the same
  // process.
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
    // A new script state for each case, so a global cannot be left over from a file executed
    // earlier.
    TRV_LuaScript lua;
    // screen.lua assigns to fields of an existing table, and indexing a nil global would raise an
    // error.
    luaL_dostring(lua.GetState(), "screen = {}");
    ASSERT_NO_THROW(lua.DoFile(std::string(kShippedDefaults) + "/" + c.file));
    EXPECT_NE(lua.Get(c.global).Type(), LUA_TNIL) << c.global;
  }
  TRV_LuaScript lua;
  lua.DoFile(std::string(kShippedDefaults) + "/level_bests.lua");
  EXPECT_EQ(lua.Get("story_bests").Length(), 51);
  // Lua arrays count from 1, so 51 is the last entry; a time above 0 shows that it holds data.
  EXPECT_GT(lua.Get("story_bests").GetIndex(51).GetField("time").ToInt(), 0);
  lua.DoFile(std::string(kShippedDefaults) + "/highscores.lua");
  EXPECT_EQ(lua.Get("HIGHSCORES").GetIndex(2).Length(), 10);
  EXPECT_EQ(lua.Get("HIGHSCORES_MAX_POSITION").ToInt(), 10);
}

}  // namespace
