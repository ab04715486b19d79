/*
 * Drives the module dispatcher one frame at a time over fake screens. A test starts modules
 * directly or queues commands, FrameHook sets the frame time and runs the dispatcher, and the
 * shared log g_modules then shows which modules ran or were deleted, and in what order. The log
 * and the command queue are globals, so SetUp resets both before a test touches them. Hooks placed
 * in the log, such as onProcess, run inside the module being processed.
 */
#include <gtest/gtest.h>

#include "game/app/module_dispatcher.h"
#include "tests/game/fake_modules.h"

namespace {

using Events = std::vector<std::string>;

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override { ResetModuleTests(); }
  void TearDown() override { d_.deleteAllModules(); }

  void Push(int command, int id) { getModulManager().pushCommand(command, id); }
  // The frame hook's work for one frame.
  void FrameHook(int frameMs = 16) {
    TIME_SetDelta(frameMs);
    d_.runFrame(getModulManager());
  }

  FakeDispatcher d_;
};

TEST_F(Dispatcher, CommandsRunBeforeTheCurrentModule) {
  Push(CMD_CREATE_MODULE, MODULE_MAINMENU);
  Push(CMD_SET_CURRENT, MODULE_MAINMENU);
  FrameHook();
  EXPECT_EQ(g_modules.events, Events{"process 1"});
  EXPECT_EQ(d_.getCurrentModule(), d_.getModule(MODULE_MAINMENU));
}

// The fake dispatcher would build a module for any id, so a wrongly accepted 5 would show up as
// "process 5" once made current. The ignored commands must still leave the queue.
TEST_F(Dispatcher, UnknownIdsAndCommandsAreIgnored) {
  Push(CMD_CREATE_MODULE, 5);
  Push(4, MODULE_MAP);
  Push(CMD_SET_CURRENT, 5);
  Push(CMD_CREATE_MODULE, -3);
  Push(CMD_CREATE_MODULE, 40);
  FrameHook();
  EXPECT_TRUE(g_modules.events.empty());
  EXPECT_EQ(d_.getModule(MODULE_MAP), nullptr);
  EXPECT_TRUE(getModulManager().isEmpty());
}

TEST_F(Dispatcher, ModuleThatQueuesItsOwnDestructionFinishesItsFrame) {
  d_.startModule(MODULE_COMICS);
  g_modules.onProcess = [](int id) {
    getModulManager().pushCommand(CMD_DESTROY_MODULE, id);
    getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAP);
    g_modules.events.push_back("still running");
  };
  Push(CMD_CREATE_MODULE, MODULE_MAP);
  FrameHook();
  // Cleared before the second frame, or the map would queue its own destruction as well and add
  // another "still running" to the events.
  g_modules.onProcess = nullptr;
  FrameHook();
  EXPECT_EQ(g_modules.events, (Events{"process 9", "still running", "delete 9", "process 2"}));
}

