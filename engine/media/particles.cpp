/*
 * Turns the `ps` data into records in fixed arrays, then builds, moves, updates and draws particle
 * instances from them. VID_InitPS must load sprites before sources, because a source is accepted
 * only if its sprite name is already known; source names inside an original are resolved later,
 * when VID_CreatePS builds an instance. An instance then goes through VID_StartPS, repeated
 * VID_UpdatePS and VID_RenderPS calls, and VID_DeletePS. The arrays live in one shared state, a
 * record's index is its public id, and `used` tells whether that id is taken. PSGroup works on top
 * through those ids and the same VID_ functions.
 */
#include "engine/media/particles.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/calc.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/text_copy.h"
#include "engine/core/timing.h"
#include "engine/media/fx.h"
#include "engine/media/video.h"
#include "platform/hge_particle.h"

namespace {

constexpr const char* kTag = "Q_VID_PS";
constexpr const char* kTable = "ps";
constexpr const char* kSources = "SOURCE_PS";
constexpr const char* kOriginals = "ORIGINAL_PS";
constexpr const char* kSpriteFormat = "particle_%i";
constexpr int kGlowBlendChoice = 1;  // the data's blend value for colour multiply, alpha add
constexpr int kGlowBlend = BLEND_COLORMUL | BLEND_ALPHAADD;
constexpr int kFirstTriple = 10;  // Lua position 11, given from 0

// A template that is never fired itself: VID_CreatePS builds each emitter's own system from
// `ps->info`, and VID_StartPS reads the emission rate back from it.
struct PsSourceRec {
  bool used = false;
  std::unique_ptr<hgeParticleSystem> ps;
  char name[PS_NAME_SIZE] = "";
  char file[PS_NAME_SIZE] = "";
  char spriteName[PS_NAME_SIZE] = "";
  int sprite = -1;
  int blend = BLEND_DEFAULT;
  int fps = 0;
};

struct PsOriginalEmitter {
  char sourceName[PS_NAME_SIZE] = "";
  int dx = 0, dy = 0;
};

// A plain value with no owned resources, so it can be filled in a local variable and copied into
// its slot in one step. Sources are kept by name, not by index.
struct PsOriginalRec {
  bool used = false;
  char name[PS_NAME_SIZE] = "";
  int x = 0, y = 0;
  int lifetimeMin = 0, lifetimeMax = 0;
  bool fadeOut = false;
  bool randomPlacement = false;
  int placementMode = 0;
  int rangeX = 0, rangeY = 0;
  int chance = 0;
  int count = 0;
  PsOriginalEmitter emitters[PS_MAX_EMITTERS];
  int startDelay = 0;
};

// `source` stays after creation because VID_StartPS needs it to restore the emission rate. The
// current and base positions differ only after a random re-placement.
struct PsEmitter {
  int source = -1;
  float dx = 0, dy = 0;
  std::unique_ptr<hgeParticleSystem> ps;
  int sprite = -1, fps = 0, blend = BLEND_DEFAULT;
  float curX = 0, curY = 0;    // where the emitter is now
  float baseX = 0, baseY = 0;  // instance position plus offset
};

// Holds copies of the original's settings, so deleting the original does not disturb instances
// already made from it.
struct PsInstanceRec {
  bool used = false;
  int count = 0;
  PsEmitter emitters[PS_MAX_EMITTERS];
  int original = -1;
  float x = 0, y = 0;
  int lifetimeMin = 0, lifetimeMax = 0, lifetime = 0, age = 0;
  // `live` is set by VID_StartPS and opens the way to update and draw. `stopped` switches
  // VID_UpdatePS from counting the lifetime to waiting for the last particle. `finished` only
  // changes the answer of VID_IsLivePS; the record stays taken until someone deletes it.
  bool fadeOut = false, live = false, stopped = false, finished = false, autoUpdate = false,
       randomPlacement = false;
  int placementMode = 0, rangeX = 0, rangeY = 0, chance = 0;
  bool hasFx = false;
  CFX fx;
};

struct PsState {
  PsSourceRec sources[PS_MAX_SOURCES];
  PsOriginalRec originals[PS_MAX_ORIGINALS];
  PsInstanceRec instances[PS_MAX_INSTANCES];
  // The position in this list is the number in the sprite's name, which ParticleSprite relies on.
  std::vector<int> sprites;  // "particle_%i" for i from 0
  int sourcesLoaded = 0;
  int originalsLoaded = 0;
};

PsState& State() {
  static PsState* state = new PsState;  // outlives every static group's destructor
  return *state;
}

// Lines of loading and deleting single entries stay out of the log in user-folder mode.
bool Verbose() { return !Q_GetStateBool(Q_STATE_USER_FOLDERS); }

// The shared gate of the id-based calls; `func` puts the caller's name in the log line. The arrays
// never move, so the returned pointer stays valid while the caller runs other VID_ functions on
// the same id.
PsInstanceRec* Instance(int ps, const char* func) {
  if (ps >= 0 && ps < PS_MAX_INSTANCES && State().instances[ps].used) {
    return &State().instances[ps];
  }
  LOG_Module(LOG_ERROR, kTag, func, "wrong ps [%i]", ps);
  return nullptr;
}

// Compares at most 63 characters, the longest name a record can hold, so a longer name still finds
// the entry that was stored cut. With duplicate names the lowest slot wins. A null name gives -1,
// which callers report as not found.
int FindOriginal(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < PS_MAX_ORIGINALS; ++i) {
    const PsOriginalRec& o = State().originals[i];
    if (o.used && std::strncmp(o.name, name, PS_NAME_SIZE - 1) == 0) return i;
  }
  return -1;
}

