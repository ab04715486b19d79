/*
 * Plays effects and music through the engine's sound calls and checks the mixer's voices and the
 * log instead of listening. The fixture writes small sound files into a scratch directory, and
 * Start loads a Lua table of sounds, initializes sound on SDL's dummy driver and pauses the
 * output. From then on volumes, fades and pending stops stay as the last call left them, so tests
 * can compare exact values. The last two tests use the sounds made by the build, one through the
 * engine and one by reading the modules directly.
 */
#include "engine/media/sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <vector>

#include "../engine_core/lua_fixture.h"
#include "../platform/audio_fixture.h"
#include "engine/core/ini.h"
#include "engine/core/settings.h"
#include "platform/audio_device.h"
#include "platform/bass.h"

namespace {

using lua_fixture::Scratch;
using lua_fixture::WriteFile;

// Length of a fade in mixer frames, 3000 ms being 132300. The product is formed in 64 bits because
// a 32-bit int would overflow from 48696 ms on.
constexpr int64_t Frames(int ms) { return int64_t(ms) * 44100 / 1000; }

// The engine data of these tests: effects, two musics of each kind and broken files.
const char* kEngineData = R"(
sounds = { SOUNDS = {
  click = { "sounds\\click.wav", 0, false, 80 },
  menu = { "sounds/menu.mod", 2, true, 50 },
  map = { "sounds/map.mod", 2, true, 100 },
  theme = { "sounds/theme.wav", 1, true, 100 },
  cut = { "sounds/cut.wav", 0, false, 100 },
  words = { "sounds/words.wav", 0, false, 100 },
  nomod = { "sounds/words.wav", 2, true, 100 },
  gone = { "sounds/gone.wav", 0, false, 100 },
} }
sounds_lang = { SOUNDS = {
  click = { "sounds/other.wav", 0, false, 10 },
} }
)";

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::create_directory(scratch_ / "sounds");
    audio_fixture::Write(scratch_ / "sounds/click.wav",
                         audio_fixture::Wav(44100, 1, 4410, 4410, 10000));
    audio_fixture::Write(scratch_ / "sounds/theme.wav",
                         audio_fixture::Wav(22050, 2, 22050, 22050, 10000));
    // The fourth argument matches the third in the whole files; here it is 0, and this is the WAV
    // that must fail to load. The table's "gone.wav" is not written at all.
    audio_fixture::Write(scratch_ / "sounds/cut.wav",
                         audio_fixture::Wav(44100, 1, 44100, 0, 10000));
    audio_fixture::Write(scratch_ / "sounds/menu.mod", audio_fixture::TinyModule());
    audio_fixture::Write(scratch_ / "sounds/map.mod", audio_fixture::TinyModule());
    WriteFile(scratch_ / "sounds/words.wav", "these are words, not sound\n");
    // Lets SDL open an audio device without sound hardware. It has to be set before SND_Init, and
    // one test replaces it with an unknown driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Sound is shut down before the settings store that Start opened first. The working directory is
  // restored while scratch_ still exists, and the reset states keep a switched-off sound or a
  // music restart from reaching the next test.
  void TearDown() override {
    SND_Done();
    INI_Done();
    std::filesystem::current_path(old_cwd_);
    Q_ResetStates();
    unsetenv("SDL_AUDIODRIVER");
  }

  // Starts the store on `data` and then sound; the output is paused at once so the
  // mixer's clock stands still while the test looks at it.
  int Start(const char* data = kEngineData) {
    // The data file, the user data path and the working directory must all be in place before
    // INI_Init, and the relative paths in the table are resolved from that directory.
    WriteFile(scratch_ / "q_engine_data.lua", data);
    Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
    std::filesystem::current_path(scratch_.path());
    EXPECT_EQ(INI_Init(), 1);
    const int result = SND_Init();
    SND_Pause();
    return result;
  }

  bool Logged(const std::string& text) { return scratch_.Log().find(text) != std::string::npos; }

  // The state of every live channel and music, in the mixer's order.
  std::vector<platform::Mixer::VoiceState> Voices() {
    // Held over the whole walk, so the mixer cannot drop a voice between listing its handle and
    // reading its state.
    platform::AudioLock lock;
    std::vector<platform::Mixer::VoiceState> states;
    for (uint32_t h : platform::BassMixer().Voices()) {
      states.emplace_back();
      platform::BassMixer().GetVoiceState(h, &states.back());
    }
    return states;
  }
  std::vector<platform::Mixer::VoiceState> Playing() {
    std::vector<platform::Mixer::VoiceState> out;
    for (const auto& v : Voices())
      if (v.playing) out.push_back(v);
    return out;
  }

  Scratch scratch_;
  std::filesystem::path old_cwd_;
};

