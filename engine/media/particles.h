// The particle module (log tag "Q_VID_PS"), part of the video module's start-up, frame and
// shutdown. Three layers come from the engine data's `ps` table:
// - sources (500): one platform particle system each, from a particle file, one of the
//   shared particle sprites "particle_%i", an update rate and a blend mode;
// - originals (500): named compositions of up to 20 sources with offsets, a lifetime, a
//   start delay and an optional random re-placement of the emitters;
// - instances (1000, PsId 0 to 999): made from an original at a position, each emitter with
//   its own particle system, optionally moved along an effect.
// A PSGroup (200 slots, owned by a screen or an object) launches, updates, renders and
// removes instances, and holds launches that wait for their start delay.
//
// - Not given: -1000 as a position keeps the default (the original's) or current one.
// - A bad id is logged ("wrong ps [%i]") and the call does nothing or answers neutrally.
// - A particle file that is missing or broken is logged and gives a source that emits
//   nothing; a bad source or original entry is logged and skipped.
// - Emitters refer to their sprite by id and look it up when they draw, so a sprite freed
//   under them is never drawn from freed memory.
// Never throws. Single-threaded: the platform's frame thread.
#pragma once

class CFX;

constexpr int PS_MAX_INSTANCES = 1000;
constexpr int PS_MAX_ORIGINALS = 500;
constexpr int PS_MAX_SOURCES = 500;
constexpr int PS_MAX_EMITTERS = 20;
constexpr int PS_NAME_SIZE = 64;  // source, original and sprite names: 63 characters
constexpr int PSGROUP_SLOTS = 200;

// Start-up (called by VID_Init): 1, or 0 when a particle sprite fails to load, which also
// ends the engine's start-up.
int VID_InitPS();
// Loads ps.ORIGINAL_PS[name] into a free original slot: 1 or 0.
int VID_LoadOriginalPS(const char* name);
void VID_DeleteAllPS();  // every instance, original and source (VID_Destroy)
void VID_DeletePS(int ps);
void VID_DeleteOriginalPS(int id);
void VID_DeleteSourcePS(int id);

// A new instance of an original, not started; (-1000, -1000) is the original's default
// position. The id, or -1.
int VID_CreatePS(const char* name, int x, int y);
// Fires every emitter (after a move when neither coordinate is -1000) and draws a new
// lifetime.
void VID_StartPS(int ps, int x, int y);
int VID_LaunchPS(const char* name, int x, int y);  // create and start; the id or -1
void VID_MovePS(int ps, float x, float y, bool moveParticles);
// The instance follows the effect's position from now on.
void VID_AddFX(int ps, const char* fxName, int x1, int y1, int x2, int y2);
// The same with a copy of an effect in its current state, so a flyer made from the same
// effect travels with the particles (a random detour is drawn once, for both).
void VID_SetFX(int ps, const CFX& fx);
void VID_StopPS(int ps, bool killParticles);
void VID_StopEmissionPS(int ps);  // emission rate 0; live particles go on
void VID_AutoUpdatePS(int ps, bool on);

bool VID_IsLivePS(int ps);          // started and not finished
bool VID_IsLifeTimeOverPS(int ps);  // a lifetime was drawn and the age passed it
bool VID_IsStopFXPS(int ps);        // has an effect and it has finished
int VID_GetParticlesAlivePS(int ps);

void VID_UpdatePS(int ps);  // one frame of the engine's frame time
// (-1000, -1000): where it is; else moved there first (particles stay).
void VID_RenderPS(int ps, float x, float y);
void VID_UpdateAutoPS();  // VID_UpdatePS of every instance with automatic update on

class PSGroup {
 public:
  PSGroup();
  ~PSGroup();
  PSGroup(const PSGroup&) = delete;
  PSGroup& operator=(const PSGroup&) = delete;

  // The slot, or -1 (group full, unknown original, failed launch). An original with a
  // start delay is parked and launched by Update once the delay has passed.
  int Add(const char* name, int x, int y, bool autoUpdate);
  // As Add; a launched instance then follows the effect (a parked one gets none).
  int AddWithFx(const char* name, const char* fxName, int x1, int y1, int x2, int y2,
                bool autoUpdate);
  // As Add at the effect's position, following a copy of the effect as it stands.
  int AddWithFx(const char* name, const CFX& fx, bool autoUpdate);
  // Launches parked slots whose delay passed; updates the rest unless they update
  // automatically, stops those whose effect ended and deletes those that are done.
  void Update();
  void Render();
  // The instance calls for a slot that holds a launched instance; nothing otherwise.
  void Stop(int slot, bool killParticles);
  void Move(int slot, float x, float y, bool moveParticles);
  void MoveInt(int slot, int x, int y, bool moveParticles);
  void Start(int slot, int x, int y);
  void Clear();  // deletes every launched instance; all slots free

  // The instance a slot holds; -1 while the slot is free or parked.
  int GetPS(int slot) const;

 private:
  struct Slot {
    bool used = false;
    int ps = -1;
    bool autoUpdate = false;
    bool stopped = false;
    bool delayed = false;
    int delayTimer = 0, delay = 0;
    int x = 0, y = 0;
    bool autoUpdateWhenLaunched = false;
    char originalName[200] = {};
  };
  Slot* Launched(int slot);

  Slot slots_[PSGROUP_SLOTS];
};
