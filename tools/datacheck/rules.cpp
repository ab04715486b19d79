/*
 * Walks the Lua tables that hold the engine's and the game's data and adds a message to a list for
 * each problem, going on after a failure so that one run can report many. CheckEngineData collects
 * textures, effects, sprites and window boxes in a Context as it goes, and its later checks look
 * names up there, so the order of its calls matters. It can hand the names it found to its caller
 * as an EngineNames. CheckGameData takes such a set and tests the names that the game's own tables
 * give against it.
 */
#include "tools/datacheck/rules.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/data_names.h"
#include "engine/core/utf8.h"
#include "game/core/data_names.h"
#include "platform/hge_particle.h"
#include "tools/common/lua_entries.h"
#include "tools/common/manifest_reader.h"
#include "tools/common/tool_files.h"
#include "tools/datacheck/lua_node.h"
#include "tools/datacheck/picture_size.h"

namespace {

// Several messages below spell these limits out in their text, such as "at most 20 cursors" or "1
// to 300 glyphs", so a changed limit needs its message changed with it.
constexpr int kMaxCursors = 20;
constexpr int kMaxEmitters = 20;
constexpr int kMaxHalos = 10;
constexpr int kMaxGlyphs = 300;
constexpr int kMaxWindowShapes = 10;
constexpr int kMaxWindowElements = 199;
constexpr int kMapSize = 65535;  // a font maps the UTF-16 codes 0 to 65534
constexpr int kNoGlyph = 255;
// Marks an optional sprite value as left out. It lies outside 0 to 255, so the range check on
// corner colours has to let it through by name.
constexpr int kNotGiven = -1000;
constexpr int kInherit = -10000;  // a curve bound taken from the previous point
// Stands in entry 6 of a counter that has no stop frame. It is negative, so the checks that demand
// a stop frame test for a value below 0.
constexpr int kNoStopFrame = -10000;
constexpr int kDialogMargin = 24;   // a dialog text keeps this far from its window's edges
constexpr int kControlMargin = 12;  // a dialog's control and label stay off its wooden border
// Values of a text's entry 5. TextBox places an alignment it does not know like this one, with its
// top left corner at (x, y).
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignRightMiddle = 4;

// A box of hit shapes, relative to its part or its window.
struct Box {
  // While this is false the coordinates mean nothing. Without it the first Add would stretch the
  // box to the origin: a shape from (50, 50) to (60, 60) would give a box starting at (0, 0).
  bool any = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Grows the box to cover one more rectangle. The corners must come as top left, then bottom
  // right, because each is compared with its own counterpart: (4, 4, 20, 20) and (10, 0, 30, 12)
  // give (4, 0, 30, 20).
  void Add(int ax1, int ay1, int ax2, int ay2) {
    if (!any) {
      *this = {true, ax1, ay1, ax2, ay2};
      return;
    }
    x1 = std::min(x1, ax1);
    y1 = std::min(y1, ay1);
    x2 = std::max(x2, ax2);
    y2 = std::max(y2, ay2);
  }
};

// What the checks of one run share. The maps and sets start empty and are filled by CheckTextures,
// CheckEffects, CheckSprites and CheckWindowTemplates; a lookup made before its filler has run
// finds nothing and reports good names as missing. The problem list belongs to the caller and must
// outlive this object.
struct Context {
  lua_State* L;
  std::string dir;
  std::vector<std::string>& problems;
  // Holds the textures whose file could be read and measured, so a name absent here may still be
  // described in TEXTURES.
  std::map<std::string, std::pair<int, int>> pictures;  // texture name -> size
  // A sprite enters its set by name alone, whatever its value; an effect enters only when it is a
  // table.
  std::set<std::string> sprites, effects;
  // Each name walked in windows_sd gets an entry, even when its parts are faulty, so a failed
  // lookup means that the template itself is missing.
  std::map<std::string, Box> windows;  // template -> its layout rectangle

