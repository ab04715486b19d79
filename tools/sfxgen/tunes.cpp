#include "tunes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "synth.h"

namespace sfxgen {

namespace {

// Playback rate of an instrument at C-2 on a PAL machine, which is how players tune MODs.
constexpr double kRateC2 = 3546895.0 / 428.0;
constexpr int kRowsPerBar = 16;  // sixteenth notes in 4/4
constexpr int kBarsPerPattern = 4;

enum Channel { kLead = 0, kChords = 1, kBass = 2, kDrums = 3 };
enum Instrument { kLeadIns = 1, kBellIns, kBassIns, kKickIns, kSnareIns, kHatIns };

// The MIDI note each instrument sounds at C-2, so note index = midi - base + 12.
constexpr int kLeadBase = 72, kBellBase = 60, kBassBase = 36;

std::vector<int8_t> ToBytes(const Buffer& b) {
  std::vector<int8_t> out;
  for (float s : b.samples()) out.push_back(int8_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 120)));
  if (out.size() % 2) out.push_back(0);
  return out;
}

// A flute-like lead: a soft attack, then a sustain whose two slightly detuned voices beat
// once per loop, so the loop joins without a seam.
ModInstrument Lead() {
  const int cycle = 16, attack_cycles = 16, loop_cycles = 128;
  Buffer b{int(kRateC2)};
  const double f = kRateC2 / cycle;
  const double total = double((attack_cycles + loop_cycles) * cycle) / kRateC2;
  for (double detune : {1.0, double(loop_cycles + 1) / loop_cycles}) {
    Tone t;
    t.length = total + 1.0, t.freq = f * detune, t.timbre = Timbre::kSoft;
    t.attack = 0, t.decay = 1e9, t.gain = detune == 1.0 ? 0.6 : 0.3;
    b.Add(t);
  }
  b.Normalise(0.95);
  ModInstrument ins{"lead", ToBytes(b), 40, 0, 0};
  ins.data.resize(size_t((attack_cycles + loop_cycles) * cycle));
  for (int i = 0; i < attack_cycles * cycle; ++i)  // fade in over the attack cycles
    ins.data[size_t(i)] = int8_t(ins.data[size_t(i)] * i / (attack_cycles * cycle));
  ins.loop_start = size_t(attack_cycles * cycle);
  ins.loop_length = size_t(loop_cycles * cycle);
  return ins;
}

ModInstrument Rendered(const char* name, double rate, int volume, void (*build)(Buffer&)) {
  Buffer b{int(rate)};
  build(b);
  b.Normalise(0.95);
  return ModInstrument{name, ToBytes(b), volume, 0, 0};
}

std::vector<ModInstrument> Instruments() {
  return {
      Lead(),
      Rendered("bell", kRateC2, 26,
               [](Buffer& b) {
                 Tone t;
                 t.length = 1.4, t.freq = MidiHz(kBellBase), t.timbre = Timbre::kBell;
                 t.decay = 0.55, t.attack = 0.003;
                 b.Add(t);
               }),
      Rendered("bass", kRateC2, 46,
               [](Buffer& b) {
                 Tone t;
                 t.length = 1.0, t.freq = MidiHz(kBassBase), t.timbre = Timbre::kPluck;
                 t.decay = 0.4, t.attack = 0.004;
                 b.Add(t);
               }),
      // Drums sound at C-3, twice the rate, for a brighter top.
      Rendered("kick", 2 * kRateC2, 56,
               [](Buffer& b) {
                 Tone t;
                 t.length = 0.3, t.freq = 130, t.freq_end = 42, t.decay = 0.1, t.attack = 0.001;
                 b.Add(t);
               }),
      Rendered("snare", 2 * kRateC2, 34,
               [](Buffer& b) {
                 Noise n;
                 n.length = 0.22, n.cutoff = 7000, n.cutoff_end = 3000, n.decay = 0.06;
                 n.highpass = 400, n.gain = 0.8;
                 b.Add(n);
                 Tone t;
                 t.length = 0.12, t.freq = 190, t.freq_end = 150, t.decay = 0.04, t.gain = 0.5;
                 b.Add(t);
               }),
      Rendered("hat", 2 * kRateC2, 18,
               [](Buffer& b) {
                 Noise n;
                 n.length = 0.06, n.cutoff = 8000, n.highpass = 5000, n.decay = 0.015;
                 b.Add(n);
               }),
  };
}

