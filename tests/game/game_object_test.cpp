/*
 * Builds whole games on the shipped data and checks what they hold, how a build fails and what is
 * given back. Most failure tests follow one pattern: count the free entries of the engine's
 * tables, spoil a piece of Lua data, try to build, and count again. The running game is global
 * state, which the field origin and the arriving flyers depend on, so a test destroys its game
 * before it checks the case without one. Some tests start from the dispatcher instead, which
 * builds the game when it works through the queued commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/gui/gui_button.h"
#include "engine/media/particles.h"
#include "engine/media/video.h"
#include "game/app/module_dispatcher.h"
#include "game/core/data_names.h"
#include "game/core/field_origin.h"
#include "game/core/module_manager.h"
#include "game/core/running_game.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/ingame_window.h"
#include "game/play/endless_game.h"
#include "game/play/game_factory.h"
#include "game/play/game_start_info.h"
#include "game/play/story_game.h"
#include "tests/game/shipped_game_fixture.h"

namespace {

// How many entries of each engine table the game fills are free: the same before a game
// is built and after it is gone when the game released everything it took.
struct FreeSlots {
  int sprites, particleSystems, actions;
  // In C++20 this also supplies the inequality that EXPECT_NE needs.
  bool operator==(const FreeSlots&) const = default;
};

// Takes entries until the table refuses with a negative id, then frees them all, so the table is
// left as it was found. The number taken is the number that was free. A take that never failed
// would keep the loop running.
template <class Take, class Free>
int CountFree(Take take, Free free) {
  std::vector<int> taken;
  for (int id = take(); id >= 0; id = take()) taken.push_back(id);
  for (int id : taken) free(id);
  return static_cast<int>(taken.size());
}

FreeSlots ProbeFreeSlots() {
  FreeSlots s{};
  s.sprites = CountFree(
      [] {
        return VID_CreateSprite(1, 1, 255, 255, 255, 255, -1000, -1000, -1000, -1000, -1000, -1000,
                                -1000, -1000, -1000, -1000, -1000, -1000);
      },
      VID_DeleteSprite);
  // This count rests on the data having a system of that name. If the name were refused, the count
  // would be 0 before and after, and the comparison would say nothing.
  s.particleSystems = CountFree([] { return VID_CreatePS("burst", 0, 0); }, VID_DeletePS);
  s.actions = CountFree([] { return ACT_Create(0); }, ACT_Delete);
  return s;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The game's dialogs' buttons share one look, whose graphics stay loaded from the first
// dialog on; the probes count from there.
class GameObject : public ShippedGame {
 protected:
  void SetUp() override {
    ShippedGame::SetUp();
    if (started_) GUI_BUTTON_LoadGraphics("button_dialog");
  }
};

TEST_F(GameObject, BuiltOnTheShippedDataAndDestroyedLeavesNothingBehind) {
  // The dialogs' frames and button looks stay loaded for every screen once a dialog loaded
  // them; the game's own take is what must come back.
  {
    QExitWindow exit;
    TIngameWindow menu;
  }
  const FreeSlots before = ProbeFreeSlots();
  // Only text logged from here on is searched, which leaves out messages from the set-up and the
  // two dialogs.
  const size_t logFrom = Log().size();
  // The factory returns a raw pointer that the caller owns. Building a game also makes it the
  // current one, without a further call.
  std::unique_ptr<T_Game> game(getNewGame(GAMETYPE_STORY));
  ASSERT_NE(game, nullptr);
  EXPECT_NE(dynamic_cast<T_StoryGame*>(game.get()), nullptr);
  EXPECT_EQ(getCurrentGame(), game.get());

  // No level yet: the first frame keeps state 2 until a level asks for another.
  EXPECT_EQ(game->getGameState(), GS_PLAYING);
  EXPECT_EQ(game->getPendingState(), GS_NO_CHANGE);
  EXPECT_EQ(game->getInputMode(), INPUT_LINE);
  EXPECT_EQ(game->getViewState(), VIEW_PLAYING);
  EXPECT_FLOAT_EQ(game->getFieldOrigin()[0], 250);
  EXPECT_FLOAT_EQ(game->getFieldOrigin()[1], 20);
  float origin[2];
  getGameFieldOrigin(origin);
  EXPECT_FLOAT_EQ(origin[0], 250);
  EXPECT_FLOAT_EQ(origin[1], 20);
  EXPECT_EQ(game->getTimeBonusMask(), "Time bonus: %d");
  EXPECT_EQ(game->getConstants().FREEZE_DURATION, 10000);
  EXPECT_EQ(longLineBonuses().size(), game->getConstants().long_line_bonus.size());
  EXPECT_FALSE(longLineBonuses().empty());
  // Every name the game loads is in the data: nothing was logged as missing.
  const std::string log = Log().substr(logFrom);
  EXPECT_EQ(log.find("not found"), std::string::npos) << log;
  EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
  EXPECT_NE(ProbeFreeSlots(), before);  // the probe sees what the game holds

  game.reset();
  EXPECT_EQ(getCurrentGame(), nullptr);
  // The free function answers from the running game, so with none left it gives 0 instead of the
  // 250 seen above.
  getGameFieldOrigin(origin);
  EXPECT_FLOAT_EQ(origin[0], 0);
  EXPECT_EQ(ProbeFreeSlots(), before);
}

TEST_F(GameObject, TheFactoryBuildsEachModeAndRefusesAnyOther) {
  std::unique_ptr<T_Game> endless(getNewGame(GAMETYPE_ENDLESS));
  EXPECT_NE(dynamic_cast<T_EndlessGame*>(endless.get()), nullptr);
  // Destroyed before the next call, so the refused type is tried with no game running.
  endless.reset();

  // An unknown type yields null, a log line and a request to end the program: the quit flag goes
  // up and the running flag drops to 0.
  EXPECT_EQ(getNewGame(2), nullptr);
  EXPECT_TRUE(Q_QuitFlag);
  EXPECT_EQ(Q_RunningFlag, 0);
  EXPECT_NE(Log().find("T_GameFactory.getNewGame: wrong game type"), std::string::npos);
  // Both flags are globals and would otherwise reach the tests that follow.
  Q_QuitFlag = false;
  Q_RunningFlag = 1;
}

TEST_F(GameObject, TheEndlessModeTakesItsOwnHudLayout) {
  getActiveProfile()->setGameMode(GAMETYPE_ENDLESS);
  std::unique_ptr<T_Game> game(getNewGame(GAMETYPE_ENDLESS));
  const FloatPair& score = currentHudLayout().scorePanelOffset;
  EXPECT_FLOAT_EQ(score.x, game->getConstants().delta_score_endless.x);
  EXPECT_FLOAT_EQ(score.y, game->getConstants().delta_score_endless.y);
  // The story layout keeps its own offsets while an endless game is running, so the two modes do
  // not write into one shared layout.
  EXPECT_FLOAT_EQ(storyHudLayout().scorePanelOffset.y, game->getConstants().delta_score_story.y);
}

// Every key of the table, removed on its own, stops the build with an error naming it, and
// what was built before it is released.
TEST_F(GameObject, EveryMissingConstantStopsTheBuildNamingItsKey) {
  // The keys come from the lists in data_names, so a key added to one of them is covered here
  // without a change.
  std::vector<std::string> keys;
  for (const char* k : data_names::kGameConstantInts) keys.push_back(k);
  for (const char* k : data_names::kGameConstantNumbers) keys.push_back(k);
  for (const char* k : data_names::kGameConstantIntLists) keys.push_back(k);
  for (const char* k : data_names::kGameConstantPairs) keys.push_back(k);
  for (const char* k : data_names::kGameConstantHelperButtons) keys.push_back(k);
  keys.push_back(data_names::kGameConstantLongLines);
  const FreeSlots before = ProbeFreeSlots();
  lua_State* L = getGameLua().GetState();
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    lua_getglobal(L, "game_constans");
    lua_getfield(L, -1, key.c_str());
    // luaL_ref pops the value and keeps it in the registry, which also protects it from collection
    // while its place in the table is nil. The table itself stays on the stack for the restore
    // below.
    const int saved = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pushnil(L);
    lua_setfield(L, -2, key.c_str());
    try {
      // The delete matters only when the build succeeds against expectation: that game must not
      // stay behind as the current one.
      delete getNewGame(GAMETYPE_STORY);
      ADD_FAILURE() << "the game was built";
    } catch (const GameConstantError& e) {
      // The colon after the key keeps a longer key with the same beginning from passing as a
      // match.
      EXPECT_NE(std::string(e.what()).find("game_constans." + key + ":"), std::string::npos)
          << e.what();
    }
    // Put back before the next round, so each build lacks one key only. The final pop takes the
    // table off, which keeps the stack level through the loop.
    lua_rawgeti(L, LUA_REGISTRYINDEX, saved);
    lua_setfield(L, -2, key.c_str());
    luaL_unref(L, LUA_REGISTRYINDEX, saved);
    lua_pop(L, 1);
    EXPECT_EQ(getCurrentGame(), nullptr);
    EXPECT_EQ(ProbeFreeSlots(), before);
  }
}

// A drawable missing late in the build: everything built before it is released, the
// menu button's look among them.
TEST_F(GameObject, AMissingSpriteOrTextStopsTheBuildAndReleasesWhatWasBuilt) {
  const FreeSlots before = ProbeFreeSlots();
  for (const char* name : {"bomb_highlight", "game_text_map_number"}) {
    SCOPED_TRACE(name);
    const std::string n = name;
    // The name is cleared in both tables, so the same line serves a sprite and a text; setting an
    // absent key to nil does nothing. The global named kept carries the values over to the
    // restoring call, and reading kept[2] works even when kept[1] is nil.
    const std::string drop = "kept = { SPRITES." + n + ", gui.TEXTS." + n + " }; SPRITES." + n +
                             " = nil; gui.TEXTS." + n + " = nil";
    const std::string restore = "SPRITES." + n + ", gui.TEXTS." + n + " = kept[1], kept[2]";
    ASSERT_EQ(luaL_dostring(INI_GetState(), drop.c_str()), 0);
    try {
      delete getNewGame(GAMETYPE_STORY);
      ADD_FAILURE() << "the game was built";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    ASSERT_EQ(luaL_dostring(INI_GetState(), restore.c_str()), 0);
    EXPECT_EQ(getCurrentGame(), nullptr);
    EXPECT_EQ(ProbeFreeSlots(), before);
  }
}

TEST_F(GameObject, ConstantsOfTheWrongFormAreRefused) {
  // A Lua statement that spoils one constant, and a piece of the message the build must then fail
  // with.
  struct Case {
    const char* lua;
    const char* error;
  };
  // Messages give the exact place, with Lua's counting from 1: a pair written as { 1 } has its
  // first number and fails at [2].
  const Case cases[] = {
      {"game_constans.score_jar = 'lots'",
       "game_constans.score_jar: a number is needed, found string"},
      {"game_constans.TIME_BONUS = {}", "game_constans.TIME_BONUS: a list of at least one number"},
      {"game_constans.delta_timer_story = { 1 }", "game_constans.delta_timer_story[2]: a number"},
      {"game_constans.helper_button_change.spr_ready = nil",
       "game_constans.helper_button_change.spr_ready: a string is needed, found nil"},
      {"game_constans.long_line_bonus[2].mask[11] = nil",
       "game_constans.long_line_bonus[2].mask[11]: a row of 11 numbers is needed, found nil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lua);
    // Running the data file again undoes what the previous row spoiled, so each build meets a
    // single wrong value.
    getGameLua().DoFile("q_gamedata.lua");
    RunGameLua(c.lua);
    try {
      delete getNewGame(GAMETYPE_STORY);
      ADD_FAILURE() << "the game was built";
    } catch (const GameConstantError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST_F(GameObject, LongLineMasksAreKeptColumnByColumn) {
  RunGameLua(R"(
    local mask = {}
    for r = 1, 11 do mask[r] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } end
    mask[3][7] = 1
    test_lines = { { line_length = 7, ps_name = "p", sound_reach = "r", sound_collect = "c",
                     mask = mask } }
    no_lines = {}
  )");
  const std::vector<LongLineBonus> lines = readLongLineBonuses(getGameLua().Get("test_lines"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line_length, 7);
  EXPECT_EQ(lines[0].ps_name, "p");
  EXPECT_EQ(lines[0].sound_reach, "r");
  EXPECT_EQ(lines[0].sound_collect, "c");
  // The cells are added up so that a mark stored in a second place, such as the untransposed one,
  // would be noticed.
  int set = 0;
  for (const auto& column : lines[0].mask) {
    for (int v : column) set += v;
  }
  EXPECT_EQ(set, 1);
  // Row 3, column 7 in Lua. Counted from 0 and with the column first, that is [7 - 1][3 - 1].
  EXPECT_EQ(lines[0].mask[6][2], 1);
  // An empty list is accepted and gives no bonuses; it is not an error.
  EXPECT_TRUE(readLongLineBonuses(getGameLua().Get("no_lines")).empty());
}

TEST_F(GameObject, ArrivingFlyersActOnTheRunningGame) {
  std::unique_ptr<T_Game> game(getNewGame(GAMETYPE_STORY));
  // With a lifetime of 0 the effect is over at once, so a flyer using it arrives in the first
  // update.
  ASSERT_EQ(luaL_dostring(INI_GetState(), "FX.test_arrive = { stopflags = 1, lifetime = 0 }"), 0);
  const CFX arrived("test_arrive", 0, 0, 0, 0);
  auto sprite = std::make_shared<TRV_Sprite>("bomb_highlight");
  HairlineList list;
  list.add(std::make_unique<TimeFly>(sprite, arrived));
  list.add(std::make_unique<ScoreFly>(sprite, arrived));
  // One update lets both flyers arrive, act and leave the list. The time flyer freezes the timer,
  // the score flyer adds its points.
  list.update();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_TRUE(game->getTimer().isFrozen());
  EXPECT_TRUE(game->isFreezeShown());
  const int points = game->getConstants().score_bonus_score;
  // A new game starts with no points, so both scores equal this single bonus.
  EXPECT_EQ(game->getLevelScore(), points);
  EXPECT_EQ(game->getRunScore(), points);

  // With no game running (the help window's boards) a flyer only flies.
  game.reset();
  list.add(std::make_unique<ScoreFly>(sprite, arrived));
  list.update();
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(GameObject, TheDispatcherBuildsTheGameAtTheProfilesLevel) {
  ModuleDispatcher dispatcher;
  // Set before the commands run, because the game takes its level from the profile when it is
  // built.
  getActiveProfile()->getModeRecord()->current_level = 1;
  // Pushing only queues the commands; the module is built and made current inside runFrame.
  ModulManager& queue = getModulManager();
  queue.pushCommand(CMD_CREATE_MODULE, MODULE_GAME);
  queue.pushCommand(CMD_SET_CURRENT, MODULE_GAME);
  dispatcher.runFrame(queue);
  auto* game = dynamic_cast<T_StoryGame*>(dispatcher.getCurrentModule());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getLevelNumber(), 1);
  // The dispatcher ran the game's first frame, which took up the level's requests.
  EXPECT_EQ(game->getGameState(), GS_LEVEL_INTRO);
  EXPECT_EQ(game->getViewState(), VIEW_LEVEL_INTRO);
  EXPECT_EQ(game->getInputMode(), INPUT_NONE);

  getActiveProfile()->getModeRecord()->max_accessible_level = 3;
  getActiveProfile()->getModeRecord()->current_level = 3;
  // Creating a module that already exists builds a new one. The pointer is fetched again below,
  // since the game it named before has been replaced.
  queue.pushCommand(CMD_CREATE_MODULE, MODULE_GAME);
  dispatcher.runFrame(queue);
  game = dynamic_cast<T_StoryGame*>(dispatcher.getModule(MODULE_GAME));
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->getLevelNumber(), 3);
}

TEST_F(GameObject, TheBannerNamesChapterAndLevelTenLevelsAChapter) {
  // The chapter is (level - 1) / 10 + 1 and the level within it (level - 1) % 10 + 1. Level 10 is
  // therefore the last of chapter 1, and 23 gives chapter 3, level 3.
  const std::pair<int, const char*> cases[] = {{1, "Chapter 1 - Level 1"},
                                               {10, "Chapter 1 - Level 10"},
                                               {11, "Chapter 2 - Level 1"},
                                               {23, "Chapter 3 - Level 3"}};
  for (const auto& [level, caption] : cases) {
    T_GameStartInfo banner(level);
    EXPECT_EQ(banner.getLevel(), level);
    EXPECT_EQ(banner.getLevelNumberText().GetText(), caption);
    EXPECT_FALSE(banner.hasPicture());  // the shipped levels' pictures are all ""
    banner.setColor(128, 255, 255, 255);
    // Nothing is compared after this; the call takes a banner without a picture through its
    // drawing code.
    banner.Draw(0, -200, 0, 1, 1);
  }
}

TEST_F(GameObject, ABannerTextFromTheDataIsFilledOnlyWhereItTakesNumbers) {
  ASSERT_EQ(luaL_dostring(INI_GetState(), "texts.LEVEL_START.level_number = '%s: %d/%d %d'"), 0);
  RunGameLua("game_start_sprite[12] = 'bomb_highlight'");
  T_GameStartInfo banner(12);
  // Level 12 is chapter 2, level 2, and these two numbers fill the first two %d. The %s and the
  // third %d stay as written: formatting the text with printf would read arguments that were never
  // passed.
  EXPECT_EQ(banner.getLevelNumberText().GetText(), "%s: 2/2 %d");
  EXPECT_TRUE(banner.hasPicture());
}

// The real dispatcher, counting the main menus it is asked to build and building none, so
// the slots it leaves are the game's.
class MenuCountingDispatcher : public ModuleDispatcher {
 public:
  int menusBuilt = 0;

 protected:
  // Other modules still go to the real builder, so the game's failure takes its normal course.
  TRV_I_Module* buildModule(int id) override {
    if (id != MODULE_MAINMENU) return ModuleDispatcher::buildModule(id);
    ++menusBuilt;
    return nullptr;
  }
};

TEST_F(GameObject, AGameThatCannotBeBuiltIsLoggedOnceAndSendsThePlayerToTheMenu) {
  const FreeSlots before = ProbeFreeSlots();
  RunGameLua("game_constans.score_jar = nil");
  // Cleared first because it is checked below: a game that cannot be built must lead to the menu,
  // not to the end of the program as a wrong game type does.
  Q_QuitFlag = false;
  MenuCountingDispatcher dispatcher;
  getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_GAME);
  getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_GAME);
  dispatcher.runFrame(getModulManager());
  EXPECT_EQ(dispatcher.getModule(MODULE_GAME), nullptr);
  EXPECT_EQ(dispatcher.menusBuilt, 1);
  EXPECT_FALSE(Q_QuitFlag);
  // A second attempt in the same frame, for example on the command that makes the game current,
  // would log the key again and raise the count to 2.
  EXPECT_EQ(Count(Log(), "game_constans.score_jar"), 1) << Log();
  EXPECT_EQ(getCurrentGame(), nullptr);
  // Whatever the build had taken before it stopped has been given back, on this path through the
  // dispatcher as well.
  EXPECT_EQ(ProbeFreeSlots(), before);
}

}  // namespace
