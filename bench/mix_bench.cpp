// Mixing: one second of output (in device-sized blocks) with 16 effect channels playing and
// one tracker music. The floor does the same sums plainly: libopenmpt renders the music and
// the 16 sample streams are scaled and added, with no handles, slides or clamping.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "platform/mixer.h"
#include "platform/tracker_music.h"

namespace {

// Times the mixer against a plain sum of the same 17 sources, both fed by the same music bytes and
// the same generated tones. Setup stays outside the timed loops; each iteration fills one reused
// stereo buffer block by block until a second is covered. Playback positions carry over between
// iterations, so successive iterations hear different stretches of the sound.
constexpr size_t kBlock = 1024;
constexpr int kChannels = 16;

std::vector<char> GeneratedMusic() {
  // Going through the executable's own path keeps this independent of the working folder, which
  // other benchmarks change. An unopened file yields an empty vector.
  const auto exe = std::filesystem::canonical("/proc/self/exe");
  std::ifstream in(exe.parent_path().parent_path() / "data/sounds/music_1.mod", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

platform::SampleAudio Tone(int i) {
  platform::SampleAudio a;
  a.frames.resize(platform::kMixRate * 2);
  // Frames are interleaved, so frame f fills floats 2f and 2f + 1. At 0.05 each, 16 tones peak at
  // 0.8 at most.
  for (size_t f = 0; f < a.FrameCount(); ++f)
    a.frames[2 * f] = a.frames[2 * f + 1] = 0.05f * std::sin(0.01f * float(f) * float(i + 1));
  return a;
}

void BM_Mix(benchmark::State& state) {
  const std::vector<char> bytes = GeneratedMusic();
  std::string reason;
  platform::Mixer mixer;
  auto music = platform::OpenTrackerMusic(bytes, true, &reason);
  if (!music) {
    state.SkipWithError("the build's data/sounds/music_1.mod is missing");
    return;
  }
  mixer.SetRunning(true);
  const uint32_t m = mixer.AddMusic(std::move(music));
  mixer.Play(m, true);
  for (int i = 0; i < kChannels; ++i) {
    const uint32_t ch = mixer.GetSampleChannel(mixer.AddSample(Tone(i), 3, true, true), false);
    mixer.Play(ch, false);
    // Half of them are in a slide, as during fades.
    if (i % 2) mixer.Slide(ch, 50, 30, 600000);
  }
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    // Rounds up to whole blocks: a rate of 44100 would take 44 blocks, or 45056 frames.
    for (size_t done = 0; done < size_t(platform::kMixRate); done += kBlock)
      mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix)->Unit(benchmark::kMillisecond);

void BM_Mix_Floor(benchmark::State& state) {
  const std::vector<char> bytes = GeneratedMusic();
  // Checked first because the module constructor throws on data it cannot load.
  if (bytes.empty()) {
    state.SkipWithError("the build's data/sounds/music_1.mod is missing");
    return;
  }
  openmpt::module module(bytes);
  module.set_repeat_count(-1);
  std::vector<platform::SampleAudio> tones;
  for (int i = 0; i < kChannels; ++i) tones.push_back(Tone(i));
  std::vector<float> out(kBlock * 2);
  size_t pos = 0;
  for (auto _ : state) {
    for (size_t done = 0; done < size_t(platform::kMixRate); done += kBlock) {
      // This overwrites the buffer, so it must precede the tones, which are added onto it.
      module.read_interleaved_stereo(platform::kMixRate, kBlock, out.data());
      // Restarts before a block would run past the tone's end, dropping a tail shorter than a
      // block.
      if (pos + kBlock > tones[0].FrameCount()) pos = 0;
      for (const auto& t : tones)
        for (size_t i = 0; i < kBlock * 2; ++i) out[i] += 0.7f * t.frames[pos * 2 + i];
      pos += kBlock;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
