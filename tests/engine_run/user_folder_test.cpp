/*
 * Checks, on real folders below a temporary root, how Q_FindUserDataFolder chooses where user data
 * goes. The first test works down the choices by making the better ones impossible to create, and
 * compares both the folder and the notes that explain each refusal. The second leaves the data
 * home unset and looks at what the search does to a folder already in use.
 */
#include "engine/run/user_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/temp_env.h"

namespace {

TEST(UserFolder, PrefersDataHomeThenConfigHomeAndNeverTheShippedDefaults) {
  TempEnv env("user_folder");
  // No folder can be created below a regular file, not even by root, so "blocked/data" fails
  // whoever runs the test.
  env.Write("blocked", "a file where a folder should be");
  const std::string cwd = env.Path("work");
  struct Case {
    const char* name;
    const char* data;    // XDG_DATA_HOME below the root
    const char* config;  // XDG_CONFIG_HOME below the root
    std::string expected;
    std::vector<std::string> notes;
  } cases[] = {
      {"data home", "data", "config", env.Path("data/QuarrowGames/App"), {}},
      {"data home not usable", "blocked/data", "config", env.Path("config/QuarrowGames/App"),
       {"can't create \"" + env.Path("blocked/data") + "\""}},
      {"neither usable", "blocked/data", "blocked/config", "",
       {"can't create \"" + env.Path("blocked/data") + "\"",
        "can't create \"" + env.Path("blocked/config") + "\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("XDG_DATA_HOME", env.Path(c.data).c_str(), 1);
    setenv("XDG_CONFIG_HOME", env.Path(c.config).c_str(), 1);
    std::vector<std::string> notes;
    EXPECT_EQ(Q_FindUserDataFolder(true, "App", cwd, &notes), c.expected);
    EXPECT_EQ(notes, c.notes);
  }
  // Comes before the call with false, whose answer is this same folder: the three calls with true
  // must not have made it.
  EXPECT_FALSE(env.Exists("work/userdata"));
  EXPECT_EQ(Q_FindUserDataFolder(false, "App", cwd), env.Path("work/userdata"));
}

TEST(UserFolder, UnsetDataHomeMeansLocalShareAndNothingIsLeftBehind) {
  TempEnv env("user_folder_home");
  unsetenv("XDG_DATA_HOME");
  env.Write("home/.local/share/QuarrowGames/App/1.dat", "the player's own file");
  EXPECT_EQ(Q_FindUserDataFolder(true, "App", env.Path("work")),
            env.Path("home/.local/share/QuarrowGames/App"));
  EXPECT_EQ(env.Read("home/.local/share/QuarrowGames/App/1.dat"), "the player's own file");
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(env.Path("home/.local/share/QuarrowGames/App"))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1) << "the write probe must leave no file";
}

}  // namespace
