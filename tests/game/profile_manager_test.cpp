// The profile store: its operations on the Lua tables, the active profile object, and
// "profiles.lua" written, read back, broken and cut short.
#include "game/core/profile_manager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <lua.hpp>
#include <string>
#include <vector>

#include "game/core/game_lua.h"
#include "tests/support/temp_user_folder.h"

namespace {

// Each test writes Lua text as the user's profiles.lua, loads it, calls the store's functions and
// then looks at three places: the active object, the tables in the Lua state, and the saved file.
// These can differ, because edits to the active object reach its table only on a switch to another
// profile or on a save. To prove that a value came from the file, a test clears PROFILES between
// saving and reloading.
constexpr const char* kShippedDefaults = TAMBERLIN_TEST_DATA "/../../data/userdata";

using Names = std::vector<std::string>;

// The Lua state comes from getGameLua() and is not rebuilt here, so globals may outlast a test.
// The folder is a member, and googletest makes a new fixture object for each test, so files do not
// carry over.
class Profiles : public testing::Test {
 protected:
  // The shipped files are copied into the test's folder, so tests can remove or replace them there
  // without touching the real data. CANARY is cleared because an earlier test may have left it
  // set.
  void SetUp() override {
    for (const char* file : {"profiles.lua", "default_profile.lua"})
      std::filesystem::copy_file(std::string(kShippedDefaults) + "/" + file, folder_.Shipped(file));
    SetGlobal("CANARY", "nil");
  }
  void Load(const std::string& text) {
    folder_.Write(folder_.User("profiles.lua"), text);
    Reload();
  }
  // Passes a newly made profile rather than the one in use, so values compared after a reload are
  // not just leftovers in the old object.
  static void Reload() { loadProfiles(L(), new T_TamberlinProfile); }
  static lua_State* L() { return getGameLua().GetState(); }
  // The value is pasted in as Lua source: "nil" clears the global, "{ stale = {} }" builds a
  // table, and a string would need its own quotes.
  static void SetGlobal(const char* name, const char* value) {
    ASSERT_EQ(luaL_dostring(L(), (std::string(name) + " = " + value).c_str()), 0);
  }
  static std::string Type(const std::string& expression) {
    luaL_dostring(L(), ("return type(" + expression + ")").c_str());
    // The text is copied before the pop, since Lua guarantees the pointer only while the value is
    // on the stack.
    std::string type = lua_tostring(L(), -1);
    lua_pop(L(), 1);
    return type;
  }
  // The stored table of a profile as the record reads it, and its id.
  static std::string Stored(const std::string& name, int* id = nullptr) {
    lua_getglobal(L(), "PROFILES");
    // Pushed with its length, so a name with a zero byte inside is looked up whole.
    lua_pushlstring(L(), name.data(), name.size());
    lua_rawget(L(), -2);
    if (!lua_istable(L(), -1)) {
      lua_pop(L(), 2);
      return "(none)";
    }
    T_TamberlinProfile p;
    // Reads the table on top of the stack and must leave it there, because the next line takes the
    // id from key 0 of that same table. The final pop of three removes the id, the profile and
    // PROFILES. For a missing profile the function returns earlier and leaves *id unchanged.
    p.readFromLua(L());
    lua_rawgeti(L(), -1, 0);
    if (id) *id = static_cast<int>(lua_tointeger(L(), -1));
    lua_pop(L(), 3);
    return p.serialize();
  }
  std::string File() const { return folder_.Read(folder_.User("profiles.lua")); }
  static T_TamberlinProfile& Active() { return *getActiveProfile(); }