// Eight entries in sounds and one in sounds_lang make the 9 in the log.
TEST_F(SoundTest, StartUpLogsTheDeviceAndReadsBothTables) {
  ASSERT_EQ(Start(), 1);
  EXPECT_TRUE(Logged("Q_SND.SND_Init: sound system was successfully initialized - device 1 from "));
  EXPECT_TRUE(Logged(" devices, 44100Hz, stereo, 16 bits"));
  EXPECT_TRUE(Logged("Q_SND.SND_Init: 9 sounds has been found"));
  const int first = SND_Find("click");
  EXPECT_GE(first, 0);
  EXPECT_EQ(SND_Find("nothing"), -1);
  // The second "click" (from sounds_lang) is a record of its own that the search never finds.
  SND_LoadAll(SND_KIND_EFFECT);
  SND_Play("click");
  ASSERT_EQ(Playing().size(), 1u);
  EXPECT_FLOAT_EQ(Playing()[0].volume, 80.0f);
}

TEST_F(SoundTest, EffectPlaysAtMasterTimesItsOwnVolume) {
  Start();
  ASSERT_EQ(SND_Load("click"), 1);
  EXPECT_TRUE(Logged("sound [click] has been loaded ["));
  // The table writes this path with a backslash and the file is still found; the log repeats the
  // path as it was written.
  EXPECT_TRUE(Logged("\"sounds\\click.wav\" , freq=44100"));
  SND_SetVolumeAll(SND_KIND_EFFECT, 50);
  SND_Play("click");
  ASSERT_EQ(Playing().size(), 1u);
  // Master 50 percent of the entry's own 80 gives 40.
  EXPECT_FLOAT_EQ(Playing()[0].volume, 40.0f);
  SND_SetVolumeAll(SND_KIND_EFFECT, 250);  // clamped to 100
  SND_Play("click");
  // The first voice is still there because the output is paused, so the second play is at index 1,
  // with 100 percent of 80.
  EXPECT_FLOAT_EQ(Playing()[1].volume, 80.0f);
  SND_SetVolumeAll(3, 10);
  EXPECT_TRUE(Logged("Q_SND.SND_SetVolumeAll: illegal type [3]"));
}

// Kind 1 is streamed music and kind 2 is tracker music. The master is set through kind 1 and still
// governs the kind 2 "menu", 30 percent of 50 being 15. The two numbers after a name are the
// fade-out of the old music and the fade-in of the new one in ms, so with 0, 0 the old voice is
// gone at once.
TEST_F(SoundTest, MusicMasterIsSharedByBothMusicKinds) {
  Start();
  SND_LoadAll(SND_KIND_MUSIC);
  SND_SetVolumeAll(SND_KIND_MUSIC, 30);
  SND_PlayMusic("menu", SND_NOT_GIVEN, 0);  // own volume 50
  std::vector<platform::Mixer::VoiceState> p = Playing();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FLOAT_EQ(p[0].volume, 15.0f);
  SND_PlayMusic("theme", 0, 0);  // kind 1, own volume 100
  p = Playing();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_FLOAT_EQ(p[0].volume, 30.0f);
}

TEST_F(SoundTest, SwitchingMusicFadesTheOldOutAndTheNewIn) {
  Start();
  SND_PlayMusic("menu");  // loads it first
  EXPECT_TRUE(Logged("music [menu] has been loaded ["));
  SND_PlayMusic("map");
  // Voices come in the order they were started: the old music at 0, the new one at 1. Without
  // given times the fades last 3000 ms out and 5000 ms in.
  std::vector<platform::Mixer::VoiceState> p = Playing();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].stop_pending) << "menu fades out";
  EXPECT_EQ(p[0].slide_left, Frames(3000));
  EXPECT_FALSE(p[1].stop_pending) << "map fades in";
  EXPECT_EQ(p[1].volume, 0.0f);
  EXPECT_EQ(p[1].slide_to, 100.0f);
  EXPECT_EQ(p[1].slide_left, Frames(5000));

  // The same music again does nothing while restarts are off...
  SND_PlayMusic("map");
  EXPECT_EQ(Playing()[1].slide_left, Frames(5000));
  // ...and with them on stops it and plays it again at once, without a fade.
  Q_SetStateBool(Q_STATE_MUSIC_RESTART, true);
  SND_PlayMusic("map");
  p = Playing();
  // "menu" is still fading out, so there are two voices; "map" now plays without a slide.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_FALSE(p[1].sliding);
}