int NoteNumber(const std::string& name) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + name);
  int semis = kSteps[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') semis++, i++;
  if (i < name.size() && name[i] == 'b') semis--, i++;
  return semis + 12 * (std::stoi(name.substr(i)) + 1);
}

struct ChordName {
  int root;  // MIDI note in octave 3 (48..59)
  bool minor;
};

ChordName ParseChord(const std::string& name) {
  const bool minor = name.size() > 1 && name.back() == 'm';
  const std::string root = minor ? name.substr(0, name.size() - 1) : name;
  return {NoteNumber(root + "3"), minor};
}

struct Score {
  const char* name;
  int bpm;
  std::string chords;  // one a bar
  std::string melody;  // note/eighths ... ; "-" rests
  bool drive;          // busier drums, and a snare fill closing every eighth bar
};

void Set(Module& m, int row, int channel, const ModCell& cell) {
  ModPattern& p = m.patterns[size_t(row / (kRowsPerBar * kBarsPerPattern))];
  p.cells[row % (kRowsPerBar * kBarsPerPattern)][channel] = cell;
}

int Index(int midi, int base) {
  int i = midi - base + 12;
  while (i < 0) i += 12;
  while (i > 35) i -= 12;
  return i;
}

Module Compose(const Score& s, const std::vector<ModInstrument>& instruments) {
  std::vector<ChordName> chords;
  std::istringstream chord_words(s.chords);
  for (std::string w; chord_words >> w;) chords.push_back(ParseChord(w));
  const int bars = int(chords.size());
  const int patterns = (bars + kBarsPerPattern - 1) / kBarsPerPattern;
  Module m;
  m.title = s.name;
  m.instruments = instruments;
  m.patterns.resize(size_t(patterns));
  for (int i = 0; i < patterns; ++i) m.orders.push_back(i);

  // Melody: each token "note/eighths"; a rest silences the lead.
  int row = 0;
  std::istringstream melody(s.melody);
  for (std::string w; melody >> w;) {
    const size_t slash = w.find('/');
    const std::string note = w.substr(0, slash);
    const int eighths = std::stoi(w.substr(slash + 1));
    if (note == "-")
      Set(m, row, kLead, ModCell{-1, 0, kFxVolume, 0});
    else
      Set(m, row, kLead, ModCell{Index(NoteNumber(note), kLeadBase), kLeadIns, 0, 0});
    row += eighths * 2;
  }
  if (row != bars * kRowsPerBar)
    throw std::runtime_error(std::string("melody length in ") + s.name + ": " +
                             std::to_string(row) + " rows for " + std::to_string(bars) + " bars");

  for (int bar = 0; bar < bars; ++bar) {
    const ChordName c = chords[size_t(bar)];
    const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
    const int r0 = bar * kRowsPerBar;
    // Broken chord in eighths: root, fifth, third above, fifth, and again an octave up.
    const int broken[] = {c.root, fifth, third + 12, fifth, c.root + 12, fifth, third + 12, fifth};
    for (int e = 0; e < 8; ++e)
      Set(m, r0 + 2 * e, kChords, ModCell{Index(broken[e], kBellBase), kBellIns, 0, 0});
    // Bass: root, a syncopated root, the fifth, the octave.
    const int bass_root = c.root - 12;
    const std::pair<int, int> bass[] = {
        {0, bass_root}, {6, bass_root}, {8, bass_root + 7}, {12, bass_root + 12}};
    for (auto [at, note] : bass)
      Set(m, r0 + at, kBass, ModCell{Index(note, kBassBase), kBassIns, 0, 0});
    // Drums, one voice at a time: kick, snare on the back beats, hats between.
    if (s.drive && bar % 8 == 7) {  // a fill into the next phrase
      for (int r : {0, 4, 8, 10, 12, 13, 14, 15})
        Set(m, r0 + r, kDrums, ModCell{24, r == 0 ? kKickIns : kSnareIns, 0, 0});
      continue;
    }
    for (int r = 0; r < kRowsPerBar; r += 2) {
      int ins = kHatIns;
      if (r == 0 || r == 8 || (s.drive && r == 10)) ins = kKickIns;
      if (r == 4 || r == 12) ins = kSnareIns;
      if (!s.drive && ins == kHatIns && r % 4 == 2 && r != 14) continue;  // sparser when calm
      Set(m, r0 + r, kDrums, ModCell{24, ins, 0, 0});
    }
  }
  // Tempo on the first row (the bass cell carries no effect of its own).
  m.patterns[0].cells[0][kBass].effect = kFxSetSpeed;
  m.patterns[0].cells[0][kBass].param = s.bpm;
  return m;
}

