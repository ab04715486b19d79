/*
 * Mixes sample playbacks and streamed music into one buffer of interleaved stereo floats, and
 * hands out numeric handles instead of pointers. Samples, channels and musics live in vectors
 * whose slots are reused, and a generation count in each slot makes old handles fail. For a
 * sample, AddSample comes first, GetSampleChannel reserves a channel, Play starts it, and Render
 * advances positions and slides. Nothing here locks, so calls from different threads must be
 * serialised by the caller.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

enum HandleKind : uint32_t { kSampleKind = 1, kChannelKind = 2, kMusicKind = 3 };

constexpr size_t kMaxSlots = 0xFFFF;
constexpr size_t kBlockFrames = 1024;  // music is rendered through a scratch block this size

// Kind takes the top 4 bits, generation the next 12, slot the low 16: a channel of generation 5 in
// slot 3 is 0x20050003. Kinds start at 1, so a valid handle is never 0, which the methods here
// answer on failure.
uint32_t MakeHandle(HandleKind kind, uint32_t generation, size_t slot) {
  return (uint32_t(kind) << 28) | ((generation & 0xFFF) << 16) | uint32_t(slot);
}
HandleKind KindOf(uint32_t handle) { return HandleKind(handle >> 28); }
size_t SlotOf(uint32_t handle) { return handle & 0xFFFF; }
uint32_t GenerationOf(uint32_t handle) { return (handle >> 16) & 0xFFF; }

template <typename T>
bool Matches(const std::vector<T>& slots, uint32_t handle) {
  const size_t slot = SlotOf(handle);
  return slot < slots.size() && slots[slot].in_use &&
         (slots[slot].generation & 0xFFF) == GenerationOf(handle);
}

// Balance: the far side fades as the pan moves away from it.
void PanGains(float volume, float pan, float* left, float* right) {
  // At volume 80 and pan 50 the left gain is 0.8 * 0.5 = 0.4, while the right stays at 0.8.
  const float g = volume / 100.0f;
  *left = g * (pan > 0 ? (100.0f - pan) / 100.0f : 1.0f);
  *right = g * (pan < 0 ? (100.0f + pan) / 100.0f : 1.0f);
}

}  // namespace

float Mixer::Ramp::At(int64_t step) const {
  // Also covers a total of 0, which would divide by zero below, and makes the last step land
  // exactly on the target.
  if (step >= total) return to;
  return from + (to - from) * float(double(step) / double(total));
}

Mixer::Mixer() : scratch_(kBlockFrames * 2) {}
Mixer::~Mixer() = default;

bool Mixer::Fail(MixStatus status) {
  status_ = status;
  return false;
}

Mixer::Sample* Mixer::FindSample(uint32_t handle) {
  if (KindOf(handle) != kSampleKind || !Matches(samples_, handle)) return nullptr;
  return &samples_[SlotOf(handle)];
}

Mixer::Voice* Mixer::FindVoice(uint32_t handle) {
  return const_cast<Voice*>(static_cast<const Mixer*>(this)->FindVoice(handle));
}

const Mixer::Voice* Mixer::FindVoice(uint32_t handle) const {
  if (KindOf(handle) == kChannelKind && Matches(channels_, handle))
    return &channels_[SlotOf(handle)];
  if (KindOf(handle) == kMusicKind && Matches(musics_, handle)) return &musics_[SlotOf(handle)];
  return nullptr;
}

uint32_t Mixer::ChannelHandle(size_t slot) const {
  return MakeHandle(kChannelKind, channels_[slot].generation, slot);
}

uint32_t Mixer::AddSample(SampleAudio audio, int max_playbacks, bool loop, bool replace_furthest) {
  if (max_playbacks < 1) return Fail(MixStatus::kBadParam), 0;
  auto it =
      std::find_if(samples_.begin(), samples_.end(), [](const Sample& s) { return !s.in_use; });
  if (it == samples_.end()) {
    if (samples_.size() >= kMaxSlots) return Fail(MixStatus::kNoChannel), 0;
    it = samples_.emplace(samples_.end());
  }
  it->in_use = true;
  // Reads the rate before the next line moves audio away.
  it->defaults = SampleDefaults{audio.source_rate, 100, 0};
  it->audio = std::move(audio);
  it->max_playbacks = max_playbacks;
  it->loop = loop;
  it->replace_furthest = replace_furthest;
  status_ = MixStatus::kOk;
  return MakeHandle(kSampleKind, it->generation, size_t(it - samples_.begin()));
}

bool Mixer::GetSampleDefaults(uint32_t sample, SampleDefaults* out) {
  Sample* s = FindSample(sample);
  if (!s) return Fail(MixStatus::kBadHandle);
  *out = s->defaults;
  status_ = MixStatus::kOk;
  return true;
}

// Out-of-range volume and pan are clamped, not refused, and a frequency of 0 or less goes back to
// the sample's own rate. Channels already handed out keep their values, since ResetChannel copies
// the defaults when one is taken.
bool Mixer::SetSampleDefaults(uint32_t sample, const SampleDefaults& defaults) {
  Sample* s = FindSample(sample);
  if (!s) return Fail(MixStatus::kBadHandle);
  s->defaults.frequency = defaults.frequency > 0 ? defaults.frequency : s->audio.source_rate;
  s->defaults.volume = std::clamp(defaults.volume, 0, 100);
  s->defaults.pan = std::clamp(defaults.pan, -100, 100);
  status_ = MixStatus::kOk;
  return true;
}

void Mixer::ResetChannel(Channel& c, const Sample& s) {
  c.playing = false;
  c.position = 0;
  c.volume = float(s.defaults.volume);
  c.pan = float(s.defaults.pan);
  c.volume_ramp = Ramp{};
  c.pan_ramp = Ramp{};
  c.stop_at_end = false;
}

// Raising the generation is what makes handles to the finished playback stop matching.
void Mixer::EndChannel(Channel& c) {
  c.in_use = false;
  c.playing = false;
  c.sample = -1;
  ++c.generation;
}

// Counts the sample's channels whether playing or not, since a channel is taken from here until it
// ends. At the limit it either fails or takes over the one furthest along: with positions 500 and
// 900, the one at 900. The returned channel is silent until Play.
uint32_t Mixer::GetSampleChannel(uint32_t sample, bool only_new) {
  Sample* s = FindSample(sample);
  if (!s) return Fail(MixStatus::kBadHandle), 0;
  const int index = int(s - samples_.data());
  int busy = 0;
  Channel* furthest = nullptr;
  Channel* free_slot = nullptr;
  for (Channel& c : channels_) {
    if (!c.in_use) {
      if (!free_slot) free_slot = &c;
    } else if (c.sample == index) {
      ++busy;
      if (!furthest || c.position > furthest->position) furthest = &c;
    }
  }
  Channel* c = nullptr;
  if (busy >= s->max_playbacks) {
    if (only_new || !s->replace_furthest) return Fail(MixStatus::kNoChannel), 0;
    c = furthest;
    ++c->generation;  // the old playback's holder must not steer the new one
  } else if (free_slot) {
    c = free_slot;
  } else {
    if (channels_.size() >= kMaxSlots) return Fail(MixStatus::kNoChannel), 0;
    c = &channels_.emplace_back();
  }
  c->in_use = true;
  c->sample = index;
  ResetChannel(*c, *s);
  status_ = MixStatus::kOk;
  return ChannelHandle(size_t(c - channels_.data()));
}

bool Mixer::StopSample(uint32_t sample) {
  Sample* s = FindSample(sample);
  if (!s) return Fail(MixStatus::kBadHandle);
  const int index = int(s - samples_.data());
  for (Channel& c : channels_)
    if (c.in_use && c.sample == index) EndChannel(c);
  status_ = MixStatus::kOk;
  return true;
}

// Takes ownership of source. The slot stays in use when playback ends or is stopped, until Clear
// releases it.
uint32_t Mixer::AddMusic(std::unique_ptr<MusicSource> source) {
  if (!source) return Fail(MixStatus::kBadParam), 0;
  auto it = std::find_if(musics_.begin(), musics_.end(), [](const Music& m) { return !m.in_use; });
  if (it == musics_.end()) {
    if (musics_.size() >= kMaxSlots) return Fail(MixStatus::kNoChannel), 0;
    it = musics_.emplace(musics_.end());
  }
  Music& m = *it;
  m.in_use = true;
  m.playing = false;
  m.volume = 100;
  m.pan = 0;
  m.volume_ramp = Ramp{};
  m.pan_ramp = Ramp{};
  m.stop_at_end = false;
  m.source = std::move(source);
  status_ = MixStatus::kOk;
  return MakeHandle(kMusicKind, m.generation, size_t(it - musics_.begin()));
}

// A pending stop is called off: the channel gets back the volume it rests at.
void Mixer::CancelStop(Voice& v) {
  if (!v.stop_at_end) return;
  v.volume = v.rest_volume;
  v.stop_at_end = false;
  v.volume_ramp.active = false;
}

bool Mixer::Play(uint32_t channel, bool restart) {
  Voice* v = FindVoice(channel);
  if (!v) return Fail(MixStatus::kBadHandle);
  CancelStop(*v);
  if (restart) {
    if (KindOf(channel) == kChannelKind)
      static_cast<Channel*>(v)->position = 0;
    else
      static_cast<Music*>(v)->source->Restart();
  }
  v->playing = true;
  status_ = MixStatus::kOk;
  return true;
}

// A stopped sample channel is gone and its handle dead, whereas music only pauses where it is and
// can be played again. For music, a plain slide freezes at its current value, and a pending
// fade-out gives back the resting volume.
bool Mixer::Stop(uint32_t channel) {
  Voice* v = FindVoice(channel);
  if (!v) return Fail(MixStatus::kBadHandle);
  if (KindOf(channel) == kChannelKind) {
    EndChannel(*static_cast<Channel*>(v));
  } else {
    CancelStop(*v);
    v->volume_ramp.active = false;
    v->pan_ramp.active = false;
    v->playing = false;
  }
  status_ = MixStatus::kOk;
  return true;
}

bool Mixer::SetAttributes(uint32_t channel, int volume, int pan) {
  Voice* v = FindVoice(channel);
  if (!v) return Fail(MixStatus::kBadHandle);
  // Both values are checked before either is applied, so a refused call changes nothing.
  if ((volume != kKeepVolume && (volume < 0 || volume > 100)) ||
      (pan != kKeepPan && (pan < -100 || pan > 100)))
    return Fail(MixStatus::kBadParam);
  if (volume != kKeepVolume) {
    if (v->stop_at_end) {
      v->rest_volume = float(volume);  // the fade-out runs on; this is kept for later
    } else {
      v->volume = float(volume);
      v->volume_ramp.active = false;
    }
  }
  if (pan != kKeepPan) {
    v->pan = float(pan);
    v->pan_ramp.active = false;
  }
  status_ = MixStatus::kOk;
  return true;
}

bool Mixer::Slide(uint32_t channel, int volume, int pan, int ms) {
  Voice* v = FindVoice(channel);
  if (!v) return Fail(MixStatus::kBadHandle);
  if ((volume != kKeepVolume && volume != kStopVolume && (volume < 0 || volume > 100)) ||
      (pan != kKeepPan && (pan < -100 || pan > 100)) || ms < 0)
    return Fail(MixStatus::kBadParam);
  // Widened to 64 bits before multiplying, so a long slide does not overflow.
  const int64_t frames = int64_t(ms) * kMixRate / 1000;
  if (pan != kKeepPan) v->pan_ramp = Ramp{true, v->pan, float(pan), frames, 0};
  if (volume == kStopVolume) {
    // Only the first stop request saves the volume: if 80 has faded to 40 when a second one comes,
    // the resting volume must stay 80.
    if (!v->stop_at_end) v->rest_volume = v->volume;
    v->volume_ramp = Ramp{true, v->volume, 0.0f, frames, 0};
    v->stop_at_end = true;
  } else if (volume != kKeepVolume) {
    v->stop_at_end = false;
    v->volume_ramp = Ramp{true, v->volume, float(volume), frames, 0};
  }
  status_ = MixStatus::kOk;
  if (frames == 0) FinishRamps(channel, *v);  // a zero time takes effect at once
  return true;
}

void Mixer::FinishRamps(uint32_t channel, Voice& v) {
  if (v.pan_ramp.active) v.pan = v.pan_ramp.to, v.pan_ramp.active = false;
  if (!v.volume_ramp.active) return;
  v.volume = v.volume_ramp.to;
  v.volume_ramp.active = false;
  // stop_at_end is still set here, so Stop gives music its resting volume back; a sample channel
  // ends and its handle dies.
  if (v.stop_at_end) Stop(channel);
}

// slide_to means something only while sliding is true, and slide_left counts frames. Pan slides
// are not reported. An unknown handle leaves out untouched and the status as it was.
bool Mixer::GetVoiceState(uint32_t channel, VoiceState* out) const {
  const Voice* v = FindVoice(channel);
  if (!v) return false;
  out->playing = v->playing;
  out->volume = v->volume;
  out->pan = v->pan;
  out->sliding = v->volume_ramp.active;
  out->slide_to = v->volume_ramp.to;
  out->slide_left = v->volume_ramp.active ? v->volume_ramp.total - v->volume_ramp.done : 0;
  out->stop_pending = v->stop_at_end;
  return true;
}

std::vector<uint32_t> Mixer::Voices() const {
  std::vector<uint32_t> handles;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].in_use) handles.push_back(ChannelHandle(i));
  for (size_t i = 0; i < musics_.size(); ++i)
    if (musics_[i].in_use) handles.push_back(MakeHandle(kMusicKind, musics_[i].generation, i));
  return handles;
}

void Mixer::StopAll() {
  for (Channel& c : channels_)
    if (c.in_use) EndChannel(c);
  for (Music& m : musics_)
    if (m.in_use) Stop(MakeHandle(kMusicKind, m.generation, size_t(&m - musics_.data())));
  status_ = MixStatus::kOk;
}

// Empties the slots but keeps the vectors, so the generation counts survive and earlier handles do
// not match what is loaded into the same slots next. Channels end first because they refer to
// samples by index.
void Mixer::Clear() {
  for (Channel& c : channels_)
    if (c.in_use) EndChannel(c);
  for (Sample& s : samples_) {
    if (!s.in_use) continue;
    s.in_use = false;
    s.audio = SampleAudio{};
    ++s.generation;
  }
  for (Music& m : musics_) {
    if (!m.in_use) continue;
    m.in_use = false;
    m.playing = false;
    m.source.reset();
    ++m.generation;
  }
  status_ = MixStatus::kOk;
}

// Adds src into out and answers how many frames it did, which is fewer when a slide ends sooner:
// with 300 steps left and 1000 asked, it does 300 and the caller comes back for 700. An active
// slide has at least one step left, so n is not 0 for a non-empty request.
size_t Mixer::MixSegment(Voice& v, const float* src, float* out, size_t frames) {
  size_t n = frames;
  Ramp& vr = v.volume_ramp;
  Ramp& pr = v.pan_ramp;
  if (vr.active) n = std::min<size_t>(n, size_t(vr.total - vr.done));
  if (pr.active) n = std::min<size_t>(n, size_t(pr.total - pr.done));
  float l0, r0;
  PanGains(v.volume, v.pan, &l0, &r0);
  if (vr.active) {
    vr.done += int64_t(n);
    v.volume = vr.At(vr.done);
  }
  if (pr.active) {
    pr.done += int64_t(n);
    v.pan = pr.At(pr.done);
  }
  float l1, r1;
  PanGains(v.volume, v.pan, &l1, &r1);
  if (l0 == l1 && r0 == r1) {
    if (l0 != 0.0f || r0 != 0.0f) {
      for (size_t i = 0; i < n; ++i) {
        out[2 * i] += src[2 * i] * l0;
        out[2 * i + 1] += src[2 * i + 1] * r0;
      }
    }
  } else {
    // The gain runs in a straight line across the segment, and the next one starts at l1, so the
    // level does not jump between segments.
    const float dl = (l1 - l0) / float(n), dr = (r1 - r0) / float(n);
    for (size_t i = 0; i < n; ++i) {
      out[2 * i] += src[2 * i] * (l0 + dl * float(i));
      out[2 * i + 1] += src[2 * i + 1] * (r0 + dr * float(i));
    }
  }
  if (pr.active && pr.done >= pr.total) pr.active = false;
  if (vr.active && vr.done >= vr.total) {
    vr.active = false;
    // Restored now so that music next plays at its resting volume; RenderChannel ends a sample
    // channel whose playing went false.
    if (v.stop_at_end) {
      v.playing = false;
      v.stop_at_end = false;
      v.volume = v.rest_volume;
    }
  }
  return n;
}

// A looping sample wraps inside one call: at position 900 of 1000 with 300 wanted, it mixes 100
// frames, then 200 from the start. An empty sample breaks out, as wrapping it would never finish.
void Mixer::RenderChannel(Channel& c, float* out, size_t frames) {
  const Sample& s = samples_[size_t(c.sample)];
  const size_t total = s.audio.FrameCount();
  size_t done = 0;
  while (done < frames && c.playing) {
    if (c.position >= total) {
      if (!s.loop || total == 0) break;
      c.position = 0;
    }
    const size_t n = std::min(frames - done, total - c.position);
    const size_t mixed = MixSegment(c, &s.audio.frames[2 * c.position], out + 2 * done, n);
    c.position += mixed;
    done += mixed;
  }
  // A playback that ran out or faded out is over; its slot is free for the next one.
  if (!c.playing || (c.position >= total && !s.loop) || total == 0) EndChannel(c);
}

void Mixer::RenderMusic(Music& m, float* out, size_t frames) {
  size_t done = 0;
  while (done < frames && m.playing) {
    const size_t want = std::min(frames - done, kBlockFrames);
    const size_t got = m.source->Read(scratch_.data(), want);
    size_t mixed = 0;
    while (mixed < got && m.playing)
      mixed += MixSegment(m, scratch_.data() + 2 * mixed, out + 2 * (done + mixed), got - mixed);
    done += got;
    if (got < want) {
      m.playing = false;  // a module that does not loop has ended
      // Rewound so that the next Play begins at the top even without restart.
      m.source->Restart();
    }
  }
}

void Mixer::Render(float* out, size_t frames) {
  // Cleared before the running check, so a mixer that is not running gives silence and its voices
  // keep their place.
  std::memset(out, 0, frames * 2 * sizeof(float));
  if (!running_) return;
  for (Channel& c : channels_)
    if (c.in_use && c.playing) RenderChannel(c, out, frames);
  for (Music& m : musics_)
    if (m.in_use && m.playing) RenderMusic(m, out, frames);
  // Clamped after all voices are summed: two at 0.7 add to 1.4 and come out as 1.0.
  for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
