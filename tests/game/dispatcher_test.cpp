#include <gtest/gtest.h>

#include "game/core/entry.h"
#include "tests/game/fake_modules.h"

namespace {

using Events = std::vector<std::string>;

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override { UseFakeModules(); }
  void TearDown() override {
    deleteAllModules();
    GAME_ResetModules();
  }

  void Push(int command, int id) { getModulManager().pushCommand(command, id); }
  // One frame hook; answers its result.
  int FrameHook(int frameMs = 16) {
    TIME_SetDelta(frameMs);
    return A0_Frame();
  }
};

TEST_F(Dispatcher, CommandsRunBeforeTheCurrentModule) {
  Push(CMD_CREATE_MODULE, MODULE_MAINMENU);
  Push(CMD_SET_CURRENT, MODULE_MAINMENU);
  EXPECT_EQ(FrameHook(), 1);
  EXPECT_EQ(g_modules.events, Events{"process 1"});
  EXPECT_EQ(getCurrentModule(), getModule(MODULE_MAINMENU));
}

TEST_F(Dispatcher, UnknownIdsAndCommandsAreIgnored) {
  Push(CMD_CREATE_MODULE, 5);
  Push(4, MODULE_MAP);
  Push(CMD_SET_CURRENT, 5);
  Push(CMD_CREATE_MODULE, -3);
  Push(CMD_CREATE_MODULE, 40);
  EXPECT_EQ(FrameHook(), 1);
  EXPECT_TRUE(g_modules.events.empty());
  EXPECT_EQ(getModule(MODULE_MAP), nullptr);
  EXPECT_TRUE(getModulManager().isEmpty());
}

TEST_F(Dispatcher, ModuleThatQueuesItsOwnDestructionFinishesItsFrame) {
  startModule(MODULE_COMICS);
  g_modules.onProcess = [](int id) {
    getModulManager().pushCommand(CMD_DESTROY_MODULE, id);
    getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAP);
    g_modules.events.push_back("still running");
  };
  Push(CMD_CREATE_MODULE, MODULE_MAP);
  FrameHook();
  g_modules.onProcess = nullptr;
  FrameHook();
  EXPECT_EQ(g_modules.events, (Events{"process 9", "still running", "delete 9", "process 2"}));
}

TEST_F(Dispatcher, DestroyingTheCurrentModuleLeavesNoneToRun) {
  startModule(MODULE_GAME);
  Push(CMD_DESTROY_MODULE, MODULE_GAME);
  FrameHook();
  FrameHook();
  EXPECT_EQ(g_modules.events, Events{"delete 7"});
  EXPECT_EQ(getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, SetCurrentOnAnEmptySlotLeavesNone) {
  startModule(MODULE_INTRO);
  Push(CMD_SET_CURRENT, MODULE_TROPHIES);
  EXPECT_EQ(FrameHook(), 1);
  EXPECT_EQ(getCurrentModule(), nullptr);
  EXPECT_TRUE(g_modules.events.empty());
}

TEST_F(Dispatcher, CreateIntoAFullSlotReplacesTheOldModule) {
  startModule(MODULE_MAP);
  Push(CMD_CREATE_MODULE, MODULE_MAP);
  FrameHook();
  EXPECT_EQ(g_modules.events, Events{"delete 2"});  // not leaked, and not run after deletion
  EXPECT_NE(getModule(MODULE_MAP), nullptr);
  EXPECT_EQ(getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, ModuleSeesAtMostFiftyMillisecondsAndTheEngineKeepsItsValue) {
  startModule(MODULE_INTRO);
  for (int ms : {16, 50, 0}) {
    FrameHook(ms);
    EXPECT_EQ(g_modules.seenDelta, ms);
  }
  TIME_SetDelta(120);  // as a caller with its own time could
  A0_Frame();
  EXPECT_EQ(g_modules.seenDelta, 50);
  EXPECT_EQ(TIME_GetDelta(), 120);
}

TEST_F(Dispatcher, ModuleWithoutABuilderIsLoggedAndIgnored) {
  GAME_Modules().factories[MODULE_MOSAIC] = nullptr;
  Push(CMD_CREATE_MODULE, MODULE_MOSAIC);
  Push(CMD_SET_CURRENT, MODULE_MOSAIC);
  EXPECT_EQ(FrameHook(), 1);
  EXPECT_EQ(getModule(MODULE_MOSAIC), nullptr);
  EXPECT_FALSE(Q_QuitFlag);
}

TEST_F(Dispatcher, ModuleThatFailsToBuildEndsTheProgramCleanly) {
  g_modules.throwOnCreate = MODULE_GAME;
  Push(CMD_CREATE_MODULE, MODULE_GAME);
  Push(CMD_SET_CURRENT, MODULE_GAME);
  EXPECT_EQ(FrameHook(), 1);
  EXPECT_EQ(getModule(MODULE_GAME), nullptr);
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 0);
}

TEST_F(Dispatcher, ThrowingModuleStopsTheProgramNotTheProcess) {
  startModule(MODULE_MAINMENU);
  g_modules.onProcess = [](int) { throw std::runtime_error("no window template"); };
  EXPECT_EQ(FrameHook(), 0);
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 0);
}

TEST_F(Dispatcher, QueueOverflowInAFrameStopsTheProgram) {
  startModule(MODULE_MAINMENU);
  g_modules.onProcess = [](int) {
    for (int i = 0; i < 20; ++i) getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAINMENU);
  };
  EXPECT_EQ(FrameHook(), 0);
  EXPECT_TRUE(Q_QuitFlag);
}

TEST_F(Dispatcher, DeleteAllFollowsTheFixedOrder) {
  for (int id : {MODULE_MOSAIC, MODULE_TROPHIES, MODULE_WALLPAPERS, MODULE_COMICS, MODULE_GAME,
                 MODULE_MAP, MODULE_MAINMENU, MODULE_INTRO}) {
    startModule(id);
  }
  deleteAllModules();
  EXPECT_EQ(g_modules.events, (Events{"delete 0", "delete 1", "delete 2", "delete 7", "delete 9",
                                      "delete 11", "delete 10", "delete 12"}));
  EXPECT_EQ(getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, CloseRequestAskedOfTheCurrentModuleAndProfilesSavedEachTime) {
  static int saves;
  saves = 0;
  GAME_Modules().saveProfiles = [] { ++saves; };
  startModule(MODULE_MAP);
  g_modules.refuseClose = true;
  EXPECT_FALSE(A0_ExitQuery());
  EXPECT_NE(getModule(MODULE_MAP), nullptr);
  g_modules.refuseClose = false;
  EXPECT_TRUE(A0_ExitQuery());
  EXPECT_EQ(getModule(MODULE_MAP), nullptr);
  EXPECT_EQ(saves, 2);
  EXPECT_TRUE(A0_ExitQuery());  // with no module at all
  EXPECT_EQ(saves, 3);
}

TEST_F(Dispatcher, CloseHookDeletesModulesLeftAlive) {
  startModule(MODULE_WALLPAPERS);
  Push(CMD_CREATE_MODULE, MODULE_MOSAIC);
  FrameHook();
  Push(CMD_DESTROY_MODULE, MODULE_WALLPAPERS);  // none current, one still alive
  FrameHook();
  g_modules.events.clear();
  EXPECT_EQ(A0_Close(1), 1);
  EXPECT_EQ(g_modules.events, Events{"delete 12"});
}

}  // namespace
