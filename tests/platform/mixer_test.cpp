/*
 * Calls Mixer::Render directly for exact numbers of frames and compares the output with the gain
 * that volume, pan and slides should give at that moment. Sources of constant level make this
 * possible, since any change in the output is then a change in gain. Samples take two steps,
 * AddSample and then GetSampleChannel for a handle to play, while the handle from AddMusic is
 * played itself. The last tests cover tracker modules and the decoding of sample files into stereo
 * frames at kMixRate.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "platform/sample_decoder.h"
#include "platform/tracker_music.h"

namespace {

using platform::kMixRate;
using platform::Mixer;
using platform::MixStatus;

// Converts milliseconds to frames, multiplying first so that little is lost; a remaining fraction
// is dropped, so pieces may add up to less than the whole.
constexpr size_t Ms(int ms) { return size_t(ms) * kMixRate / 1000; }

// A constant level on both sides, so what is heard is the gain itself.
platform::SampleAudio Level(float value, int ms) {
  platform::SampleAudio a;
  // Two floats per frame, left and right interleaved.
  a.frames.assign(Ms(ms) * 2, value);
  return a;
}

class ConstantMusic : public platform::MusicSource {
 public:
  explicit ConstantMusic(float value) : value_(value) {}
  size_t Read(float* stereo, size_t frames) override {
    for (size_t i = 0; i < frames * 2; ++i) stereo[i] = value_;
    // Always delivers the full count, so this music never ends by itself and stops only when the
    // mixer stops it.
    return frames;
  }
  void Restart() override {}

 private:
  float value_;
};

class MixerTest : public ::testing::Test {
 protected:
  // Without this, Render would give silence and nothing would advance.
  void SetUp() override { mixer.SetRunning(true); }

  // Renders `frames` and answers the left output of the last frame.
  float Run(size_t frames) {
    // The buffer holds only the latest call's output. The last frame's left value is at size - 2
    // and its right value at size - 1.
    buffer.resize(frames * 2);
    mixer.Render(buffer.data(), frames);
    return buffer.empty() ? 0.0f : buffer[buffer.size() - 2];
  }

  Mixer::VoiceState State(uint32_t h) {
    Mixer::VoiceState s;
    // For handles that should be live; to check that one is gone, tests call GetVoiceState
    // themselves.
    EXPECT_TRUE(mixer.GetVoiceState(h, &s));
    return s;
  }

  uint32_t PlayLevel(float value, int ms, bool loop, int volume) {
    const uint32_t sample = mixer.AddSample(Level(value, ms), 3, loop, true);
    const uint32_t ch = mixer.GetSampleChannel(sample, false);
    // Set before Play, so that the first rendered frame already has the wanted volume.
    mixer.SetAttributes(ch, volume, Mixer::kKeepPan);
    mixer.Play(ch, false);
    return ch;
  }

  Mixer mixer;
  std::vector<float> buffer;
};

TEST_F(MixerTest, SlideReachesItsTargetAtItsEnd) {
  const uint32_t ch = PlayLevel(0.5f, 5000, true, 0);
  // Volume runs from 0 to 100 as a percentage: the target of 80 makes a level of 0.5 come out at
  // 0.4, and half the time gives 40 and so 0.2.
  ASSERT_TRUE(mixer.Slide(ch, 80, Mixer::kKeepPan, 200));
  EXPECT_NEAR(Run(Ms(100)), 0.5f * 0.40f, 1e-3);  // halfway
  EXPECT_NEAR(Run(Ms(100)), 0.5f * 0.80f, 1e-3);
  Mixer::VoiceState s = State(ch);
  EXPECT_FALSE(s.sliding);
  EXPECT_FLOAT_EQ(s.volume, 80.0f);
  EXPECT_NEAR(Run(Ms(100)), 0.4f, 1e-6);  // and stays there
}

TEST_F(MixerTest, PanSlidesMoveTheBalance) {
  const uint32_t ch = PlayLevel(0.5f, 5000, true, 100);
  ASSERT_TRUE(mixer.Slide(ch, Mixer::kKeepVolume, 100, 100));
  Run(Ms(100));
  EXPECT_NEAR(buffer[buffer.size() - 2], 0.0f, 1e-3);  // left gone
  // Panning fully right silences the left side but does not make the right side louder.
  EXPECT_NEAR(buffer[buffer.size() - 1], 0.5f, 1e-6);
}

TEST_F(MixerTest, SlideToMinusTwoFadesOutAndStops) {
  const uint32_t ch = PlayLevel(0.5f, 5000, true, 100);
  // kStopVolume is not a level but a request to fade to silence and then stop: half of the 100 ms
  // leaves half of 0.5. stop_pending tells such a fade from an ordinary slide.
  ASSERT_TRUE(mixer.Slide(ch, Mixer::kStopVolume, Mixer::kKeepPan, 100));
  EXPECT_NEAR(Run(Ms(50)), 0.25f, 1e-3);
  EXPECT_TRUE(State(ch).stop_pending);
  Run(Ms(50));
  Mixer::VoiceState s;
  EXPECT_FALSE(mixer.GetVoiceState(ch, &s)) << "a stopped sample channel is freed";
  EXPECT_FALSE(mixer.Play(ch, true));
  EXPECT_EQ(mixer.LastStatus(), MixStatus::kBadHandle);
  EXPECT_EQ(Run(Ms(10)), 0.0f);
}

TEST_F(MixerTest, VolumeChangeNeverCancelsAPendingStop) {
  const uint32_t music = mixer.AddMusic(std::make_unique<ConstantMusic>(0.5f));
  mixer.Play(music, true);
  mixer.Slide(music, Mixer::kStopVolume, Mixer::kKeepPan, 100);
  Run(Ms(50));
  ASSERT_TRUE(mixer.SetAttributes(music, 60, Mixer::kKeepPan));
  // 75 of the 100 ms have passed, so a quarter of the gain is left. Had the new volume taken
  // effect at once, the output would be 0.5 * 0.6 = 0.3.
  EXPECT_NEAR(Run(Ms(25)), 0.5f * 0.25f, 1e-3) << "the fade-out runs on";
  // Written as a difference because Ms rounds down: at 44100 frames per second, 50 ms and 25 ms
  // make 3307 frames, and this adds the 1103 that complete 4410.
  Run(Ms(100) - Ms(75));
  // Music keeps its handle after stopping, unlike a sample channel, so its state can still be
  // read.
  Mixer::VoiceState s = State(music);
  EXPECT_FALSE(s.playing);
  EXPECT_FLOAT_EQ(s.volume, 60.0f) << "the level set meanwhile is the one it rests at";
  // ...whereas a set during a fade-in replaces the fade.
  mixer.SetAttributes(music, 0, Mixer::kKeepPan);
  mixer.Play(music, true);
  mixer.Slide(music, 100, Mixer::kKeepPan, 1000);
  Run(Ms(100));
  mixer.SetAttributes(music, 30, Mixer::kKeepPan);
  // 30 percent of 0.5. Had the fade gone on, the volume would have reached about 60 by now.
  EXPECT_NEAR(Run(Ms(500)), 0.15f, 1e-6);
}

TEST_F(MixerTest, FourthPlayOfThreePlaybackSampleReplacesTheFurthestAlong) {
  const uint32_t sample = mixer.AddSample(Level(0.1f, 1000), 3, false, true);
  std::vector<uint32_t> chans;
  for (int i = 0; i < 3; ++i) {
    chans.push_back(mixer.GetSampleChannel(sample, false));
    ASSERT_NE(chans.back(), 0u);
    mixer.Play(chans.back(), false);
    // Running between the plays sets the three positions apart, at 30, 20 and 10 ms by the end, so
    // the first is clearly the furthest along.
    Run(Ms(10));
  }
  // Passing true asks for an unused channel only. With all three taken it gets 0, and none of the
  // playing ones is touched.
  EXPECT_EQ(mixer.GetSampleChannel(sample, true), 0u) << "only a new one was asked for";
  EXPECT_EQ(mixer.LastStatus(), MixStatus::kNoChannel);
  const uint32_t fourth = mixer.GetSampleChannel(sample, false);
  ASSERT_NE(fourth, 0u);
  Mixer::VoiceState s;
  EXPECT_FALSE(mixer.GetVoiceState(chans[0], &s)) << "the first play's handle is stale";
  EXPECT_TRUE(State(chans[1]).playing);
  EXPECT_TRUE(State(chans[2]).playing);
  EXPECT_FALSE(State(fourth).playing) << "handed out stopped, at its start";
  mixer.Play(fourth, false);
  // Three voices of 0.1 add up. A fourth voice beside them would give 0.4.
  EXPECT_NEAR(Run(1), 0.3f, 1e-6);
  EXPECT_EQ(mixer.Voices().size(), 3u);
}

TEST_F(MixerTest, SampleWithoutReplaceFlagRefusesAFourthPlay) {
  const uint32_t sample = mixer.AddSample(Level(0.1f, 1000), 3, false, false);
  for (int i = 0; i < 3; ++i) mixer.Play(mixer.GetSampleChannel(sample, false), false);
  EXPECT_EQ(mixer.GetSampleChannel(sample, false), 0u);
  EXPECT_EQ(mixer.LastStatus(), MixStatus::kNoChannel);
}

TEST_F(MixerTest, PlaybackEndsAndFreesItsSlotUnlessLooping) {
  const uint32_t once = PlayLevel(0.2f, 100, false, 100);
  const uint32_t loop = PlayLevel(0.3f, 100, true, 100);
  // After 250 ms the 100 ms loop is in its third pass, while the other sample has ended and adds
  // nothing to the sum.
  EXPECT_NEAR(Run(Ms(250)), 0.3f, 1e-6);
  Mixer::VoiceState s;
  EXPECT_FALSE(mixer.GetVoiceState(once, &s));
  EXPECT_TRUE(State(loop).playing);
}

TEST_F(MixerTest, PauseFreezesPositionsAndSlides) {
  const uint32_t ch = PlayLevel(0.5f, 5000, true, 0);
  mixer.Slide(ch, 100, Mixer::kKeepPan, 200);
  Run(Ms(100));
  const int64_t left = State(ch).slide_left;
  mixer.SetRunning(false);
  // Rendering goes on while paused and fills the buffer with zeros, but no voice or slide moves.
  Run(Ms(1000));
  for (float f : buffer) ASSERT_EQ(f, 0.0f) << "paused output is silent";
  EXPECT_EQ(State(ch).slide_left, left);
  mixer.SetRunning(true);
  // The 100 ms of slide still left now run out, bringing the volume to 100.
  EXPECT_NEAR(Run(Ms(100)), 0.5f, 1e-3) << "the slide resumes where it stood";
}

TEST_F(MixerTest, CrossfadeOfTwoMusics) {
  const uint32_t a = mixer.AddMusic(std::make_unique<ConstantMusic>(0.4f));
  const uint32_t b = mixer.AddMusic(std::make_unique<ConstantMusic>(0.2f));
  mixer.Play(a, true);
  mixer.SetAttributes(b, 0, Mixer::kKeepPan);
  mixer.Play(b, true);
  mixer.Slide(a, Mixer::kStopVolume, Mixer::kKeepPan, 300);
  mixer.Slide(b, 100, Mixer::kKeepPan, 500);
  // At 150 ms: a at half of 100, b at 30 of 100.
  EXPECT_NEAR(Run(Ms(150)), 0.4f * 0.5f + 0.2f * 0.3f, 1e-3);
  Run(Ms(150));
  EXPECT_FALSE(State(a).playing);
  // At 300 ms the first fade is complete and the second stands at 300 / 500 of its way, which is
  // 60; another 200 ms finish it.
  EXPECT_NEAR(State(b).volume, 60.0f, 0.1f);
  EXPECT_NEAR(Run(Ms(200)), 0.2f, 1e-4);
  EXPECT_TRUE(State(b).playing);
}

TEST_F(MixerTest, MixIsClamped) {
  for (int i = 0; i < 3; ++i) PlayLevel(0.6f, 1000, true, 100);
  // The plain sum would be 3 * 0.6 = 1.8.
  EXPECT_EQ(Run(100), 1.0f);
}

TEST_F(MixerTest, ClearRefusesEveryOldHandle) {
  const uint32_t ch = PlayLevel(0.5f, 1000, true, 100);
  const uint32_t music = mixer.AddMusic(std::make_unique<ConstantMusic>(0.1f));
  mixer.Clear();
  // Handles from before Clear have to be refused, never taken for something added later.
  EXPECT_FALSE(mixer.Play(ch, true));
  EXPECT_FALSE(mixer.Play(music, true));
  EXPECT_EQ(mixer.AddSample(Level(0.5f, 10), 0, false, false), 0u) << "at least one playback";
  EXPECT_EQ(Run(10), 0.0f);
}

// from counts single floats, not frames, which is why callers double Ms. It has to be below the
// size, or the division would be by zero.
float Rms(const std::vector<float>& v, size_t from) {
  double sum = 0;
  for (size_t i = from; i < v.size(); ++i) sum += double(v[i]) * v[i];
  return float(std::sqrt(sum / double(v.size() - from)));
}

TEST_F(MixerTest, LoopingModuleKeepsProducingSound) {
  std::string reason;
  auto looping = platform::OpenTrackerMusic(audio_fixture::TinyModule(), true, &reason);
  ASSERT_TRUE(looping) << reason;
  const uint32_t music = mixer.AddMusic(std::move(looping));
  mixer.Play(music, true);
  Run(Ms(3000));  // several passes of the song
  // Only the last half second counts: a module that had ended earlier would leave zeros there.
  EXPECT_GT(Rms(buffer, buffer.size() - Ms(500) * 2), 0.01f);
  EXPECT_TRUE(State(music).playing);
}

TEST_F(MixerTest, ModuleWithoutLoopEndsAndStops) {
  std::string reason;
  const uint32_t music =
      mixer.AddMusic(platform::OpenTrackerMusic(audio_fixture::TinyModule(), false, &reason));
  ASSERT_NE(music, 0u) << reason;
  mixer.Play(music, true);
  Run(Ms(3000));
  // Reaching the end stops the music without freeing it, so the handle still answers.
  EXPECT_FALSE(State(music).playing);
  EXPECT_EQ(Rms(buffer, buffer.size() - Ms(500) * 2), 0.0f);
}

class SampleFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = ::testing::TempDir() + name;
    audio_fixture::Write(path, bytes);
    return path;
  }
};

// promised is the number of frames the header announces and held the number really present, so a
// file that was cut short has held below promised.
std::vector<char> Wav(int rate, int promised, int held) {
  return audio_fixture::Wav(rate, 1, promised, held, 8000);
}

TEST_F(SampleFileTest, MonoFileAtAnotherRateBecomesStereoAtTheMixRate) {
  platform::SampleAudio audio;
  std::string reason;
  ASSERT_EQ(platform::DecodeSampleFile(Write("mono.wav", Wav(22050, 2205, 2205)), &audio, &reason),
            platform::DecodeError::kNone)
      << reason;
  EXPECT_EQ(audio.source_rate, 22050);
  // 2205 frames at 22050 per second last 100 ms, which at the mix rate are 4410 frames.
  EXPECT_EQ(audio.FrameCount(), 4410u);
  EXPECT_EQ(audio.frames[0], audio.frames[1]);
}

TEST_F(SampleFileTest, BrokenFilesFailCleanlyOrGiveWhatTheyHold) {
  platform::SampleAudio audio;
  std::string reason;
  // Cut short: the frames that are there.
  EXPECT_EQ(platform::DecodeSampleFile(Write("cut.wav", Wav(44100, 44100, 100)), &audio, &reason),
            platform::DecodeError::kNone);
  // The data decides, not the 44100 frames the header promises.
  EXPECT_EQ(audio.FrameCount(), 100u);
  struct Case {
    const char* name;
    std::vector<char> bytes;
    platform::DecodeError expected;
  } cases[] = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o', '\n'}, platform::DecodeError::kFormat},
      {"empty.wav", {}, platform::DecodeError::kFormat},
      {"header_only.wav", Wav(44100, 44100, 0), platform::DecodeError::kFormat},
  };
  // None of these holds a single frame. Even a valid header without data is a format error and not
  // an empty sound.
  for (const Case& c : cases)
    EXPECT_EQ(platform::DecodeSampleFile(Write(c.name, c.bytes), &audio, &reason), c.expected)
        << c.name;
  // A file that cannot be opened is reported apart from one that opens but cannot be decoded.
  EXPECT_EQ(platform::DecodeSampleFile(::testing::TempDir() + "missing.wav", &audio, &reason),
            platform::DecodeError::kOpen);
}

TEST(TrackerMusic, NonModuleBytesAreRefused) {
  std::string reason;
  EXPECT_FALSE(
      platform::OpenTrackerMusic({'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'd'}, true, &reason));
  EXPECT_FALSE(reason.empty());
  std::vector<char> cut = audio_fixture::TinyModule();
  // The start is still that of a real module, so the refusal has to come from what is cut off and
  // not from unknown first bytes.
  cut.resize(600);
  EXPECT_FALSE(platform::OpenTrackerMusic(cut, true, &reason));
}

}  // namespace
