/*
 * Maps sound names to records in one fixed table and drives BASS through the handles those records
 * hold. SND_Init opens the output and then fills the table from the engine data; loading a record
 * creates its BASS handle, and only a loaded record can be played, stopped or given a volume. The
 * public functions check g_enabled, look up the name and pass an index to LoadRecord, PlayRecord,
 * StopRecord or SetVolumeOf, which choose the BASS calls by kind. Samples play through channels
 * taken from them, while a tracker music is its own channel.
 */
#include "engine/media/sound.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/text_copy.h"
#include "engine/core/settings.h"
#include "platform/bass.h"

namespace {

constexpr const char* kTag = "Q_SND";
constexpr size_t kTextSize = 200;
constexpr int kMixFrequency = 44100;
constexpr int kOutputDevice = 1;
constexpr DWORD kMaxPlaybacks = 3;
constexpr DWORD kMusicFlags = BASS_MUSIC_RAMP | BASS_MUSIC_SURROUND | BASS_MUSIC_SURROUND2 |
                              BASS_MUSIC_FT2MOD | BASS_MUSIC_LOOP;
// These values tell BASS to leave the frequency or the pan as it is, so a volume change touches
// nothing else.
constexpr int kKeepFrequency = -1;
constexpr int kKeepPan = -101;
constexpr int kFadeToStop = -2;

// The engine data's sound tables, read in this order, and an entry's elements.
constexpr const char* kTables[] = {"sounds", "sounds_lang"};
constexpr const char* kSoundsKey = "SOUNDS";
enum { kItemFile = 0, kItemKind = 1, kItemLoop = 2, kItemVolume = 3 };

struct SndSoundRec {
  bool in_use = false;
  bool loaded = false;
  char name[kTextSize] = "";
  char file[kTextSize] = "";
  int kind = SND_KIND_EFFECT;
  int volume = 100;
  bool loop = false;
  HSAMPLE sample = 0;
  HMUSIC music = 0;
  HCHANNEL channel = 0;  // the last play of a kind-1 music
  // Set by PlayRecord and cleared by StopRecord; BASS is not asked.
  bool playing = false;
};

SndSoundRec g_sounds[SND_MAX_SOUNDS];
// Indexed by kind. SND_SetVolumeAll keeps the entries of the two music kinds equal.
int g_master[3] = {100, 100, 100};
bool g_enabled = false;

bool IsMusic(int kind) { return kind == SND_KIND_MUSIC || kind == SND_KIND_TRACKER; }
// The two music kinds match each other, so (1, 2) is true and (0, 1) is false.
bool SameClass(int a, int b) { return a == b || (IsMusic(a) && IsMusic(b)); }
int Clamp100(int v) { return std::clamp(v, 0, 100); }

void ClearTable() {
  for (SndSoundRec& r : g_sounds) r = SndSoundRec{};
}

// The first record in use with the name; -1 logs under the caller's name.
int FindLogged(const char* name, const char* func) {
  const int i = SND_Find(name);
  if (i < 0) LOG_Module(LOG_ERROR, kTag, func, "sound [%s] has not been found", name);
  return i;
}

// Reads one table's entries into the next free records; false when an entry is broken.
bool ReadTable(const char* table, int* count) {
  char key[kTextSize];
  // The first call starts the walk over the keys and the later ones continue it. The count belongs
  // to the caller and runs on across tables, so entries of the second table follow those of the
  // first and lose to them when a name occurs in both.
  for (int resume = 0;; resume = 1) {
    INI_NextSubKey(key, table, kSoundsKey, resume);
    if (INI_Failed()) return true;  // the end of the walk, or no such table
    if (*count >= SND_MAX_SOUNDS) {
      LOG_Module(LOG_ERROR, kTag, "SND_Init", "more than %i sounds; [%s] and after are left out",
                 SND_MAX_SOUNDS, key);
      return true;
    }
    // Built aside and copied into the table only when every element has been read and the kind is
    // known, so a broken entry leaves no partial record. The known kind also keeps later indexing
    // of g_master in range.
    SndSoundRec r;
    TXT_Copy(r.name, key);
    INI_GetStr(r.file, table, kSoundsKey, key, kItemFile);
    if (INI_Failed()) return false;
    r.kind = INI_GetInt(table, kSoundsKey, key, kItemKind);
    if (INI_Failed()) return false;
    r.loop = INI_GetBool(table, kSoundsKey, key, kItemLoop);
    if (INI_Failed()) return false;
    r.volume = Clamp100(INI_GetInt(table, kSoundsKey, key, kItemVolume));
    if (INI_Failed()) return false;
    if (r.kind < SND_KIND_EFFECT || r.kind > SND_KIND_TRACKER) {
      LOG_Module(LOG_ERROR, kTag, "SND_Init", "sound [%s] has the unknown kind [%i]", key, r.kind);
      return false;
    }
    r.in_use = true;
    g_sounds[*count] = r;
    ++*count;
  }
}

// The volume given here takes the master's place in the product. A record that is not loaded has
// no handle to set and is skipped; LoadRecord applies the master when it loads.
void SetVolumeOf(int i, int volume) {
  SndSoundRec& r = g_sounds[i];
  if (!r.loaded) return;
  // With a volume of 50 and a sound's own volume of 80 the result is 50 * 80 / 100 = 40. The
  // division drops the fraction.
  const int v = Clamp100(Clamp100(volume) * r.volume / 100);
  if (r.kind == SND_KIND_TRACKER) {
    BASS_ChannelSetAttributes(r.music, kKeepFrequency, v, kKeepPan);
    return;
  }
  // The sample's info sets the volume with which its later channels start.
  BASS_SAMPLE info;
  if (BASS_SampleGetInfo(r.sample, &info)) {
    info.volume = DWORD(v);
    BASS_SampleSetInfo(r.sample, &info);
  }
  // A music already playing has its own channel, so that channel must be set as well for the
  // change to be heard now.
  if (r.kind == SND_KIND_MUSIC && r.playing)
    BASS_ChannelSetAttributes(r.channel, kKeepFrequency, v, kKeepPan);
}

// Loading twice is harmless: a loaded record answers 1 at once and keeps its handle.
int LoadRecord(int i) {
  SndSoundRec& r = g_sounds[i];
  if (r.loaded) return 1;
  if (r.kind == SND_KIND_TRACKER) {
    r.music = BASS_MusicLoad(FALSE, r.file, 0, 0, kMusicFlags, 0);
    if (!r.music) {
      LOG_Module(LOG_ERROR, kTag, "SND_Load",
                 "BASS_MusicLoad failed, BASS errorcode is %i. Sound [%s] has not been loaded",
                 BASS_ErrorGetCode(), r.name);
      return 0;
    }
    // This must come before SetVolumeOf, which ignores records that are not loaded.
    r.loaded = true;
    SetVolumeOf(i, g_master[r.kind]);
    LOG_Module(LOG_INFO, kTag, "SND_Load", "music [%s] has been loaded [%i] \"%s\"", r.name, i,
               r.file);
    return 1;
  }
  const DWORD flags = BASS_SAMPLE_OVER_POS | (r.loop ? BASS_SAMPLE_LOOP : 0);
  // At most three channels of one sample play together; with the override flag, a further play
  // takes over the one that has played longest.
  r.sample = BASS_SampleLoad(FALSE, r.file, 0, 0, kMaxPlaybacks, flags);
  if (!r.sample) {
    LOG_Module(LOG_ERROR, kTag, "SND_Load",
               "BASS_SampleLoad failed, BASS errorcode is %i. Sound [%s] has not been loaded",
               BASS_ErrorGetCode(), r.name);
    return 0;
  }
  BASS_SAMPLE info;
  if (!BASS_SampleGetInfo(r.sample, &info)) {
    LOG_Module(LOG_ERROR, kTag, "SND_Load",
               "BASS_SampleGetInfo failed, BASS errorcode is %i. Sound [%s] has not been loaded",
               BASS_ErrorGetCode(), r.name);
    return 0;
  }
  info.pan = 0;
  if (!BASS_SampleSetInfo(r.sample, &info)) {
    LOG_Module(LOG_ERROR, kTag, "SND_Load",
               "BASS_SampleSetInfo failed, BASS errorcode is %i. Sound [%s] has not been loaded",
               BASS_ErrorGetCode(), r.name);
    return 0;
  }
  r.loaded = true;
  SetVolumeOf(i, g_master[r.kind]);
  if (!Q_GetStateBool(Q_STATE_USER_FOLDERS))
    LOG_Module(LOG_INFO, kTag, "SND_Load", "sound [%s] has been loaded [%i] \"%s\" , freq=%i",
               r.name, i, r.file, int(info.freq));
  return 1;
}

// Expects a loaded record. A negative fade is replaced by the setting, while 0 stays 0 and means
// an immediate start.
void PlayRecord(int i, int fade_in) {
  SndSoundRec& r = g_sounds[i];
  if (fade_in < 0) fade_in = Q_GetStateInt(Q_STATE_FADE_IN_MS);
  const int v = Clamp100(g_master[r.kind] * r.volume / 100);
  if (r.kind == SND_KIND_EFFECT) {
    // Effects ignore the fade and start at the volume stored in the sample.
    BASS_ChannelPlay(BASS_SampleGetChannel(r.sample, FALSE), FALSE);
  } else {
    const DWORD handle =
        r.kind == SND_KIND_MUSIC ? BASS_SampleGetChannel(r.sample, FALSE) : r.music;
    // Kept so that a later fade-out or volume change reaches this very channel; a tracker music
    // needs no such note because its handle serves for both.
    if (r.kind == SND_KIND_MUSIC) r.channel = handle;
    if (fade_in > 0) {
      // The channel is silenced before it starts, so nothing is heard at full volume before the
      // slide. With a master of 60 and an own volume of 50 it then rises from 0 to 30.
      BASS_ChannelSetAttributes(handle, kKeepFrequency, 0, kKeepPan);
      BASS_ChannelPlay(handle, TRUE);
      BASS_ChannelSlideAttributes(handle, kKeepFrequency, v, kKeepPan, DWORD(fade_in));
    } else if (!BASS_ChannelPlay(handle, TRUE) && r.kind == SND_KIND_TRACKER) {
      LOG_Module(LOG_ERROR, kTag, "SND_Play",
                 "BASS_ChannelPlay failed, BASS errorcode is %i. Sound [%s]", BASS_ErrorGetCode(),
                 r.name);
    }
  }
  r.playing = true;
}

void StopRecord(int i, int fade_out) {
  SndSoundRec& r = g_sounds[i];
  if (fade_out < 0) fade_out = Q_GetStateInt(Q_STATE_FADE_OUT_MS);
  // Only a record marked as playing fades. As the mark is cleared below as soon as a fade begins,
  // a second stop during that fade takes the other branch and cuts the sound off.
  const bool fade = fade_out > 0 && r.playing;
  switch (r.kind) {
    case SND_KIND_EFFECT:
      // This stops all the channels of the sample, so every overlapping play of the effect ends
      // together.
      BASS_SampleStop(r.sample);
      break;
    case SND_KIND_MUSIC:
      if (fade)
        BASS_ChannelSlideAttributes(r.channel, kKeepFrequency, kFadeToStop, kKeepPan,
                                    DWORD(fade_out));
      else
        BASS_SampleStop(r.sample);
      break;
    case SND_KIND_TRACKER:
      if (fade)
        BASS_ChannelSlideAttributes(r.music, kKeepFrequency, kFadeToStop, kKeepPan,
                                    DWORD(fade_out));
      else
        BASS_ChannelStop(r.music);
      break;
  }
  r.playing = false;
}

}  // namespace