// Both musics are of kind 2, so the new master could reach the old one as well. Setting a volume
// on it would replace its slide to silence and leave two musics playing. Only the new music takes
// the value, at once and without finishing its fade-in.
TEST_F(SoundTest, VolumeChangeDuringASwitchKeepsTheOldMusicFadingOut) {
  Start();
  SND_PlayMusic("menu", 0, 0);
  SND_PlayMusic("map");
  SND_SetVolumeAll(SND_KIND_TRACKER, 70);  // the options, while the switch runs
  std::vector<platform::Mixer::VoiceState> p = Playing();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].stop_pending);
  EXPECT_FLOAT_EQ(p[1].volume, 70.0f);
}

TEST_F(SoundTest, PlayNeedsALoadedSoundWhilePlayMusicLoadsIt) {
  Start();
  SND_Play("theme");
  EXPECT_TRUE(Logged("Q_SND.SND_Play: sound [theme] has not been loaded"));
  EXPECT_TRUE(Voices().empty());
  SND_Play("nothing");
  EXPECT_TRUE(Logged("Q_SND.SND_Play: sound [nothing] has not been found"));
  SND_PlayMusic("theme");
  EXPECT_EQ(Playing().size(), 1u);
  SND_Stop("theme", 0);
  EXPECT_TRUE(Playing().empty());
}

// Each way to fail has its own log line: code 6 for contents that cannot be used, code 5 for a
// file that is not there. "nomod" is the same text file as "words", but its kind 2 sends it
// through the music loader. A failed sound can still be played by name and simply gives no voice.
TEST_F(SoundTest, BrokenFilesAreLoggedAndStaySilent) {
  Start();
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {
      {"cut", "BASS_SampleLoad failed, BASS errorcode is 6. Sound [cut] has not been loaded"},
      {"words", "BASS_SampleLoad failed, BASS errorcode is 6. Sound [words] has not been loaded"},
      {"gone", "BASS_SampleLoad failed, BASS errorcode is 5. Sound [gone] has not been loaded"},
      {"nomod", "BASS_MusicLoad failed, BASS errorcode is 6. Sound [nomod] has not been loaded"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SND_Load(c.name), 0) << c.name;
    EXPECT_TRUE(Logged(c.line)) << c.line;
    SND_Play(c.name);
  }
  EXPECT_TRUE(Voices().empty());
  SND_LoadAll(SND_KIND_EFFECT);
  EXPECT_TRUE(Logged("Q_SND.SND_LoadAll: some sounds was not loaded"));
}

// "bad" has only a path, so reading its table fails and the start returns 0. The sounds read
// before it stay usable, but the line with the count is not reached.
TEST_F(SoundTest, BrokenEntryEndsTheReadingButKeepsWhatCameBefore) {
  EXPECT_EQ(Start(R"(
sounds = { SOUNDS = { good = { "sounds/click.wav", 0, false, 100 } } }
sounds_lang = { SOUNDS = { bad = { "sounds/click.wav" } } }
)"),
            0);
  EXPECT_GE(SND_Find("good"), 0);
  EXPECT_EQ(SND_Find("bad"), -1);
  EXPECT_FALSE(Logged("sounds has been found"));
}

TEST_F(SoundTest, NoAudioDeviceSaysOnceThatTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(Start(), 0);
  EXPECT_TRUE(Logged("Q_SND.SND_Init: BASS was not initialized, BASS errorcode is 3"));
  const std::string silent = "no audio device could be opened: the game runs silent";
  // Without a device a load reports success although no sound is known, so callers need no special
  // case for a silent game.
  EXPECT_EQ(SND_Load("click"), 1);
  EXPECT_EQ(SND_Find("click"), -1);
  SND_Play("click");
  SND_PlayMusic("menu");
  // 7 is no valid kind, yet no "illegal type" may be logged: in a silent game the calls return
  // before they check their arguments.
  SND_SetVolumeAll(7, 0);
  SND_LoadAll(SND_KIND_EFFECT);
  SND_LoadAll(SND_KIND_TRACKER);
  const std::string log = scratch_.Log();
  ASSERT_NE(log.find(silent), std::string::npos) << log;
  // The first and the last place of the text are the same, so it occurs exactly once despite all
  // the calls above.
  EXPECT_EQ(log.find(silent), log.rfind(silent)) << log;
  EXPECT_FALSE(Logged("illegal type"));
  EXPECT_FALSE(Logged("SND_LoadAll")) << log;
  EXPECT_TRUE(Voices().empty());
}

