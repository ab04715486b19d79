// The sound mixer: samples and tracker music mixed into interleaved stereo float at 44100 Hz.
// It knows no device: the audio device calls Render from its callback, tests call it into a
// buffer. Not thread-safe by itself; the device layer holds its lock around every call.
//
// - Handles are 32-bit: kind, generation and slot. A channel that ended, was stopped or was
//   handed to a new playback bumps its generation, so an old handle is refused, never reused.
// - A sample holds at most its maximum of channels; when all are taken, a sample with the
//   replace flag hands out the one furthest along, restarted, under a new handle.
// - Volumes are 0..100 (linear gain volume / 100), pans -100 (left) .. 100 (right).
// - Slides are linear in mixer time; a volume slide may end in a stop. Setting a volume
//   replaces a running volume slide but never a pending stop. While the output is not
//   running, Render gives silence and nothing advances: positions and slides stand still.
// - The mix is clamped to [-1, 1]. Render never allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

constexpr int kMixRate = 44100;

// Decoded audio, interleaved stereo float at kMixRate.
struct SampleAudio {
  std::vector<float> frames;   // 2 floats a frame
  int source_rate = kMixRate;  // the file's own rate, reported as the default frequency
  size_t FrameCount() const { return frames.size() / 2; }
};

// A stream of stereo frames rendered on demand (tracker music).
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Fills up to `frames` frames; fewer means the end was reached.
  virtual size_t Read(float* stereo, size_t frames) = 0;
  virtual void Restart() = 0;
};

enum class MixStatus { kOk, kBadHandle, kNoChannel, kBadParam };

struct SampleDefaults {
  int frequency = kMixRate;
  int volume = 100;
  int pan = 0;
};

class Mixer {
 public:
  static constexpr int kKeepVolume = -1;  // volume argument: leave it
  static constexpr int kStopVolume = -2;  // slide target: to silence, then stop
  static constexpr int kKeepPan = -101;   // pan argument: leave it

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Every call sets the status that LastStatus answers.
  MixStatus LastStatus() const { return status_; }

  uint32_t AddSample(SampleAudio audio, int max_playbacks, bool loop, bool replace_furthest);
  bool GetSampleDefaults(uint32_t sample, SampleDefaults* out);
  bool SetSampleDefaults(uint32_t sample, const SampleDefaults& defaults);
  // A stopped channel at position 0 with the sample's defaults; 0 when none is free (with
  // `only_new`, a busy playback is never handed out).
  uint32_t GetSampleChannel(uint32_t sample, bool only_new);
  bool StopSample(uint32_t sample);  // ends every channel of the sample

  // A music is its own channel; it starts stopped at the beginning.
  uint32_t AddMusic(std::unique_ptr<MusicSource> source);

  // Channel operations take a sample channel or a music.
  bool Play(uint32_t channel, bool restart);
  bool Stop(uint32_t channel);
  bool SetAttributes(uint32_t channel, int volume, int pan);
  bool Slide(uint32_t channel, int volume, int pan, int ms);

  struct VoiceState {
    bool playing = false;
    float volume = 0, pan = 0;
    bool sliding = false;    // a volume slide runs
    float slide_to = 0;      // its target (0 for a fade-out stop)
    int64_t slide_left = 0;  // frames of it still to run
    bool stop_pending = false;
  };
  // What a channel or music does now; false for a stale handle.
  bool GetVoiceState(uint32_t channel, VoiceState* out) const;
  // Every live sample channel and music, sample channels first, each in slot order.
  std::vector<uint32_t> Voices() const;

  // Output running or not (pause / start of the whole output).
  void SetRunning(bool running) { running_ = running; }
  bool Running() const { return running_; }
  void StopAll();  // ends every sample channel and stops every music
  void Clear();    // drops every sample and music; old handles are refused

  // Writes `frames` stereo frames (2 * frames floats).
  void Render(float* out, size_t frames);

 private:
  struct Ramp {
    bool active = false;
    float from = 0, to = 0;
    int64_t total = 0, done = 0;
    float At(int64_t step) const;
  };
  struct Voice {
    uint32_t generation = 0;
    bool in_use = false;
    bool playing = false;
    float volume = 100, pan = 0;
    Ramp volume_ramp, pan_ramp;
    bool stop_at_end = false;  // the volume ramp ends in a stop
    float rest_volume = 100;   // the volume the channel gets back once that stop is done
  };
  struct Channel : Voice {
    int sample = -1;
    size_t position = 0;
  };
  struct Music : Voice {
    std::unique_ptr<MusicSource> source;
  };
  struct Sample {
    uint32_t generation = 0;
    bool in_use = false;
    SampleAudio audio;
    int max_playbacks = 1;
    bool loop = false, replace_furthest = false;
    SampleDefaults defaults;
  };

  Sample* FindSample(uint32_t handle);
  Voice* FindVoice(uint32_t handle);
  const Voice* FindVoice(uint32_t handle) const;
  uint32_t ChannelHandle(size_t slot) const;
  void EndChannel(Channel& c);
  static void CancelStop(Voice& v);
  void FinishRamps(uint32_t channel, Voice& v);
  void ResetChannel(Channel& c, const Sample& s);
  bool Fail(MixStatus status);
  // Mixes up to `frames` frames of `src` (null: the voice's own sample data) into out with
  // the voice's gains, advancing its ramps; answers the frames mixed (the ramp may end).
  size_t MixSegment(Voice& v, const float* src, float* out, size_t frames);
  void RenderChannel(Channel& c, float* out, size_t frames);
  void RenderMusic(Music& m, float* out, size_t frames);

  std::vector<Sample> samples_;
  std::vector<Channel> channels_;
  std::vector<Music> musics_;
  std::vector<float> scratch_;
  bool running_ = false;
  MixStatus status_ = MixStatus::kOk;
};

}  // namespace platform