const Score kScores[] = {
    // The main menu: calm and warm, 40 bars (96 s) before it loops: a theme, its answer, a
    // lighter bridge, the theme again and a closing phrase that leads back to the start.
    {"music_menu", 100,
     "C Am F G C Am Dm G  C Am F G C Em F G  F G Em Am F G Am G  "
     "C Am F G C Am Dm G  F C G Am F C Dm G",
     "E5/2 G5/2 C6/3 B5/1  A5/4 E5/2 C5/2  F5/2 A5/2 C6/2 A5/2  G5/6 -/2 "
     "E5/2 G5/2 C6/2 D6/2  E6/3 D6/1 C6/2 A5/2  F5/2 A5/2 D6/2 C6/2  B5/4 D6/2 -/2 "
     "E5/2 G5/2 C6/3 B5/1  A5/4 C6/2 E6/2  F6/3 E6/1 D6/2 C6/2  D6/6 -/2 "
     "G5/2 C6/2 E6/2 G6/2  G6/3 F6/1 E6/2 B5/2  A5/2 C6/2 F6/2 E6/2  D6/4 B5/2 G5/2 "
     "A5/4 C6/4  B5/4 D6/4  G5/3 B5/1 E6/4  C6/6 -/2 "
     "A5/2 C6/2 F6/3 E6/1  D6/2 B5/2 G5/4  A5/2 C6/2 E6/2 C6/2  B5/4 G5/2 -/2 "
     "E5/2 G5/2 C6/3 B5/1  A5/4 E5/2 C5/2  F5/2 A5/2 C6/2 A5/2  G5/6 -/2 "
     "E5/2 G5/2 C6/2 D6/2  E6/3 D6/1 C6/2 A5/2  F5/2 A5/2 D6/2 C6/2  B5/4 D6/2 -/2 "
     "C6/2 A5/2 F5/2 A5/2  G5/2 C6/2 E6/4  D6/2 B5/2 G5/2 B5/2  C6/4 A5/2 E5/2 "
     "F5/2 A5/2 C6/2 F6/2  E6/3 D6/1 C6/2 G5/2  A5/2 D6/2 F6/2 D6/2  B5/4 G5/2 -/2",
     false},
};

// A level tune is put together from phrases of eight bars (a tag may be shorter), each its
// chords and melody, played in a form.
struct Part {
  const char* chords;
  const char* melody;
};

Score Formed(const char* name, int bpm, bool drive, std::initializer_list<Part> form) {
  Score s{name, bpm, "", "", drive};
  for (const Part& p : form)
    s.chords += std::string(p.chords) + " ", s.melody += std::string(p.melody) + " ";
  return s;
}

