/*
 * Maps the BASS calls onto one shared mixer. A typical call checks that BASS_Init has succeeded,
 * checks its arguments, takes an AudioLock to keep the audio thread out of the mixer, and turns
 * the mixer's status into an error code. Loading does its file work before taking the lock.
 * Start-up state, the last error and the device list sit in one static record.
 */
#include "platform/bass.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio_device.h"
#include "platform/os.h"
#include "platform/sample_decoder.h"
#include "platform/tracker_music.h"

namespace platform {

Mixer& BassMixer() {
  static Mixer mixer;
  return mixer;
}

}  // namespace platform

using platform::AudioLock;
using platform::BassMixer;
using platform::MixStatus;

namespace {

struct BassState {
  bool initialised = false;
  int error = BASS_OK;
  std::vector<std::string> devices;  // descriptions; 0 is "No sound"
};
BassState g_bass;

BOOL Fail(int code) {
  g_bass.error = code;
  return FALSE;
}

BOOL Ok() {
  g_bass.error = BASS_OK;
  return TRUE;
}

BOOL FromMixer(bool ok) {
  // Reads the status the mixer left from its last call, so it must run before another mixer call.
  // The callers still hold their AudioLock at this point.
  if (ok) return Ok();
  switch (BassMixer().LastStatus()) {
    case MixStatus::kBadHandle:
      return Fail(BASS_ERROR_HANDLE);
    case MixStatus::kNoChannel:
      return Fail(BASS_ERROR_NOCHAN);
    default:
      return Fail(BASS_ERROR_ILLPARAM);
  }
}

bool ReadWholeFile(const std::string& path, std::vector<char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as read, with no bytes; whether it is playable is left to the music
  // loader.
  return !in.bad();
}

}  // namespace

DWORD BASS_GetVersion() { return BASSVERSION; }

const char* BASS_GetDeviceDescription(int device) {
  // Counting starts at 0: before start-up that is the moment to look at the devices afresh.
  if (g_bass.devices.empty() || (device == 0 && !g_bass.initialised)) {
    // With SDL devices A and B the list becomes "No sound", A, B, so entry n describes SDL's
    // device n - 1.
    g_bass.devices.clear();
    g_bass.devices.emplace_back("No sound");
    for (std::string& name : platform::ListAudioDevices()) g_bass.devices.push_back(name);
  }
  // The pointer given out points into the list and dies when the list is rebuilt or BASS_Free
  // clears it.
  if (device < 0 || size_t(device) >= g_bass.devices.size()) return nullptr;
  return g_bass.devices[size_t(device)].c_str();
}

BOOL BASS_Init(int device, DWORD, DWORD, void*, const void*) {
  if (g_bass.initialised) return Fail(BASS_ERROR_ALREADY);
  // Also fills the list if nobody has asked for it yet, so a caller may start without listing
  // devices first.
  if (!BASS_GetDeviceDescription(device)) return Fail(BASS_ERROR_DEVICE);
  // Device 0 opens nothing, so no callback drives the mixer. Device 3 becomes index 2, the third
  // name SDL lists.
  if (device > 0) {
    std::string reason;
    // Device 1 is whatever the system plays on; the others are SDL's list from its second.
    if (!platform::OpenAudioDevice(device == 1 ? -1 : device - 1, &BassMixer(), &reason))
      return Fail(BASS_ERROR_DRIVER);
  }
  g_bass.initialised = true;
  // No lock is needed: a device just opened is still paused, so the callback is not running yet.
  BassMixer().SetRunning(false);
  return Ok();
}

BOOL BASS_Start() {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  {
    // The mixer is set running before the device resumes, so the first callback already finds it
    // so. The inner block lets go of the lock before the resume.
    AudioLock lock;
    BassMixer().SetRunning(true);
  }
  platform::PauseAudioDevice(false);
  return Ok();
}

BOOL BASS_Pause() {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  // The reverse of BASS_Start: the device is paused first, then the mixer is halted under the
  // lock.
  platform::PauseAudioDevice(true);
  AudioLock lock;
  BassMixer().SetRunning(false);
  return Ok();
}

BOOL BASS_Stop() {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  platform::PauseAudioDevice(true);
  AudioLock lock;
  // Both changes happen under one lock, so the callback cannot render between them.
  BassMixer().StopAll();
  BassMixer().SetRunning(false);
  return Ok();
}

BOOL BASS_Free() {
  // Done before the initialised check because listing devices alone can start SDL's audio
  // subsystem; this ends it even when the call then reports BASS_ERROR_INIT. With the device gone,
  // the mixer can be cleared below without a lock.
  platform::CloseAudioDevice();  // the callback no longer runs after this
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  BassMixer().Clear();
  BassMixer().SetRunning(false);
  g_bass.initialised = false;
  g_bass.devices.clear();  // devices may have come and gone by the next start
  return Ok();
}