int SND_Init() {
  for (int& m : g_master) m = 100;
  // Set early because SND_SetVolumeAll below returns at once while sound is off; each failure to
  // open the output clears it again.
  g_enabled = true;
  ClearTable();
  if (BASS_GetVersion() != BASSVERSION) {
    g_enabled = false;
    LOG_Module(LOG_ERROR, kTag, "SND_Init", "BASS version 2.1 was not loaded. Incorrect BASS.DLL");
    return 0;
  }
  // The count is used only in the log line; the output device itself is fixed.
  int devices = 0;
  while (BASS_GetDeviceDescription(devices)) ++devices;
  if (!BASS_Init(kOutputDevice, kMixFrequency, 0, nullptr, nullptr)) {
    g_enabled = false;
    LOG_Module(LOG_ERROR, kTag, "SND_Init", "BASS was not initialized, BASS errorcode is %i",
               BASS_ErrorGetCode());
    LOG_Module(LOG_WARNING, kTag, "SND_Init", "no audio device could be opened: the game runs silent");
    return 0;
  }
  if (!BASS_Start()) {
    BASS_Free();
    LOG_Module(LOG_ERROR, kTag, "SND_Init", "BASS_Start failed");
    g_enabled = false;
    return 0;
  }
  for (int kind = SND_KIND_EFFECT; kind <= SND_KIND_TRACKER; ++kind)
    SND_SetVolumeAll(kind, g_master[kind]);
  LOG_Module(LOG_INFO, kTag, "SND_Init",
             "sound system was successfully initialized - device 1 from %i devices, 44100Hz, "
             "stereo, 16 bits",
             devices);
  // Sound switched off counts as success, but the table stays empty and the other calls are
  // disabled. The output is already open by now, which is why SND_Done frees it without looking at
  // g_enabled.
  if (!Q_GetStateBool(Q_STATE_SOUND)) {
    LOG_Module(LOG_INFO, kTag, "SND_Init", "sound is disabled");
    g_enabled = false;
    return 1;
  }
  int count = 0;
  for (const char* table : kTables)
    if (!ReadTable(table, &count)) return 0;
  LOG_Module(LOG_INFO, kTag, "SND_Init", "%i sounds has been found", count);
  return 1;
}