  fixture::TempUserFolder folder_;
};

TEST_F(Profiles, NoProfilesSavesOnlyTheHeader) {
  Load("PROFILES = {}");
  EXPECT_EQ(listProfiles(), Names{});
  EXPECT_EQ(getActiveProfileName(), "");
  saveProfiles();
  // The loaded text sets neither a counter nor an active name, so 0 and the empty name show that
  // nothing from an earlier load leaks into the file.
  EXPECT_EQ(File(), "PROFILES = {};\nPROFILE_LAST_ID = 0;\nACTIVE_PROFILE = \"\";\n");
  // The default profile comes from the shipped default_profile.lua.
  EXPECT_EQ(getDefaultProfile()->records[GAMETYPE_STORY].life, 3);
  EXPECT_TRUE(getDefaultProfile()->showTips);
}

TEST_F(Profiles, SavedFileRunsBackToTheSameProfiles) {
  Load("PROFILES = {}");
  createProfile("Ann");
  createProfile("Bo");
  selectProfile("Bo");
  Active().records[GAMETYPE_STORY].score = 4100;
  Active().trophies[3] = 1;
  // Switching to Ann commits Bo's score and trophy to Bo's table. Ann's own edits below stay in
  // the active object until saveProfiles().
  selectProfile("Ann");
  Active().tips[32] = 1;
  Active().new_trophy = 4;
  const std::string ann = Active().serialize();
  saveProfiles();
  EXPECT_EQ(getActiveProfileName(), "Ann");
  const std::string text = File();
  EXPECT_EQ(text.substr(0, text.find("PROFILES[")),
            "PROFILES = {};\nPROFILE_LAST_ID = 2;\nACTIVE_PROFILE = \"Ann\";\n");
  // The id is not part of the serialized table; it follows as a separate assignment to key 0.
  EXPECT_NE(text.find("PROFILES[\"Ann\"] = " + ann + ";\nPROFILES[\"Ann\"][0] = 1;\n\n"),
            std::string::npos);
  const std::string bo = Stored("Bo");

  // Without this the tables still in memory could satisfy the checks even if the file had lost
  // something.
  SetGlobal("PROFILES", "nil");
  Reload();
  EXPECT_EQ(listProfiles(), (Names{"Ann", "Bo"}));
  EXPECT_EQ(getActiveProfileName(), "Ann");
  EXPECT_EQ(Active().serialize(), ann);
  EXPECT_EQ(Active().id, 1);
  EXPECT_EQ(Stored("Bo"), bo);
  EXPECT_NE(bo.find("score = 4100;"), std::string::npos);
  createProfile("Cy");  // the counter came back too
  int id = 0;
  Stored("Cy", &id);
  EXPECT_EQ(id, 3);
  saveProfiles();
  EXPECT_NE(File().find("\nPROFILE_LAST_ID = 3;\n"), std::string::npos);
}

// Each name goes through create, select, save, reload, rename and delete. One has a control byte
// followed by a digit, because a Lua decimal escape takes up to three digits: \1 written before a
// 1 would read back as \11.
TEST_F(Profiles, HostileNamesAreStoredAsTheirBytesAndNeverRun) {
  // A name that escaped its literal would end the test binary with 7, or set CANARY.
  const std::string names[] = {
      "x\"] = nil; os.exit(7) --",
      "x\"] = nil; CANARY = 1 --",
      "quote\" and back\\slash\\",
      "two\nlines\r\tand tab",
      std::string("\x01") + "1\x7f" + std::string(1, '\0') + "9",
      "%s%n%%",
      "]]--[[ CANARY = 2 --]]",
      "Zo\xc3\xab",
  };
  Load("PROFILES = {}");
  // Created first, so it has the lower id and stays at the head of the list; it shows that work on
  // a hostile name leaves its neighbour alone.
  createProfile("keeper");
  for (const std::string& name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    createProfile(name);
    selectProfile(name);
    ASSERT_EQ(getActiveProfileName(), name);
    Active().records[GAMETYPE_STORY].score = 77;
    saveProfiles();
    SetGlobal("PROFILES", "nil");
    Reload();
    EXPECT_EQ(getActiveProfileName(), name);
    EXPECT_EQ(Active().records[GAMETYPE_STORY].score, 77);
    EXPECT_EQ(listProfiles(), (Names{"keeper", name}));
    renameProfile(name, name + "'");
    EXPECT_EQ(getActiveProfileName(), name + "'");
    EXPECT_EQ(listProfiles(), (Names{"keeper", name + "'"}));
    deleteProfile(name + "'");
    EXPECT_EQ(listProfiles(), Names{"keeper"});
    EXPECT_EQ(getActiveProfileName(), "");
  }
  EXPECT_EQ(Type("CANARY"), "nil");
}

// The file names 'late' before 'early', but ids 4 and 2 put 'early' first. The new profile gets 5,
// one above the stored counter.
TEST_F(Profiles, IdsOrderTheListAndNewProfilesComeLast) {
  Load(
      "PROFILES = {}; PROFILE_LAST_ID = 4;"
      "PROFILES['late'] = {}; PROFILES['late'][0] = 4;"
      "PROFILES['early'] = {}; PROFILES['early'][0] = 2;");
  EXPECT_EQ(listProfiles(), (Names{"early", "late"}));
  createProfile("new");
  int id = 0;
  Stored("new", &id);
  EXPECT_EQ(id, 5);
  EXPECT_EQ(listProfiles(), (Names{"early", "late", "new"}));

  // A counter below an existing id would hand that id out again.
  Load("PROFILES = {old = {[0] = 9}}; PROFILE_LAST_ID = 1;");
  // The counter says 1 but 'old' holds 9, so the next id is 9 + 1 = 10.
  createProfile("next");
  Stored("next", &id);
  EXPECT_EQ(id, 10);
  EXPECT_EQ(listProfiles(), (Names{"old", "next"}));
}

// An entry needs both a string key and a table value: [5] has a table but a numeric key, while
// 'bad' and 'worse' have no table. The active name points at a rejected entry and the counter is
// not a number, yet 'ok' must still load.
TEST_F(Profiles, EntriesThatAreNotProfilesAreLeftOut) {
  Load(
      "PROFILES = {ok = {[0] = 1}, [5] = {[0] = 2}, bad = 3, worse = 'x'}; "
      "ACTIVE_PROFILE = 'bad'; PROFILE_LAST_ID = 'junk'");
  EXPECT_EQ(listProfiles(), Names{"ok"});
  EXPECT_EQ(getActiveProfileName(), "");
  selectProfile("bad");
  EXPECT_EQ(getActiveProfileName(), "");
  saveProfiles();
  SetGlobal("PROFILES", "nil");
  Reload();
  EXPECT_EQ(listProfiles(), Names{"ok"});
}

// A loop of a hundred bytes once made 200,000 profiles and a save the next start refused.
TEST_F(Profiles, ATinyFileCannotBuildMoreProfilesThanTheGameMakes) {
  // The 100-byte name has id 0 and would head the list if its length were accepted. Of the rest,
  // the seven lowest ids stay, so p9 is dropped although the file calls it active.
  Load("PROFILES = {} for i = 1, 20000 do PROFILES['p' .. i] = {[0] = i} end PROFILES['" +
       std::string(100, 'n') + "'] = {[0] = 0} ACTIVE_PROFILE = 'p9'");
  EXPECT_EQ(listProfiles(), (Names{"p1", "p2", "p3", "p4", "p5", "p6", "p7"}));
  EXPECT_EQ(getActiveProfileName(), "") << "a dropped profile is not active";
  saveProfiles();
  const std::string saved = File();
  EXPECT_LT(saved.size(), 20000u);
  Reload();
  EXPECT_EQ(listProfiles().size(), 7u);
  // Saving what was just loaded must give the same bytes, so the trimming happens once and the
  // file then stays stable.
  saveProfiles();
  EXPECT_EQ(File(), saved);
}

// The longest accepted name; the test above shows 100 bytes being dropped.
TEST_F(Profiles, ANameAtTheEditFieldsLengthIsKept) {
  const std::string longest(99, 'n');
  Load("PROFILES = {['" + longest + "'] = {[0] = 1}} ACTIVE_PROFILE = '" + longest + "'");
  EXPECT_EQ(listProfiles(), Names{longest});
  EXPECT_EQ(getActiveProfileName(), longest);
}

TEST_F(Profiles, SelectingTheActiveNameKeepsUnsavedValuesUntilTheSave) {
  Load("PROFILES = {}");
  createProfile("Ann");
  selectProfile("Ann");
  Active().td_elements_collected = 500;
  // Selecting the active name again neither commits nor rereads. A commit would put 500 into the
  // stored table, and a reread would replace the 500 in the object with the old value.
  selectProfile("Ann");
  EXPECT_EQ(Stored("Ann").find("td_elements_collected = 500;"), std::string::npos);
  saveProfiles();
  EXPECT_NE(File().find("td_elements_collected = 500;"), std::string::npos);
  EXPECT_EQ(Active().td_elements_collected, 500);
}

TEST_F(Profiles, SwitchingOverwritesTheOneActiveObjectAndCommitsTheOldProfile) {
  Load("PROFILES = {}");
  createProfile("Ann");
  createProfile("Bo");
  // Callers may hold this pointer across a switch: the object is refilled in place, so the address
  // and the chosen mode stay while the records become Bo's.
  T_TamberlinProfile* active = getActiveProfile();
  selectProfile("Ann");
  active->setGameMode(GAMETYPE_ENDLESS);
  active->getModeRecord()->life = 5;
  active->timeless = 1;
  selectProfile("Bo");
  EXPECT_EQ(getActiveProfile(), active);
  EXPECT_EQ(active->id, 2);
  EXPECT_EQ(active->getModeRecord(), &active->records[GAMETYPE_ENDLESS]);
  EXPECT_EQ(active->getModeRecord()->life, 0);  // Bo's own record
  EXPECT_EQ(active->timeless, 1);               // run-time fields survive a switch
  EXPECT_NE(Stored("Ann").find("ENDLESS_DATA = { life = 5;"), std::string::npos);
}

TEST_F(Profiles, DeletingTheActiveProfileLeavesNoneAndCommitsNothing) {
  Load("PROFILES = {}");
  createProfile("Ann");
  createProfile("Bo");
  selectProfile("Ann");
  // This must also clear the active name, or the switch to Bo would write the old object back
  // under "Ann".
  deleteProfile("Ann");
  EXPECT_EQ(getActiveProfileName(), "");
  selectProfile("Bo");
  EXPECT_EQ(listProfiles(), Names{"Bo"});  // Ann did not come back with a commit
  EXPECT_EQ(getActiveProfileName(), "Bo");
}

TEST_F(Profiles, CreatingTheActiveNameAnewGivesAFreshProfile) {
  Load("PROFILES = {}");
  createProfile("Ann");
  selectProfile("Ann");
  Active().records[GAMETYPE_STORY].score = 999;
  Active().trophies[0] = 1;
  // Creating over the active name must also drop the active state. Otherwise the next select would
  // count as reselecting the same name and keep the score of 999.
  createProfile("Ann");
  selectProfile("Ann");
  EXPECT_EQ(Active().id, 2);
  EXPECT_EQ(Active().records[GAMETYPE_STORY].score, 0);
  EXPECT_EQ(Active().trophies[0], 0);
  saveProfiles();
  int id = 0;
  EXPECT_EQ(Stored("Ann", &id), getDefaultProfile()->serialize());
  EXPECT_EQ(id, 2);
}

TEST_F(Profiles, RenamingMovesTheProfileAndTheActiveName) {
  Load("PROFILES = {}");
  createProfile("Ann");
  createProfile("Bo");
  selectProfile("Ann");
  renameProfile("Ann", "Ann");
  EXPECT_EQ(listProfiles(), (Names{"Ann", "Bo"}));
  renameProfile("Ann", "Anna");
  EXPECT_EQ(getActiveProfileName(), "Anna");
  EXPECT_EQ(listProfiles(), (Names{"Anna", "Bo"}));
  renameProfile("nobody", "Bo");  // a missing profile does not wipe Bo
  EXPECT_EQ(listProfiles(), (Names{"Anna", "Bo"}));

  // Another profile renamed onto the active name replaces it, and a commit keeps that.
  selectProfile("Bo");
  Active().records[GAMETYPE_STORY].score = 1;
  // Commits Bo's score of 1. Anna's 2, set next, exists only in the active object when Bo is
  // renamed over her.
  selectProfile("Anna");
  Active().records[GAMETYPE_STORY].score = 2;
  renameProfile("Bo", "Anna");
  // The object now holds Bo's data and id 2. Had it kept Anna's 2, the save below would commit
  // that over the renamed profile.
  EXPECT_EQ(Active().records[GAMETYPE_STORY].score, 1);
  EXPECT_EQ(Active().id, 2);
  saveProfiles();
  EXPECT_EQ(listProfiles(), Names{"Anna"});
  EXPECT_NE(Stored("Anna").find("score = 1;"), std::string::npos);
}

TEST_F(Profiles, SavingWithNoActiveProfileKeepsNoneActive) {
  Load("PROFILES = {}");
  createProfile("Ann");
  createProfile("Bo");
  saveProfiles();
  EXPECT_EQ(getActiveProfileName(), "");
  EXPECT_NE(File().find("ACTIVE_PROFILE = \"\";"), std::string::npos);
}

TEST_F(Profiles, BrokenFileIsKeptAsideAndTheNextSaveLeavesItAlone) {
  const std::string good =
      "PROFILES = {};\nPROFILE_LAST_ID = 1;\nACTIVE_PROFILE = \"Ann\";\n"
      "PROFILES[\"Ann\"] = {showHelp = 1;STORY_DATA = { life = 2; }};\n"
      "PROFILES[\"Ann\"][0] = 1;\n\n";
  // Cutting 20 bytes leaves the last statement as "PROFI", so the whole chunk fails to compile and
  // not even the complete lines before it run. Other cases compile but never end, try to quit the
  // process, set the wrong type, or begin with the signature of precompiled Lua.
  const std::string cases[] = {
      good.substr(0, good.size() - 20),  // cut short
      "PROFILES = {{{",
      "PROFILES = 5",
      "ACTIVE_PROFILE = 'Ann'",  // no PROFILES at all
      "while true do end",
      "os.exit(3)",
      std::string("\033Lua"),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(testing::PrintToString(text));
    std::filesystem::remove(folder_.User("profiles.lua.broken"));
    // A load that fails without resetting PROFILES would list 'stale' here.
    SetGlobal("PROFILES", "{ stale = {} }");
    Load(text);
    EXPECT_EQ(listProfiles(), Names{});
    EXPECT_EQ(getActiveProfileName(), "");
    EXPECT_EQ(Type("PROFILES"), "table");
    EXPECT_EQ(folder_.Read(folder_.User("profiles.lua.broken")), text);
    createProfile("Tom");  // the store still works
    saveProfiles();
    EXPECT_EQ(listProfiles(), Names{"Tom"});
    EXPECT_EQ(folder_.Read(folder_.User("profiles.lua.broken")), text);
  }
  // A missing file is not broken: the shipped one runs.
  std::filesystem::remove(folder_.User("profiles.lua"));
  std::filesystem::remove(folder_.User("profiles.lua.broken"));
  Reload();
  EXPECT_EQ(listProfiles(), Names{});
  EXPECT_FALSE(std::filesystem::exists(folder_.User("profiles.lua.broken")));
}

TEST_F(Profiles, NoFileAndNoShippedCopyStillGiveAStore) {
  std::filesystem::remove(folder_.Shipped("profiles.lua"));
  std::filesystem::remove(folder_.Shipped("default_profile.lua"));
  Reload();
  EXPECT_EQ(Type("PROFILES"), "table");
  createProfile("Ann");
  EXPECT_EQ(listProfiles(), Names{"Ann"});
}

TEST_F(Profiles, TwoProfilesNeverShareATableWhenTheDefaultFileFails) {
  Load("PROFILES = {}");
  createProfile("Ann");
  // With the shipped copy gone there is nothing to fall back on. Creating Bo meets the broken user
  // file and moves it aside, so Cy then finds no default file at all.
  std::filesystem::remove(folder_.Shipped("default_profile.lua"));
  folder_.Write(folder_.User("default_profile.lua"), "DEFAULT_PROFILE = ");
  createProfile("Bo");
  EXPECT_TRUE(std::filesystem::exists(folder_.User("default_profile.lua.broken")));
  createProfile("Cy");  // and with no file at all
  // Changes a different field in each raw table; if two profiles shared one, the change would show
  // up in the other.
  ASSERT_EQ(luaL_dostring(L(), "PROFILES['Bo'].showTips = 0; PROFILES['Cy'].showHelp = 0"), 0);
  EXPECT_NE(Stored("Ann").find("showHelp = 1;showTips = 1;"), std::string::npos);
  EXPECT_NE(Stored("Bo").find("showHelp = 1;showTips = 0;"), std::string::npos);
  EXPECT_NE(Stored("Cy").find("showHelp = 0;showTips = 1;"), std::string::npos);
  int ids[3] = {};
  Stored("Ann", &ids[0]);
  Stored("Bo", &ids[1]);
  Stored("Cy", &ids[2]);
  EXPECT_EQ(ids[0] + 1, ids[1]);
  EXPECT_EQ(ids[1] + 1, ids[2]);
}

TEST_F(Profiles, BrokenDefaultProfileFallsBackToTheShippedOne) {
  // Valid Lua that runs without error, but it sets a string where a table is needed, so checking
  // for syntax errors alone would not catch it.
  folder_.Write(folder_.User("default_profile.lua"), "DEFAULT_PROFILE = 'three lives'");
  Load("PROFILES = {}");
  EXPECT_EQ(getDefaultProfile()->records[GAMETYPE_STORY].life, 3);
  EXPECT_EQ(folder_.Read(folder_.User("default_profile.lua.broken")),
            "DEFAULT_PROFILE = 'three lives'");
}

TEST_F(Profiles, ASaveCutShortByAFullDiskLeavesTheOldFileWhole) {
  Load("PROFILES = {}");
  createProfile("Ann");
  saveProfiles();
  const std::string before = File();
  for (int i = 0; i < 5; ++i) createProfile("player " + std::to_string(i));
  // The file size limit stands in for a full disk: the write stops part way.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Going over the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write fails with an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  saveProfiles();
  // The limit covers the whole process, so it is lifted before the checks and before the second
  // save, which has to succeed.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(File(), before);
  for (const auto& entry : std::filesystem::directory_iterator(folder_.User("")))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  EXPECT_EQ(listProfiles().size(), 6u);  // the profiles stay in memory
  saveProfiles();
  EXPECT_NE(File().find("player 4"), std::string::npos);
}

}  // namespace