// Same 63-character comparison as FindOriginal, but `name` must not be null; the caller passes a
// record's own array.
int FindSource(const char* name) {
  for (int i = 0; i < PS_MAX_SOURCES; ++i) {
    const PsSourceRec& s = State().sources[i];
    if (s.used && std::strncmp(s.name, name, PS_NAME_SIZE - 1) == 0) return i;
  }
  return -1;
}

// The id of a particle sprite by its name, or -1 for any other name.
int ParticleSprite(const char* name) {
  // Rebuilds each name from its index and compares the whole text, so "particle_1" does not match
  // "particle_12", and a number at or past the list's size is not found.
  const std::vector<int>& sprites = State().sprites;
  for (size_t i = 0; i < sprites.size(); ++i) {
    char own[PS_NAME_SIZE];
    std::snprintf(own, sizeof own, kSpriteFormat, static_cast<int>(i));
    if (std::strcmp(own, name) == 0) return sprites[i];
  }
  return -1;
}

// Resetting all emitter places, not just the first `count`, also frees a half-built instance whose
// count was never set. Fields left alone here, such as the position and lifetime, are overwritten
// by the next VID_CreatePS.
void FreeInstance(PsInstanceRec& r) {
  for (PsEmitter& e : r.emitters) e = PsEmitter();
  r.fx = CFX();
  r.used = false;
  r.live = false;
  r.count = 0;
}

// kNone means the data gives no sprite count, which start-up accepts; kFailed means a named sprite
// could not be loaded, which ends the run.
enum class SpritesLoad { kNone, kLoaded, kFailed };

SpritesLoad LoadSprites() {
  PsState& st = State();
  st.sprites.clear();
  const int n = INI_GetInt(kTable, "COMMON", "num_sprites");
  if (INI_Failed()) {
    LOG_Module(LOG_INFO, kTag, "VID_InitPS", "%i ps sprites has been loaded", 0);
    return SpritesLoad::kNone;
  }
  for (int i = 0; i < n; ++i) {
    char name[PS_NAME_SIZE];
    std::snprintf(name, sizeof name, kSpriteFormat, i);
    const int id = VID_LoadSprite(name);
    if (id < 0 || VID_Failed()) {
      LOG_Module(LOG_ERROR, kTag, "VID_InitPS", "particle sprite \"%s\" has not been loaded", name);
      Q_RunningFlag = 0;
      Q_QuitFlag = true;
      return SpritesLoad::kFailed;
    }
    VID_HoldSprite(id);  // for the whole run, so no other holder frees it
    VID_CenterSpriteHotSpot(id);
    // Reached only when every earlier sprite loaded, since a failure returns at once; that keeps
    // list position i equal to sprite number i.
    st.sprites.push_back(id);
  }
  LOG_Module(LOG_INFO, kTag, "VID_InitPS", "%i ps sprites has been loaded", n);
  return SpritesLoad::kLoaded;
}

