// The SDL audio device that plays the mixer: 44100 Hz stereo float, the mixer rendering on
// SDL's audio thread. Every call into the mixer from the program goes under AudioLock.
// With no audio driver or no device the open fails with a reason and the program stays silent;
// a device that disappears later just stops asking for sound.
#pragma once

#include <string>
#include <vector>

#include "platform/mixer.h"

namespace platform {

// Names of the playback devices SDL knows; empty when audio cannot start at all.
std::vector<std::string> ListAudioDevices();

// `index` into ListAudioDevices, or -1 for the system's default. Starts paused.
bool OpenAudioDevice(int index, Mixer* mixer, std::string* reason);
void PauseAudioDevice(bool pause);
void CloseAudioDevice();  // also ends SDL's audio subsystem when we started it

// Holds the device's lock (if one is open) for its lifetime.
class AudioLock {
 public:
  AudioLock();
  ~AudioLock();
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

}  // namespace platform
