/*
 * Ties the mixer to one SDL playback device held in a static record. Listing or opening devices
 * starts SDL's audio subsystem on demand; an open device then pulls sound through a callback that
 * renders straight into SDL's buffer. Closing gives back the device first and then the subsystem.
 * The record has no lock of its own, so opening and closing must not overlap with other calls
 * here.
 */
#include "platform/audio_device.h"

#include <SDL.h>

namespace platform {

namespace {

struct DeviceState {
  bool subsystem = false;  // we started SDL's audio subsystem
  SDL_AudioDeviceID id = 0;
};
DeviceState g_device;

bool StartSubsystem(std::string* reason) {
  // If audio was already running before us, the flag stays false and CloseAudioDevice leaves the
  // subsystem up.
  if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (reason) *reason = SDL_GetError();
    return false;
  }
  g_device.subsystem = true;
  return true;
}

void SDLCALL Callback(void* user, Uint8* stream, int len) {
  // len is in bytes and a stereo float frame takes 8, so 8192 bytes ask for 1024 frames.
  static_cast<Mixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                    size_t(len) / (2 * sizeof(float)));
}

}  // namespace

std::vector<std::string> ListAudioDevices() {
  std::vector<std::string> names;
  if (!StartSubsystem(nullptr)) return names;
  const int count = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 0);
    names.emplace_back(name ? name : "audio device");
  }
  // Some drivers (the dummy one among them) list nothing but do open their default device.
  if (names.empty())
    names.emplace_back(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "default");
  return names;
}

bool OpenAudioDevice(int index, Mixer* mixer, std::string* reason) {
  if (g_device.id) {
    *reason = "the audio device is already open";
    return false;
  }
  if (!StartSubsystem(reason)) return false;
  std::string name;
  // An index outside the list, -1 included, leaves the name empty, and SDL is then given null for
  // its default device.
  if (index >= 0 && index < SDL_GetNumAudioDevices(0)) {
    const char* n = SDL_GetAudioDeviceName(index, 0);
    if (n) name = n;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = mixer;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  g_device.id = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
  if (!g_device.id) {
    *reason = SDL_GetError();
    return false;
  }
  return true;
}

void PauseAudioDevice(bool pause) {
  if (g_device.id) SDL_PauseAudioDevice(g_device.id, pause ? 1 : 0);
}

void CloseAudioDevice() {
  if (g_device.id) SDL_CloseAudioDevice(g_device.id);
  g_device.id = 0;
  if (g_device.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_device.subsystem = false;
}

AudioLock::AudioLock() {
  // While this is held SDL does not run the callback. The device must not be opened or closed
  // before the destructor, which looks at the id again.
  if (g_device.id) SDL_LockAudioDevice(g_device.id);
}

AudioLock::~AudioLock() {
  if (g_device.id) SDL_UnlockAudioDevice(g_device.id);
}

}  // namespace platform