// One entry of ps.SOURCE_PS into the next free source record; false skips it.
bool LoadSource(const char* key, int slot) {
  PsSourceRec& s = State().sources[slot];
  char file[PS_NAME_SIZE], spriteName[PS_NAME_SIZE];
  INI_GetStr(file, kTable, kSources, key, 0);
  // The failure state is collected after each read, so a single bad field among the four rejects
  // the whole entry even if later reads succeed.
  bool failed = INI_Failed();
  INI_GetStr(spriteName, kTable, kSources, key, 1);
  failed = failed || INI_Failed();
  const int fps = INI_GetInt(kTable, kSources, key, 2);
  failed = failed || INI_Failed();
  const int blend = INI_GetInt(kTable, kSources, key, 3);
  failed = failed || INI_Failed();
  if (failed) {
    LOG_Module(LOG_ERROR, kTag, "VID_InitPS", "source ps \"%s\" cannot be read", key);
    return false;
  }
  const int sprite = ParticleSprite(spriteName);
  if (sprite < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_InitPS", "source ps \"%s\": \"%s\" is not a ps sprite", key,
               spriteName);
    return false;
  }
  // The slot is touched only once all fields and the sprite have passed, so a rejected entry
  // leaves it free.
  s = PsSourceRec();
  TXT_Copy(s.name, sizeof s.name, key);
  TXT_Copy(s.file, sizeof s.file, file);
  TXT_Copy(s.spriteName, sizeof s.spriteName, spriteName);
  s.sprite = sprite;
  s.fps = fps;
  s.blend = blend == kGlowBlendChoice ? kGlowBlend : BLEND_DEFAULT;
  s.ps = std::make_unique<hgeParticleSystem>(file, VID_GetSpriteObject(sprite),
                                             static_cast<float>(fps));
  // A load error does not reject the source. The record still becomes used, so originals that name
  // it can be created instead of failing in VID_CreatePS.
  if (const char* why = s.ps->LoadError()) {
    LOG_Module(LOG_ERROR, kTag, "VID_InitPS",
               "particle file \"%s\" %s: source ps \"%s\" emits nothing", file, why, key);
  }
  s.used = true;
  if (Verbose()) {
    LOG_Module(LOG_INFO, kTag, "VID_InitPS",
               "source ps \"%s\"[%i] has been created using sprite \"%s\"[%i]", s.name, slot,
               s.spriteName, s.sprite);
  }
  return true;
}

void LoadSources() {
  PsState& st = State();
  st.sourcesLoaded = 0;
  char key[PS_NAME_SIZE];
  // The first pass asks for the first key with resume 0, later passes continue with 1. Running out
  // of keys shows up as a failure and is the normal end of the loop.
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(key, kTable, kSources, resume);
    if (INI_Failed()) break;
    // Checked after a key was read, so exactly 500 sources load without an error and only a
    // further entry logs the overflow.
    if (st.sourcesLoaded == PS_MAX_SOURCES) {
      LOG_Module(LOG_ERROR, kTag, "VID_InitPS", "source ps array is overfilled");
      break;
    }
    // A rejected entry does not advance the count, so the next one uses the same slot and the used
    // records stay contiguous from 0.
    if (LoadSource(key, st.sourcesLoaded)) ++st.sourcesLoaded;
  }
  LOG_Module(LOG_INFO, kTag, "VID_InitPS", "%i source ps has been loaded", st.sourcesLoaded);
}

void LoadOriginals() {
  PsState& st = State();
  st.originalsLoaded = 0;
  char key[PS_NAME_SIZE];
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(key, kTable, kOriginals, resume);
    if (INI_Failed()) break;
    if (VID_LoadOriginalPS(key)) {
      // VID_LoadOriginalPS returns 0 both for a full array and for a bad entry. Start-up begins
      // with all slots free, so a count of 500 identifies the first case, already logged there,
      // and ends the loop; otherwise only this entry is skipped.
      ++st.originalsLoaded;
    } else if (st.originalsLoaded == PS_MAX_ORIGINALS) {
      break;
    } else {
      LOG_Module(LOG_ERROR, kTag, "VID_InitPS", "original ps \"%s\" cannot be read", key);
    }
  }
  LOG_Module(LOG_INFO, kTag, "VID_InitPS", "%i ps has been loaded", st.originalsLoaded);
}

// Where a random re-placement puts an emitter.
void Replace(const PsInstanceRec& r, PsEmitter& e) {
  // Starts from the base position, not the current one, so repeated re-placements do not drift
  // away from the instance.
  float x = e.baseX, y = e.baseY;
  // Mode 0 spreads to one side of the base and mode 1 around it: with rangeX 100, a draw of 30
  // gives +30 in mode 0 and 30 - 50 = -20 in mode 1. Another mode puts the emitter back on its
  // base.
  if (r.placementMode == 0) {
    x += static_cast<float>(RND_Range(0, r.rangeX));
    y += static_cast<float>(RND_Range(0, r.rangeY));
  } else if (r.placementMode == 1) {
    x += static_cast<float>(RND_Range(0, r.rangeX) - r.rangeX / 2);
    y += static_cast<float>(RND_Range(0, r.rangeY) - r.rangeY / 2);
  }
  e.curX = x;
  e.curY = y;
  e.ps->MoveTo(x, y, false);
}