void SND_Done() {
  BASS_Stop();
  BASS_Free();
  // The handles died with the output; nothing may use them afterwards.
  g_enabled = false;
  ClearTable();
}

void SND_Pause() {
  // Pauses the output as a whole; the records keep their playing marks, so SND_Resume needs to
  // restore nothing.
  if (g_enabled) BASS_Pause();
}

void SND_Resume() {
  if (g_enabled) BASS_Start();
}

int SND_Find(const char* name) {
  if (!g_enabled) return -1;
  for (int i = 0; i < SND_MAX_SOUNDS; ++i)
    if (g_sounds[i].in_use && std::strcmp(g_sounds[i].name, name) == 0) return i;
  return -1;
}

int SND_Load(const char* name) {
  if (!g_enabled) return 1;
  const int i = FindLogged(name, "SND_Load");
  return i < 0 ? 0 : LoadRecord(i);
}

void SND_LoadAll(int kind) {
  if (!g_enabled) return;  // nothing is loaded, so nothing is reported as loaded
  // Stays true when there was nothing left to load. A failed sound clears it but does not stop the
  // loop, so the remaining ones still get their turn.
  bool all = true;
  for (int i = 0; i < SND_MAX_SOUNDS; ++i) {
    const SndSoundRec& r = g_sounds[i];
    if (r.in_use && !r.loaded && SameClass(r.kind, kind) && !LoadRecord(i)) all = false;
  }
  if (all)
    LOG_Module(LOG_INFO, kTag, "SND_LoadAll", "all sounds successfully loaded");
  else
    LOG_Module(LOG_ERROR, kTag, "SND_LoadAll", "some sounds was not loaded");
}

