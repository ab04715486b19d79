// The whole program on the build's data: a new player's story starts as the main menu
// starts it (the profile made and the map queued in place of the menu), reads the opening
// comic with Escape, comes back to the map and starts level 1 with the play button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/module_dispatcher.h"
#include "game/core/profile_manager.h"
#include "game/screens/comics_screen.h"
#include "game/screens/story_map.h"
#include "tests/game/game_run_fixture.h"

namespace {

using namespace game_run;

void PushMouse(int x, int y, int type = SDL_MOUSEMOTION, bool down = false) {
  SDL_Event e = {};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

struct Seen {
  int comicPages = 0;  // the most pages of the opening comic read
  bool mapAfterComic = false;
  int gameAtLevel = 0;  // the story level current when the game became current
  int timeless = -1;
  int frameOfGame = 0;
  int step = 0;  // the input script's clock
};

TEST_F(InputRun, ANewPlayerReadsTheOpeningComicAndStartsTheFirstLevelFromTheMap) {
  static Seen seen;
  seen = Seen{};
  g_quitAtFrame = 3000;
  g_duringFrame = [] {
    // A new player, named as the main menu asks, then what its story button queues.
    ASSERT_TRUE(createProfile("Mia"));
    ASSERT_TRUE(selectProfile("Mia"));
    getModulManager().pushCommand(CMD_DESTROY_MODULE, MODULE_INTRO);
    getModulManager().pushCommand(CMD_CREATE_MODULE, MODULE_MAP);
    getModulManager().pushCommand(CMD_SET_CURRENT, MODULE_MAP);
  };
  g_eachFrame = [] {
    TRV_I_Module* current = getModuleDispatcher().getCurrentModule();
    if (auto* comics = dynamic_cast<ComicsScreen*>(current)) {
      if (comics->getState() == ComicsScreen::Reading && getActiveProfile()->comicNumber == 1) {
        seen.comicPages = std::max(seen.comicPages, comics->getPage());
        // Escape down on one frame, up on the next.
        PushKey(++seen.step % 2 == 1, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
      }
    } else if (auto* map = dynamic_cast<T_Map*>(current)) {
      if (seen.comicPages > 0) seen.mapAfterComic = true;
      if (map->getState() == T_Map::Interactive) {
        // Over the play button, then a press and a release on it.
        const int phase = ++seen.step % 40;
        if (phase == 1) PushMouse(670, 565);
        if (phase == 20) PushMouse(670, 565, SDL_MOUSEBUTTONDOWN, true);
        if (phase == 30) PushMouse(670, 565, SDL_MOUSEBUTTONUP, false);
      }
    } else if (current && current == getModuleDispatcher().getModule(MODULE_GAME) &&
               !seen.frameOfGame) {
      seen.frameOfGame = g_frames;
      seen.gameAtLevel = getActiveProfile()->getModeRecord()->current_level;
      seen.timeless = getActiveProfile()->timeless;
      Q_QuitFlag = true;
    }
  };
  Q_Run();
  EXPECT_EQ(seen.comicPages, 6) << "every page of the opening comic";
  EXPECT_TRUE(seen.mapAfterComic);
  ASSERT_GT(seen.frameOfGame, 0) << "the game never became current";
  EXPECT_EQ(seen.gameAtLevel, 1);
  EXPECT_EQ(seen.timeless, 0);
  EXPECT_NE(Log().find("Tamberlin"), std::string::npos);
}

}  // namespace