bool NotGiven(float v) { return CAL_IsEqual(v, static_cast<float>(Q_NOT_GIVEN)); }

// The group's own deletes: silent for an instance that is already gone (a group that
// outlives the video module's shutdown).
void DeleteQuietly(int ps) {
  if (ps >= 0 && ps < PS_MAX_INSTANCES && State().instances[ps].used) VID_DeletePS(ps);
}

}  // namespace

// Can be run again: it first empties every record, instances included, so ids handed out earlier
// are no longer valid.
int VID_InitPS() {
  PsState& st = State();
  for (PsInstanceRec& r : st.instances) FreeInstance(r);
  for (PsOriginalRec& o : st.originals) o = PsOriginalRec();
  for (PsSourceRec& s : st.sources) s = PsSourceRec();
  st.sourcesLoaded = st.originalsLoaded = 0;
  const SpritesLoad sprites = LoadSprites();
  // Without a sprite count there is nothing a source could use, so sources and originals are
  // skipped and start-up still succeeds with 1. Only a sprite that failed to load gives 0.
  if (sprites != SpritesLoad::kLoaded) return sprites == SpritesLoad::kFailed ? 0 : 1;
  LoadSources();
  LoadOriginals();
  return 1;
}

int VID_LoadOriginalPS(const char* name) {
  PsState& st = State();
  int slot = -1;
  for (int i = 0; i < PS_MAX_ORIGINALS && slot < 0; ++i) {
    if (!st.originals[i].used) slot = i;
  }
  if (slot < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadOriginalPS", "original ps array is overfilled");
    return 0;
  }
  if (!name) return 0;
  // Filled in a local record and copied to the slot at the end, so a failed read leaves the slot
  // free.
  PsOriginalRec o;
  TXT_Copy(o.name, sizeof o.name, name);
  // Maps data positions 0 to 9 to fields. The null at index 4 marks the one boolean, fadeOut,
  // which needs its own read call.
  int* const ints[] = {
      &o.x,      &o.y,      &o.lifetimeMin, &o.lifetimeMax, nullptr, &o.placementMode,
      &o.rangeX, &o.rangeY, &o.chance,      &o.startDelay};
  for (int i = 0; i < 10; ++i) {
    if (ints[i]) {
      *ints[i] = INI_GetInt(kTable, kOriginals, name, i);
    } else {
      o.fadeOut = INI_GetBool(kTable, kOriginals, name, i);
    }
    if (INI_Failed()) return 0;
  }
  // Normalises the lifetime range. A minimum below 1 means no time limit, whatever the maximum
  // says: 0 and 500 become 0 and 0. A minimum alone gives a fixed lifetime: 300 and 0 become 300
  // and 300.
  if (o.lifetimeMin < 1) {
    o.lifetimeMin = o.lifetimeMax = 0;
  } else if (o.lifetimeMax < 1) {
    o.lifetimeMax = o.lifetimeMin;
  }
  // A negative mode turns random re-placement off.
  o.randomPlacement = o.placementMode >= 0;
  // Reads name, dx, dy triples until one cannot be read or 20 are full: the first at positions 10
  // to 12, the second at 13 to 15. The count rises only after a complete triple, so a partly read
  // last one is ignored, and an original with no emitters is accepted.
  for (o.count = 0; o.count < PS_MAX_EMITTERS; ++o.count) {
    PsOriginalEmitter& e = o.emitters[o.count];
    const int at = kFirstTriple + 3 * o.count;
    INI_GetStr(e.sourceName, kTable, kOriginals, name, at);
    if (INI_Failed()) break;
    e.dx = INI_GetInt(kTable, kOriginals, name, at + 1);
    if (INI_Failed()) break;
    e.dy = INI_GetInt(kTable, kOriginals, name, at + 2);
    if (INI_Failed()) break;
  }
  o.used = true;
  st.originals[slot] = o;
  if (Verbose()) {
    LOG_Module(LOG_INFO, kTag, "VID_LoadOriginalPS",
               "original ps \"%s\"[%i] has been created with %i source ps", o.name, slot, o.count);
  }
  return 1;
}

// Goes through the single deletes, testing `used` first so that free slots do not log errors. Once
// the sprite list is cleared, no source can be loaded until VID_InitPS runs again.
void VID_DeleteAllPS() {
  PsState& st = State();
  for (int i = 0; i < PS_MAX_INSTANCES; ++i) {
    if (st.instances[i].used) VID_DeletePS(i);
  }
  for (int i = 0; i < PS_MAX_ORIGINALS; ++i) {
    if (st.originals[i].used) VID_DeleteOriginalPS(i);
  }
  for (int i = 0; i < PS_MAX_SOURCES; ++i) {
    if (st.sources[i].used) VID_DeleteSourcePS(i);
  }
  st.sprites.clear();
}

