// The engine's sound: effects and music described by name in the engine data (the tables
// sounds.SOUNDS and sounds_lang.SOUNDS: name = {file, kind, loop, volume}) and played
// through the platform's BASS calls.
// - A fixed table of 300 sounds, found by name (the first record of that name). Kinds:
//   0 effect (a new channel each play, at most three at once), 1 music held as a sample,
//   2 tracker music. Kinds 1 and 2 share one master volume and count as one kind in bulk.
// - Volumes 0..100: what plays is master x the sound's own volume / 100.
// - Fade times in ms; a negative fade takes the settings' fade-in / fade-out time.
// - When sound failed to start or is switched off, every call returns at once (SND_Load
//   answers 1, SND_Find -1, SND_LoadAll logs no summary), except SND_Done. With no audio
//   device start-up says once that the game runs silent.
// - Never throws; failures are logged under "Q_SND". Single thread.
#pragma once

enum SoundKind { SND_KIND_EFFECT = 0, SND_KIND_MUSIC = 1, SND_KIND_TRACKER = 2 };
enum { SND_MAX_SOUNDS = 300, SND_NOT_GIVEN = -1000 };

// 1 when sound started (or is switched off); 0 when it failed to start or the tables broke.
int SND_Init();
void SND_Done();  // stops and frees the output, whatever state the module is in
void SND_Pause();
void SND_Resume();

int SND_Find(const char* name);  // index or -1
int SND_Load(const char* name);  // 1 when loaded or already loaded
void SND_LoadAll(int kind);      // every sound of the kind not yet loaded (1 and 2 as one)

void SND_Play(const char* name, int fade_in_ms = SND_NOT_GIVEN);
void SND_Stop(const char* name, int fade_out_ms = SND_NOT_GIVEN);
// Switches the music: the music playing fades out while this one fades in.
void SND_PlayMusic(const char* name, int fade_out_ms = SND_NOT_GIVEN,
                   int fade_in_ms = SND_NOT_GIVEN);

void SND_SetVolume(const char* name, int volume);
void SND_SetVolumeAll(int kind, int volume);  // the master of the kind