TEST_F(Dispatcher, DestroyingTheCurrentModuleLeavesNoneToRun) {
  d_.startModule(MODULE_GAME);
  Push(CMD_DESTROY_MODULE, MODULE_GAME);
  FrameHook();
  FrameHook();
  EXPECT_EQ(g_modules.events, Events{"delete 7"});
  EXPECT_EQ(d_.getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, SetCurrentOnAnEmptySlotLeavesNone) {
  d_.startModule(MODULE_INTRO);
  Push(CMD_SET_CURRENT, MODULE_TROPHIES);
  FrameHook();
  EXPECT_EQ(d_.getCurrentModule(), nullptr);
  // No event at all: the intro lost its turn before it could be processed, but it was not deleted.
  EXPECT_TRUE(g_modules.events.empty());
}

TEST_F(Dispatcher, CreateIntoAFullSlotReplacesTheOldModule) {
  d_.startModule(MODULE_MAP);
  Push(CMD_CREATE_MODULE, MODULE_MAP);
  FrameHook();
  EXPECT_EQ(g_modules.events, Events{"delete 2"});  // not leaked, and not run after deletion
  EXPECT_NE(d_.getModule(MODULE_MAP), nullptr);
  // The replacement does not inherit the current place; it would need its own CMD_SET_CURRENT to
  // run.
  EXPECT_EQ(d_.getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, ModuleSeesAtMostFiftyMillisecondsAndTheEngineKeepsItsValue) {
  d_.startModule(MODULE_INTRO);
  // 50 is the edge of the limit and 0 is a valid frame time, so all three values reach the module
  // unchanged.
  for (int ms : {16, 50, 0}) {
    FrameHook(ms);
    EXPECT_EQ(g_modules.seenDelta, ms);
  }
  TIME_SetDelta(120);  // as a caller with its own time could
  d_.runFrame(getModulManager());
  EXPECT_EQ(g_modules.seenDelta, 50);
  EXPECT_EQ(TIME_GetDelta(), 120);
}

TEST_F(Dispatcher, ModuleWithoutABuilderIsLoggedAndIgnored) {
  g_modules.notBuilt = MODULE_MOSAIC;
  Push(CMD_CREATE_MODULE, MODULE_MOSAIC);
  Push(CMD_SET_CURRENT, MODULE_MOSAIC);
  FrameHook();
  EXPECT_EQ(d_.getModule(MODULE_MOSAIC), nullptr);
  // A builder that returns null leaves the program running, unlike one that throws, which raises
  // the quit flag in the next test.
  EXPECT_FALSE(Q_QuitFlag);
}

TEST_F(Dispatcher, ModuleThatFailsToBuildEndsTheProgramCleanly) {
  g_modules.throwOnCreate = MODULE_GAME;
  Push(CMD_CREATE_MODULE, MODULE_GAME);
  Push(CMD_SET_CURRENT, MODULE_GAME);
  FrameHook();
  EXPECT_EQ(d_.getModule(MODULE_GAME), nullptr);
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 0);
}

TEST_F(Dispatcher, ModuleThatThrowsLeavesTheEnginesFrameTimeAsItWas) {
  d_.startModule(MODULE_MAINMENU);
  g_modules.onProcess = [](int) {
    // The pushes overflow the queue inside Process, so the exception leaves runFrame halfway; the
    // 120 ms replaced by 50 for the module must be put back on that path too.
    for (int i = 0; i < 20; ++i) getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAINMENU);
  };
  TIME_SetDelta(120);
  EXPECT_THROW(d_.runFrame(getModulManager()), std::runtime_error);  // the queue overflowed
  EXPECT_EQ(g_modules.seenDelta, 50);
  EXPECT_EQ(TIME_GetDelta(), 120);
  EXPECT_EQ(d_.getCurrentModule(), d_.getModule(MODULE_MAINMENU));
}

TEST_F(Dispatcher, DeleteAllFollowsTheFixedOrder) {
  for (int id : {MODULE_MOSAIC, MODULE_TROPHIES, MODULE_WALLPAPERS, MODULE_COMICS, MODULE_GAME,
                 MODULE_MAP, MODULE_MAINMENU, MODULE_INTRO}) {
    d_.startModule(id);
  }
  d_.deleteAllModules();
  // The order is not that of the ids, since 11 goes before 10. No deletion comes earlier, so
  // starting a module keeps the previous one alive.
  EXPECT_EQ(g_modules.events, (Events{"delete 0", "delete 1", "delete 2", "delete 7", "delete 9",
                                      "delete 11", "delete 10", "delete 12"}));
  EXPECT_EQ(d_.getCurrentModule(), nullptr);
}

TEST_F(Dispatcher, CloseRequestAskedOfTheCurrentModule) {
  d_.startModule(MODULE_MAP);
  g_modules.refuseClose = true;
  EXPECT_FALSE(d_.requestClose());
  EXPECT_NE(d_.getModule(MODULE_MAP), nullptr);
  g_modules.refuseClose = false;
  EXPECT_TRUE(d_.requestClose());
  // Agreeing to close also deletes the module, while a refusal leaves it in its slot.
  EXPECT_EQ(d_.getModule(MODULE_MAP), nullptr);
  EXPECT_TRUE(d_.requestClose());  // with no module at all
}

TEST_F(Dispatcher, ModulesLeftAliveWithNoneCurrentAreDeletedAtTheEnd) {
  d_.startModule(MODULE_WALLPAPERS);
  Push(CMD_CREATE_MODULE, MODULE_MOSAIC);
  FrameHook();
  Push(CMD_DESTROY_MODULE, MODULE_WALLPAPERS);  // none current, one still alive
  FrameHook();
  // Drops the earlier process and delete events, so that only the final clean-up is compared.
  g_modules.events.clear();
  d_.deleteAllModules();
  EXPECT_EQ(g_modules.events, Events{"delete 12"});
}

}  // namespace