// Frees the emitters and the effect at once. VID_CreatePS takes the lowest free slot, so the id
// may soon belong to another instance and holders must drop it.
void VID_DeletePS(int ps) {
  PsInstanceRec* r = Instance(ps, "VID_DeletePS");
  if (r) FreeInstance(*r);
}

// Only clears the flag; the name stays in the record and is still read by the log line below.
void VID_DeleteOriginalPS(int id) {
  if (id < 0 || id >= PS_MAX_ORIGINALS || !State().originals[id].used) {
    LOG_Module(LOG_ERROR, kTag, "VID_DeleteOriginalPS", "wrong original ps [%i]", id);
    return;
  }
  PsOriginalRec& o = State().originals[id];
  o.used = false;
  if (Verbose()) {
    LOG_Module(LOG_INFO, kTag, "VID_DeleteOriginalPS", "original ps \"%s\"[%i] has been deleted",
               o.name, id);
  }
}

// Frees the template system only. Existing emitters own theirs, and VID_StartPS checks `used`
// before it reads the template's emission rate.
void VID_DeleteSourcePS(int id) {
  if (id < 0 || id >= PS_MAX_SOURCES || !State().sources[id].used) {
    LOG_Module(LOG_ERROR, kTag, "VID_DeleteSourcePS", "wrong source ps [%i]", id);
    return;
  }
  PsSourceRec& s = State().sources[id];
  s.ps.reset();
  s.used = false;
  if (Verbose()) {
    LOG_Module(LOG_INFO, kTag, "VID_DeleteSourcePS",
               "source ps \"%s\"[%i] using sprite \"%s\"[%i] has been deleted", s.name, id,
               s.spriteName, s.sprite);
  }
}

int VID_CreatePS(const char* name, int x, int y) {
  PsState& st = State();
  const int original = FindOriginal(name);
  if (original < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_CreatePS", "original ps \"%s\" not found", name ? name : "");
    return -1;
  }
  int slot = -1;
  for (int i = 0; i < PS_MAX_INSTANCES && slot < 0; ++i) {
    if (!st.instances[i].used) slot = i;
  }
  if (slot < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_CreatePS", "ps array is overfilled");
    return -1;
  }
  const PsOriginalRec& o = st.originals[original];
  PsInstanceRec& r = st.instances[slot];
  // The original's position applies only when both coordinates are -1000. With x -1000 and y 50
  // both values are taken literally.
  const bool byDefault = x == Q_NOT_GIVEN && y == Q_NOT_GIVEN;
  r.x = static_cast<float>(byDefault ? o.x : x);
  r.y = static_cast<float>(byDefault ? o.y : y);
  for (int k = 0; k < o.count; ++k) {
    const int source = FindSource(o.emitters[k].sourceName);
    if (source < 0) {
      LOG_Module(LOG_ERROR, kTag, "VID_CreatePS", "source ps \"%s\" not found",
                 o.emitters[k].sourceName);
      FreeInstance(r);  // the emitters made so far go with it
      return -1;
    }
    const PsSourceRec& s = st.sources[source];
    PsEmitter& e = r.emitters[k];
    e.source = source;
    // Each emitter gets a system of its own built from the source's settings, so stopping emission
    // in one instance leaves the others alone.
    e.ps = std::make_unique<hgeParticleSystem>(&s.ps->info, VID_GetSpriteObject(s.sprite),
                                               static_cast<float>(s.fps));
    e.sprite = s.sprite;
    e.fps = s.fps;
    e.blend = s.blend;
    e.dx = static_cast<float>(o.emitters[k].dx);
    e.dy = static_cast<float>(o.emitters[k].dy);
    e.baseX = e.curX = r.x + e.dx;
    e.baseY = e.curY = r.y + e.dy;
    e.ps->MoveTo(e.baseX, e.baseY, false);
  }
  r.count = o.count;
  r.original = original;
  r.lifetimeMin = o.lifetimeMin;
  r.lifetimeMax = o.lifetimeMax;
  // Without a time limit both bounds are 0, and VID_UpdatePS treats a lifetime below 1 as endless.
  // VID_StartPS draws the value again.
  r.lifetime = RND_Range(o.lifetimeMin, o.lifetimeMax);
  r.age = 0;
  r.fadeOut = o.fadeOut;
  r.randomPlacement = o.randomPlacement;
  r.placementMode = o.placementMode;
  r.rangeX = o.rangeX;
  r.rangeY = o.rangeY;
  r.chance = o.chance;
  r.autoUpdate = true;
  // Until VID_StartPS sets `live`, updating and drawing return early, so a created instance stays
  // idle although its automatic update is on.
  r.live = r.stopped = r.finished = r.hasFx = false;
  r.used = true;
  return slot;
}