// Unlike a missing device, sound switched off in the settings counts as a successful start: the
// device is opened and 1 returned, only the tables are skipped.
TEST_F(SoundTest, SoundSwitchedOffReadsNoTablesAndLoadsNothing) {
  Q_SetStateBool(Q_STATE_SOUND, false);
  EXPECT_EQ(Start(), 1);
  EXPECT_TRUE(Logged("sound system was successfully initialized"));
  EXPECT_TRUE(Logged("Q_SND.SND_Init: sound is disabled"));
  EXPECT_FALSE(Logged("sounds has been found"));
  SND_LoadAll(SND_KIND_EFFECT);
  EXPECT_FALSE(Logged("SND_LoadAll"));
  SND_Play("click");
  EXPECT_TRUE(Voices().empty());
}

// The game's own sounds, as the build generates them, all load and the music plays.
TEST_F(SoundTest, GeneratedSoundsAllLoad) {
  const std::string data = TAMBERLIN_BUILD_DATA;
  ASSERT_TRUE(std::filesystem::exists(data + "/sounds/music_menu.mod"))
      << "the build generates the sounds into " << data;
  // The link takes the place of the fixture's own files, so the relative paths in the generated
  // table lead to the build's sounds. The old directory has to go first, as a link cannot be
  // created over it.
  std::filesystem::remove_all(scratch_ / "sounds");
  std::filesystem::create_directory_symlink(data + "/sounds", scratch_ / "sounds");
  const std::string engine_data = "dofile(\"" + data + "/engine/sounds.lua\")\n";
  ASSERT_EQ(Start(engine_data.c_str()), 1);
  SND_LoadAll(SND_KIND_EFFECT);
  SND_LoadAll(SND_KIND_TRACKER);
  EXPECT_FALSE(Logged("has not been loaded"));
  EXPECT_FALSE(Logged("some sounds was not loaded"));
  EXPECT_TRUE(Logged("all sounds successfully loaded"));
  for (const char* music : {"music_menu", "music_1", "music_2", "music_bonus", "music_endlevel"}) {
    // With both fades at 0 each tune replaces the one before it at once, which is why one voice is
    // expected every time.
    SND_PlayMusic(music, 0, 0);
    EXPECT_EQ(Playing().size(), 1u) << music;
  }
}

// Every tune plays long enough before it loops (a minute and a half, the level end's half a
// minute), and each of its four voices (melody, harmony, bass, drums) has notes to play.
TEST(GeneratedMusic, EveryTuneIsLongAndFull) {
  const struct {
    const char* name;
    double seconds;
  } tunes[] = {{"music_menu", 90},
               {"music_1", 90},
               {"music_2", 90},
               {"music_bonus", 90},
               {"music_endlevel", 30}};
  for (const auto& t : tunes) {
    SCOPED_TRACE(t.name);
    std::ifstream file(std::string(TAMBERLIN_BUILD_DATA) + "/sounds/" + t.name + ".mod",
                       std::ios::binary);
    ASSERT_TRUE(file) << "the build generates the sounds";
    openmpt::module tune(file);
    EXPECT_GE(tune.get_duration_seconds(), t.seconds);
    ASSERT_EQ(tune.get_num_channels(), 4);
    for (int channel = 0; channel < 4; ++channel) {
      int notes = 0;
      // Walks the stored patterns and not the play order, so a pattern that the tune repeats
      // counts once. A channel needs more than 40 rows with a note command above 0.
      for (int pattern = 0; pattern < tune.get_num_patterns(); ++pattern) {
        for (int row = 0; row < tune.get_pattern_num_rows(pattern); ++row) {
          if (tune.get_pattern_row_channel_command(pattern, row, channel,
                                                   openmpt::module::command_note) > 0)
            ++notes;
        }
      }
      EXPECT_GT(notes, 40) << "channel " << channel;
    }
  }
}

}  // namespace