void SND_Play(const char* name, int fade_in_ms) {
  if (!g_enabled) return;
  const int i = FindLogged(name, "SND_Play");
  if (i < 0) return;
  // Unlike SND_PlayMusic, this does not load on demand: the sound must have been loaded
  // beforehand.
  if (!g_sounds[i].loaded) {
    LOG_Module(LOG_ERROR, kTag, "SND_Play", "sound [%s] has not been loaded", name);
    return;
  }
  PlayRecord(i, fade_in_ms);
}

void SND_Stop(const char* name, int fade_out_ms) {
  if (!g_enabled) return;
  const int i = FindLogged(name, "SND_Stop");
  if (i >= 0 && g_sounds[i].loaded) StopRecord(i, fade_out_ms);
}

void SND_PlayMusic(const char* name, int fade_out_ms, int fade_in_ms) {
  if (!g_enabled) return;
  const int i = FindLogged(name, "SND_PlayMusic");
  if (i < 0) return;
  SndSoundRec& r = g_sounds[i];
  if (!r.loaded && !LoadRecord(i)) {
    LOG_Module(LOG_ERROR, kTag, "SND_PlayMusic", "sound [%s] has not been loaded", name);
    return;
  }
  // Effects end here, so they never displace the music that is playing.
  if (r.kind == SND_KIND_EFFECT) return;
  // Asking for the music that already plays leaves it running, unless the restart setting is on.
  // The restart passes 0 for both fades, since a negative value would bring in the times from the
  // settings.
  if (r.playing) {
    if (Q_GetStateBool(Q_STATE_MUSIC_RESTART)) {
      StopRecord(i, 0);
      PlayRecord(i, 0);
    }
    return;
  }
  // The requested music is not playing at this point, so the search cannot find it. StopRecord
  // returns while BASS still carries out the slide, so the old music fades out as the new one
  // comes in.
  for (int j = 0; j < SND_MAX_SOUNDS; ++j) {
    const SndSoundRec& other = g_sounds[j];
    if (other.loaded && other.playing && IsMusic(other.kind)) {
      StopRecord(j, fade_out_ms);
      break;
    }
  }
  PlayRecord(i, fade_in_ms);
}

void SND_SetVolume(const char* name, int volume) {
  if (!g_enabled) return;
  const int i = FindLogged(name, "SND_SetVolume");
  // The volume is not stored, so the next SND_SetVolumeAll for this kind of sound replaces it.
  if (i >= 0) SetVolumeOf(i, volume);
}

void SND_SetVolumeAll(int kind, int volume) {
  if (!g_enabled) return;
  if (kind < SND_KIND_EFFECT || kind > SND_KIND_TRACKER) {
    LOG_Module(LOG_ERROR, kTag, "SND_SetVolumeAll", "illegal type [%i]", kind);
    return;
  }
  // Stored even when no sound is loaded, since LoadRecord and PlayRecord read it later.
  g_master[kind] = Clamp100(volume);
  if (IsMusic(kind)) g_master[SND_KIND_MUSIC] = g_master[SND_KIND_TRACKER] = g_master[kind];
  for (int i = 0; i < SND_MAX_SOUNDS; ++i)
    if (g_sounds[i].loaded && SameClass(g_sounds[i].kind, kind)) SetVolumeOf(i, g_master[kind]);
}