// Also restarts a running, stopped or finished instance, since age, flags and lifetime are all set
// anew. One coordinate of -1000 is enough to skip the move, unlike in VID_CreatePS, where both are
// needed for the default.
void VID_StartPS(int ps, int x, int y) {
  PsInstanceRec* r = Instance(ps, "VID_StartPS");
  if (!r) return;
  if (x != Q_NOT_GIVEN && y != Q_NOT_GIVEN) {
    VID_MovePS(ps, static_cast<float>(x), static_cast<float>(y), false);
  }
  for (int k = 0; k < r->count; ++k) {
    PsEmitter& e = r->emitters[k];
    // A stopped emission would otherwise stay at 0 through every restart.
    const PsSourceRec& s = State().sources[e.source];
    if (s.used) e.ps->info.emission = s.ps->info.emission;
    e.ps->FireAt(e.curX, e.curY);
  }
  r->live = true;
  r->stopped = r->finished = false;
  r->age = 0;
  r->lifetime = RND_Range(r->lifetimeMin, r->lifetimeMax);
}

int VID_LaunchPS(const char* name, int x, int y) {
  const int ps = VID_CreatePS(name, x, y);
  if (ps >= 0) VID_StartPS(ps, Q_NOT_GIVEN, Q_NOT_GIVEN);
  return ps;
}

// Shifts each emitter by the change of its base, so an offset from random re-placement survives
// the move. With dx 10, base 110 and current 130, a move to x 200 gives base 210, a shift of 100
// and current 230.
void VID_MovePS(int ps, float x, float y, bool moveParticles) {
  PsInstanceRec* r = Instance(ps, "VID_MovePS");
  if (!r) return;
  r->x = x;
  r->y = y;
  for (int k = 0; k < r->count; ++k) {
    PsEmitter& e = r->emitters[k];
    const float baseX = x + e.dx, baseY = y + e.dy;
    e.curX += baseX - e.baseX;
    e.curY += baseY - e.baseY;
    e.baseX = baseX;
    e.baseY = baseY;
    e.ps->MoveTo(e.curX, e.curY, moveParticles);
  }
}