std::vector<Score> LevelScores() {
  // music_1, the garden and the riverside: bouncy G major, 48 bars (92 s): the theme, the
  // theme closing home, a higher answer twice, the theme, and a closing that leads back.
  const Part g_a{
      "G D Em C G D C D",
      "D5/1 G5/1 B5/2 A5/1 G5/1 D5/2  F#5/2 A5/2 D6/3 -/1  E5/1 G5/1 B5/2 A5/1 G5/1 E5/2 "
      "G5/2 E5/2 C5/2 -/2  B5/1 D6/1 B5/2 A5/1 G5/1 B5/2  A5/2 F#5/2 D5/2 F#5/2 "
      "E5/1 G5/1 C6/2 B5/2 A5/2  A5/4 F#5/2 -/2"};
  const Part g_a2{
      "G D Em C G D C G",
      "D5/1 G5/1 B5/2 A5/1 G5/1 D5/2  F#5/2 A5/2 D6/3 -/1  E5/1 G5/1 B5/2 A5/1 G5/1 E5/2 "
      "G5/2 E5/2 C5/2 -/2  B5/1 D6/1 B5/2 A5/1 G5/1 B5/2  A5/2 F#5/2 D5/2 F#5/2 "
      "E5/1 G5/1 C6/2 E6/2 D6/2  B5/4 G5/2 -/2"};
  const Part g_b{
      "Em C G D Em C Am D",
      "B5/2 E6/2 G6/3 F#6/1  E6/2 C6/2 G5/4  D6/1 E6/1 D6/2 B5/2 G5/2  A5/2 D6/2 F#6/4 "
      "G6/2 F#6/1 E6/1 B5/2 E6/2  E6/3 D6/1 C6/2 G5/2  A5/2 C6/2 E6/2 A6/2  F#6/4 D6/2 -/2"};
  const Part g_b2{"Em C G D C D G G",
                  "B5/2 E6/2 G6/3 F#6/1  E6/2 C6/2 G5/4  D6/1 E6/1 D6/2 B5/2 G5/2  A5/2 D6/2 F#6/4 "
                  "E6/1 D6/1 C6/2 G5/2 E5/2  F#5/2 A5/2 D6/2 C6/2  B5/3 A5/1 G5/2 D5/2  G5/6 -/2"};
  const Part g_c{"C D Bm Em C D G D",
                 "E5/2 G5/2 C6/2 E6/2  D6/3 C6/1 A5/2 F#5/2  B5/2 D6/2 F#6/2 D6/2  E6/4 B5/4 "
                 "C6/2 E6/2 G6/2 E6/2  F#6/2 E6/2 D6/2 A5/2  B5/2 G5/2 D6/2 B5/2  A5/4 D5/2 -/2"};

  // music_2, the meadow and the hills: driving A minor, 52 bars (95 s): the theme twice, a
  // brighter answer twice, a rhythmic bridge, the theme and a four-bar tag.
  const Part a_a{"Am F C G Am F E E",
                 "A5/2 C6/1 B5/1 A5/2 E5/2  F5/2 A5/1 G5/1 F5/2 C5/2  E5/2 G5/2 C6/2 E6/2 "
                 "D6/3 C6/1 B5/2 G5/2  A5/1 B5/1 C6/2 D6/1 C6/1 B5/2  A5/2 F5/2 C6/3 A5/1 "
                 "G#5/2 B5/2 E6/2 D6/2  B5/4 G#5/2 -/2"};
  const Part a_a2{"Am F C G Am F E Am",
                  "A5/2 C6/1 B5/1 A5/2 E5/2  F5/2 A5/1 G5/1 F5/2 C5/2  E5/2 G5/2 C6/2 E6/2 "
                  "D6/3 C6/1 B5/2 G5/2  A5/1 B5/1 C6/2 D6/1 C6/1 B5/2  A5/2 F5/2 C6/3 A5/1 "
                  "G#5/2 B5/2 E6/2 D6/2  A5/6 -/2"};
  const Part a_b{"F G Em Am F G E E",
                 "A5/2 C6/2 F6/3 E6/1  D6/2 B5/2 G5/4  E6/2 G6/2 B5/2 E6/2  C6/4 A5/4 "
                 "F5/1 A5/1 C6/2 F6/2 E6/2  D6/2 G6/2 F6/2 D6/2  E6/2 B5/2 G#5/2 B5/2  E6/6 -/2"};
  const Part a_b2{"F G Em Am F G E Am",
                  "A5/2 C6/2 F6/3 E6/1  D6/2 B5/2 G5/4  E6/2 G6/2 B5/2 E6/2  C6/4 A5/4 "
                  "F5/1 A5/1 C6/2 F6/2 E6/2  D6/2 G6/2 F6/2 D6/2  E6/2 B5/2 G#5/2 B5/2  A5/6 -/2"};
  const Part a_c{"Dm G C Am Dm E Am E",
                 "D6/1 D6/1 F6/2 A6/2 F6/2  G6/2 F6/1 E6/1 D6/2 B5/2  C6/1 C6/1 E6/2 G6/2 E6/2 "
                 "A6/3 G6/1 E6/2 C6/2  D6/2 F6/2 A5/2 D6/2  E6/3 D6/1 B5/2 G#5/2 "
                 "A5/2 C6/2 E6/2 A6/2  G#6/4 E6/2 -/2"};
  const Part a_tag{"Am F E E", "A5/2 E5/2 A5/2 C6/2  F5/2 C6/2 A5/4  G#5/2 B5/2 E6/4  B5/4 -/4"};

  // music_bonus, the orchard and the map: warm F major, 48 bars (96 s), in the form of
  // music_1.
  const Part f_a{"F Bb C F Dm Bb C C",
                 "C6/1 A5/1 F5/1 A5/1 C6/2 F6/2  D6/1 Bb5/1 F5/1 Bb5/1 D6/2 F6/2 "
                 "E6/1 C6/1 G5/1 C6/1 E6/2 G6/2  F6/4 C6/2 A5/2  D6/1 F6/1 A5/1 D6/1 F6/2 D6/2 "
                 "Bb5/2 D6/2 F6/2 D6/2  C6/1 E6/1 G6/1 E6/1 C6/2 Bb5/2  G5/2 A5/2 Bb5/2 E6/2"};
  const Part f_a2{"F Bb C F Dm Bb C F",
                  "C6/1 A5/1 F5/1 A5/1 C6/2 F6/2  D6/1 Bb5/1 F5/1 Bb5/1 D6/2 F6/2 "
                  "E6/1 C6/1 G5/1 C6/1 E6/2 G6/2  F6/4 C6/2 A5/2  D6/1 F6/1 A5/1 D6/1 F6/2 D6/2 "
                  "Bb5/2 D6/2 F6/2 D6/2  C6/1 E6/1 G6/1 E6/1 C6/2 Bb5/2  A5/2 C6/2 F6/4"};
  const Part f_b{
      "Bb C Am Dm Gm C F F",
      "D6/2 F6/2 Bb5/2 D6/2  E6/2 G6/2 C6/2 E6/2  A5/1 C6/1 E6/2 A6/2 E6/2  F6/4 D6/4 "
      "G5/2 Bb5/2 D6/2 G6/2  G6/2 F6/1 E6/1 D6/2 C6/2  A5/2 C6/2 F6/2 A6/2  G6/4 E6/2 -/2"};
  const Part f_b2{
      "Bb C Am Dm Gm C F C",
      "D6/2 F6/2 Bb5/2 D6/2  E6/2 G6/2 C6/2 E6/2  A5/1 C6/1 E6/2 A6/2 E6/2  F6/4 D6/4 "
      "G5/2 Bb5/2 D6/2 G6/2  G6/2 F6/1 E6/1 D6/2 C6/2  A5/2 C6/2 F6/2 A6/2  G6/2 E6/2 C6/2 -/2"};
  const Part f_c{"Dm Am Bb F Gm C F F",
                 "F6/2 E6/1 D6/1 A5/2 D6/2  C6/2 A5/2 E5/4  F5/1 Bb5/1 D6/2 F6/2 D6/2  C6/4 A5/4 "
                 "Bb5/2 D6/2 G6/2 F6/2  E6/2 G6/2 C6/2 E6/2  F6/3 E6/1 D6/2 C6/2  A5/4 C6/2 -/2"};

  // music_endlevel: a bright C major fanfare of 16 bars (34 s).
  const Part c_win{"C F G C Am F G C",
                   "G5/1 C6/1 E6/2 G6/3 E6/1  F6/2 A6/2 C6/4  D6/1 E6/1 F6/2 G6/2 B5/2  C6/6 -/2 "
                   "A5/1 C6/1 E6/2 A6/3 G6/1  F6/2 E6/2 C6/4  B5/1 D6/1 G6/2 F6/2 D6/2  E6/6 -/2"};
  const Part c_win2{"F G Em Am F G C C",
                    "A5/2 C6/2 F6/2 A6/2  G6/2 B5/2 D6/4  E6/2 G6/2 B5/2 E6/2  C6/4 A5/4 "
                    "F6/1 E6/1 F6/2 A6/2 F6/2  G6/2 F6/1 E6/1 D6/2 B5/2  C6/2 E6/2 G6/4  C6/6 -/2"};

  return {
      Formed("music_1", 125, true, {g_a, g_a2, g_b, g_b2, g_a, g_c}),
      Formed("music_2", 132, true, {a_a, a_a2, a_b, a_b2, a_c, a_a, a_tag}),
      Formed("music_bonus", 120, true, {f_a, f_a2, f_b, f_b2, f_a, f_c}),
      Formed("music_endlevel", 112, false, {c_win, c_win2}),
  };
}

}  // namespace

std::vector<Tune> Tunes() {
  const std::vector<ModInstrument> instruments = Instruments();
  std::vector<Tune> tunes;
  for (const Score& s : kScores) tunes.push_back({s.name, Compose(s, instruments)});
  for (const Score& s : LevelScores()) tunes.push_back({s.name, Compose(s, instruments)});
  return tunes;
}

}  // namespace sfxgen
