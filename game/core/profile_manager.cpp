#include "game/core/profile_manager.h"

#include <algorithm>
#include <climits>
#include <lua.hpp>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "game/core/user_files.h"

namespace {

constexpr const char* kTag = "A0_PROFILES";
constexpr const char* kProfilesFile = "profiles.lua";
constexpr const char* kDefaultFile = "default_profile.lua";
constexpr const char* kProfiles = "PROFILES";
constexpr const char* kLastId = "PROFILE_LAST_ID";
constexpr const char* kActiveName = "ACTIVE_PROFILE";
constexpr const char* kDefaultProfile = "DEFAULT_PROFILE";

lua_State* g_L = nullptr;
int g_lastId = 0;
std::unique_ptr<T_TamberlinProfile> g_active;
std::unique_ptr<T_TamberlinProfile> g_default;

T_TamberlinProfile& Active() {
  if (!g_active) g_active = std::make_unique<T_TamberlinProfile>();
  return *g_active;
}

// PROFILES["<name>"], the name as an escaped literal.
std::string Key(const std::string& name) {
  return std::string(kProfiles) + "[\"" + luaQuote(name) + "\"]";
}

// Runs generated text in the profiles' state; a text that fails changes nothing further.
bool Run(const std::string& text) {
  const int top = lua_gettop(g_L);
  const bool ran =
      LUA_LoadText(g_L, text.data(), text.size(), "=profiles") == 0 && lua_pcall(g_L, 0, 0, 0) == 0;
  lua_settop(g_L, top);
  return ran;
}

int NumberOr0(lua_State* L, int index) {
  return lua_isnumber(L, index) ? LUA_NumberToInt(lua_tonumber(L, index)) : 0;
}

// Entry 0 of the profile table at the index.
int ReadId(lua_State* L, int index) {
  lua_rawgeti(L, index, 0);
  const int id = NumberOr0(L, -1);
  lua_pop(L, 1);
  return id;
}

// Pushes PROFILES[name] and answers true when it is a table; pushes nothing otherwise.
bool PushProfile(const std::string& name) {
  if (!lua_checkstack(g_L, 4)) return false;
  lua_getglobal(g_L, kProfiles);
  if (lua_istable(g_L, -1)) {
    lua_pushlstring(g_L, name.data(), name.size());
    lua_rawget(g_L, -2);
    lua_remove(g_L, -2);
    if (lua_istable(g_L, -1)) return true;
  }
  lua_pop(g_L, 1);
  return false;
}

// The active object takes the values and the id of its own table, keeping its name.
void ReloadActive() {
  if (!PushProfile(Active().name)) return;
  Active().readFromLua(g_L);
  Active().id = ReadId(g_L, -1);
  lua_pop(g_L, 1);
}

struct Entry {
  int id;
  std::string name;
};

// The profiles in PROFILES; keys that are not strings and values that are not tables are
// counted in skipped and left out (they are then not saved either).
std::vector<Entry> Entries(int* skipped) {
  std::vector<Entry> entries;
  if (!g_L || !lua_checkstack(g_L, 4)) return entries;
  lua_getglobal(g_L, kProfiles);
  if (lua_istable(g_L, -1)) {
    const int t = lua_gettop(g_L);
    lua_pushnil(g_L);
    while (lua_next(g_L, t)) {
      // A string key is read in place: only number keys would be converted by lua_tolstring.
      if (lua_type(g_L, -2) == LUA_TSTRING && lua_istable(g_L, -1)) {
        size_t len = 0;
        const char* name = lua_tolstring(g_L, -2, &len);
        entries.push_back({ReadId(g_L, lua_gettop(g_L)), std::string(name, len)});
      } else if (skipped) {
        ++*skipped;
      }
      lua_pop(g_L, 1);
    }
  }
  lua_pop(g_L, 1);
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.id != b.id ? a.id < b.id : a.name < b.name;
  });
  return entries;
}

// Removes what the game could not have written: names longer than it types, and profiles
// past the number it creates (the newest go).
void DropExcessProfiles() {
  std::vector<Entry> entries = Entries(nullptr);
  std::vector<std::string> dropped;
  size_t kept = 0;
  for (const Entry& e : entries) {
    if (e.name.size() > MAX_NAME_LENGTH || kept == MAX_PROFILES)
      dropped.push_back(e.name);
    else
      ++kept;
  }
  if (dropped.empty() || !lua_checkstack(g_L, 4)) return;
  lua_getglobal(g_L, kProfiles);
  for (const std::string& name : dropped) {
    lua_pushlstring(g_L, name.data(), name.size());
    lua_pushnil(g_L);
    lua_rawset(g_L, -3);
  }
  lua_pop(g_L, 1);
  LOG_Module(LOG_WARNING, kTag, "loadProfiles",
             "%zu profiles dropped: more than %i, or names longer than %i bytes", dropped.size(),
             static_cast<int>(MAX_PROFILES), static_cast<int>(MAX_NAME_LENGTH));
}

void LogMissing(const char* file) {
  LOG_Module(LOG_INFO, kTag, "loadProfiles", "%s is missing; the shipped copy is used", file);
}

// Runs default_profile.lua (the shipped one when the player's is missing or broken) and
// answers whether DEFAULT_PROFILE is now a table that no profile can share yet.
bool RunDefaultFile() {
  lua_getglobal(g_L, kDefaultProfile);
  const UserFileResult result =
      runUserFile(g_L, kDefaultFile, {{kDefaultProfile, LUA_TTABLE, true}});
  if (result == UserFileResult::kMissing) LogMissing(kDefaultFile);
  lua_getglobal(g_L, kDefaultProfile);
  const bool fresh =
      result != UserFileResult::kNothing && lua_istable(g_L, -1) && !lua_rawequal(g_L, -1, -2);
  lua_pop(g_L, 2);
  return fresh;
}

}  // namespace

