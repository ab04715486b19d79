/*
 * Renders tones and noise sample by sample and adds them into a shared mono buffer. Each Add first
 * grows the buffer to hold the sound, then shapes it with an attack, an exponential decay and a 4
 * ms fade at the end. Sums are not limited on the way, so Normalise belongs after the last Add.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {

struct Partial {
  double ratio, amp, decay_scale;  // decay_scale < 1: this partial dies sooner
};

std::vector<Partial> PartialsOf(Timbre t) {
  switch (t) {
    case Timbre::kBell:
      return {{1, 1, 1}, {2, 0.35, 0.6}, {3, 0.12, 0.4}, {4.0, 0.08, 0.3}, {6, 0.03, 0.2}};
    case Timbre::kPluck: {
      std::vector<Partial> p;
      for (int n = 1; n <= 12; ++n) p.push_back({double(n), 1.0 / n, 1.0 / (1 + 0.35 * (n - 1))});
      return p;
    }
    case Timbre::kSoft:
      return {{1, 1, 1}, {2, 0.18, 0.8}, {3, 0.06, 0.6}};
    case Timbre::kChip: {
      std::vector<Partial> p;
      for (int n = 1; n <= 9; n += 2) p.push_back({double(n), 1.0 / n, 1});
      return p;
    }
    case Timbre::kOrgan:
      return {{1, 1, 1}, {2, 0.5, 1}, {3, 0.3, 1}, {4, 0.2, 1}};
  }
  return {{1, 1, 1}};
}

}  // namespace

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void Buffer::Reserve(double end_seconds) {
  // The spare sample guards against rounding when start and length are turned into sample counts.
  // The buffer is never shortened, so earlier sounds stay.
  const size_t need = size_t(std::ceil(end_seconds * rate_)) + 1;
  if (samples_.size() < need) samples_.resize(need, 0.0f);
}

void Buffer::Add(const Tone& t) {
  Reserve(t.start + t.length);
  const auto partials = PartialsOf(t.timbre);
  const size_t first = size_t(t.start * rate_);
  const size_t count = size_t(t.length * rate_);
  // A little under half the rate (19845 Hz at 44100); partials at or above it are left out, as
  // they could fold back as false tones.
  const double nyquist = rate_ * 0.45;
  std::vector<double> phase(partials.size(), 0.0);
  const double glide = t.freq_end > 0 ? std::log(t.freq_end / t.freq) : 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double time = double(i) / rate_;
    const double progress = double(i) / double(count);
    double f = t.freq * std::exp(glide * progress);
    // The depth grows over the first third of a second, so the note starts on pitch.
    if (t.vibrato > 0)
      f *= std::pow(2.0,
                    t.vibrato / 12.0 * std::sin(2 * M_PI * 5.5 * time) * std::min(1.0, time * 3));
    const double attack = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
    // A short fade at the very end keeps the cut clickless.
    const double tail = std::min(1.0, (double(count) - double(i)) / (0.004 * rate_));
    double v = 0;
    for (size_t k = 0; k < partials.size(); ++k) {
      const double pf = f * partials[k].ratio;
      // Phase is summed step by step, which keeps the wave unbroken while the pitch moves. It
      // advances even for a skipped partial, so one that drops back below the limit carries on in
      // step.
      phase[k] += 2 * M_PI * pf / rate_;
      if (pf >= nyquist) continue;
      const double env = std::exp(-time / (t.decay * partials[k].decay_scale));
      v += partials[k].amp * env * std::sin(phase[k]);
    }
    samples_[first + i] += float(v * attack * tail * t.gain);
  }
}

void Buffer::Add(const Noise& n) {
  Reserve(n.start + n.length);
  const size_t first = size_t(n.start * rate_);
  const size_t count = size_t(n.length * rate_);
  double low = 0, high_state = 0, prev_in = 0;
  const double sweep = n.cutoff_end > 0 ? std::log(n.cutoff_end / n.cutoff) : 0.0;
  for (size_t i = 0; i < count; ++i) {
    // The state outlives the call, so a second noise in the same buffer gets different samples,
    // yet each run gives the same sound.
    noise_state_ ^= noise_state_ << 13;
    noise_state_ ^= noise_state_ >> 17;
    noise_state_ ^= noise_state_ << 5;
    const double white = double(noise_state_) / 2147483648.0 - 1.0;
    const double time = double(i) / rate_;
    const double cutoff = n.cutoff * std::exp(sweep * double(i) / double(count));
    // Turns the cutoff into the share of the gap to the input that the low-pass closes per sample;
    // it is recomputed because the cutoff sweeps.
    const double a = 1.0 - std::exp(-2 * M_PI * cutoff / rate_);
    low += a * (white - low);
    double v = low;
    if (n.highpass > 0) {
      const double r = std::exp(-2 * M_PI * n.highpass / rate_);
      high_state = r * (high_state + v - prev_in);
      prev_in = v;
      v = high_state;
    }
    const double attack = n.attack > 0 ? std::min(1.0, time / n.attack) : 1.0;
    const double tail = std::min(1.0, (double(count) - double(i)) / (0.004 * rate_));
    samples_[first + i] += float(v * attack * tail * std::exp(-time / n.decay) * n.gain);
  }
}

void Buffer::Normalise(double peak) {
  float top = 0;
  for (float s : samples_) top = std::max(top, std::fabs(s));
  // A silent or empty buffer stays as it is; scaling would divide by zero.
  if (top <= 0) return;
  const float scale = float(peak / top);
  for (float& s : samples_) s *= scale;
}

}  // namespace sfxgen
