/*
 * Builds each sound by mixing simple layers into one buffer, and lists the recipes under their
 * names. The small helpers turn musical terms (notes, glides, hisses) into Tone and Noise
 * descriptions, and Buffer::Add sums each on top of what is already there, so layers may overlap
 * freely. Times are seconds from the start of the sound, and the buffer grows to fit the layer
 * that ends last. The generator scales every finished buffer to the same peak, so gains set the
 * balance between the layers of a sound, not its final loudness.
 */
#include "effects.h"

#include <initializer_list>

namespace sfxgen {

namespace {

// MIDI notes of the pentatonic scale on C5 that the selection notes climb.
constexpr double kC5 = 72;

// The MIDI number becomes Hz, so 72 gives about 523 Hz. `length` cuts the note off while `decay`
// sets how fast it fades: with decay 0.03 and length 0.09 the root is down to about 5% at the cut.
void Note(Buffer& b, double at, double midi, double length, Timbre timbre, double gain,
          double decay = 0.18) {
  Tone t;
  t.start = at, t.length = length, t.freq = MidiHz(midi), t.timbre = timbre, t.gain = gain;
  t.decay = decay;
  b.Add(t);
}

// Notes one after the other, `step` seconds apart, each ringing for `ring`.
void Arpeggio(Buffer& b, double at, std::initializer_list<double> notes, double step, double ring,
              Timbre timbre, double gain) {
  double t = at;
  for (double n : notes) {
    // Tying the decay to the ring brings the root of a note down to about 8% (e to the -2.5) by
    // its end, whatever the ring. A ring longer than the step lets neighbouring notes overlap.
    Note(b, t, n, ring, timbre, gain, ring * 0.4);
    t += step;
  }
}

// All notes start together and each gets the full `gain`, so the level of a chord grows with the
// number of its notes. Callers pass a lower gain for thicker chords.
void Chord(Buffer& b, double at, std::initializer_list<double> notes, double length, Timbre timbre,
           double gain) {
  for (double n : notes) Note(b, at, n, length, timbre, gain, length * 0.35);
}

// The pitch moves by equal ratios in equal times: 600 to 2400 Hz passes 1200 Hz halfway. Both
// frequencies must be above zero, as a `to_hz` of 0 means no glide to the synthesiser. The decay
// of half the length leaves about 14% of the root at the end.
void Glide(Buffer& b, double at, double from_hz, double to_hz, double length, Timbre timbre,
           double gain) {
  Tone t;
  t.start = at, t.length = length, t.freq = from_hz, t.freq_end = to_hz, t.timbre = timbre;
  t.gain = gain, t.decay = length * 0.5;
  b.Add(t);
}

// White noise through a low-pass whose cutoff slides from `cutoff` to `cutoff_end`: falling sounds
// duller, rising sounds brighter. A `highpass` above 0 also takes out the lows, which leaves a
// thinner, airier hiss.
void Hiss(Buffer& b, double at, double length, double cutoff, double cutoff_end, double gain,
          double highpass = 0) {
  Noise n;
  n.start = at, n.length = length, n.cutoff = cutoff, n.cutoff_end = cutoff_end, n.gain = gain;
  n.decay = length * 0.35, n.highpass = highpass;
  b.Add(n);
}

// A low thump under an explosion: a sine falling fast.
void Thump(Buffer& b, double at, double gain) {
  Tone t;
  t.start = at, t.length = 0.45, t.freq = 140, t.freq_end = 38, t.decay = 0.16, t.gain = gain;
  b.Add(t);
}

// `size` stretches just the main hiss: 1.0 gives 0.9 s and 0.6 gives 0.74 s. The thump stays the
// same, and a short bright crack follows 0.02 s after the start.
void Explosion(Buffer& b, double size) {
  Thump(b, 0, 0.9);
  Hiss(b, 0, 0.5 + 0.4 * size, 6000, 300, 0.7);
  Hiss(b, 0.02, 0.25, 9000, 2000, 0.25, 2000);
}

// `step` indexes the scale unchecked and must be 0 to 4. Step 3 plays 72 + 7 = 79, with a quiet,
// shorter copy an octave higher at 91 for sparkle.
void Select(Buffer& b, int step) {
  const double scale[] = {0, 2, 4, 7, 9};
  Note(b, 0, kC5 + scale[step], 0.35, Timbre::kBell, 0.6, 0.12);
  Note(b, 0, kC5 + 12 + scale[step], 0.2, Timbre::kSoft, 0.12, 0.06);
}

// Each step lifts the major chord by five semitones. From step 2 on the top note goes four
// semitones past the octave and a hiss joins in: step 2 plays 82, 86, 89 and 98.
void Reach(Buffer& b, int step) {
  const double root = kC5 + 5 * step;
  Arpeggio(b, 0, {root, root + 4, root + 7, root + 12 + (step > 1 ? 4 : 0)}, 0.04, 0.35,
           Timbre::kBell, 0.4 + 0.03 * step);
  if (step >= 2) Hiss(b, 0.1, 0.2, 8000, 12000, 0.05, 3000);
}

// Each variant starts a whole tone above the one before. The four notes climb a major chord to its
// octave, the last starting at 0.135 s, while the hiss covers the first 0.18 s.
void Collect(Buffer& b, int variant) {
  const double base = kC5 + 2 * variant;
  Arpeggio(b, 0, {base, base + 4, base + 7, base + 12}, 0.045, 0.3, Timbre::kBell, 0.45);
  Hiss(b, 0, 0.18, 9000, 12000, 0.08, 4000);
}

// The three leading notes start at 0, 0.11 and 0.22 s, so 0.33 is where a fourth would fall and
// the chords land on the beat. A change to the step of 0.11 has to move both chords too.
void Fanfare(Buffer& b, double root, double gain) {
  Arpeggio(b, 0, {root, root + 4, root + 7}, 0.11, 0.35, Timbre::kOrgan, gain * 0.8);
  Chord(b, 0.33, {root, root + 4, root + 7, root + 12}, 1.1, Timbre::kOrgan, gain * 0.5);
  Chord(b, 0.33, {root + 12, root + 16, root + 19}, 1.0, Timbre::kBell, gain * 0.25);
}

// Steps down a minor chord and ends on the fifth below the root: root 60 gives 67, 63, 60, 55.
// Each note rings for three steps, so the whole takes six: 0.72 s for a step of 0.12.
void Descend(Buffer& b, double root, double step, Timbre timbre) {
  Arpeggio(b, 0, {root + 7, root + 3, root, root - 5}, step, step * 3, timbre, 0.5);
}

void Whoosh(Buffer& b, bool up) { Hiss(b, 0, 0.35, up ? 800 : 6000, up ? 6000 : 800, 0.5, 300); }

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Names must differ, since each becomes a file name and a repeated one would overwrite the
// earlier sound.
const std::vector<Effect>& Effects() {
  static const std::vector<Effect> effects = {
      // Interface
      {"menu_in", [](Buffer& b) { Glide(b, 0, 1400, 1900, 0.07, Timbre::kSoft, 0.4); }},
      {"menu_move_normal",
       [](Buffer& b) {
         Note(b, 0, 84, 0.09, Timbre::kBell, 0.5, 0.03);
         Note(b, 0.035, 91, 0.09, Timbre::kBell, 0.35, 0.03);
       }},
      {"mainmenu_window_in", [](Buffer& b) { Whoosh(b, true); }},
      {"tip",
       [](Buffer& b) {
         Arpeggio(b, 0, {79, 84}, 0.08, 0.4, Timbre::kBell, 0.5);
       }},
      {"map_down",
       [](Buffer& b) {
         Glide(b, 0, 900, 300, 0.3, Timbre::kSoft, 0.5);
         // Lands just before the glide ends at 0.3 s, so the fall runs into the thump without a
         // gap.
         Thump(b, 0.25, 0.5);
       }},
      // Selection and lines
      {"element_select_0", [](Buffer& b) { Select(b, 0); }},
      {"element_select_1", [](Buffer& b) { Select(b, 1); }},
      {"element_select_2", [](Buffer& b) { Select(b, 2); }},
      {"element_select_3", [](Buffer& b) { Select(b, 3); }},
      {"element_select_4", [](Buffer& b) { Select(b, 4); }},
      {"elements_del_0", [](Buffer& b) { Collect(b, 0); }},
      {"elements_del_1", [](Buffer& b) { Collect(b, 1); }},
      {"elements_del_2", [](Buffer& b) { Collect(b, 2); }},
      // A line reaches a long-line length: each threshold a step higher and brighter.
      {"line_reach_1", [](Buffer& b) { Reach(b, 0); }},
      {"line_reach_2", [](Buffer& b) { Reach(b, 1); }},
      {"line_reach_3", [](Buffer& b) { Reach(b, 2); }},
      {"line_reach_4", [](Buffer& b) { Reach(b, 3); }},
      {"special_figure",
       [](Buffer& b) {
         Arpeggio(b, 0, {72, 76, 79, 84, 88}, 0.05, 0.5, Timbre::kBell, 0.45);
       }},
      {"element_fall", [](Buffer& b) { Note(b, 0, 55, 0.08, Timbre::kPluck, 0.4, 0.03); }},
      {"path_open",
       [](Buffer& b) {
         Glide(b, 0, 500, 1000, 0.18, Timbre::kSoft, 0.4);
         Hiss(b, 0, 0.12, 5000, 9000, 0.1, 3000);
       }},
      // Pieces
      {"bomb_expl", [](Buffer& b) { Explosion(b, 1.0); }},
      {"superemerald_expl", [](Buffer& b) { Explosion(b, 0.6); }},
      {"superemerald_app", [](Buffer& b) { Glide(b, 0, 600, 2400, 0.4, Timbre::kBell, 0.4); }},
      {"emerald_app",
       [](Buffer& b) {
         Arpeggio(b, 0, {84, 91}, 0.06, 0.4, Timbre::kBell, 0.4);
       }},
      {"bonus_app",
       [](Buffer& b) {
         Arpeggio(b, 0, {76, 79, 84}, 0.06, 0.3, Timbre::kChip, 0.3);
       }},
      {"bonus_take",
       [](Buffer& b) {
         Arpeggio(b, 0, {79, 83, 86, 91}, 0.05, 0.3, Timbre::kChip, 0.3);
       }},
      {"bonus_del", [](Buffer& b) { Glide(b, 0, 900, 400, 0.2, Timbre::kSoft, 0.35); }},
      {"bonus_pathopener_open",
       [](Buffer& b) {
         Whoosh(b, true);
         Arpeggio(b, 0.1, {72, 79, 84}, 0.07, 0.4, Timbre::kBell, 0.4);
       }},
      {"box_del",
       [](Buffer& b) {
         Hiss(b, 0, 0.2, 2500, 800, 0.6);
         Note(b, 0, 45, 0.15, Timbre::kPluck, 0.4, 0.05);
       }},
      {"stone_delete",
       [](Buffer& b) {
         Hiss(b, 0, 0.3, 1800, 400, 0.7);
         Thump(b, 0, 0.4);
       }},
      {"lock_app", [](Buffer& b) { Hiss(b, 0, 0.3, 9000, 5000, 0.3, 3000); }},
      {"lock_del",
       [](Buffer& b) {
         Hiss(b, 0, 0.25, 10000, 3000, 0.4, 2500);
         Arpeggio(b, 0.02, {96, 91, 88}, 0.04, 0.25, Timbre::kBell, 0.2);
       }},
      {"jar_app", [](Buffer& b) { Note(b, 0, 67, 0.4, Timbre::kBell, 0.45, 0.15); }},
      {"jar_element_add", [](Buffer& b) { Note(b, 0, 79, 0.2, Timbre::kBell, 0.4, 0.06); }},
      {"jar_del",
       [](Buffer& b) {
         Hiss(b, 0, 0.25, 8000, 2000, 0.3, 1500);
         // Variant 3 continues the series of elements_del_0 to 2, one whole tone higher, starting
         // on 78.
         Collect(b, 3);
       }},
      {"pet_app",
       [](Buffer& b) {
         Tone t;
         // Filled in by hand because Glide has no vibrato; the pitch still slides up, by seven
         // semitones.
         t.length = 0.3, t.freq = MidiHz(76), t.freq_end = MidiHz(83), t.vibrato = 0.4;
         t.timbre = Timbre::kSoft, t.gain = 0.45, t.decay = 0.2;
         b.Add(t);
       }},
      // Helpers and play flow
      {"cb_ready",
       [](Buffer& b) {
         Arpeggio(b, 0, {72, 79, 84, 88}, 0.07, 0.4, Timbre::kBell, 0.4);
       }},
      {"cb_cover", [](Buffer& b) { Glide(b, 0, 1200, 1500, 0.06, Timbre::kBell, 0.3); }},
      {"shuffle_1",
       [](Buffer& b) {
         Whoosh(b, true);
         Arpeggio(b, 0.05, {84, 79, 76, 72}, 0.05, 0.25, Timbre::kChip, 0.3);
       }},
      {"shuffle_3_select", [](Buffer& b) { Note(b, 0, 76, 0.15, Timbre::kBell, 0.4, 0.05); }},
      {"shuffle_3_change", [](Buffer& b) { Glide(b, 0, 700, 1400, 0.2, Timbre::kSoft, 0.4); }},
      {"gamefield_in", [](Buffer& b) { Whoosh(b, true); }},
      {"gamefield_out", [](Buffer& b) { Whoosh(b, false); }},
      {"startmessage_in",
       [](Buffer& b) {
         Chord(b, 0, {67, 72, 76}, 0.6, Timbre::kOrgan, 0.3);
       }},
      {"startmessage_out", [](Buffer& b) { Whoosh(b, false); }},
      {"no_moves", [](Buffer& b) { Descend(b, 60, 0.12, Timbre::kSoft); }},
      {"time_bonus",
       [](Buffer& b) {
         Arpeggio(b, 0, {84, 86, 88, 91, 96}, 0.04, 0.2, Timbre::kChip, 0.25);
       }},
      {"timer_freeze",
       [](Buffer& b) {
         Glide(b, 0, 2400, 900, 0.25, Timbre::kBell, 0.35);
         Arpeggio(b, 0.05, {96, 91, 88}, 0.05, 0.25, Timbre::kBell, 0.25);
       }},
      {"timer_unfreeze",
       [](Buffer& b) {
         Glide(b, 0, 700, 1800, 0.3, Timbre::kSoft, 0.35);
         Note(b, 0.2, 84, 0.1, Timbre::kBell, 0.3, 0.02);
       }},
      {"timer_warning",
       [](Buffer& b) {
         Note(b, 0, 88, 0.08, Timbre::kBell, 0.5, 0.02);
         Note(b, 0.25, 81, 0.08, Timbre::kBell, 0.4, 0.02);
       }},
      {"level", [](Buffer& b) { Fanfare(b, 67, 0.6); }},
      {"levelsummary_app",
       [](Buffer& b) {
         Chord(b, 0, {60, 64, 67, 72}, 0.9, Timbre::kBell, 0.3);
       }},
      {"levelsummary_best", [](Buffer& b) { Fanfare(b, 72, 0.6); }},
      {"trophy_new", [](Buffer& b) { Fanfare(b, 65, 0.6); }},
      {"wallpapers_new", [](Buffer& b) { Fanfare(b, 69, 0.6); }},
      {"lose_life", [](Buffer& b) { Descend(b, 57, 0.16, Timbre::kOrgan); }},
      {"gameover",
       [](Buffer& b) {
         Descend(b, 55, 0.22, Timbre::kOrgan);
         // The last note of the descent starts at 0.66 s and rings until 1.32 s, so this low minor
         // chord comes in underneath it.
         Chord(b, 0.9, {43, 50, 55, 58}, 1.4, Timbre::kOrgan, 0.3);
       }},
      {"boy_speak_gameover",
       [](Buffer& b) {
         Tone t;
         t.length = 0.5, t.freq = 330, t.freq_end = 200, t.vibrato = 0.8;
         // The attack of 0.03 s, six times the default, gives a softer, voice-like onset.
         t.timbre = Timbre::kOrgan, t.gain = 0.4, t.decay = 0.4, t.attack = 0.03;
         b.Add(t);
       }},
      // The mosaic
      {"mosaic_start",
       [](Buffer& b) {
         Arpeggio(b, 0, {67, 72, 76}, 0.08, 0.4, Timbre::kBell, 0.4);
       }},
      {"mosaic_select", [](Buffer& b) { Note(b, 0, 79, 0.15, Timbre::kBell, 0.45, 0.05); }},
      {"mosaic_change", [](Buffer& b) { Glide(b, 0, 700, 1100, 0.1, Timbre::kSoft, 0.4); }},
      {"mosaic_place", [](Buffer& b) { Note(b, 0, 60, 0.12, Timbre::kPluck, 0.5, 0.04); }},
      {"mosaic_solved", [](Buffer& b) { Fanfare(b, 72, 0.6); }},
  };
  return effects;
}

}  // namespace sfxgen
