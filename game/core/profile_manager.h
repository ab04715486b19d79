// All player profiles: the table PROFILES (name -> profile table, its id at entry 0) in the
// game's Lua state, the active profile loaded from one entry of it, and "profiles.lua".
// - Every change to the tables is a generated piece of Lua text run in the game's state; a
//   text that fails changes nothing. Names always enter that text as escaped string
//   literals, so any name, typed or hand-edited, is stored as exactly its bytes.
// - The active profile is one object for the whole run, overwritten in place by a switch;
//   its latest values live in the object until it is committed (by selecting another
//   profile, or by saveProfiles).
// - "profiles.lua" and "default_profile.lua" run sandboxed; a broken one is kept aside as
//   name + ".broken" and the shipped default runs instead, so a save after a bad load cannot
//   wipe the players' progress. saveProfiles replaces the file atomically.
// - Ids grow by one per created profile and order the list.
// - A read keeps what the game itself can make: at most MAX_PROFILES profiles (the oldest by
//   id) with names of at most MAX_NAME_LENGTH bytes; the rest is dropped with a log line,
//   so a tiny hand-made file can never become a save the next start cannot read.
#pragma once

#include <string>
#include <vector>

#include "game/core/profile.h"

struct lua_State;

// The profiles window creates no more; its edit field types no longer names.
enum { MAX_PROFILES = 7, MAX_NAME_LENGTH = 99 };

// Start-up: L becomes the profiles' state and profile the active object (the manager owns
// it; an earlier, different active object is deleted).
void loadProfiles(lua_State* L, T_TamberlinProfile* profile);
void saveProfiles();
std::vector<std::string> listProfiles();  // by id, oldest first
bool createProfile(const std::string& name);
bool renameProfile(const std::string& oldName, const std::string& newName);
bool deleteProfile(const std::string& name);
bool selectProfile(const std::string& name);
// The Lua text that stores the profile into PROFILES.
std::string profileCommitText(const BaseProfile& profile);
void resetProfilesTable();

// The active profile: never null (made on first use when loadProfiles has not run yet).
T_TamberlinProfile* getActiveProfile();
// The values of a new profile, as DEFAULT_PROFILE held them at start-up.
T_TamberlinProfile* getDefaultProfile();
const std::string& getActiveProfileName();