T_TamberlinProfile* getActiveProfile() { return &Active(); }

T_TamberlinProfile* getDefaultProfile() {
  if (!g_default) g_default.reset(Active().clone());
  return g_default.get();
}

const std::string& getActiveProfileName() { return Active().name; }

void resetProfilesTable() { Run(std::string(kProfiles) + " = {};"); }

void loadProfiles(lua_State* L, T_TamberlinProfile* profile) {
  g_L = L;
  if (profile && profile != g_active.get()) g_active.reset(profile);
  // A load starts with no active profile, so nothing is committed into the new table.
  Active().name.clear();
  g_default.reset(Active().clone());
  for (const char* global : {kProfiles, kLastId, kActiveName}) {
    lua_pushnil(L);
    lua_setglobal(L, global);
  }

  const UserFileResult result = runUserFile(L, kProfilesFile,
                                            {{kProfiles, LUA_TTABLE, true},
                                             {kLastId, LUA_TNONE, false},
                                             {kActiveName, LUA_TNONE, false}});
  if (result == UserFileResult::kMissing) LogMissing(kProfilesFile);
  if (result == UserFileResult::kNothing) {
    LOG_Module(LOG_WARNING, kTag, "loadProfiles", "no profiles could be read; starting with none");
    resetProfilesTable();
  } else {
    lua_getglobal(L, kLastId);
    g_lastId = NumberOr0(L, -1);
    lua_pop(L, 1);
    // A hand-edited counter below an existing id would hand that id out again.
    int skipped = 0;
    for (const Entry& e : Entries(&skipped)) g_lastId = std::max(g_lastId, e.id);
    DropExcessProfiles();
    if (skipped > 0)
      LOG_Module(LOG_WARNING, kTag, "loadProfiles", "%i entries of %s are not profiles; left out",
                 skipped, kProfiles);
    lua_getglobal(L, kActiveName);
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
      size_t len = 0;
      const char* name = lua_tolstring(L, -1, &len);
      const std::string active(name, len);
      lua_pop(L, 1);
      selectProfile(active);
    } else {
      lua_pop(L, 1);
    }
  }

  RunDefaultFile();
  lua_getglobal(L, kDefaultProfile);
  if (!lua_istable(L, -1))
    LOG_Module(LOG_WARNING, kTag, "loadProfiles", "%s is not a table; new profiles start empty",
               kDefaultProfile);
  g_default->readFromLua(L);
  lua_pop(L, 1);
}

bool selectProfile(const std::string& name) {
  if (!g_L || name == Active().name) return true;
  if (!Active().name.empty()) Run(profileCommitText(Active()));
  if (PushProfile(name)) {
    Active().readFromLua(g_L);
    Active().id = ReadId(g_L, -1);
    Active().name = name;
    lua_pop(g_L, 1);
  }
  return true;
}

bool createProfile(const std::string& name) {
  if (!g_L) return true;
  // Without a fresh DEFAULT_PROFILE the new entry would share the table of the profile made
  // before it; the default object's own text gives it a table of its own.
  const std::string source = RunDefaultFile() ? kDefaultProfile : getDefaultProfile()->serialize();
  if (g_lastId < INT_MAX) ++g_lastId;
  Run(Key(name) + " = " + source + ";" + Key(name) + "[0] = " + luaInt(g_lastId) + ";");
  // The active profile's name now holds a fresh table: the object must not commit its old
  // values over it.
  if (name == Active().name) ReloadActive();
  return true;
}

bool renameProfile(const std::string& oldName, const std::string& newName) {
  if (!g_L || oldName == newName) return true;
  // Moving a missing entry would only delete the one under the new name.
  if (!PushProfile(oldName)) return true;
  lua_pop(g_L, 1);
  const bool ontoActive = !Active().name.empty() && Active().name == newName;
  if (Active().name == oldName) Active().name = newName;
  Run(Key(newName) + " = " + Key(oldName) + "; " + Key(oldName) + " = nil;");
  // The moved profile replaced the active one's table; the object follows it, so the next
  // commit does not undo the rename.
  if (ontoActive) ReloadActive();
  return true;
}

bool deleteProfile(const std::string& name) {
  if (!g_L) return true;
  Run(Key(name) + " = nil;");
  if (Active().name == name) Active().name.clear();
  return true;
}

std::string profileCommitText(const BaseProfile& profile) {
  return Key(profile.name) + " = " + profile.serialize() + ";\n" + Key(profile.name) +
         "[0] = " + luaInt(profile.id) + ";\n\n";
}

std::vector<std::string> listProfiles() {
  std::vector<std::string> names;
  for (Entry& e : Entries(nullptr)) names.push_back(std::move(e.name));
  return names;
}

void saveProfiles() {
  if (!g_L) return;
  const std::string remembered = Active().name;
  std::string text = std::string(kProfiles) + " = {};\n" + kLastId + " = " + luaInt(g_lastId) +
                     ";\n" + kActiveName + " = \"" + luaQuote(remembered) + "\";\n";
  // Each profile is written as a read gives it back; the active one with its latest values.
  for (const std::string& name : listProfiles()) {
    selectProfile(name);
    text += profileCommitText(Active());
  }
  writeUserFile(kProfilesFile, text);
  // A save must not change who is playing: with no active profile, none stays active.
  if (remembered.empty())
    Active().name.clear();
  else
    selectProfile(remembered);
}