void VID_AddFX(int ps, const char* fxName, int x1, int y1, int x2, int y2) {
  PsInstanceRec* r = Instance(ps, "VID_AddFX");
  if (!r) return;
  r->fx.Load(fxName, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
  r->hasFx = true;
  // Goes to the effect's start right away and takes existing particles along. The later moves in
  // VID_UpdatePS pass false instead, so particles already emitted stay behind as a trail.
  VID_MovePS(ps, r->fx.GetX(), r->fx.GetY(), true);
}

void VID_SetFX(int ps, const CFX& fx) {
  PsInstanceRec* r = Instance(ps, "VID_SetFX");
  if (!r) return;
  r->fx = fx;
  r->hasFx = true;
  VID_MovePS(ps, r->fx.GetX(), r->fx.GetY(), true);
}

// The instance is not finished yet: VID_UpdatePS marks it so once no particles are left, which
// means it must still be updated after this call.
void VID_StopPS(int ps, bool killParticles) {
  PsInstanceRec* r = Instance(ps, "VID_StopPS");
  if (!r) return;
  for (int k = 0; k < r->count; ++k) r->emitters[k].ps->Stop(killParticles);
  r->stopped = true;
}

// Changes the emitters' own settings, not the source's, so VID_StartPS can restore the rate. It
// does not set `stopped`; VID_UpdatePS does that itself when a lifetime ends in a fade-out.
void VID_StopEmissionPS(int ps) {
  PsInstanceRec* r = Instance(ps, "VID_StopEmissionPS");
  if (!r) return;
  for (int k = 0; k < r->count; ++k) r->emitters[k].ps->info.emission = 0;
}

void VID_AutoUpdatePS(int ps, bool on) {
  PsInstanceRec* r = Instance(ps, "VID_AutoUpdatePS");
  if (r) r->autoUpdate = on;
}

bool VID_IsLivePS(int ps) {
  const PsInstanceRec* r = Instance(ps, "VID_IsLivePS");
  return r && r->live && !r->finished;
}

// Can be true while the instance is still live, because a fade-out goes on after the lifetime has
// passed. An age equal to the lifetime is not yet over, and an endless instance always gives
// false.
bool VID_IsLifeTimeOverPS(int ps) {
  const PsInstanceRec* r = Instance(ps, "VID_IsLifeTimeOverPS");
  return r && r->lifetime > 0 && r->age > r->lifetime;
}

bool VID_IsStopFXPS(int ps) {
  const PsInstanceRec* r = Instance(ps, "VID_IsStopFXPS");
  return r && r->hasFx && r->fx.IsFinished();
}

int VID_GetParticlesAlivePS(int ps) {
  const PsInstanceRec* r = Instance(ps, "VID_GetParticlesAlivePS");
  if (!r) return 0;
  int alive = 0;
  for (int k = 0; k < r->count; ++k) alive += r->emitters[k].ps->GetParticlesAlive();
  return alive;
}

// The effect moves the instance first, so that re-placement and new particles use this frame's
// position; the lifetime is judged last. An instance never started is skipped.
void VID_UpdatePS(int ps) {
  PsInstanceRec* r = Instance(ps, "VID_UpdatePS");
  if (!r || !r->live) return;
  if (r->hasFx) {
    r->fx.Update(-1.0f);
    VID_MovePS(ps, r->fx.GetX(), r->fx.GetY(), false);
  }
  const int dt = TIME_GetDelta();
  for (int k = 0; k < r->count; ++k) {
    PsEmitter& e = r->emitters[k];
    // The chance is drawn separately for each emitter, so they jump independently, and not at all
    // when re-placement is off.
    if (r->randomPlacement && RND_Chance(r->chance, 0)) Replace(*r, e);
    e.ps->Update(static_cast<float>(dt));
  }
  // With lifetime 1000 and steps of 16, the age is 992 after 62 frames and 1008 after 63, and the
  // instance ends there. Fade-out then only cuts emission and waits in the `stopped` branch for
  // the last particle; without it the instance is finished at once, even with particles still
  // alive.
  if (!r->stopped) {
    if (r->lifetime < 1) return;
    r->age += dt;
    if (r->age <= r->lifetime) return;
    if (r->fadeOut) {
      VID_StopEmissionPS(ps);
      r->stopped = true;
    } else {
      r->finished = true;
    }
  } else if (VID_GetParticlesAlivePS(ps) == 0) {
    r->finished = true;
  }
}

void VID_RenderPS(int ps, float x, float y) {
  PsInstanceRec* r = Instance(ps, "VID_RenderPS");
  if (!r || !r->live) return;
  if (!NotGiven(x) && !NotGiven(y)) VID_MovePS(ps, x, y, false);
  for (int k = 0; k < r->count; ++k) {
    PsEmitter& e = r->emitters[k];
    // Blend mode belongs to the sprite, and emitters can share a sprite with different modes, so
    // it must be set right before each emitter is drawn.
    VID_SetSpriteBlendingMode(e.sprite, e.blend);
    e.ps->SetSprite(VID_GetSpriteObject(e.sprite));
    e.ps->Render();
  }
}

// Pairs with PSGroup::Update, which skips VID_UpdatePS for slots with automatic update; otherwise
// such an instance would advance twice in one frame.
void VID_UpdateAutoPS() {
  PsState& st = State();
  for (int i = 0; i < PS_MAX_INSTANCES; ++i) {
    if (st.instances[i].used && st.instances[i].autoUpdate) VID_UpdatePS(i);
  }
}

PSGroup::PSGroup() = default;

// Also works for a group destroyed at program exit, because the shared state is never destroyed
// and Clear passes over instances already gone.
PSGroup::~PSGroup() { Clear(); }

// Gives null for a free, parked or out-of-range slot, including the -1 of a failed Add, so callers
// can pass a slot on without checking it.
PSGroup::Slot* PSGroup::Launched(int slot) {
  if (slot < 0 || slot >= PSGROUP_SLOTS) return nullptr;
  Slot& s = slots_[slot];
  return s.used && !s.delayed ? &s : nullptr;
}

int PSGroup::GetPS(int slot) const {
  if (slot < 0 || slot >= PSGROUP_SLOTS) return -1;
  const Slot& s = slots_[slot];
  return s.used && !s.delayed ? s.ps : -1;
}

int PSGroup::Add(const char* name, int x, int y, bool autoUpdate) {
  int slot = -1;
  for (int i = 0; i < PSGROUP_SLOTS && slot < 0; ++i) {
    if (!slots_[i].used) slot = i;
  }
  if (slot < 0) return -1;
  // The original is looked up here only for its start delay; VID_LaunchPS resolves the name again.
  const int original = FindOriginal(name);
  if (original < 0) {
    LOG_Module(LOG_ERROR, kTag, "PSGroup::Add", "original ps \"%s\" not found", name ? name : "");
    return -1;
  }
  Slot& s = slots_[slot];
  s = Slot();
  const int delay = State().originals[original].startDelay;
  if (delay < 1) {
    s.ps = VID_LaunchPS(name, x, y);
    // `used` is not set yet, so a failed launch leaves the slot free.
    if (s.ps < 0) return -1;
    s.used = true;
    s.autoUpdate = autoUpdate;
    VID_AutoUpdatePS(s.ps, autoUpdate);
  } else {
    // A parked slot counts as used and its number is returned, though it has no instance yet. The
    // position is kept unchanged, so -1000 for both still means the original's default at launch.
    s.used = true;
    s.delayed = true;
    s.delay = delay;
    s.x = x;
    s.y = y;
    s.autoUpdateWhenLaunched = autoUpdate;
    TXT_Copy(s.originalName, sizeof s.originalName, name);
  }
  return slot;
}

int PSGroup::AddWithFx(const char* name, const char* fxName, int x1, int y1, int x2, int y2,
                       bool autoUpdate) {
  const int slot = Add(name, x1, y1, autoUpdate);
  if (Slot* s = Launched(slot)) VID_AddFX(s->ps, fxName, x1, y1, x2, y2);
  return slot;
}

int PSGroup::AddWithFx(const char* name, const CFX& fx, bool autoUpdate) {
  // The casts drop fractions, 120.7 becoming 120, but VID_SetFX then moves a launched instance to
  // the exact position. A parked one later starts at the whole number.
  const int slot = Add(name, static_cast<int>(fx.GetX()), static_cast<int>(fx.GetY()), autoUpdate);
  if (Slot* s = Launched(slot)) VID_SetFX(s->ps, fx);
  return slot;
}

void PSGroup::Update() {
  for (Slot& s : slots_) {
    if (!s.used) continue;
    if (s.delayed) {
      s.delayTimer += TIME_GetDelta();
      // The delay must be passed, not just reached: with delay 100 and steps of 40 the timer goes
      // 40, 80, 120 and the launch comes in the third frame.
      if (s.delayTimer <= s.delay) continue;
      s.delayed = false;
      s.ps = VID_LaunchPS(s.originalName, s.x, s.y);
      // The name is resolved again at launch, so this can fail, for example when the original was
      // deleted meanwhile or the instance array is full. The slot is then freed and the launch
      // dropped.
      if (s.ps < 0) {
        s = Slot();
        continue;
      }
      s.autoUpdate = s.autoUpdateWhenLaunched;
      VID_AutoUpdatePS(s.ps, s.autoUpdate);
      s.stopped = false;
      // A newly launched instance gets no update from the group in this frame; its first one comes
      // with the next call.
      continue;
    }
    if (!s.autoUpdate) VID_UpdatePS(s.ps);
    // An effect's end stops emission but keeps the particles, so they can die out. `stopped`
    // remembers it for the check below, which lets an instance without a time limit be removed.
    if (VID_IsStopFXPS(s.ps)) {
      VID_StopPS(s.ps, false);
      s.stopped = true;
    }
    // Needs both conditions: during a fade-out the lifetime is over but the instance is still
    // live, so it is kept until its last particle is gone.
    if (!VID_IsLivePS(s.ps) && (VID_IsLifeTimeOverPS(s.ps) || s.stopped)) {
      VID_DeletePS(s.ps);
      s = Slot();
    }
  }
}

// Draws automatically updated instances too, as VID_UpdateAutoPS only advances them. Passing -1000
// draws each where its last move left it.
void PSGroup::Render() {
  for (const Slot& s : slots_) {
    if (s.used && !s.delayed) {
      VID_RenderPS(s.ps, static_cast<float>(Q_NOT_GIVEN), static_cast<float>(Q_NOT_GIVEN));
    }
  }
}

void PSGroup::Stop(int slot, bool killParticles) {
  if (Slot* s = Launched(slot)) VID_StopPS(s->ps, killParticles);
}

// For an instance that follows an effect the move lasts only until its next update, which sets the
// effect's position again.
void PSGroup::Move(int slot, float x, float y, bool moveParticles) {
  if (Slot* s = Launched(slot)) VID_MovePS(s->ps, x, y, moveParticles);
}

void PSGroup::MoveInt(int slot, int x, int y, bool moveParticles) {
  Move(slot, static_cast<float>(x), static_cast<float>(y), moveParticles);
}

void PSGroup::Start(int slot, int x, int y) {
  if (Slot* s = Launched(slot)) VID_StartPS(s->ps, x, y);
}

// Parked slots are simply reset, so their pending launches never happen.
void PSGroup::Clear() {
  for (Slot& s : slots_) {
    if (s.used && !s.delayed) DeleteQuietly(s.ps);
    s = Slot();
  }
}