  // Records a problem and returns: nothing is thrown, so the caller decides whether to go on. The
  // path of the node passed in is what the reader sees, so pass the value to be corrected, or its
  // table when the value is absent.
  void Fail(const LuaNode& at, const std::string& text) {
    problems.push_back(at.Path() + ": " + text);
  }
  LuaNode Global(const char* name) { return LuaNode::Global(L, name); }
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The string keys of a table that must exist; a walked table may hold no other keys.
std::vector<std::string> NamedEntries(Context& c, const LuaNode& table, bool required) {
  // An absent optional table yields no names and no message; a value of another type is reported
  // even when the table is optional. Callers can loop over the result without a test of their own.
  if (!table.IsTable()) {
    if (required || !table.IsNil()) c.Fail(table, "a table is needed, found " + table.TypeName());
    return {};
  }
  std::vector<std::string> nonString;
  // One walk sorts the keys into two lists: the string keys are returned and the rest arrive as
  // text in nonString, which is filled before the loop below reads it.
  std::vector<std::string> keys = table.Keys(&nonString);
  for (const std::string& k : nonString) c.Fail(table, "key " + k + " is not a name");
  for (const std::string& k : keys) {
    // A name that is too long is reported but stays in the result, so its entry is still checked
    // and other entries can refer to it.
    if (k.size() > tools::kMaxNameLength) c.Fail(table.Field(k), "name longer than 63 characters");
  }
  std::sort(keys.begin(), keys.end());  // messages in a stable order
  return keys;
}

// Reports a value that is not a whole number and tells whether the caller may go on. With required
// false a nil also returns true, so a caller that then uses the number must test for it first, as
// the colour check in CheckSprites does.
bool NeedInt(Context& c, const LuaNode& v, bool required = true) {
  if (v.IsInt() || (!required && v.IsNil())) return true;
  // Three cases share one message: nil, a number with a fraction, which is shown by its value, and
  // another type, which is shown by its name.
  c.Fail(v, v.IsNil() ? "a whole number is needed"
                      : "a whole number is needed, found " +
                            (v.IsNumber() ? std::to_string(v.Num()) : v.TypeName()));
  return false;
}

// Works like NeedInt. An empty string passes, and where it means "none" the caller tests for it
// afterwards; an optional nil can go through the same test, since its Str() is empty too.
bool NeedString(Context& c, const LuaNode& v, bool required = true) {
  if (v.IsString() || (!required && v.IsNil())) return true;
  c.Fail(v, "a string is needed, found " + v.TypeName());
  return false;
}

// Turns a file name from the data into a path under the data folder. Backslashes become slashes
// first, so with the folder "data" the name "gfx\a.png" gives "data/gfx/a.png".
std::string DataPath(const Context& c, std::string file) {
  std::replace(file.begin(), file.end(), '\\', '/');
  return c.dir + "/" + file;
}

// Looks the name up in the set that CheckEffects fills, so it must run after it. The node is the
// place to blame, usually the value that holds the name.
void NeedEffect(Context& c, const LuaNode& at, const std::string& name, const char* what) {
  if (!c.effects.count(name)) c.Fail(at, std::string(what) + " " + Quote(name) + " is not in FX");
}

// Needs CheckSprites to have run. For names that come from the code and not from the data, callers
// pass the SPRITES table itself as the place to blame.
void NeedSprite(Context& c, const LuaNode& at, const std::string& name) {
  if (!c.sprites.count(name)) c.Fail(at, "sprite " + Quote(name) + " is not in SPRITES");
}

void CheckTextures(Context& c) {
  LuaNode textures = c.Global("TEXTURES");
  for (const std::string& name : NamedEntries(c, textures, true)) {
    LuaNode file = textures.Field(name);
    if (!NeedString(c, file)) continue;
    int w = 0, h = 0;
    if (!PictureSize(DataPath(c, file.Str()), w, h)) {
      // A texture that fails here stays out of the pictures map. CheckFramesInside then skips the
      // sprites that use it, so one bad file does not bring a message for each of them.
      c.Fail(file, "file " + Quote(file.Str()) + " is missing or not a PNG or JPEG picture");
      continue;
    }
    c.pictures[name] = {w, h};
  }
}

void CheckCurveRange(Context& c, const LuaNode& curve) {
  // Curves of another type are left alone. Anything that is not a table is skipped as well,
  // without a message.
  if (!curve.IsTable() || curve.Field("type").Num() != 1) return;
  LuaNode data = curve.Field("data");
  // The data runs in groups of three: a point, then its two bounds. The first point is entry 1
  // with bounds in 2 and 3, the second is entry 4 with bounds in 5 and 6. The walk ends at the
  // first point that is not a number.
  for (int i = 1; data.At(i).IsNumber(); i += 3) {
    for (int b = 1; b <= 2; ++b) {
      LuaNode bound = data.At(i + b);
      if (!bound.IsNumber()) break;
      const double v = bound.Num();
      // The first point has no previous one to inherit from, so there the marker falls through to
      // the range test and is reported.
      if (v == kInherit && i > 1) continue;
      if (v < 0 || v > 255) c.Fail(bound, std::to_string(int(v)) + " is outside 0 to 255");
    }
  }
}

void CheckEffects(Context& c) {
  LuaNode fx = c.Global("FX");
  for (const std::string& name : NamedEntries(c, fx, true)) {
    LuaNode e = fx.Field(name);
    if (!e.IsTable()) {
      c.Fail(e, "an effect is a table, found " + e.TypeName());
      continue;
    }
    // Added before the fields are checked, so an effect with a faulty curve or counter still
    // counts as existing and whatever names it brings no second message.
    c.effects.insert(name);
    for (const char* colour : {"color_a", "color_r", "color_g", "color_b"}) {
      CheckCurveRange(c, e.Field(colour));
    }
    LuaNode counter = e.Field("counter");
    if (counter.IsTable()) {
      // Entry 10 of a counter is the time of a frame and entry 6 its stop frame; each is checked
      // when it is a number and passed over otherwise.
      LuaNode ms = counter.At(10);
      if (ms.IsNumber() && ms.Num() < 1) c.Fail(ms, "a frame lasts at least 1 ms");
      LuaNode stop = counter.At(6);
      // A restart count other than 0 conflicts with a real stop frame. A counter holding the
      // no-stop marker may restart.
      if (stop.IsNumber() && stop.Num() != kNoStopFrame && e.Field("restarts").Num() != 0) {
        c.Fail(e, "a counter with a stop frame cannot restart");
      }
    }
  }
  // These names must exist whether or not a sprite in the data mentions them.
  for (const char* name : data_names::kEngineEffects) {
    if (!c.effects.count(name)) c.Fail(fx, Quote(name) + " is missing (sprites fall back on it)");
  }
}

// Frames run right from the first one and go on at the left edge one row lower.
void CheckFramesInside(Context& c, const LuaNode& s, const std::string& texture) {
  auto it = c.pictures.find(texture);
  // No entry means that the picture could not be measured or the texture is not described. Both
  // have been reported elsewhere, and without a size there is nothing to compare.
  if (it == c.pictures.end()) return;
  const auto [texW, texH] = it->second;
  int x = s.At(2).Int(), y = s.At(3).Int();
  // The caller has made sure that width, height and count are whole and at least 1.
  const int w = s.At(4).Int(), h = s.At(5).Int(), frames = s.At(6).Int();
  for (int f = 0; f < frames; ++f) {
    // With a picture 256 wide, frames 64 wide and a start at x 128, frame 0 is at 128 and frame 1
    // at 192; frame 2 would start at 256, so it goes to x 0 one row down. Frame 0 is exempt from
    // the wrap: a start too far right is a fault to report.
    if (f > 0 && x + w > texW) {
      x = 0;
      y += h;
    }
    if (x < 0 || y < 0 || x + w > texW || y + h > texH) {
      c.Fail(s, "frame " + std::to_string(f) + " at (" + std::to_string(x) + ", " +
                    std::to_string(y) + ") lies outside the " + std::to_string(texW) + " x " +
                    std::to_string(texH) + " picture of " + Quote(texture));
      // One message per sprite: after the first frame outside, later ones would mostly repeat it.
      return;
    }
    x += w;
  }
}

void CheckSprites(Context& c) {
  LuaNode sprites = c.Global("SPRITES");
  std::vector<std::string> names = NamedEntries(c, sprites, true);
  // The whole set is filled before a single sprite is checked, and entries that are no tables are
  // in it too. Such a sprite is reported once as malformed and not again as missing wherever it is
  // named.
  c.sprites.insert(names.begin(), names.end());
  for (const std::string& name : names) {
    LuaNode s = sprites.Field(name);
    if (!s.IsTable()) {
      c.Fail(s, "a sprite is a table, found " + s.TypeName());
      continue;
    }
    if (!NeedString(c, s.At(1))) continue;
    const std::string texture = s.At(1).Str();
    if (texture.empty()) {  // untextured: width, height and four corner colours
      // Here entries 2 and 3 are the size, while in a textured sprite they are the first frame's
      // position.
      NeedInt(c, s.At(2));
      NeedInt(c, s.At(3));
      // Sixteen entries, 4 to 19: four components for each of the four corners.
      for (int i = 4; i <= 19; ++i) {
        LuaNode v = s.At(i);
        // NeedInt accepts a missing component, so the number test has to come before the value is
        // compared.
        if (NeedInt(c, v, false) && v.IsNumber() && v.Int() != kNotGiven &&
            (v.Int() < 0 || v.Int() > 255)) {
          c.Fail(v, "a colour component is 0 to 255");
        }
      }
      continue;
    }
    // The map lacks a texture whose file was unreadable, so the Lua table is asked as well. A
    // described texture with a bad file is therefore reported by CheckTextures and not a second
    // time here.
    if (!c.pictures.count(texture) && !c.Global("TEXTURES").Field(texture).IsString()) {
      c.Fail(s, "texture " + Quote(texture) + " is not in TEXTURES");
    }
    bool whole = true;
    // NeedInt stands on the left of && so that it runs for each of the five entries. The other way
    // round, the first bad entry would keep the later ones from being reported.
    for (int i = 2; i <= 6; ++i) whole = NeedInt(c, s.At(i)) && whole;
    if (whole && (s.At(4).Int() < 1 || s.At(5).Int() < 1 || s.At(6).Int() < 1)) {
      c.Fail(s, "frame size and count must be at least 1");
      // Stops the frame walk below, which relies on a size and count of at least 1.
      whole = false;
    }
    if (whole) CheckFramesInside(c, s, texture);
    LuaNode counter = s.At(7);
    // Entry 7 takes two forms: the name of an effect that drives the frames, where "" names none,
    // or a number of milliseconds per frame. It may also be left out.
    if (counter.IsString()) {
      if (!counter.Str().empty()) NeedEffect(c, counter, counter.Str(), "counter");
    } else if (counter.IsNumber()) {
      if (counter.Num() < 1) c.Fail(counter, "a frame lasts at least 1 ms");
    } else if (!counter.IsNil()) {
      c.Fail(counter, "a counter is a number of ms or an effect name, found " + counter.TypeName());
    }
    // Optional whole numbers. Entry 11 is missing from this list because it is a string and is
    // handled next.
    for (int i : {8, 9, 10, 12, 13}) NeedInt(c, s.At(i), false);
    LuaNode line = s.At(11);
    // A nil gets past NeedString here, and its empty Str() then skips the lookup just as a written
    // "" does.
    if (NeedString(c, line, false) && !line.Str().empty()) {
      NeedEffect(c, line, line.Str(), "line effect");
    }
  }
}

void CheckCursors(Context& c) {
  // The table sits one level down, inside the global "cursors". If that global is missing, the
  // nested lookup is reported as a missing table.
  LuaNode table = c.Global("cursors").Field("CURSORS");
  std::vector<std::string> names = NamedEntries(c, table, true);
  if (names.size() > kMaxCursors) c.Fail(table, "at most 20 cursors");
  for (const std::string& name : names) {
    LuaNode e = table.Field(name);
    if (NeedString(c, e.At(1))) {
      NeedSprite(c, e.At(1), e.At(1).Str());
      // The cursor module draws the sprite at the mouse minus the table's hot spot.
      LuaNode sprite = c.Global("SPRITES").Field(e.At(1).Str());
      // A missing value passes, and so do 0 and the two markers tested for. A sprite that does not
      // exist gives nil here and adds nothing to the message NeedSprite has made. The break keeps
      // it to one complaint per cursor.
      for (int i : {12, 13}) {
        LuaNode v = sprite.At(i);
        if (v.IsNumber() && v.Int() != 0 && v.Int() != kNotGiven && v.Int() != -1002) {
          c.Fail(e, "the cursor's sprite needs the hot spot (0, 0)");
          break;
        }
      }
    }
    NeedInt(c, e.At(2));
    NeedInt(c, e.At(3));
    if (!e.At(4).IsBool()) c.Fail(e.At(4), "true or false is needed, found " + e.At(4).TypeName());
  }
  for (const char* name : data_names::kCursors) {
    // Presence of the key is enough, since a malformed entry has had its own message above.
    if (!std::count(names.begin(), names.end(), name)) {
      c.Fail(table, "cursor " + Quote(name) + " is missing");
    }
  }
}

// Codes 0 to 65534 of the map to glyph numbers a byte holds (255: none); every glyph drawn
// must be a frame of the sheet.
void CheckCharMap(Context& c, const LuaNode& map, const LuaNode& sheet) {
  if (!map.IsTable()) {
    c.Fail(map, "a table is needed");
    return;
  }
  std::vector<std::string> numbers;
  // String keys have no place in this table, so each one returned is a fault; the keys of other
  // types, among them the character codes, come back as text in numbers.
  for (const std::string& k : map.Keys(&numbers)) {
    c.Fail(map, "key " + k + " is not a character code");
  }
  std::sort(numbers.begin(), numbers.end());  // messages in a stable order
  // Entry 6 of the sheet's sprite is its frame count. Where it cannot be read the count is 0, and
  // then each mapped glyph other than 255 is reported as past the end.
  const int frames = sheet.At(6).IsInt() ? sheet.At(6).Int() : 0;
  for (const std::string& k : numbers) {
    int code = 0;
    // The keys arrive as text and are turned back into numbers here; the upper bound passed is
    // 65534, one below the size of the map.
    if (!tools::ToInt(k, 0, kMapSize - 1, code)) {
      c.Fail(map, "key " + k + " is not a character code");
      continue;
    }
    LuaNode g = map.At(code);
    if (!g.IsInt() || g.Int() < 0 || g.Int() > kNoGlyph) {
      c.Fail(g, "a glyph number 0 to 255 is needed");
    } else if (g.Int() != kNoGlyph && g.Int() >= frames) {
      c.Fail(g, "glyph " + std::to_string(g.Int()) + " is past the sheet's " +
                    std::to_string(frames) + " frames");
    }
  }
}

void CheckFonts(Context& c) {
  // Fonts are optional as a table, but a font that is present is checked in full.
  LuaNode fonts = c.Global("FONTS");
  for (const std::string& name : NamedEntries(c, fonts, false)) {
    LuaNode f = fonts.Field(name);
    if (NeedString(c, f.Field("filename")))
      NeedSprite(c, f.Field("filename"), f.Field("filename").Str());
    LuaNode count = f.Field("num_symbols");
    // Without a usable count the two lists below have no length to be checked against, so the rest
    // of the font is skipped.
    if (!NeedInt(c, count)) continue;
    if (count.Int() < 1 || count.Int() > kMaxGlyphs) {
      c.Fail(count, "1 to 300 glyphs");
      continue;
    }
    NeedInt(c, f.Field("fh"));
    NeedInt(c, f.Field("dh"));
    for (const char* list : {"w", "k"}) {
      LuaNode l = f.Field(list);
      // The lists start at 1, so glyph 0 has its values in entry 1. The break gives one message
      // per list, at the first gap.
      for (int i = 1; i <= count.Int(); ++i) {
        if (!l.At(i).IsInt()) {
          c.Fail(l.At(i),
                 "a whole number for each of the " + std::to_string(count.Int()) + " glyphs");
          break;
        }
      }
    }
    // The font's file name is the name of a sprite, and that sprite is the sheet whose frames are
    // the glyphs.
    CheckCharMap(c, f.Field("char_map"), c.Global("SPRITES").Field(f.Field("filename").Str()));
  }
}

// A particle file the engine reads: the platform's own reader says whether it takes it.
void CheckParticleFile(Context& c, const LuaNode& file) {
  std::string bytes;
  if (!tools::ReadFile(DataPath(c, file.Str()), bytes)) {
    c.Fail(file, "particle file " + Quote(file.Str()) + " is missing");
    return;
  }
  hgeParticleSystemInfo info;
  // A null result means that the record was accepted. Otherwise it is a text that completes the
  // message after the file's name.
  if (const char* why = hgeParticleSystem::ReadRecord(bytes.data(), bytes.size(), &info)) {
    c.Fail(file, "particle file " + Quote(file.Str()) + " " + why);
  }
}

void CheckParticles(Context& c) {
  LuaNode ps = c.Global("ps");
  // No message here: the particle systems the code needs by name are reported by
  // NeedParticleSystem later in the run.
  if (ps.IsNil()) return;
  LuaNode count = ps.Field("COMMON").Field("num_sprites");
  // The sprites particle_0 to particle_(n - 1). A source must use one of these, so a sprite that
  // exists in SPRITES under another name is still refused below.
  std::set<std::string> particleSprites;
  if (NeedInt(c, count)) {
    for (int i = 0; i < count.Int(); ++i) {
      particleSprites.insert("particle_" + std::to_string(i));
      NeedSprite(c, count, "particle_" + std::to_string(i));
    }
  }
  LuaNode sources = ps.Field("SOURCE_PS");
  // Kept for the second half of the function, where the systems name their sources by these keys.
  std::vector<std::string> sourceNames = NamedEntries(c, sources, true);
  for (const std::string& name : sourceNames) {
    LuaNode s = sources.Field(name);
    if (NeedString(c, s.At(1))) CheckParticleFile(c, s.At(1));
    if (NeedString(c, s.At(2))) {
      NeedSprite(c, s.At(2), s.At(2).Str());
      if (!particleSprites.count(s.At(2).Str())) {
        c.Fail(s.At(2), "sprite " + Quote(s.At(2).Str()) + " is not one of the " +
                            std::to_string(particleSprites.size()) + " particle sprites");
      }
    }
    NeedInt(c, s.At(3));
    NeedInt(c, s.At(4));
  }
  LuaNode originals = ps.Field("ORIGINAL_PS");
  for (const std::string& name : NamedEntries(c, originals, true)) {
    LuaNode o = originals.Field(name);
    // The first ten entries are whole numbers, except the fifth, which is a boolean.
    for (int i = 1; i <= 10; ++i) {
      if (i != 5) {
        NeedInt(c, o.At(i));
      } else if (!o.At(i).IsBool()) {
        c.Fail(o.At(i), "true or false is needed, found " + o.At(i).TypeName());
      }
    }
    int emitters = 0;
    // From entry 11 the sources follow in threes: a name and two whole numbers. Names at 11, 14
    // and 17 make three sources, and the first entry that is not a string in a name's place ends
    // the list.
    for (int i = 11; o.At(i).IsString(); i += 3, ++emitters) {
      if (!std::count(sourceNames.begin(), sourceNames.end(), o.At(i).Str())) {
        c.Fail(o.At(i), "source " + Quote(o.At(i).Str()) + " is not in ps.SOURCE_PS");
      }
      NeedInt(c, o.At(i + 1));
      NeedInt(c, o.At(i + 2));
    }
    // Tested after the walk, so sources past the limit have had their names and numbers checked
    // too.
    if (emitters > kMaxEmitters) c.Fail(o, "at most 20 sources");
  }
}

// An effect that something waits for: it must exist and end by its lifetime.
void NeedEndingEffect(Context& c, const char* name, const std::string& what) {
  // Stricter than the overload with two arguments further down: here the lifetime alone counts,
  // and an effect that would end by its motion is reported.
  LuaNode fx = c.Global("FX");
  LuaNode e = fx.Field(name);
  if (!e.IsTable()) {
    c.Fail(fx, what + " " + Quote(name) + " is missing");
  } else if ((e.Field("stopflags").Int() & 1) == 0 || !e.Field("lifetime").IsNumber()) {
    c.Fail(e, "a " + what + " must end by its lifetime (stopflags bit 1 and a lifetime)");
  }
}

// The fades must end, or every screen waiting for one waits for ever; halos name sprites
// and effects.
void CheckScreenTransitions(Context& c) {
  LuaNode fx = c.Global("FX");
  for (const char* name : data_names::kFadeEffects) NeedEndingEffect(c, name, "fade");
  LuaNode halos = c.Global("scrconv").Field("DATA").Field("halo");
  // Halos are optional, while the fades above are needed in any case.
  if (halos.IsNil()) return;
  if (halos.Length() > kMaxHalos) c.Fail(halos, "at most 10 halos");
  for (int n = 1; n <= halos.Length(); ++n) {
    LuaNode h = halos.At(n);
    for (int i = 1; i <= 4; ++i) {
      if (!NeedString(c, h.At(i))) continue;
      // Entries 1 and 2 are sprite names, entries 3 and 4 effect names.
      if (i <= 2) {
        NeedSprite(c, h.At(i), h.At(i).Str());
      } else {
        NeedEffect(c, h.At(i), h.At(i).Str(), "effect");
      }
    }
  }
}

// One part entry of a window look: its sprite, its shape counts and the shapes they count.
void CheckWindowPart(Context& c, const LuaNode& part, std::map<std::string, Box>& names) {
  // Stays null when the part has no readable name. The counts and shapes are still checked in that
  // case, but there is no box to add them to.
  Box* box = nullptr;
  if (NeedString(c, part.At(1))) {
    NeedSprite(c, part.At(1), part.At(1).Str());
    // The window module finds a part by its sprite name: a second entry would never be used.
    const auto [it, added] = names.emplace(part.At(1).Str(), Box());
    if (!added) {
      c.Fail(part.At(1), "sprite " + Quote(part.At(1).Str()) + " is already a part of this look");
    }
    // Points at the stored box for this sprite name. For a repeated name that is the first entry's
    // box, so the shapes of both end up in one.
    box = &it->second;
  }
  int counts[2] = {};
  for (int k : {2, 3}) {
    // The counts decide how many entries follow, so a bad one ends the check before the shapes are
    // read.
    if (!NeedInt(c, part.At(k))) return;
    if (part.At(k).Int() < 0 || part.At(k).Int() > kMaxWindowShapes) {
      c.Fail(part.At(k), "0 to 10 hit shapes");
      return;
    }
    counts[k - 2] = part.At(k).Int();
  }
  bool whole = true;
  // A rectangle takes four entries and a circle three. With two rectangles and one circle the end
  // is 4 + 8 + 3 = 15, so entries 4 to 14 must be whole numbers. NeedInt comes first so that each
  // of them is looked at.
  for (int i = 4; i < 4 + counts[0] * 4 + counts[1] * 3; ++i)
    whole = NeedInt(c, part.At(i)) && whole;
  // Half-read shapes would give a wrong box, so nothing is added unless all the entries were
  // whole.
  if (!whole || !box) return;
  // The layout rectangle as the window module computes it: rectangles, then circles.
  int i = 4;
  for (int n = 0; n < counts[0]; ++n, i += 4) {
    const int x = part.At(i).Int(), y = part.At(i + 1).Int();
    // The data holds a corner and a size, while the box wants two corners: 10, 20, 30, 40 becomes
    // (10, 20) to (40, 60).
    box->Add(x, y, x + part.At(i + 2).Int(), y + part.At(i + 3).Int());
  }
  for (int n = 0; n < counts[1]; ++n, i += 3) {
    const int x = part.At(i).Int(), y = part.At(i + 1).Int(), r = part.At(i + 2).Int();
    // A circle counts as the square around it: centre (50, 50) with radius 10 gives (40, 40) to
    // (60, 60).
    box->Add(x - r, y - r, x + r, y + r);
  }
}

// Window templates: the look they name, their start and flags, and the parts they place.
void CheckWindowTemplates(Context& c,
                          const std::map<std::string, std::map<std::string, Box>>& parts) {
  LuaNode templates = c.Global("windows_sd");
  for (const std::string& name : NamedEntries(c, templates, false)) {
    LuaNode t = templates.Field(name);
    const auto look = parts.find(t.Field("res_name").Str());
    // The type test runs first and reports its own fault, so a name that is not a string is not
    // also called an unknown look.
    if (NeedString(c, t.Field("res_name")) && look == parts.end()) {
      c.Fail(t.Field("res_name"),
             "look " + Quote(t.Field("res_name").Str()) + " is not in windows_res");
    }
    NeedInt(c, t.Field("start_xy").At(1));
    NeedInt(c, t.Field("start_xy").At(2));
    for (const char* flag : {"is_movable", "is_movable_check_borders"}) {
      if (!t.Field(flag).IsBool()) {
        c.Fail(t.Field(flag), "true or false is needed, found " + t.Field(flag).TypeName());
      }
    }
    int elements = 0;
    Box layout;
    // The lists are named element0, element1 and so on. The loop has no bound of its own: it ends
    // at the first list that does not begin with a string, so a gap in the numbering ends the
    // reading.
    for (int list = 0;; ++list) {
      LuaNode l = t.Field("element" + std::to_string(list));
      if (!l.At(1).IsString()) break;
      // An element is four entries: the part's sprite name, x, y and a boolean.
      for (int i = 1; l.At(i).IsString(); i += 4) {
        ++elements;
        // Stays null when the look is unknown or has no such part. The element's own entries are
        // still checked, but it adds nothing to the layout.
        const Box* shapes = nullptr;
        if (look != parts.end()) {
          const auto part = look->second.find(l.At(i).Str());
          if (part == look->second.end()) {
            c.Fail(l.At(i), "part " + Quote(l.At(i).Str()) + " is not in its look");
          } else {
            shapes = &part->second;
          }
        }
        // The number tests stand before the test for shapes, so positions are checked even for a
        // part without hit shapes.
        if (NeedInt(c, l.At(i + 1)) && NeedInt(c, l.At(i + 2)) && shapes && shapes->any) {
          const int x = l.At(i + 1).Int(), y = l.At(i + 2).Int();
          // Moves the part's box to where the element places it: shapes from (0, 0) to (50, 20)
          // placed at (100, 30) cover (100, 30) to (150, 50).
          layout.Add(x + shapes->x1, y + shapes->y1, x + shapes->x2, y + shapes->y2);
        }
        if (!l.At(i + 3).IsBool()) {
          c.Fail(l.At(i + 3), "true or false is needed, found " + l.At(i + 3).TypeName());
        }
      }
    }
    if (elements > kMaxWindowElements) c.Fail(t, "more than 199 elements");
    // A template whose parts have no hit shapes gets a box of one pixel at the origin, so the
    // dialog checks find an entry for it. This is also what CheckRequiredNames looks for.
    c.windows[name] = layout.any ? layout : Box{true, 0, 0, 1, 1};
  }
}

void CheckWindows(Context& c) {
  LuaNode looks = c.Global("windows_res");
  // Keyed by look, then by the part's sprite name. It lives only for this call; what later checks
  // use is the layout per template that CheckWindowTemplates derives from it.
  std::map<std::string, std::map<std::string, Box>> parts;  // look -> its parts' shapes
  for (const std::string& res : NamedEntries(c, looks, false)) {
    LuaNode groups = looks.Field(res);
    for (const std::string& group : NamedEntries(c, groups, true)) {
      LuaNode entries = groups.Field(group);
      // The groups of one look share the same inner map, so a sprite used in two groups is caught
      // as a repeated part just like one used twice in a single group.
      for (int i = 1; i <= entries.Length(); ++i) CheckWindowPart(c, entries.At(i), parts[res]);
    }
  }
  CheckWindowTemplates(c, parts);
}

// Declared ahead because the GUI element checks need it before the text checks define it.
void CheckPlainText(Context& c, const LuaNode& v);

// What the GUI element loaders read of each kind: the looks' sprite positions and the
// durations and frame counts that must be above 0; the placed elements' font positions and
// texts shown as they stand (the first position and a count, or the position of the count).
struct GuiKindRules {
  // Also the key under which the kind is found in both "gui" and "gui_ld", so it must match the
  // data's spelling.
  const char* kind;
  std::vector<int> sprites, positive;
  std::vector<int> fonts;
  // The two counts are alternatives: textCount is a fixed number, and a textCountAt other than 0
  // names the entry that holds the count.
  int textsFrom, textCount, textCountAt;
};

void CheckGuiLook(Context& c, const GuiKindRules& k, const LuaNode& look) {
  // A copy, because the rules are shared by all looks of the kind while the check boxes add
  // positions that depend on the single look.
  std::vector<int> sprites = k.sprites;
  if (std::string(k.kind) == "CHECKS" && NeedInt(c, look.At(17))) {
    const int states = look.At(17).Int();
    if (states < 1) c.Fail(look.At(17), "a check box needs at least one state");
    // Two sprites per state from entry 18: three states read entries 18 to 23. The cap of ten
    // states keeps a huge count in the data from making the list endless; a negative count adds
    // nothing.
    for (int i = 0; i < 2 * std::min(states, 10); ++i) sprites.push_back(18 + i);
  }
  for (int i : sprites) {
    if (NeedString(c, look.At(i))) NeedSprite(c, look.At(i), look.At(i).Str());
  }
  for (int i : k.positive) {
    if (NeedInt(c, look.At(i)) && look.At(i).Int() < 1) c.Fail(look.At(i), "must be above 0");
  }
  if (std::string(k.kind) == "BUTTONS") {
    // Effects that a button look may name; nil and "" both mean that there is none.
    for (int i : {19, 20}) {
      if (NeedString(c, look.At(i), false) && !look.At(i).Str().empty()) {
        NeedEffect(c, look.At(i), look.At(i).Str(), "effect");
      }
    }
  }
}

void CheckGuiPlaced(Context& c, const GuiKindRules& k, const LuaNode& looks,
                    const LuaNode& placed) {
  // Each placed element names its look in entry 1, and the look must be of the same kind.
  if (NeedString(c, placed.At(1)) && !looks.Field(placed.At(1).Str()).IsTable()) {
    c.Fail(placed.At(1), "look " + Quote(placed.At(1).Str()) + " is not in gui." + k.kind);
  }
  for (int i : {2, 3, 4}) NeedInt(c, placed.At(i));
  LuaNode fonts = c.Global("FONTS");
  for (int i : k.fonts) {
    if (NeedString(c, placed.At(i)) && !fonts.Field(placed.At(i).Str()).IsTable()) {
      c.Fail(placed.At(i), "font " + Quote(placed.At(i).Str()) + " is not in FONTS");
    }
  }
  int texts = k.textCount;
  if (k.textCountAt && NeedInt(c, placed.At(k.textCountAt))) {
    // For a list the count is in entry 6 and the item texts start at entry 9, so three items are
    // entries 9 to 11. At most ten are looked at. If the count is unreadable, the fixed count of 0
    // stays and no text is checked.
    texts = std::min(placed.At(k.textCountAt).Int(), 10);
  }
  for (int i = 0; i < texts; ++i) CheckPlainText(c, placed.At(k.textsFrom + i));
  const std::string kind = k.kind;
  if (kind == "EDITS" && NeedInt(c, placed.At(10)) && placed.At(10).Int() != 0 &&
      placed.At(10).Int() != 1) {
    c.Fail(placed.At(10), "digits only is 0 or 1");
  }
  if (kind == "SLIDERS" && NeedInt(c, placed.At(5)) && NeedInt(c, placed.At(6)) &&
      NeedInt(c, placed.At(7))) {
    const int lo = placed.At(5).Int(), hi = placed.At(6).Int(), v = placed.At(7).Int();
    // The maximum is exclusive: with minimum 0 and maximum 2 the values are 0 and 1, the smallest
    // range accepted, and a start value of 2 is refused.
    if (hi - lo < 2) c.Fail(placed.At(6), "a slider needs at least two values");
    if (v < lo || v >= hi) c.Fail(placed.At(7), "the value is outside minimum .. maximum - 1");
  }
}

void CheckGuiElements(Context& c) {
  // The entry positions that differ between the kinds. What cannot be written as a list of
  // positions is handled by name in CheckGuiLook and CheckGuiPlaced, so a new kind may need a
  // branch there as well as a row here.
  const GuiKindRules kinds[] = {
      {"BUTTONS", {17, 18}, {7, 8, 9, 10, 11, 12}, {6, 7, 8}, 5, 1, 0},
      {"CHECKS", {}, {7, 8, 9, 10, 11, 12}, {6, 7, 8}, 5, 1, 0},
      {"EDITS", {17, 18}, {10, 11, 12}, {6, 7, 8}, 5, 1, 0},
      {"LISTS",
       {29, 30, 31, 32, 33},
       {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       {5},
       9,
       0,
       6},
      {"SLIDERS", {11, 12}, {1, 2, 3, 10}, {}, 0, 0, 0},
  };
  for (const GuiKindRules& k : kinds) {
    // The looks come from "gui" and the placed elements from "gui_ld". Both are optional; the
    // elements the code asks for by name are checked elsewhere.
    LuaNode looks = c.Global("gui").Field(k.kind);
    for (const std::string& name : NamedEntries(c, looks, false)) {
      CheckGuiLook(c, k, looks.Field(name));
    }
    LuaNode placed = c.Global("gui_ld").Field(k.kind);
    for (const std::string& name : NamedEntries(c, placed, false)) {
      CheckGuiPlaced(c, k, looks, placed.Field(name));
    }
  }
}

void CheckPlainText(Context& c, const LuaNode& v) {
  std::string conversions;
  if (!NeedString(c, v)) return;
  // The text must hold no conversions, and a stray '%' makes TextConversions fail, so "50%" is
  // refused and "50%%" passes.
  if (!TextConversions(v.Str(), conversions) || !conversions.empty()) {
    c.Fail(v, "a text shown as it stands holds no '%' but \"%%\"");
  }
}

void CheckTexts(Context& c) {
  LuaNode texts = c.Global("texts");
  // Paths of the texts that have been dealt with. The same value reached through the same keys has
  // the same path, which lets the sweep at the end skip it.
  std::set<std::string> checked;
  for (const auto& t : data_names::kEngineTexts) {
    LuaNode v = texts.Field(t.table).Field(t.key);
    // Noted before the text is checked, so a faulty one is not reported again by the sweep.
    checked.insert(v.Path());
    // An empty list of conversions means that the text is shown as it stands.
    if (!*t.conversions) {
      CheckPlainText(c, v);
      continue;
    }
    std::string conversions;
    if (!NeedString(c, v)) continue;
    // The letters must match in order as well as in number: where "ds" is required, a text with
    // "%s" before "%d" gives "sd" and is refused.
    if (!TextConversions(v.Str(), conversions) || conversions != t.conversions) {
      c.Fail(v, std::string("the text must hold the conversions ") + Quote(t.conversions) +
                    ", it holds " +
                    (conversions.empty() ? "none or a stray '%'" : Quote(conversions)));
    }
  }
  for (const auto& l : data_names::kEngineTextLists) {
    LuaNode list = texts.Field(l.table).Field(l.key);
    checked.insert(list.Path());
    // Reads exactly the number of entries the code expects, so a list that is too short is
    // reported at each missing entry.
    for (int i = 1; i <= l.count; ++i) CheckPlainText(c, list.At(i));
  }
  LuaNode trophies = texts.Field("NEW_TROPHIES");
  checked.insert(trophies.Path());
  for (int i = 1; i <= data_names::kTrophyCount; ++i) {
    CheckPlainText(c, trophies.Field("trophy" + std::to_string(i)));
  }
  // Any other text is shown as it stands.
  for (const std::string& table : NamedEntries(c, texts, true)) {
    LuaNode sub = texts.Field(table);
    // Skips a table that was handled whole, such as the trophies. The tables of single texts are
    // still entered, because some of their keys may be new.
    if (checked.count(sub.Path())) continue;
    for (const std::string& key : NamedEntries(c, sub, true)) {
      LuaNode v = sub.Field(key);
      // Values that are not strings are passed over, which includes the lists checked above.
      if (!checked.count(v.Path()) && v.IsString()) CheckPlainText(c, v);
    }
  }
}

// The widest line of a text as the font module measures it ("%%" prints as one '%'); a
// character the font lacks counts as its glyph 0.
int TextWidth(const LuaNode& font, const std::string& text) {
  // Width so far of the current line, and the widest line met. An empty text measures 0.
  int widest = 0, line = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    if (*p == '\n') {
      ++p;
      line = 0;
      continue;
    }
    // Steps over the first '%' of a pair so that the second is measured as an ordinary character.
    if (p + 1 < end && p[0] == '%' && p[1] == '%') ++p;
    const char32_t code = UTF8_Next(p, end);
    // The map may give no whole number for a character, and glyph 0 then supplies the width. A
    // mapped value, 255 included, is used as it stands.
    const LuaNode mapped = font.Field("char_map").At(static_cast<int>(code));
    const int g = mapped.IsInt() ? mapped.Int() : 0;
    // The lists start at 1 and the glyphs at 0, hence the + 1. With w 12 and k 2 the line grows by
    // 10.
    line += font.Field("w").At(g + 1).Int() - font.Field("k").At(g + 1).Int();
    widest = std::max(widest, line);
  }
  return widest;
}

// A dialog text: centred on its window's middle and inside the window's frame.
void CheckDialogText(Context& c, const LuaNode& t, const std::string& window) {
  const auto w = c.windows.find(window);
  if (!t.IsTable() || w == c.windows.end()) {
    // A missing text is reported; a missing window is passed over here because CheckRequiredNames
    // looks for the templates.
    if (!t.IsTable()) c.Fail(t, "the dialog text is missing");
    return;
  }
  const Box& b = w->second;
  LuaNode font = c.Global("FONTS").Field(t.At(4).Str());
  if (!font.IsTable()) {
    c.Fail(t.At(4), "font " + Quote(t.At(4).Str()) + " is not in FONTS");
    return;
  }
  if (!NeedInt(c, t.At(1)) || !NeedString(c, t.At(3))) return;
  // Comparing twice x with the sum of the edges avoids a division: for a box from 10 to 410 the
  // sum is 420, so x must be 210.
  if (t.At(5).Num() != kAlignCentre || 2 * t.At(1).Int() != b.x1 + b.x2) {
    c.Fail(t, "a dialog text is printed centred (alignment 2) at x " +
                  std::to_string((b.x1 + b.x2) / 2) + ", the middle of " + window);
  }
  const int width = TextWidth(font, t.At(3).Str());
  // The margin is taken off both sides. A box 400 wide leaves 400 - 48 = 352 pixels for the widest
  // line.
  if (width > b.x2 - b.x1 - 2 * kDialogMargin) {
    c.Fail(t.At(3),
           "the text is " + std::to_string(width) + " pixels wide, more than " + window + " holds");
  }
}

void CheckDialogTexts(Context& c) {
  LuaNode texts = c.Global("gui").Field("TEXTS");
  for (const auto& d : data_names::kDialogTexts) CheckDialogText(c, texts.Field(d.text), d.window);
  for (const char* message : data_names::kMessages) {
    const std::string stem = std::string("win_message_") + message + "_";
    if (!texts.Field(stem + "0").IsTable())
      c.Fail(texts, "message line " + Quote(stem + "0") + " is missing");
    // Lines are numbered from 0 and read until the first missing one, so a gap in the numbers
    // leaves the later lines unchecked.
    for (int n = 0; texts.Field(stem + std::to_string(n)).IsTable(); ++n) {
      CheckDialogText(c, texts.Field(stem + std::to_string(n)), data_names::kMessageWindow);
    }
  }
}

// The size of a sprite's frame, when the sprite is described.
bool SpriteSize(Context& c, const LuaNode& name, int& w, int& h) {
  // On failure w and h keep their values, so callers test the result before they use them.
  if (!name.IsString()) return false;
  LuaNode s = c.Global("SPRITES").Field(name.Str());
  if (!s.At(4).IsInt() || !s.At(5).IsInt()) return false;
  w = s.At(4).Int();
  h = s.At(5).Int();
  return true;
}

// Adds a sprite of a look, drawn at (x, y), to a box.
void AddSprite(Context& c, Box& box, const LuaNode& sprite, int x, int y) {
  int w = 0, h = 0;
  if (SpriteSize(c, sprite, w, h)) box.Add(x, y, x + w, y + h);
}

// Where a dialog's placed button, list or slider draws, from its window's corner.
Box PlacedBox(Context& c, const std::string& kind, const LuaNode& placed) {
  Box box;
  LuaNode look = c.Global("gui").Field(kind).Field(placed.At(1).Str());
  const int x = placed.At(2).Int(), y = placed.At(3).Int();
  if (kind == "BUTTONS") {
    AddSprite(c, box, look.At(17), x, y);
    // Entry 4 at 0 centres the button. The width is added back whole so that an odd size loses no
    // pixel: 81 wide at x 100 gives 100 - 40 = 60 to 141.
    if (box.any && placed.At(4).Int() == 0) {  // centred on (x, y)
      const int w = box.x2 - box.x1, h = box.y2 - box.y1;
      box = {true, x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
    }
  } else if (kind == "LISTS") {
    // Three of the list's sprites, each at its own offset from the list's position; the offsets
    // are pairs in entries 3 to 8 of the look.
    AddSprite(c, box, look.At(29), x + look.At(3).Int(), y + look.At(4).Int());
    AddSprite(c, box, look.At(31), x + look.At(5).Int(), y + look.At(6).Int());
    AddSprite(c, box, look.At(33), x + look.At(7).Int(), y + look.At(8).Int());
  } else if (kind == "SLIDERS") {
    AddSprite(c, box, look.At(11), x, y);
    int w = 0, h = 0;
    if (SpriteSize(c, look.At(12), w, h)) {  // the knob over its whole travel
      const int kx = x + look.At(8).Int(), ky = y + look.At(9).Int();
      // The box covers the knob at both ends of its travel: starting at 20, travelling 100 and 16
      // wide, it reaches from 20 to 136.
      box.Add(kx, ky, kx + look.At(10).Int() + w, ky + h);
    }
  }
  // If the sprites are not described the box stays empty, and the caller leaves such an element
  // out of its frame test.
  return box;
}

// Where a label prints, by its alignment: left or right edge at x, top or middle at y.
Box TextBox(Context& c, const LuaNode& t) {
  LuaNode font = c.Global("FONTS").Field(t.At(4).Str());
  // The height is one line of the font, whatever the number of lines in the text.
  const int w = TextWidth(font, t.At(3).Str()), h = font.Field("fh").Int();
  const int x = t.At(1).Int(), y = t.At(2).Int(), align = t.At(5).Int();
  if (align == kAlignLeft) return {true, x, y, x + w, y + h};
  if (align == kAlignRightMiddle) return {true, x - w, y - h / 2, x, y + h / 2};
  if (align == kAlignCentre) return {true, x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  return {true, x, y, x + w, y + h};
}

// The dialogs' effects and sprites, and their controls and labels inside their window.
void CheckDialogs(Context& c) {
  for (const char* name : data_names::kDialogEffects) NeedEndingEffect(c, name, "dialog effect");
  for (const char* name : data_names::kDialogSprites) NeedSprite(c, c.Global("SPRITES"), name);
  for (const char* name : data_names::kHelpSprites) NeedSprite(c, c.Global("SPRITES"), name);
  for (const char* name : data_names::kHelpEffects) NeedEndingEffect(c, name, "help effect");
  for (int n = 0; n < data_names::kHelpCollectedVariants; ++n) {
    NeedEndingEffect(c, (data_names::kHelpCollectedFx + std::to_string(n)).c_str(), "help effect");
  }
  for (const auto& d : data_names::kDialogElements) {
    const std::string kind = d.kind;
    const bool text = kind == "TEXTS";
    // Labels are described in "gui", while buttons, lists and sliders are placed in "gui_ld".
    LuaNode e = (text ? c.Global("gui") : c.Global("gui_ld")).Field(kind).Field(d.name);
    if (!e.IsTable()) {
      c.Fail(e, "the dialog element is missing");
      continue;
    }
    const auto w = c.windows.find(d.window);
    // Guards the reads that follow. A label has x, y and its string in entries 1 to 3; the other
    // kinds have the name of their look, then x and y.
    const bool readable = text ? e.At(1).IsInt() && e.At(2).IsInt() && e.At(3).IsString()
                               : e.At(1).IsString() && e.At(2).IsInt() && e.At(3).IsInt();
    if (w == c.windows.end() || !readable) continue;  // the element's own checks name it
    if (text && !c.Global("FONTS").Field(e.At(4).Str()).IsTable()) {
      c.Fail(e.At(4), "font " + Quote(e.At(4).Str()) + " is not in FONTS");
      continue;
    }
    const Box box = text ? TextBox(c, e) : PlacedBox(c, kind, e);
    const Box& b = w->second;
    // The box may touch the margin but not cross it: in a window from (0, 0) to (400, 300) it has
    // to stay within (12, 12) to (388, 288).
    if (box.any && (box.x1 < b.x1 + kControlMargin || box.y1 < b.y1 + kControlMargin ||
                    box.x2 > b.x2 - kControlMargin || box.y2 > b.y2 - kControlMargin)) {
      c.Fail(e, "it reaches (" + std::to_string(box.x1) + ", " + std::to_string(box.y1) + ") to (" +
                    std::to_string(box.x2) + ", " + std::to_string(box.y2) +
                    "), outside the frame of " + d.window);
    }
  }
}

// The level summary's images: each described, its sprite in SPRITES ("" is none, for the
// bonus picture the level gives).
void CheckSummaryImages(Context& c) {
  LuaNode images = c.Global("gui").Field("IMAGES");
  for (const char* name : data_names::kSummaryImages) {
    LuaNode i = images.Field(name);
    if (!i.IsTable()) {
      c.Fail(images, "image " + Quote(name) + " is missing");
      continue;
    }
    if (!NeedString(c, i.Field("sprite"))) continue;
    if (!i.Field("sprite").Str().empty()) NeedSprite(c, i.Field("sprite"), i.Field("sprite").Str());
  }
}

// A sprite drawn along its own line effect must name one.
void NeedLineSprite(Context& c, const char* name) {
  // Entry 11 of a sprite is its line effect. CheckSprites lets it be absent, so the sprites that
  // depend on it are tested here again.
  LuaNode line = c.Global("SPRITES").Field(name).At(11);
  if (!line.IsString() || line.Str().empty()) {
    c.Fail(line, "the sprite is drawn along its line effect, which it does not name");
  }
}

// An effect the code waits for, or after which it drops what it animates.
void NeedEndingEffect(Context& c, const std::string& name) {
  LuaNode fx = c.Global("FX");
  LuaNode e = fx.Field(name);
  // The fields are read before the test for a table, which relies on LuaNode giving a readable
  // view even when the effect does not exist.
  const int stop = e.Field("stopflags").Int();
  // A flag and its data must come together: stopflags 3 with just a lifetime passes, while
  // stopflags 2 with just a lifetime does not.
  const bool byLifetime = (stop & 1) && e.Field("lifetime").IsNumber();
  const bool byMotion = (stop & 2) && e.Field("motion").IsTable();
  if (!e.IsTable()) {
    c.Fail(fx, "effect " + Quote(name) + " is missing");
  } else if (!byLifetime && !byMotion) {
    c.Fail(e, "must end: stopflags bit 1 with a lifetime, or bit 2 with a motion");
  }
}

void NeedSound(Context& c, const char* name) {
  // The missing entry is reported at the table, since that is where it has to be added.
  LuaNode sounds = c.Global("sounds").Field("SOUNDS");
  if (!sounds.Field(name).IsTable()) c.Fail(sounds, "sound " + Quote(name) + " is missing");
}

void NeedParticleSystem(Context& c, const char* name) {
  if (!c.Global("ps").Field("ORIGINAL_PS").Field(name).IsTable()) {
    c.Fail(c.Global("ps").Field("ORIGINAL_PS"), "particle system " + Quote(name) + " is missing");
  }
}

// The field's pieces and square bonuses: pictures, flights, held-picture sways, destroy
// animations (whose line effects must end), particles and sounds.
void CheckPieceNames(Context& c) {
  LuaNode sprites = c.Global("SPRITES");
  auto sprite = [&](const char* name) { NeedSprite(c, sprites, name); };
  for (const char* name : {data_names::kSpriteJar, data_names::kSpriteJarFull,
                           data_names::kSpriteEmerald, data_names::kSpriteSuperEmerald})
    sprite(name);
  for (const auto& row : data_names::kBoxSprites)
    for (const char* name : row) sprite(name);
  for (const auto& row : data_names::kBoxPartSprites)
    for (const char* name : row) sprite(name);
  for (const char* name : data_names::kStoneSprites) sprite(name);
  for (const char* name : data_names::kStonePartSprites) sprite(name);
  for (const char* name : data_names::kIcePartSprites) sprite(name);
  for (const char* name : data_names::kBonusSprites) sprite(name);
  // Each mask is combined with each variant, so raising either count in the names asks for a whole
  // new set of sprites.
  for (int mask = 0; mask < data_names::kGrassMasks; ++mask)
    for (int v = 0; v < data_names::kGrassVariants; ++v)
      NeedSprite(c, sprites, data_names::grassSpriteName(mask, v));
  for (const char* name : data_names::kPieceLineSprites) {
    sprite(name);
    NeedLineSprite(c, name);
    LuaNode line = sprites.Field(name).At(11);
    // NeedLineSprite has just reported an absent or empty name, and this test keeps it from being
    // reported again as an effect called "".
    if (line.IsString() && !line.Str().empty()) NeedEndingEffect(c, line.Str());
  }
  for (const auto& square : data_names::kBonusSquares) {
    sprite(square.sprite);
    // An empty effect or sound name means that the square has none. The pointers are read without
    // a test, so the table must not hold nulls.
    if (*square.usedEffect) NeedEndingEffect(c, square.usedEffect);
    if (*square.sound) NeedSound(c, square.sound);
  }
  for (const char* name : data_names::kBoxBreakEffects) NeedEndingEffect(c, name);
  for (const char* name : data_names::kIceBreakEffects) NeedEndingEffect(c, name);
  // Restarted whenever they end, so they must end.
  NeedEndingEffect(c, data_names::kFxJarElement);
  NeedEndingEffect(c, data_names::kFxBoxElement);
  NeedParticleSystem(c, data_names::kPsExplosion);
  for (const char* name : data_names::kBonusExpiryParticles) NeedParticleSystem(c, name);
  for (const char* name :
       {data_names::kSoundBoxDel, data_names::kSoundStoneDelete, data_names::kSoundLockDel})
    NeedSound(c, name);
}

// The wallpapers screen and the mosaic: their sprites, texts, controls, effects, sounds and
// messages, and the mosaic's pictures, which it loads straight from the data folder.
void CheckWallpaperScreens(Context& c) {
  using namespace data_names;
  LuaNode sprites = c.Global("SPRITES");
  for (const char* name : kWallpaperScreenSprites) NeedSprite(c, sprites, name);
  // Each of these formats stands for one sprite per wallpaper, numbered from 1.
  for (const char* format : kWallpaperScreenNumberedSprites) {
    for (int n = 1; n <= kWallpaperCount; ++n) NeedSprite(c, sprites, numberedName(format, n));
  }
  for (const char* name : kMosaicSelectionFrames) {
    NeedSprite(c, sprites, name);
    NeedLineSprite(c, name);
  }
  for (const char* name : kWallpaperScreenEffects) NeedEndingEffect(c, name);
  NeedParticleSystem(c, kPsNewWallpaper);
  LuaNode texts = c.Global("gui").Field("TEXTS");
  // Copied into a vector so that the fixed names and the numbered ones go through one loop.
  std::vector<std::string> textNames(std::begin(kWallpaperScreenTexts),
                                     std::end(kWallpaperScreenTexts));
  for (int n = 1; n <= kWallpaperCount; ++n)
    textNames.push_back(numberedName(kWallpaperTextFormat, n));
  for (const std::string& name : textNames) {
    if (!texts.Field(name).IsTable()) c.Fail(texts, "text " + Quote(name) + " is missing");
  }
  LuaNode buttons = c.Global("gui_ld").Field("BUTTONS");
  for (const char* name : kWallpaperScreenButtons) {
    if (!buttons.Field(name).IsTable()) c.Fail(buttons, "button " + Quote(name) + " is missing");
  }
  // The placement list's items are the styles stretched, centred and tiled.
  LuaNode list = c.Global("gui_ld").Field("LISTS").Field(kWallpaperModeList);
  // The list's item count is entry 6, the same entry that CheckGuiPlaced reads for its texts.
  if (!list.IsTable() || list.At(6).Int() != 3) c.Fail(list, "the list must hold exactly 3 items");
  for (const char* name : kWallpaperScreenSounds) NeedSound(c, name);
  std::vector<std::string> messages(std::begin(kWallpaperScreenMessages),
                                    std::end(kWallpaperScreenMessages));
  // These messages count the wallpapers from 0, unlike the sprites, texts and pictures, which
  // count from 1.
  for (int w = 0; w < kWallpaperCount; ++w)
    messages.push_back(numberedName(kWallpaperClosedMessageFormat, w));
  for (const std::string& message : messages) {
    const std::string stem = "win_message_" + message + "_";
    if (!texts.Field(stem + "0").IsTable())
      c.Fail(texts, "message line " + Quote(stem + "0") + " is missing");
    for (int n = 0; texts.Field(stem + std::to_string(n)).IsTable(); ++n) {
      // A line must fit the message window's frame, so CheckWindows has to run before this
      // function.
      CheckDialogText(c, texts.Field(stem + std::to_string(n)), kMessageWindow);
    }
  }
  for (const char* format : {kMosaicPictureFormat, kMosaicPlacedFormat}) {
    for (int n = 1; n <= kWallpaperCount; ++n) {
      const std::string file = numberedName(format, n);
      // A test for existence alone: the file is not opened and its size is not looked at.
      if (!std::filesystem::exists(DataPath(c, file)))
        c.Fail(c.Global("TEXTURES"), "the mosaic picture " + Quote(file) + " is missing");
    }
  }
}

// A line's resolution and the square actions: flights, blasts, appearances, sounds.
void CheckPlayNames(Context& c) {
  LuaNode sprites = c.Global("SPRITES");
  for (const char* name : data_names::kPlaySprites) NeedSprite(c, sprites, name);
  for (const char* name : data_names::kPlayEndingEffects) NeedEndingEffect(c, name);
  for (const char* name : data_names::kPlayParticleSystems) NeedParticleSystem(c, name);
  for (const char* name : data_names::kPlaySounds) NeedSound(c, name);
  // Prefix and number with nothing between them; the loops that use it count from 0.
  auto numbered = [](const char* prefix, int n) { return prefix + std::to_string(n); };
  for (int i = 0; i < data_names::kFxLineCollectedCount; ++i)
    NeedEndingEffect(c, numbered(data_names::kFxLineCollectedPrefix, i));
  for (int i = 0; i < data_names::kFxJarLineCollectedCount; ++i)
    NeedEndingEffect(c, numbered(data_names::kFxJarLineCollectedPrefix, i));
  for (int colour = 0; colour < 5; ++colour) {
    NeedParticleSystem(c, numbered(data_names::kPsElementPrefix, colour).c_str());
    NeedParticleSystem(c, numbered(data_names::kPsElementTrainPrefix, colour).c_str());
  }
  for (int i = 0; i < data_names::kSoundElementsDelCount; ++i)
    NeedSound(c, numbered(data_names::kSoundElementsDelPrefix, i).c_str());
  for (const char* name : data_names::kBonusAppearParticles) NeedParticleSystem(c, name);
  // The game waits for the locks' counter to end before a lock spreads.
  LuaNode locks = c.Global("FX").Field(data_names::kFxLockRespawner);
  // Ending by a stop frame is what matters here, so the counter is tested directly in place of the
  // lifetime and motion that NeedEndingEffect looks at.
  if (!locks.Field("counter").IsTable()) {
    c.Fail(c.Global("FX"), "effect " + Quote(data_names::kFxLockRespawner) + " needs a counter");
  } else if (locks.Field("counter").At(6).Int() < 0) {
    c.Fail(locks, "the counter needs a stop frame");
  }
  for (const data_names::SpawnLook& look : data_names::kSpawnLooks) {
    // The same name must exist twice, once as an effect in FX and once as a particle system.
    NeedEndingEffect(c, look.appear);
    NeedParticleSystem(c, look.appear);
    NeedSound(c, look.sound);
  }
}

// The trophies screen: its sprites, texts, particles and sounds, every trophy's picture and
// its two ways, which it waits for, and the effects it only draws.
void CheckTrophiesScreen(Context& c) {
  LuaNode sprites = c.Global("SPRITES");
  for (const char* name :
       {data_names::kTrophiesBack, data_names::kTrophyLight1, data_names::kTrophyLight2}) {
    NeedSprite(c, sprites, name);
  }
  // The sparks are numbered from 0, the trophies below from 1.
  for (int k = 0; k < data_names::kTrophySparks; ++k) {
    NeedSprite(c, sprites, data_names::numberedName(data_names::kTrophySparkFormat, k));
  }
  LuaNode fx = c.Global("FX");
  for (int n = 1; n <= data_names::kTrophyCount; ++n) {
    NeedSprite(c, sprites, data_names::numberedName(data_names::kTrophySpriteFormat, n));
    for (const char* format :
         {data_names::kFxTrophyDisappearFormat, data_names::kFxTrophyToCenterFormat}) {
      LuaNode e = fx.Field(data_names::numberedName(format, n));
      if (!e.IsTable()) {
        c.Fail(fx, "effect " + Quote(data_names::numberedName(format, n)) + " is missing");
      } else if ((e.Field("stopflags").Int() & 2) == 0 || !e.Field("motion").IsTable()) {
        c.Fail(e, "a trophy's way must end with its motion (stopflags bit 2 and a motion)");
      }
    }
  }
  for (const char* name : data_names::kTrophyEndingEffects) {
    LuaNode e = fx.Field(name);
    // The spark timer ends by its counter's stop frame.
    if (e.Field("counter").IsTable()) {
      if (e.Field("counter").At(6).Int() < 0) c.Fail(e, "the counter needs a stop frame");
      // An effect with a counter is judged by its stop frame alone, so the test for a lifetime or
      // a motion is skipped.
      continue;
    }
    NeedEndingEffect(c, name);
  }
  // These have no need to end, so it is enough that they exist.
  for (const char* name : data_names::kTrophyLightEffects) NeedEffect(c, fx, name, "effect");
  LuaNode texts = c.Global("gui").Field("TEXTS");
  for (const char* name : data_names::kTrophyTexts) {
    if (!texts.Field(name).IsTable()) c.Fail(texts, "text " + Quote(name) + " is missing");
  }
  NeedParticleSystem(c, data_names::kPsTrophyAwarded);
  NeedSound(c, data_names::kSoundTrophyNew);
  NeedSound(c, data_names::kMusicBonus);
}

// The story map and the comics: the map's pictures and the textures it frees by name, the
// buttons of both screens, the cloth's drop and the page turn they wait for, the map's
// particles and sounds.
void CheckMapAndComics(Context& c) {
  LuaNode sprites = c.Global("SPRITES");
  for (const char* name : data_names::kMapSprites) NeedSprite(c, sprites, name);
  for (const char* name : data_names::kMapTextures) {
    // Asks the Lua table and not the map of measured pictures, so a texture with an unreadable
    // file is not reported a second time.
    if (!c.Global("TEXTURES").Field(name).IsString()) {
      c.Fail(c.Global("TEXTURES"), "texture " + Quote(name) + " is missing");
    }
  }
  LuaNode buttons = c.Global("gui_ld").Field("BUTTONS");
  for (const char* name : data_names::kMapButtons) {
    if (!buttons.Field(name).IsTable()) c.Fail(buttons, "button " + Quote(name) + " is missing");
  }
  for (const char* name : data_names::kComicsButtons) {
    if (!buttons.Field(name).IsTable()) c.Fail(buttons, "button " + Quote(name) + " is missing");
  }
  NeedEndingEffect(c, data_names::kFxMapLinenAppear);
  NeedEndingEffect(c, data_names::kFxComicsChangePage);
  NeedParticleSystem(c, data_names::kPsMapPlay);
  NeedSound(c, data_names::kSoundMapDown);
  NeedSound(c, data_names::kMusicBonus);
}

// Checks the names the code itself asks for, which no table in the data need mention. It depends
// on the sprites, effects and windows gathered earlier in the Context.
void CheckRequiredNames(Context& c) {
  CheckPieceNames(c);
  CheckPlayNames(c);
  for (const char* name : data_names::kWindowTemplates) {
    if (!c.windows.count(name))
      c.Fail(c.Global("windows_sd"), "template " + Quote(name) + " is missing");
  }
  for (const char* name : data_names::kButtonLooks) {
    if (!c.Global("gui").Field("BUTTONS").Field(name).IsTable()) {
      c.Fail(c.Global("gui").Field("BUTTONS"), "look " + Quote(name) + " is missing");
    }
  }
  for (const char* name : data_names::kSprites) NeedSprite(c, c.Global("SPRITES"), name);
  for (const char* name : data_names::kLineSprites) NeedLineSprite(c, name);
  for (const char* name : data_names::kEffects) NeedEffect(c, c.Global("FX"), name, "effect");
  for (const char* name : data_names::kParticleSystems) NeedParticleSystem(c, name);
  for (const char* name : data_names::kGuiTexts) {
    if (!c.Global("gui").Field("TEXTS").Field(name).IsTable()) {
      c.Fail(c.Global("gui").Field("TEXTS"), "text " + Quote(name) + " is missing");
    }
  }
  // The game frees its menu button's graphics by the look's name.
  LuaNode look = c.Global("gui_ld").Field("BUTTONS").Field(data_names::kGameMenuButton).At(1);
  // A missing button or look gives an empty string and so fails here too.
  if (look.Str() != data_names::kGameMenuLook) {
    c.Fail(look, "the button's look must be " + Quote(data_names::kGameMenuLook));
  }
  LuaNode constants = c.Global(data_names::kEngineGameConstants).Field("DATA");
  for (const char* key : data_names::kEngineGameConstantKeys) NeedInt(c, constants.Field(key));
  // The field waits for these to end, or drops what they animate when they have.
  for (const char* name : data_names::kEndingEffects) NeedEndingEffect(c, name);
  for (const char* name : data_names::kSounds) NeedSound(c, name);
  for (const char* name : data_names::kTextures) {
    // As for the map's textures, the entry must exist; whether its file can be read was settled by
    // CheckTextures.
    if (!c.Global("TEXTURES").Field(name).IsString()) {
      c.Fail(c.Global("TEXTURES"), "texture " + Quote(name) + " is missing");
    }
  }
}

}  // namespace

// Lists the conversion letters of a printf format in order and returns false for a '%' that starts
// none. "%d of %5.1f%%" gives "df": flags, width and precision are skipped and the pair at the end
// counts for nothing. On failure the letters found so far remain in conversions.
bool TextConversions(const std::string& text, std::string& conversions) {
  conversions.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0123456789.", text[j])) ++j;
    // The text ended inside a conversion, as in "50%" or "%5".
    if (j >= text.size()) return false;
    // Both letters print a whole number, so "%i" is accepted where the code names 'd'.
    const char conv = text[j] == 'i' ? 'd' : text[j];
    // Length modifiers are not among the letters, so "%ld" fails. A space is a flag, so "100%
    // sure" reads as the conversion 's' and is refused where a plain text is wanted.
    if (!std::strchr("dsuxXfgc", conv)) return false;
    conversions += conv;
    i = j;
  }
  return true;
}

void CheckEngineData(lua_State* L, const std::string& dataDir, std::vector<std::string>& problems,
                     EngineNames* names) {
  // One Context serves the whole run. The order below is part of the contract: textures before
  // sprites for the frame check, effects before sprites for counters and line effects, sprites
  // before whatever names them, and windows before the dialog, message and required-name checks.
  Context c{L, dataDir, problems, {}, {}, {}, {}};
  CheckTextures(c);
  CheckEffects(c);
  CheckSprites(c);
  CheckCursors(c);
  CheckFonts(c);
  CheckParticles(c);
  CheckScreenTransitions(c);
  CheckWindows(c);
  CheckGuiElements(c);
  CheckTexts(c);
  CheckDialogTexts(c);
  CheckDialogs(c);
  CheckWallpaperScreens(c);
  CheckSummaryImages(c);
  CheckRequiredNames(c);
  CheckTrophiesScreen(c);
  CheckMapAndComics(c);
  // A caller that wants just the problems passes null.
  if (!names) return;
  names->sprites = c.sprites;
  // The keys are taken as they are, malformed entries included, so a bad button is reported once
  // and not again where the game's data names it.
  for (const std::string& k : c.Global("gui_ld").Field("BUTTONS").Keys()) names->buttons.insert(k);
  for (const std::string& k : c.Global("gui").Field("TEXTS").Keys()) names->texts.insert(k);
  for (const std::string& k : c.Global("gui").Field("IMAGES").Keys()) names->images.insert(k);
  for (const std::string& k : c.Global("ps").Field("ORIGINAL_PS").Keys()) {
    names->particleSystems.insert(k);
  }
  for (const std::string& k : c.Global("sounds").Field("SOUNDS").Keys()) names->sounds.insert(k);
}

namespace {

// A name the game data gives for the engine data to hold (none when the engine data did
// not run).
void NeedName(Context& c, const LuaNode& v, const std::set<std::string>& names, const char* what,
              const char* table) {
  // The type is checked in any case. With an empty set the lookup is skipped, as otherwise each
  // name in the game's data would be reported.
  if (!NeedString(c, v) || names.empty() || names.count(v.Str())) return;
  c.Fail(v, std::string(what) + " " + Quote(v.Str()) + " is not in " + table);
}

void CheckGameConstants(Context& c, const EngineNames& names) {
  LuaNode t = c.Global(data_names::kGameConstants);
  if (!t.IsTable()) {
    c.Fail(t, "a table is needed, found " + t.TypeName());
    return;
  }
  // Accepts fractions, unlike NeedInt.
  const auto needNumber = [&c](const LuaNode& v) {
    if (!v.IsNumber()) c.Fail(v, "a number is needed, found " + v.TypeName());
  };
  const auto needPair = [&](const LuaNode& v) {
    if (!v.IsTable()) {
      c.Fail(v, "an {x, y} table is needed, found " + v.TypeName());
      // Without a table the two coordinates are not looked at, so the fault brings one message and
      // not three.
      return;
    }
    needNumber(v.At(1));
    needNumber(v.At(2));
  };
  for (const char* key : data_names::kGameConstantInts) NeedInt(c, t.Field(key));
  for (const char* key : data_names::kGameConstantNumbers) needNumber(t.Field(key));
  for (const char* key : data_names::kGameConstantPairs) needPair(t.Field(key));
  for (const char* key : data_names::kGameConstantIntLists) {
    LuaNode list = t.Field(key);
    // The length of anything but a table is 0, so a missing constant is caught here as well as an
    // empty list.
    if (list.Length() < 1) c.Fail(list, "a list of at least one whole number is needed");
    for (int i = 1; i <= list.Length(); ++i) NeedInt(c, list.At(i));
  }
  for (const char* key : data_names::kGameConstantHelperButtons) {
    LuaNode b = t.Field(key);
    needPair(b.Field("draw_coords"));
    for (int i = 1; i <= 4; ++i) NeedInt(c, b.Field("active_area").At(i));
    for (const char* s : data_names::kHelperButtonSprites) {
      NeedName(c, b.Field(s), names.sprites, "sprite", "SPRITES");
    }
  }
  LuaNode lines = t.Field(data_names::kGameConstantLongLines);
  if (!lines.IsTable()) c.Fail(lines, "a list of tables is needed, found " + lines.TypeName());
  for (int i = 1; i <= lines.Length(); ++i) {
    // One entry per long line: its length, the names of a particle system and two sounds, and a
    // square mask.
    LuaNode l = lines.At(i);
    NeedInt(c, l.Field("line_length"));
    NeedName(c, l.Field("ps_name"), names.particleSystems, "particle system", "ps.ORIGINAL_PS");
    for (const char* s : {"sound_reach", "sound_collect"}) {
      NeedName(c, l.Field(s), names.sounds, "sound", "sounds.SOUNDS");
    }
    // The mask must be full: a short or missing row is reported cell by cell.
    for (int r = 1; r <= data_names::kLongLineMaskSize; ++r) {
      for (int col = 1; col <= data_names::kLongLineMaskSize; ++col) {
        NeedInt(c, l.Field("mask").At(r).At(col));
      }
    }
  }
}

// The trophies screen's table: a group with the back button (0), the trophies' images
// (1 to 15) and their hints (16 to 30), whose names the engine data holds, and per trophy
// a hit rectangle and a spark rectangle of four numbers.
void CheckTrophiesScreenTable(Context& c, const EngineNames& names) {
  LuaNode t = c.Global(data_names::kTrophiesScreenTable);
  if (!t.IsTable()) {
    c.Fail(t, "a table is needed, found " + t.TypeName());
    return;
  }
  LuaNode group = t.Field("gui");
  // The first entry with a given id is kept, because emplace does not replace; a later one with
  // the same id has its name checked but does not count below.
  std::map<int, int> types;  // id -> type code
  for (int i = 1; i <= group.Length(); ++i) {
    LuaNode e = group.At(i);
    if (!NeedInt(c, e.Field("type")) || !NeedInt(c, e.Field("id"))) continue;
    const int type = e.Field("type").Int();
    types.emplace(e.Field("id").Int(), type);
    // The type code selects the set the name must be in. Another code has no set, so the name is
    // not tested, though needType still refuses that code for the ids it is asked about.
    const std::set<std::string>* known = type == 0   ? &names.buttons
                                         : type == 1 ? &names.texts
                                         : type == 2 ? &names.images
                                                     : nullptr;
    if (known) NeedName(c, e.Field("name"), *known, "element", "its kind's table");
  }
  // An absent id and an id of the wrong type give the same message, placed at the group as a
  // whole.
  const auto needType = [&](int id, std::initializer_list<int> allowed, const char* what) {
    auto it = types.find(id);
    if (it == types.end() || std::find(allowed.begin(), allowed.end(), it->second) == allowed.end())
      c.Fail(group, "id " + std::to_string(id) + " must be " + what);
  };
  needType(0, {0}, "the back button (type 0)");
  for (int n = 1; n <= data_names::kTrophyCount; ++n) {
    needType(n, {2}, "a trophy's image (type 2)");
    // Each trophy's hint follows its image by the number of trophies: trophy 3 of 15 has its hint
    // at id 18.
    needType(data_names::kTrophyCount + n, {1, 2}, "a hint (type 1 or 2)");
    for (const char* key : {"bbox", "spark_area"}) {
      LuaNode r = t.Field(key).At(n);
      for (int i = 1; i <= 4; ++i) {
        if (!r.At(i).IsNumber()) c.Fail(r.At(i), "a number is needed, found " + r.At(i).TypeName());
      }
      // Corners may coincide, so an empty rectangle passes. An entry that is not a number compares
      // as 0, after having been reported above.
      if (r.At(1).Num() > r.At(3).Num() || r.At(2).Num() > r.At(4).Num())
        c.Fail(r, "x1 and y1 may not pass x2 and y2");
    }
  }
  for (const char* key : {"new_tropy_texts_appear_time", "hint_appear_time"}) {
    // The sign is tested only once the value is known to be a whole number.
    if (NeedInt(c, t.Field(key)) && t.Field(key).Int() < 0) c.Fail(t.Field(key), "at least 0");
  }
}

// The map's table: leaves of placed sprites, a reach, the 50 footprints of five whole
// numbers and the particles' place; the comics: each a list of at least one page sprite,
// and the switch that turns them off.
void CheckMapAndComicsTables(Context& c, const EngineNames& names) {
  LuaNode map = c.Global(data_names::kMapDataTable);
  LuaNode leaves = map.Field("leaves");
  // The leaves may be missing altogether, since a length of 0 skips the loop.
  for (int i = 1; i <= leaves.Length(); ++i) {
    LuaNode leaf = leaves.At(i);
    for (const char* key : {"x", "y", "angle", "hscale", "vscale"}) {
      if (!leaf.Field(key).IsNumber()) c.Fail(leaf.Field(key), "a number is needed");
    }
    NeedName(c, leaf.Field("image"), names.sprites, "sprite", "SPRITES");
  }
  // A missing distance and one of 0 or less share one message.
  if (!map.Field("precision_distance").IsNumber() || map.Field("precision_distance").Num() <= 0)
    c.Fail(map.Field("precision_distance"), "a distance above 0 is needed");
  LuaNode prints = map.Field("footprint");
  for (int i = 1; i <= data_names::kStoryLevels; ++i) {
    for (int k = 1; k <= 5; ++k) NeedInt(c, prints.At(i).At(k));
  }
  for (int k = 1; k <= 2; ++k) NeedInt(c, map.Field("ps_play_coords").At(k));
  LuaNode comics = c.Global(data_names::kComicsTable);
  for (int n = 1; n <= data_names::kComics; ++n) {
    LuaNode comic = comics.At(n);
    // This also catches a comic that is missing, because its length is 0.
    if (comic.Length() < 1) c.Fail(comic, "a comic needs at least one page");
    for (int p = 1; p <= comic.Length(); ++p) {
      NeedName(c, comic.At(p), names.sprites, "sprite", "SPRITES");
    }
  }
  LuaNode disabled = c.Global(data_names::kComicsDisabled);
  // The switch must be present; a number is taken as well as a boolean.
  if (!disabled.IsBool() && !disabled.IsNumber())
    c.Fail(disabled, "a boolean is needed, found " + disabled.TypeName());
}

}  // namespace

// Checks the tables of the game itself. The engine's names come in from outside, so
// CheckEngineData has to fill them beforehand if they are to be tested; with empty sets just the
// types and ranges are checked.
void CheckGameData(lua_State* L, std::vector<std::string>& problems, const EngineNames& names) {
  // The sets in this Context stay empty, so NeedSprite and NeedEffect must not be called from
  // here: they would refuse every name. NeedName with the passed names takes their place.
  Context c{L, "", problems, {}, {}, {}, {}};
  LuaNode intro = c.Global(data_names::kIntroTable);
  // A wait that is missing, has a fraction or is below 1 gives the same message.
  for (const char* key : data_names::kIntroWaits) {
    if (!intro.Field(key).IsInt() || intro.Field(key).Int() < 1)
      c.Fail(intro.Field(key), "a wait in whole milliseconds, at least 1, is needed");
  }
  CheckGameConstants(c, names);
  CheckTrophiesScreenTable(c, names);
  CheckMapAndComicsTables(c, names);
  LuaNode pictures = c.Global(data_names::kGameStartSprites);
  for (int i = 1; i <= data_names::kStoryLevels; ++i) {
    // Str() is empty both for "" and for a value that is no string; the NeedString call tells the
    // two apart and reports the second.
    if (pictures.At(i).Str().empty()) {
      NeedString(c, pictures.At(i));  // "" is a banner without a picture
    } else {
      NeedName(c, pictures.At(i), names.sprites, "sprite", "SPRITES");
    }
  }
  // Each story level's bonus: a text shown as it stands ("" none) and, with a text, the
  // sprite of its picture.
  LuaNode bonuses = c.Global(data_names::kLevelBonuses);
  for (int i = 1; i <= data_names::kStoryLevels; ++i) {
    LuaNode b = bonuses.At(i);
    if (!b.IsTable()) {
      c.Fail(b, "a { text, sprite } table is needed, found " + b.TypeName());
      continue;
    }
    // Without a text the bonus is complete and its sprite is not looked at.
    if (!NeedString(c, b.At(1)) || b.At(1).Str().empty()) continue;
    CheckPlainText(c, b.At(1));
    NeedName(c, b.At(2), names.sprites, "sprite", "SPRITES");
  }
  LuaNode lines = c.Global("texts").Field(data_names::kLongLineTexts);
  // The loop below would pass over an empty list in silence, so emptiness is tested first.
  if (!lines.IsTable() || lines.Length() < 1) {
    c.Fail(lines, "a list of at least one text is needed");
    return;
  }
  for (int i = 1; i <= lines.Length(); ++i) CheckPlainText(c, lines.At(i));
}
