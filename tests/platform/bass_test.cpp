/*
 * Checks the sound API by its return values, its last error code and the samples it mixes. Tests
 * write small WAV files to the temp folder and open device 0, which is "No sound", or device 1 on
 * SDL's dummy driver, so no audio hardware is needed. Where the sound itself matters, frames are
 * pulled straight from the mixer. The device is shared by the whole process, so it is freed after
 * each test.
 */
#include "platform/bass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixture.h"

namespace {

// A constant level lets a test read the volume from whichever sample it likes; an alternating one
// would change sign with the position.
std::string WriteLevelWav(const std::string& name, int frames, int16_t level) {
  const std::string path = ::testing::TempDir() + name;
  audio_fixture::Write(path, audio_fixture::Wav(44100, 2, frames, frames, level, false));
  return path;
}

class BassTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The result is ignored, as some tests leave no device open to free.
    BASS_Free();
    unsetenv("SDL_AUDIODRIVER");
  }
  // Returns the first channel of the last frame. Output is interleaved stereo, so 100 frames make
  // 200 floats and the one read is at index 198. Needs at least one frame.
  float RenderLast(size_t frames) {
    std::vector<float> out(frames * 2);
    platform::BassMixer().Render(out.data(), frames);
    return out[out.size() - 2];
  }
};

TEST_F(BassTest, EveryCallBeforeInitFailsWithInitError) {
  EXPECT_FALSE(BASS_Start());
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
  EXPECT_EQ(BASS_SampleLoad(FALSE, "x.wav", 0, 0, 3, 0), 0u);
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
  // The handle is made up; without a device the call has to fail whatever number it gets.
  EXPECT_FALSE(BASS_ChannelPlay(12345, TRUE));
  EXPECT_FALSE(BASS_Free());
}

TEST_F(BassTest, DummyDriverOpensDeviceOne) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_STREQ(BASS_GetDeviceDescription(0), "No sound");
  ASSERT_NE(BASS_GetDeviceDescription(1), nullptr);
  ASSERT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr)) << BASS_ErrorGetCode();
  // A second start of an open device is refused and leaves it usable, as the calls after it show.
  EXPECT_FALSE(BASS_Init(1, 44100, 0, nullptr, nullptr));
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_Pause());
  EXPECT_TRUE(BASS_Stop());
  EXPECT_TRUE(BASS_Free());
  EXPECT_TRUE(BASS_Init(1, 44100, 0, nullptr, nullptr)) << "starts again after a free";
}

TEST_F(BassTest, NoAudioAtAllFailsInitCleanly) {
  // With a driver SDL does not know, the device list ends after entry 0, and asking for device 1
  // fails with a device error.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_STREQ(BASS_GetDeviceDescription(0), "No sound");
  EXPECT_EQ(BASS_GetDeviceDescription(1), nullptr);
  EXPECT_FALSE(BASS_Init(1, 44100, 0, nullptr, nullptr));
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
}

TEST_F(BassTest, SamplePlaysWithItsDefaultsAndStaleChannelIsRefused) {
  ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
  ASSERT_TRUE(BASS_Start());
  const HSAMPLE sample = BASS_SampleLoad(FALSE, WriteLevelWav("level.wav", 4410, 16384).c_str(), 0,
                                         0, 3, BASS_SAMPLE_OVER_POS);
  ASSERT_NE(sample, 0u) << BASS_ErrorGetCode();
  BASS_SAMPLE info;
  ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
  EXPECT_EQ(info.freq, 44100u);
  info.volume = 50;
  // The volume is set on the sample before a channel is taken from it, so the channel starts with
  // it as its default.
  ASSERT_TRUE(BASS_SampleSetInfo(sample, &info));
  const HCHANNEL ch = BASS_SampleGetChannel(sample, FALSE);
  ASSERT_TRUE(BASS_ChannelPlay(ch, FALSE));
  // 16384 of 32768 is 0.5, and volume 50 of 100 halves that to 0.25.
  EXPECT_NEAR(RenderLast(100), 0.25f, 1e-3);
  ASSERT_TRUE(BASS_SampleStop(sample));
  // Stopping the sample ends its channels, so the old handle is refused even though the values
  // passed are acceptable.
  EXPECT_FALSE(BASS_ChannelSetAttributes(ch, -1, 100, -101));
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
  // A fresh channel makes the handle valid, which leaves the volume of 101 as the cause of the
  // error.
  EXPECT_FALSE(BASS_ChannelSetAttributes(BASS_SampleGetChannel(sample, FALSE), -1, 101, -101));
  EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
}

TEST_F(BassTest, BadFilesGiveTheirErrorCodes) {
  ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
  const std::string text = ::testing::TempDir() + "notes.txt";
  std::ofstream(text) << "just some words, no sound at all\n";
  struct Case {
    std::string file;
    int error;
  } cases[] = {{::testing::TempDir() + "nowhere.wav", BASS_ERROR_FILEOPEN},
               {text, BASS_ERROR_FILEFORM}};
  // A file that is absent and one that opens but holds no sound must give different codes, and the
  // sample and music loaders must agree on them.
  for (const Case& c : cases) {
    EXPECT_EQ(BASS_SampleLoad(FALSE, c.file.c_str(), 0, 0, 3, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), c.error) << c.file;
    EXPECT_EQ(BASS_MusicLoad(FALSE, c.file.c_str(), 0, 0, BASS_MUSIC_LOOP, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), c.error) << c.file;
  }
}

TEST_F(BassTest, BackslashPathsOpen) {
  ASSERT_TRUE(BASS_Init(0, 44100, 0, nullptr, nullptr));
  std::string path = WriteLevelWav("slashes.wav", 100, 1000);
  // Every separator is turned round, including those of the temp folder, so the whole path has to
  // be translated and not just the file name.
  for (char& c : path)
    if (c == '/') c = '\\';
  EXPECT_NE(BASS_SampleLoad(FALSE, path.c_str(), 0, 0, 3, 0), 0u) << BASS_ErrorGetCode();
}

}  // namespace