int BASS_ErrorGetCode() { return g_bass.error; }

HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD max,
                        DWORD flags) {
  // Fail returns FALSE, which is 0, and so doubles as the null handle in the calls that return
  // one.
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  if (mem || !file || offset || length || max < 1) return Fail(BASS_ERROR_ILLPARAM);
  platform::SampleAudio audio;
  std::string reason;
  // Decoding runs without the lock, so a long file does not hold up the audio thread; only adding
  // the finished sample does.
  switch (platform::DecodeSampleFile(PLAT_NormalizePath(static_cast<const char*>(file)), &audio,
                                     &reason)) {
    case platform::DecodeError::kOpen:
      return Fail(BASS_ERROR_FILEOPEN);
    case platform::DecodeError::kFormat:
      return Fail(BASS_ERROR_FILEFORM);
    case platform::DecodeError::kNone:
      break;
  }
  AudioLock lock;
  const HSAMPLE sample =
      BassMixer().AddSample(std::move(audio), int(max), (flags & BASS_SAMPLE_LOOP) != 0,
                            (flags & BASS_SAMPLE_OVER_POS) != 0);
  // Called only to record the error code; the handle itself is the answer, with 0 for failure.
  FromMixer(sample != 0);
  return sample;
}

BOOL BASS_SampleGetInfo(HSAMPLE handle, BASS_SAMPLE* info) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  if (!info) return Fail(BASS_ERROR_ILLPARAM);
  platform::SampleDefaults d;
  AudioLock lock;
  // On failure info is left untouched.
  if (!BassMixer().GetSampleDefaults(handle, &d)) return FromMixer(false);
  info->freq = DWORD(d.frequency);
  info->volume = DWORD(d.volume);
  info->pan = d.pan;
  return Ok();
}

BOOL BASS_SampleSetInfo(HSAMPLE handle, const BASS_SAMPLE* info) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  // volume is unsigned, so -1 arrives as a huge number and fails the test against 100. pan is
  // signed and needs both bounds; freq is passed on unchecked.
  if (!info || info->volume > 100 || info->pan < -100 || info->pan > 100)
    return Fail(BASS_ERROR_ILLPARAM);
  AudioLock lock;
  return FromMixer(BassMixer().SetSampleDefaults(
      handle, platform::SampleDefaults{int(info->freq), int(info->volume), info->pan}));
}

HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  AudioLock lock;
  const HCHANNEL channel = BassMixer().GetSampleChannel(handle, onlynew != FALSE);
  FromMixer(channel != 0);
  return channel;
}

BOOL BASS_SampleStop(HSAMPLE handle) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  AudioLock lock;
  return FromMixer(BassMixer().StopSample(handle));
}

HMUSIC BASS_MusicLoad(BOOL mem, const void* file, DWORD offset, DWORD length, DWORD flags, DWORD) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  if (mem || !file || offset || length) return Fail(BASS_ERROR_ILLPARAM);
  std::vector<char> bytes;
  if (!ReadWholeFile(PLAT_NormalizePath(static_cast<const char*>(file)), &bytes))
    return Fail(BASS_ERROR_FILEOPEN);
  std::string reason;
  auto source = platform::OpenTrackerMusic(bytes, (flags & BASS_MUSIC_LOOP) != 0, &reason);
  if (!source) return Fail(BASS_ERROR_FILEFORM);
  AudioLock lock;
  // The mixer takes over ownership of the source; the local pointer is empty afterwards.
  const HMUSIC music = BassMixer().AddMusic(std::move(source));
  FromMixer(music != 0);
  return music;
}

BOOL BASS_ChannelPlay(DWORD handle, BOOL restart) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  AudioLock lock;
  return FromMixer(BassMixer().Play(handle, restart != FALSE));
}

BOOL BASS_ChannelStop(DWORD handle) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  AudioLock lock;
  return FromMixer(BassMixer().Stop(handle));
}

// The unnamed third parameter, the frequency, is accepted and ignored here and in the slide below.
BOOL BASS_ChannelSetAttributes(DWORD handle, int, int volume, int pan) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  AudioLock lock;
  return FromMixer(BassMixer().SetAttributes(handle, volume, pan));
}

BOOL BASS_ChannelSlideAttributes(DWORD handle, int, int volume, int pan, DWORD time) {
  if (!g_bass.initialised) return Fail(BASS_ERROR_INIT);
  // The mixer takes the time as an int, so 0x80000000 and above would turn negative.
  if (time > 0x7FFFFFFF) return Fail(BASS_ERROR_ILLPARAM);
  AudioLock lock;
  return FromMixer(BassMixer().Slide(handle, volume, pan, int(time)));
}
