// The sound calls the engine makes, as the BASS 2.1 interface names them, on our own mixer
// (platform/mixer.h) and SDL's audio device. Only the calls, types and constants the engine
// uses exist; version and error codes are this layer's own.
//
// - Devices: 0 is "No sound" (the mixer runs with no output); 1 is the system's default
//   playback device; 2.. the other devices SDL lists. Output starts paused until BASS_Start.
// - Samples are decoded whole at load (libsndfile) to stereo float at 44100 Hz; tracker music
//   (libopenmpt) is read into memory and rendered while it plays. Only files, offset 0 and
//   length 0 are taken. A sample's default frequency is reported; playback rate never changes.
// - Volumes 0..100, pans -100..100; -1 (volume, frequency) and -101 (pan) leave a value as it
//   is; a slide to volume -2 fades to silence and then stops the channel. Setting a volume
//   never calls off a pending stop.
// - Every call is safe before BASS_Init and after BASS_Free: it fails with BASS_ERROR_INIT.
//   Failures answer FALSE / 0 and leave their code for BASS_ErrorGetCode.
#pragma once

#include <cstdint>

#include "platform/mixer.h"

typedef int BOOL;
typedef uint32_t DWORD;
typedef DWORD HSAMPLE;
typedef DWORD HCHANNEL;
typedef DWORD HMUSIC;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// The interface level this layer implements (2.1).
#define BASSVERSION 0x10002

// Error codes.
#define BASS_OK 0
#define BASS_ERROR_INIT 1      // not initialised
#define BASS_ERROR_ALREADY 2   // already initialised
#define BASS_ERROR_DEVICE 3    // no such device
#define BASS_ERROR_DRIVER 4    // the device would not open
#define BASS_ERROR_FILEOPEN 5  // the file could not be opened
#define BASS_ERROR_FILEFORM 6  // not a format we play, or no sound in it
#define BASS_ERROR_HANDLE 7    // unknown or stale handle
#define BASS_ERROR_NOCHAN 8    // no free channel
#define BASS_ERROR_ILLPARAM 9  // a parameter out of range

// Sample flags.
#define BASS_SAMPLE_LOOP 4
#define BASS_SAMPLE_OVER_POS 0x20000  // all playbacks busy: replace the one furthest along

// Music flags; only the loop has an effect, the playback options are accepted as given.
#define BASS_MUSIC_LOOP BASS_SAMPLE_LOOP
#define BASS_MUSIC_RAMP 0x200
#define BASS_MUSIC_SURROUND 0x800
#define BASS_MUSIC_SURROUND2 0x1000
#define BASS_MUSIC_FT2MOD 0x2000

// A sample's defaults, which every new channel of it takes.
struct BASS_SAMPLE {
  DWORD freq;    // the file's own rate
  DWORD volume;  // 0..100
  int pan;       // -100..100
};

DWORD BASS_GetVersion();
// The description of device n, or null past the last one. Asking for device 0 before
// BASS_Init lists the devices afresh.
const char* BASS_GetDeviceDescription(int device);
BOOL BASS_Init(int device, DWORD freq, DWORD flags, void* window, const void* clsid);
BOOL BASS_Start();
BOOL BASS_Pause();  // all output stands still where it is
BOOL BASS_Stop();   // stops every channel and the output
BOOL BASS_Free();   // closes the device and drops every sample and music; always safe
int BASS_ErrorGetCode();

HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD max,
                        DWORD flags);
BOOL BASS_SampleGetInfo(HSAMPLE handle, BASS_SAMPLE* info);
BOOL BASS_SampleSetInfo(HSAMPLE handle, const BASS_SAMPLE* info);
HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew);
BOOL BASS_SampleStop(HSAMPLE handle);

HMUSIC BASS_MusicLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags,
                      DWORD freq);

// Channel calls take a sample channel or a music.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);
BOOL BASS_ChannelStop(DWORD handle);
BOOL BASS_ChannelSetAttributes(DWORD handle, int freq, int volume, int pan);
BOOL BASS_ChannelSlideAttributes(DWORD handle, int freq, int volume, int pan, DWORD time);

namespace platform {

// The mixer behind these calls. With device 0 nothing drives it, so tests render it; with a
// device open, hold an AudioLock (platform/audio_device.h) around any use.
Mixer& BassMixer();

}  // namespace platform
