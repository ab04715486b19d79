// A small additive synthesiser for the generated sounds: tones with a timbre (a set of
// partials), an attack and an exponential decay, pitch glides, and filtered noise.
// Everything renders into a mono float buffer at a given rate; nothing here knows files.
#pragma once

#include <cstdint>
#include <vector>

namespace sfxgen {

enum class Timbre {
  kBell,   // sine with soft inharmonic-free overtones that fade faster than the root
  kPluck,  // bright, string-like: every harmonic at 1/n, the high ones dying first
  kSoft,   // nearly a sine, a touch of second and third harmonic
  kChip,   // square-ish: odd harmonics, kept band-limited
  kOrgan,  // even blend of the first four harmonics
};

struct Tone {
  double start = 0;     // seconds
  double length = 0.2;  // seconds until silent
  double freq = 440;    // Hz at the start
  double freq_end = 0;  // Hz at the end (0: no glide); the glide is exponential
  Timbre timbre = Timbre::kSoft;
  double attack = 0.005;  // seconds
  double decay = 0.15;    // time constant of the exponential decay, seconds
  double gain = 0.5;
  double vibrato = 0;  // depth in semitones, at 5.5 Hz
};

struct Noise {
  double start = 0, length = 0.2;
  double cutoff = 4000, cutoff_end = 0;  // one-pole low-pass, Hz (0: no sweep)
  double highpass = 0;                   // Hz; 0 leaves the lows
  double attack = 0.002, decay = 0.08;
  double gain = 0.5;
};

class Buffer {
 public:
  explicit Buffer(int rate) : rate_(rate) {}
  void Add(const Tone& t);
  void Add(const Noise& n);
  // Scales the whole buffer so its peak is `peak`.
  void Normalise(double peak);
  const std::vector<float>& samples() const { return samples_; }
  int rate() const { return rate_; }

 private:
  void Reserve(double end_seconds);
  int rate_;
  std::vector<float> samples_;
  uint32_t noise_state_ = 0x9E3779B9u;
};

// Equal temperament, A4 = 440 Hz at MIDI note 69.
double MidiHz(double note);

}  // namespace sfxgen
