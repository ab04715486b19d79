/*
 * Keeps textures and sprites in two fixed tables and draws sprites by their slot number. Loading a
 * sprite reads its description, finds or loads the texture by name and counts the sprite among
 * that texture's users; freeing the last user frees the texture too. A texture deleted on its own
 * leaves its sprites undrawable but bound by name, and loading it again revives them. Slots are
 * reused, so code that keeps an id must hold it with VID_HoldSprite. Sprite draws meet in Render,
 * which marks the textures used for VID_UpdateStats to turn into memory peaks.
 */
#include "engine/media/video.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/calc.h"
#include "engine/core/engine.h"
#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text_copy.h"
#include "engine/core/timing.h"
#include "engine/core/user_file.h"
#include "engine/media/fx.h"
#include "engine/media/fx_lua.h"
#include "engine/media/particles.h"
#include "platform/hge.h"
#include "platform/hge_animation.h"
#include "platform/hge_sprite.h"
#include "platform/os.h"

namespace {

constexpr const char* kTag = "Q_VID";
constexpr const char* kNoFx = "no_fx";
constexpr const char* kCounterPrefix = "___SCNT_";
constexpr float kOwnPosition = -10000.0f;
constexpr float kDegToRad = 0.017453292f;
constexpr int kClassCount = 5;  // texture size classes 64, 128, 256, 512, 1024

// A free slot has used at 0, and the rest of its record then means nothing.
struct VidTextureRec {
  int used = 0;
  HTEXTURE tex = 0;
  int width = 0, height = 0;
  // Sprites bound to this texture. One loaded directly, before any sprite needs it, stays at 0 and
  // is not freed for that.
  int users = 0;
  char name[VID_NAME_SIZE] = "";
};

// A sprite made from a texture moves between two states: bound (drawable, texture index set) and
// waiting (not drawable, index -1). VID_LoadTexture and VID_DeleteTexture switch it, and they
// change both fields together.
struct VidSpriteRec {
  int used = 0;
  std::unique_ptr<hgeSprite> obj;  // an hgeAnimation when animated
  bool animated = false;
  char name[VID_NAME_SIZE] = "";
  // Outlives the texture itself: a later load of this name rebinds the sprite. Empty for a sprite
  // made without a texture.
  char textureName[VID_NAME_SIZE] = "";
  float drawX = 0, drawY = 0;
  // The described rectangle, kept unchanged so that VID_SetSpriteRectF can offset from it and
  // restore it.
  float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
  char cntName[VID_FX_NAME_SIZE] = "";
  char lineName[VID_FX_NAME_SIZE] = "";
  bool drawable = false;
  int texture = -1;  // index of the loaded texture it draws from, -1 while none
  int holders = 0;   // modules and objects that keep the id (VID_HoldSprite)
};

// The texture memory of one moment: the estimate, its textures per size class and names.
struct MemoryPeak {
  int bytes = 0;
  int counts[kClassCount] = {};
  std::vector<std::string> names;
  int timeMs = 0;
};

struct VideoState {
  VidTextureRec textures[VID_MAX_TEXTURES];
  VidSpriteRec sprites[VID_MAX_SPRITES];
  // Outcome of the latest sprite load or creation; loading a texture by itself does not touch it.
  bool failed = false;
  bool tintOn = false;
  int tint[4] = {255, 255, 255, 255};  // a, r, g, b
  // Bytes from the real texture sizes, width x height x 4, unlike the peaks below, which round up
  // to size classes.
  int memoryUsed = 0, memoryMax = 0;
  // Textures drawn from in the current frame, by index.
  bool drawnThisFrame[VID_MAX_TEXTURES] = {};
  int runMs = 0;
  MemoryPeak loadedPeak, drawnPeak;
};

VideoState g_vid;

int Channel(int c) { return c == Q_NOT_GIVEN ? 255 : c; }

// Each channel keeps its low byte, so 256 becomes 0 and -1 becomes 255; an omitted channel is 255.
DWORD PackColor(int a, int r, int g, int b) {
  return ARGB(Channel(a) & 0xFF, Channel(r) & 0xFF, Channel(g) & 0xFF, Channel(b) & 0xFF);
}

bool InRange(int id) { return id >= 0 && id < VID_MAX_SPRITES; }

// A sprite's texture handle is cleared whenever its texture goes, so a used record never
// holds a freed texture and needs no look-up by name here.
VidSpriteRec* Sprite(int id, const char* func) {
  if (InRange(id) && g_vid.sprites[id].used) return &g_vid.sprites[id];
  LOG_Module(LOG_ERROR, kTag, func, "wrong sprite [%i]", id);
  return nullptr;
}

int FreeSpriteSlot() {
  for (int i = 0; i < VID_MAX_SPRITES; ++i) {
    if (!g_vid.sprites[i].used) return i;
  }
  return -1;
}

int FreeTextureSlot() {
  for (int i = 0; i < VID_MAX_TEXTURES; ++i) {
    if (!g_vid.textures[i].used) return i;
  }
  return -1;
}

bool IsNoFx(const char* name) { return std::strcmp(name, kNoFx) == 0; }

// Size class of a texture for the memory estimate: -1 counts nothing.
int SizeClass(int w, int h) {
  // The longer side decides: 100 x 40 is over 64 but within 128, so class 1. Sides up to 32 count
  // nothing, and anything over 512 falls in the last class, even beyond 1024.
  const int side = w > h ? w : h;
  if (side <= 32) return -1;
  for (int c = 0; c < kClassCount - 1; ++c) {
    if (side <= (64 << c)) return c;
  }
  return kClassCount - 1;
}

// A class counts as a full square at 4 bytes a pixel: class 2 is 256 x 256 x 4 = 262144 bytes,
// however narrow the texture.
int ClassBytes(int c) { return c < 0 ? 0 : (64 << c) * (64 << c) * 4; }

// Sums the estimate over the textures picked by `take`, recording a new peak above `peak`.
template <typename Take>
void MeasurePeak(MemoryPeak* peak, Take take) {
  int bytes = 0;
  int counts[kClassCount] = {};
  for (int i = 0; i < VID_MAX_TEXTURES; ++i) {
    const VidTextureRec& t = g_vid.textures[i];
    if (!t.used || !take(i)) continue;
    const int c = SizeClass(t.width, t.height);
    bytes += ClassBytes(c);
    if (c >= 0) ++counts[c];
  }
  // An equal sum keeps the earlier peak. Names are gathered only past this point, so an ordinary
  // frame builds no strings.
  if (bytes <= peak->bytes) return;
  peak->bytes = bytes;
  std::memcpy(peak->counts, counts, sizeof counts);
  peak->names.clear();
  for (int i = 0; i < VID_MAX_TEXTURES; ++i) {
    if (g_vid.textures[i].used && take(i)) peak->names.emplace_back(g_vid.textures[i].name);
  }
  peak->timeMs = g_vid.runMs;
}

void WritePeak(const char* what, const MemoryPeak& peak) {
  // Minutes and seconds are written without padding: 65000 ms appears as 1:5.
  const int seconds = peak.timeMs / 1000;
  LOG_Raw("VID INFO: max %s = %i Kb (64:%i,128:%i,256:%i,512:%i,1024:%i), time %i:%i", what,
          peak.bytes / 1024, peak.counts[0], peak.counts[1], peak.counts[2], peak.counts[3],
          peak.counts[4], seconds / 60, seconds % 60);
  for (const std::string& name : peak.names) LOG_Raw("%s", name.c_str());
  LOG_Raw("%s", "");
}

void ApplyColor(hgeSprite* obj, int a0, int r0, int g0, int b0, int a1, int r1, int g1, int b1,
                int a2, int r2, int g2, int b2, int a3, int r3, int g3, int b3) {
  // With the last twelve values all omitted, the first colour covers the whole sprite. A single
  // one given switches to separate corners, where each value still omitted reads as 255.
  const bool othersGiven =
      !(a1 == Q_NOT_GIVEN && r1 == Q_NOT_GIVEN && g1 == Q_NOT_GIVEN && b1 == Q_NOT_GIVEN &&
        a2 == Q_NOT_GIVEN && r2 == Q_NOT_GIVEN && g2 == Q_NOT_GIVEN && b2 == Q_NOT_GIVEN &&
        a3 == Q_NOT_GIVEN && r3 == Q_NOT_GIVEN && g3 == Q_NOT_GIVEN && b3 == Q_NOT_GIVEN);
  if (!othersGiven) {
    obj->SetColor(PackColor(a0, r0, g0, b0));
    return;
  }
  obj->SetColor(PackColor(a0, r0, g0, b0), 0);
  obj->SetColor(PackColor(a1, r1, g1, b1), 1);
  obj->SetColor(PackColor(a2, r2, g2, b2), 2);
  obj->SetColor(PackColor(a3, r3, g3, b3), 3);
}

// Scales each channel by tint / 255 in whole numbers: 200 under a tint of 128 is 25600 / 255, so
// 100. A tint of 255 changes nothing.
DWORD Tinted(DWORD c) {
  const int* t = g_vid.tint;
  return ARGB(GETA(c) * t[0] / 255, GETR(c) * t[1] / 255, GETG(c) * t[2] / 255,
              GETB(c) * t[3] / 255);
}

// A draw's turn (degrees) and scales.
struct Turn {
  float angle, hscale, vscale;
};

// Puts the colour override (all four corners) and the tint (each corner) on the sprite,
// keeping its own corners in saved.
void Recolour(hgeSprite* obj, bool overrideOn, DWORD overrideColor, DWORD saved[4]) {
  for (int c = 0; c < 4; ++c) saved[c] = obj->GetColor(c);
  for (int c = 0; c < 4; ++c) {
    // The override replaces the sprite's own colour, and the tint then multiplies whichever of the
    // two was chosen.
    const DWORD base = overrideOn ? overrideColor : saved[c];
    obj->SetColor(g_vid.tintOn ? Tinted(base) : base, c);
  }
}

// Draws one sprite the way every draw call does: at its frame, at its own stored position
// when asked, recoloured with every corner put back afterwards, and turned and scaled only
// when the draw asks for it (the plain render spares the sine and cosine).
void Render(VidSpriteRec& s, float x, float y, int frame, bool overrideOn, DWORD overrideColor,
            const Turn& turn) {
  hgeSprite* obj = s.obj.get();
  // The cast relies on animated being set only where the object is made as an hgeAnimation. A
  // plain sprite ignores the frame.
  if (s.animated) static_cast<hgeAnimation*>(obj)->SetFrame(frame);
  // The cheap bound first.
  if (x < -999.0f && ((CAL_IsEqual(x, Q_NOT_GIVEN) && CAL_IsEqual(y, Q_NOT_GIVEN)) ||
                      (x == kOwnPosition && y == kOwnPosition))) {
    // Reached only when x and y are both omitted or both -10000; one such value alone is drawn as
    // an ordinary coordinate.
    x = s.drawX;
    y = s.drawY;
  }
  const bool recolour = overrideOn || g_vid.tintOn;
  DWORD saved[4];
  if (recolour) Recolour(obj, overrideOn, overrideColor, saved);
  // A vscale of 0 means the same scale as hscale, so with hscale at 1 it still counts as unscaled.
  if (turn.angle != 0 || turn.hscale != 1 || (turn.vscale != 0 && turn.vscale != 1)) {
    obj->RenderEx(x, y, turn.angle * kDegToRad, turn.hscale, turn.vscale);
  } else {
    obj->Render(x, y);
  }
  if (recolour) {
    // Holders share this object, and without the restore a tint would compound: 200 under a tint
    // of 128 would be drawn at 100, then at 50.
    for (int c = 0; c < 4; ++c) obj->SetColor(saved[c], c);
  }
  // Read only by the statistics, which user-folder mode skips.
  if (s.texture >= 0) g_vid.drawnThisFrame[s.texture] = true;
}

// Hot spot from the description's two values, or from the first placement code either holds.
void DescribedHotSpot(float hx, float hy, float w, float h, float* x, float* y) {
  struct Code {
    int code;
    float fx, fy;  // fractions of width and height
  };
  // A code in either value sets both coordinates, and the earlier entry wins when the two differ.
  // With a 40 x 20 rectangle, -1001 in hx gives 20, 10 whatever hy holds.
  static constexpr Code kCodes[] = {{-1000, 0, 0}, {-1001, 0.5f, 0.5f}, {-1002, 0, 0},
                                    {-1003, 1, 0}, {-1004, 0, 1},       {-1005, 1, 1}};
  for (const Code& c : kCodes) {
    if (hx == c.code || hy == c.code) {
      *x = w * c.fx;
      *y = h * c.fy;
      return;
    }
  }
  *x = hx;
  *y = hy;
}

// Pushes the engine data's table[name] (nil when either is missing) for the caller to pop;
// nullptr when the store is not open.
lua_State* PushDescription(const char* table, const char* name) {
  lua_State* L = INI_GetState();
  // Room for the outer table and the field, which are on the stack together for a moment.
  if (!L || !lua_checkstack(L, 2)) return nullptr;
  FXLUA_PushField(L, LUA_GLOBALSINDEX, table);
  FXLUA_PushField(L, -1, name);
  // Takes the outer table from under the field, so exactly one value remains to pop, even when it
  // is nil.
  lua_remove(L, -2);
  return L;
}

// The codes act like two bits: 1 makes the alpha part additive, 2 the colour part, and 3 both. Any
// other code gives the default mode.
int BlendFor(int code) {
  switch (code) {
    case 1:
      return BLEND_COLORMUL | BLEND_ALPHAADD;
    case 2:
      return BLEND_COLORADD | BLEND_ALPHABLEND;
    case 3:
      return BLEND_COLORADD | BLEND_ALPHAADD;
    default:
      return BLEND_DEFAULT;
  }
}

// The counter column: a number is a plain counter of that many ms a frame, a string an
// effect name, nothing "no_fx". Reads item 7 of the table on the stack top.
void CounterName(lua_State* L, char* out, int frames) {
  if (FXLUA_ItemIsNumber(L, 7)) {
    // 50 ms with 8 frames becomes "___SCNT_50_8_", so the name alone carries the counter's timing
    // and length.
    std::snprintf(out, VID_FX_NAME_SIZE, "%s%i_%i_", kCounterPrefix, INI_ItemInt(L, 7), frames);
    return;
  }
  INI_ItemStr(out, VID_FX_NAME_SIZE, L, 7);
  // An empty name would pass for an effect in VID_IsCnt, which tests only for "no_fx".
  if (!out[0]) TXT_Copy(out, VID_FX_NAME_SIZE, kNoFx);
}

// Returns the invalid id, so a failing path can set the flag and leave in one statement.
int Failed() {
  g_vid.failed = true;
  return -1;
}

// Reads the textured form of a sprite description from the table on the stack top.
int LoadTexturedSprite(lua_State* L, int slot, const char* name, const char* textureKey) {
  // Loaded before the slot is touched, so a bad texture leaves the sprite table as it was.
  const int t = VID_LoadTexture(textureKey);
  if (t < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadSprite", "texture \"%s\" invalid", textureKey);
    return Failed();
  }
  VidTextureRec& tex = g_vid.textures[t];
  VidSpriteRec& s = g_vid.sprites[slot];
  s = VidSpriteRec();
  // Item 1, the texture key, was read by the caller. Items 2 to 5 are the rectangle, 6 the frame
  // count, 7 the counter, 8 the blend code, 9 and 10 the draw position, 11 the line effect, and 12
  // and 13 the hot spot.
  s.rectX = INI_ItemFloat(L, 2);
  s.rectY = INI_ItemFloat(L, 3);
  s.rectW = INI_ItemFloat(L, 4);
  s.rectH = INI_ItemFloat(L, 5);
  const int frames = INI_ItemInt(L, 6);
  const int blend = INI_ItemInt(L, 8);
  s.drawX = INI_ItemFloat(L, 9);
  s.drawY = INI_ItemFloat(L, 10);
  INI_ItemStr(s.lineName, L, 11);
  if (!s.lineName[0]) TXT_Copy(s.lineName, sizeof s.lineName, kNoFx);
  float hx, hy;
  // Placement codes are resolved against the rectangle's size, so the rectangle must already be
  // read.
  DescribedHotSpot(INI_ItemFloat(L, 12), INI_ItemFloat(L, 13), s.rectW, s.rectH, &hx, &hy);
  CounterName(L, s.cntName, frames);

  // Made as an animation even for one frame; Render picks the frame to show at each draw.
  s.obj = std::make_unique<hgeAnimation>(tex.tex, frames, 1.0f, s.rectX, s.rectY, s.rectW, s.rectH);
  s.obj->SetBlendMode(BlendFor(blend));
  s.obj->SetHotSpot(hx, hy);
  s.animated = true;
  s.drawable = true;
  s.texture = t;
  TXT_Copy(s.name, sizeof s.name, name);
  TXT_Copy(s.textureName, sizeof s.textureName, tex.name);
  // Marked used only now, so the texture's load above did not count this sprite already.
  s.used = 1;
  ++tex.users;
  g_vid.failed = false;
  LOG_Module(LOG_INFO, kTag, "VID_LoadSprite",
             "sprite \"%s\"[%i] has been created using texture \"%s\"[%i], used videomem = %i",
             name, slot, tex.name, t, g_vid.memoryUsed);
  return slot;
}

int LoadPlainSprite(lua_State* L, const char* name) {
  int v[18];
  // Items 2 and 3 are the size, and items 4 to 19 are four corner colours in a, r, g, b order.
  for (int i = 0; i < 18; ++i) v[i] = INI_ItemInt(L, i + 2);
  const int id = VID_CreateSprite(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                  v[11], v[12], v[13], v[14], v[15], v[16], v[17]);
  // VID_CreateSprite has already logged the problem and set the failure flag.
  if (id < 0) return -1;
  // The name is what lets the next load of this description find the sprite instead of making
  // another.
  TXT_Copy(g_vid.sprites[id].name, sizeof g_vid.sprites[id].name, name);
  LOG_Module(LOG_INFO, kTag, "VID_LoadSprite", "sprite \"%s\"[%i] has been created without texture",
             name, id);
  return id;
}

// Clears the records without freeing texture handles, so it belongs at start-up, before any
// texture is loaded.
void ResetState() {
  for (VidSpriteRec& s : g_vid.sprites) s = VidSpriteRec();
  for (VidTextureRec& t : g_vid.textures) t = VidTextureRec();
  g_vid.failed = false;
  g_vid.tintOn = false;
  g_vid.memoryUsed = g_vid.memoryMax = 0;
  std::memset(g_vid.drawnThisFrame, 0, sizeof g_vid.drawnThisFrame);
  g_vid.runMs = 0;
  g_vid.loadedPeak = MemoryPeak();
  g_vid.drawnPeak = MemoryPeak();
}

void FreeSprite(int id) {
  VidSpriteRec* s = &g_vid.sprites[id];
  const int t = s->texture;
  // A sprite whose texture was deleted earlier has index -1: its count went with that texture's
  // record, so there is nothing to give back.
  const bool release = s->drawable && t >= 0;
  char textureName[VID_NAME_SIZE];
  // Copied out because the record is wiped before the texture is deleted, and the deletion still
  // needs the name.
  TXT_Copy(textureName, sizeof textureName, s->textureName);
  if (textureName[0]) {
    LOG_Module(LOG_INFO, kTag, "VID_DeleteSprite",
               "sprite \"%s\"[%i] has been deleted using texture \"%s\"[%i], used videomem = %i",
               s->name, id, textureName, t, g_vid.memoryUsed);
  }
  *s = VidSpriteRec();
  // With two sprites on a texture, freeing one leaves a user and keeps it; freeing the second
  // deletes it. The sprite's record is already clear, so the deletion does not visit it.
  if (release && --g_vid.textures[t].users <= 0) VID_DeleteTexture(textureName);
}

}  // namespace

int VID_Init() {
  ResetState();
  return VID_InitPS() == 1 ? 1 : 0;
}

void VID_Update() { VID_UpdateAutoPS(); }

// Belongs after the frame's drawing: it reads the marks Render left and clears them for the next
// frame. The clock runs even when the measuring is skipped.
void VID_UpdateStats() {
  g_vid.runMs += TIME_GetDelta();
  if (Q_GetStateBool(Q_STATE_USER_FOLDERS)) return;
  MeasurePeak(&g_vid.loadedPeak, [](int) { return true; });
  MeasurePeak(&g_vid.drawnPeak, [](int i) { return g_vid.drawnThisFrame[i]; });
  std::memset(g_vid.drawnThisFrame, 0, sizeof g_vid.drawnThisFrame);
}

void VID_Destroy() {
  // Particle systems go first, while the sprites they hold still exist.
  VID_DeleteAllPS();
  for (int i = 0; i < VID_MAX_SPRITES; ++i) {
    if (g_vid.sprites[i].used) FreeSprite(i);  // whoever still holds it
  }
  // Freeing the sprites has already taken the textures they used; this catches those loaded with
  // no sprite on them.
  for (int i = 0; i < VID_MAX_TEXTURES; ++i) {
    if (g_vid.textures[i].used) VID_DeleteTexture(g_vid.textures[i].name);
  }
  LOG_Module(LOG_INFO, kTag, "VID_Destroy", "max memory used = %i Kb\n", g_vid.memoryMax / 1024);
  WritePeak("memory used by textures", g_vid.loadedPeak);
  WritePeak("draw memory used by textures", g_vid.drawnPeak);
}

bool VID_Failed() { return g_vid.failed; }

int VID_TextureUsers(const char* name) {
  const int i = VID_FindTexture(name);
  return i < 0 ? 0 : g_vid.textures[i].users;
}

int VID_FindTexture(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < VID_MAX_TEXTURES; ++i) {
    const VidTextureRec& t = g_vid.textures[i];
    // Compares only as many characters as a record can store, so an overlong name still finds its
    // shortened copy. Names that differ only beyond that length count as the same texture.
    if (t.used && std::strncmp(t.name, name, VID_NAME_SIZE - 1) == 0) return i;
  }
  return -1;
}

bool VID_GetTextureFile(const char* name, char* dest, size_t size) {
  // Left as an empty string when no description is found.
  if (size > 0) dest[0] = '\0';
  lua_State* L = PushDescription("TEXTURES", name);
  // Tests the exact type because lua_isstring would also accept a number.
  const bool described = L && lua_type(L, -1) == LUA_TSTRING;
  if (described) INI_StackStr(dest, size, L, -1);
  if (L) lua_pop(L, 1);
  return described;
}

bool VID_IsSpriteDescribed(const char* name) {
  lua_State* L = PushDescription("SPRITES", name ? name : "");
  const bool described = L && lua_istable(L, -1);
  if (L) lua_pop(L, 1);
  return described;
}

int VID_LoadTexture(const char* name) {
  if (!name) name = "";
  const int found = VID_FindTexture(name);
  // Finding a loaded texture adds no user; LoadTexturedSprite counts its own sprite afterwards.
  if (found >= 0) return found;
  const int slot = FreeTextureSlot();
  if (slot < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadTexture", "textures array is overfilled");
    return -1;
  }
  char file[1000];
  if (!VID_GetTextureFile(name, file, sizeof file)) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadTexture", "texture desc was not found for \"%s\"", name);
    return -1;
  }
  const HTEXTURE tex = Hge()->Texture_Load(file, 0, false);
  if (!tex) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadTexture", "texture \"%s\" invalid", name);
    return -1;
  }
  // Nothing is written to the table until the platform has the texture, so each failure above
  // leaves the slot free.
  VidTextureRec& t = g_vid.textures[slot];
  t.used = 1;
  t.tex = tex;
  t.width = Hge()->Texture_GetWidth(tex);
  t.height = Hge()->Texture_GetHeight(tex);
  t.users = 0;
  TXT_Copy(t.name, sizeof t.name, name);
  g_vid.memoryUsed += t.width * t.height * 4;
  if (g_vid.memoryUsed > g_vid.memoryMax) g_vid.memoryMax = g_vid.memoryUsed;
  LOG_Module(LOG_INFO, kTag, "VID_LoadTexture",
             "texture \"%s\"[%i] has been loaded, used videomem = %i", t.name, slot,
             g_vid.memoryUsed);
  // Sprites left waiting by an earlier deletion of this texture get the new handle and count as
  // its users again.
  for (VidSpriteRec& s : g_vid.sprites) {
    if (!s.used || !s.textureName[0] || std::strcmp(s.textureName, t.name) != 0) continue;
    // An animation moves its current frame to the cell this texture's width gives it.
    s.obj->SetTexture(tex);
    s.drawable = true;
    s.texture = slot;
    ++t.users;
  }
  TIME_Reset();
  return slot;
}

// Deletes the texture whatever its user count. Its sprites stay in the table with their ids and
// holders, skipped by the draw calls until the texture is loaded again.
int VID_DeleteTexture(const char* name) {
  const int i = VID_FindTexture(name);
  if (i < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_DeleteTexture", "texture \"%s\" is wrong", name ? name : "");
    return 0;
  }
  VidTextureRec& t = g_vid.textures[i];
  Hge()->Texture_Free(t.tex);
  g_vid.memoryUsed -= t.width * t.height * 4;
  LOG_Module(LOG_INFO, kTag, "VID_DeleteTexture",
             "texture \"%s\"[%i] has been deleted, used videomem = %i", t.name, i,
             g_vid.memoryUsed);
  for (VidSpriteRec& s : g_vid.sprites) {
    if (!s.used || s.texture != i) continue;
    // Keeps its texture name for the rebinding, but no handle to the freed texture.
    s.obj->SetTexture(0);
    s.drawable = false;
    s.texture = -1;
  }
  // The slot may go to another texture within this frame, which would otherwise be measured as
  // drawn.
  g_vid.drawnThisFrame[i] = false;
  t = VidTextureRec();
  return 1;
}

// A name already loaded returns the same id, so callers share one sprite. The id comes back
// without a hold: a caller that keeps it must add its own with VID_HoldSprite.
int VID_LoadSprite(const char* name) {
  if (!name) name = "";
  for (int i = 0; i < VID_MAX_SPRITES; ++i) {
    const VidSpriteRec& s = g_vid.sprites[i];
    // Sprites made by VID_CreateSprite directly have no name and are never matched.
    if (s.used && s.name[0] && std::strncmp(s.name, name, VID_NAME_SIZE - 1) == 0) {
      g_vid.failed = false;
      return i;
    }
  }
  const int slot = FreeSpriteSlot();
  if (slot < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_LoadSprite", "sprites array is overfilled");
    return Failed();
  }
  lua_State* L = PushDescription("SPRITES", name);
  if (!L || !lua_istable(L, -1)) {
    if (L) lua_pop(L, 1);
    LOG_Module(LOG_ERROR, kTag, "VID_LoadSprite", "sprite desc was not found for [%i] \"%s\"", slot,
               name);
    return Failed();
  }
  char textureKey[VID_NAME_SIZE];
  INI_ItemStr(textureKey, L, 1);
  const int id =
      textureKey[0] ? LoadTexturedSprite(L, slot, name, textureKey) : LoadPlainSprite(L, name);
  // Popped only after the loaders have read their items from the stack top. VID_LoadTexture pops
  // what it pushes, so the table is on top again when it returns.
  lua_pop(L, 1);
  return id;
}

int VID_CreateSprite(int w, int h, int a0, int r0, int g0, int b0, int a1, int r1, int g1, int b1,
                     int a2, int r2, int g2, int b2, int a3, int r3, int g3, int b3) {
  const int slot = FreeSpriteSlot();
  if (slot < 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_CreateSprite", "sprites array is overfilled");
    return Failed();
  }
  VidSpriteRec& s = g_vid.sprites[slot];
  s = VidSpriteRec();
  s.obj = std::make_unique<hgeSprite>(0, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
  s.rectW = static_cast<float>(w);
  s.rectH = static_cast<float>(h);
  // Both names must say "no_fx" outright, because an empty one would make VID_IsCnt and VID_IsLine
  // report an effect.
  TXT_Copy(s.cntName, sizeof s.cntName, kNoFx);
  TXT_Copy(s.lineName, sizeof s.lineName, kNoFx);
  s.drawable = true;
  s.used = 1;
  ApplyColor(s.obj.get(), a0, r0, g0, b0, a1, r1, g1, b1, a2, r2, g2, b2, a3, r3, g3, b3);
  g_vid.failed = false;
  LOG_Module(LOG_INFO, kTag, "VID_CreateSprite", "sprite [%i] has been created without texture",
             slot);
  return slot;
}

int VID_DeleteSprite(int id) {
  VidSpriteRec* s = Sprite(id, "VID_DeleteSprite");
  if (!s) return 0;
  if (s->holders > 0) {
    // Freeing it would blank every holder, and the next sprite made would take its slot.
    LOG_Module(LOG_ERROR, kTag, "VID_DeleteSprite", "sprite \"%s\"[%i] is held by %i, not deleted",
               s->name, id, s->holders);
    return 0;
  }
  FreeSprite(id);
  return 1;
}

int VID_HoldSprite(int id) {
  // An object without a sprite carries -1, which is let through with no log entry.
  if (id == -1) return -1;
  VidSpriteRec* s = Sprite(id, "VID_HoldSprite");
  if (!s) return -1;
  ++s->holders;
  return id;
}

int VID_ReleaseSprite(int id) {
  // Holders that outlive the video module (shutdown freed every sprite) let go silently.
  if (!InRange(id) || !g_vid.sprites[id].used) return 0;
  VidSpriteRec& s = g_vid.sprites[id];
  if (s.holders <= 0) {
    LOG_Module(LOG_ERROR, kTag, "VID_ReleaseSprite", "sprite \"%s\"[%i] is not held", s.name, id);
    return 0;
  }
  // The last release frees the sprite at once, and its texture too if no other sprite uses it. A
  // sprite that was never held does not go this way: VID_DeleteSprite or shutdown frees it.
  if (--s.holders == 0) FreeSprite(id);
  return 1;
}

int VID_GetSpriteHolders(int id) {
  return InRange(id) && g_vid.sprites[id].used ? g_vid.sprites[id].holders : 0;
}

int VID_GetW(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetW");
  return s ? static_cast<int>(s->obj->GetWidth()) : 10;
}

int VID_GetH(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetH");
  return s ? static_cast<int>(s->obj->GetHeight()) : 10;
}

int VID_GetFrames(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetFrames");
  if (!s) return 10;
  // The flag guards the cast; a plain sprite counts as one frame.
  return s->animated ? static_cast<const hgeAnimation*>(s->obj.get())->GetFrames() : 1;
}

float VID_GetDrawX(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetDrawX");
  return s ? s->drawX : 0;
}

float VID_GetDrawY(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetDrawY");
  return s ? s->drawY : 0;
}

float VID_GetHotSpotX(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetHotSpotX");
  if (!s) return 0;
  float x, y;
  // Read from the object, so a hot spot changed since loading is the one returned.
  s->obj->GetHotSpot(&x, &y);
  return x;
}

float VID_GetHotSpotY(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetHotSpotY");
  if (!s) return 0;
  float x, y;
  s->obj->GetHotSpot(&x, &y);
  return y;
}

void VID_GetCntName(char* out, int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetCntName");
  // A wrong id gives an empty string, which is not the same as "no_fx". The buffer must hold
  // VID_FX_NAME_SIZE characters.
  TXT_Copy(out, VID_FX_NAME_SIZE, s ? s->cntName : "");
}

void VID_GetLineName(char* out, int id) {
  const VidSpriteRec* s = Sprite(id, "VID_GetLineName");
  TXT_Copy(out, VID_FX_NAME_SIZE, s ? s->lineName : "");
}

bool VID_IsCnt(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_IsCnt");
  return s && !IsNoFx(s->cntName);
}

bool VID_IsLine(int id) {
  const VidSpriteRec* s = Sprite(id, "VID_IsLine");
  return s && !IsNoFx(s->lineName);
}

void VID_GetFxName(char* out, int id, int which) {
  const VidSpriteRec* s = Sprite(id, "VID_GetCntName");
  const char* name = "";
  if (s) {
    // 1 asks for the counter. When which is omitted, the counter is preferred and the line effect
    // stands in if there is none; any other value asks for the line effect.
    const bool counter = which == 1 || (which == Q_NOT_GIVEN && !IsNoFx(s->cntName));
    name = counter ? s->cntName : s->lineName;
  }
  TXT_Copy(out, VID_FX_NAME_SIZE, name);
}

// The sprite record owns the object, so the pointer is valid only until the sprite is freed.
hgeSprite* VID_GetSpriteObject(int id) {
  VidSpriteRec* s = Sprite(id, "VID_GetSpriteObject");
  return s ? s->obj.get() : nullptr;
}

void VID_SetSpriteColor(int id, int a0, int r0, int g0, int b0, int a1, int r1, int g1, int b1,
                        int a2, int r2, int g2, int b2, int a3, int r3, int g3, int b3) {
  VidSpriteRec* s = Sprite(id, "VID_SetSpriteColor");
  if (s) ApplyColor(s->obj.get(), a0, r0, g0, b0, a1, r1, g1, b1, a2, r2, g2, b2, a3, r3, g3, b3);
}

void VID_SetSpriteRectF(int id, float x, float y, float w, float h) {
  VidSpriteRec* s = Sprite(id, "VID_SetSpriteRect");
  if (!s) return;
  if (CAL_IsEqual(x, Q_NOT_GIVEN) && CAL_IsEqual(y, Q_NOT_GIVEN) && CAL_IsEqual(w, Q_NOT_GIVEN) &&
      CAL_IsEqual(h, Q_NOT_GIVEN)) {
    s->obj->SetTextureRect(s->rectX, s->rectY, s->rectW, s->rectH);
  } else {
    // x and y are offsets into the described rectangle, while w and h replace its size: with rectX
    // at 64, an x of 16 reads from 80.
    s->obj->SetTextureRect(s->rectX + x, s->rectY + y, w, h);
  }
}

void VID_SetSpriteRect(int id, int x, int y, int w, int h) {
  VID_SetSpriteRectF(id, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                     static_cast<float>(h));
}

void VID_SetSpriteBlendingMode(int id, int mode) {
  VidSpriteRec* s = Sprite(id, "VID_SetSpriteBlendingMode");
  if (s) s->obj->SetBlendMode(mode == -1 || mode == Q_NOT_GIVEN ? BLEND_DEFAULT : mode);
}

void VID_SetSpriteHotSpot(int id, float x, float y) {
  VidSpriteRec* s = Sprite(id, "VID_SetSpriteHotSpot");
  if (s) s->obj->SetHotSpot(x, y);
}

void VID_CenterSpriteHotSpot(int id) {
  // Whole widths halved: a width of 25 centres at 12.5.
  const int w = VID_GetW(id);
  const int h = VID_GetH(id);
  // Checked directly rather than through Sprite, since VID_GetW and VID_GetH have already logged a
  // wrong id.
  if (InRange(id) && g_vid.sprites[id].used) g_vid.sprites[id].obj->SetHotSpot(w * 0.5f, h * 0.5f);
}

void VID_SetSpriteFlip(int id, bool h, bool v) {
  VidSpriteRec* s = Sprite(id, "VID_SetSpriteFlip");
  if (s) s->obj->SetFlip(h, v);
}

void VID_Draw(int id, float x, float y, int frame) {
  VidSpriteRec* s = Sprite(id, "VID_Draw");
  if (s && s->drawable) Render(*s, x, y, frame, false, 0, Turn{0, 1, 1});
}

void VID_DrawInt(int id, int x, int y, int frame) {
  VID_Draw(id, static_cast<float>(x), static_cast<float>(y), frame);
}

void VID_DrawEx(int id, float x, float y, int frame, float hscale, float vscale, float angle, int a,
                int r, int g, int b) {
  VidSpriteRec* s = Sprite(id, "VID_Draw");
  if (!s || !s->drawable) return;
  if (angle < -999.0f && CAL_IsEqual(angle, Q_NOT_GIVEN)) {
    angle = 0;
  } else {
    // Brings the angle one turn nearer to 0 to 360: -90 becomes 270 and 400 becomes 40. An angle
    // further out is still drawn correctly, because sine and cosine repeat every turn.
    if (angle < 0) angle += 360;
    if (angle >= 360) angle -= 360;
  }
  // Negative scales, the omitted value among them, read as 1. A vscale of 0 passes through and
  // follows hscale.
  const Turn turn = {angle, hscale < 0 ? 1 : hscale, vscale < 0 ? 1 : vscale};
  // A component outside 0 to 255 reads as 255; all four at 255 is no override.
  auto byte = [](int v) {
    // As an unsigned number a negative value is huge, so one comparison catches both ends: -1000
    // and 300 both become 255.
    return static_cast<unsigned>(v) > 255 ? 255u : static_cast<unsigned>(v);
  };
  const DWORD color = ARGB(byte(a), byte(r), byte(g), byte(b));
  // Opaque white therefore keeps the sprite's own corner colours instead of painting it white.
  Render(*s, x, y, frame, color != 0xFFFFFFFF, color, turn);
}

void VID_DrawFx(int id, float x, float y, const CFX& fx) {
  VID_DrawEx(id, x, y, fx.GetValue(), fx.GetHScale(), fx.GetVScale(), fx.GetAngle(), fx.GetColorA(),
             fx.GetColorR(), fx.GetColorG(), fx.GetColorB());
}

void VID_SetGlobalColor(int a, int r, int g, int b) {
  // Effect curves may run past the byte range; a channel is kept within it.
  const int in[4] = {a, r, g, b};
  for (int i = 0; i < 4; ++i) {
    // The omitted value is replaced before the clamp, which would otherwise turn it into 0.
    const int v = Channel(in[i]);
    g_vid.tint[i] = v < 0 ? 0 : v > 255 ? 255 : v;
  }
  // Stays on for later sprite draws until VID_ClearGlobalColor.
  g_vid.tintOn = true;
}

void VID_ClearGlobalColor() { g_vid.tintOn = false; }

void VID_Clear(int r, int g, int b) { Hge()->Gfx_Clear(ARGB(0, r & 0xFF, g & 0xFF, b & 0xFF)); }

void VID_DrawLine(float x1, float y1, float x2, float y2, int a, int r, int g, int b) {
  // The global tint is applied in Render, so lines keep the colour given here.
  Hge()->Gfx_RenderLine(x1, y1, x2, y2, PackColor(a, r, g, b), 0.5f);
}

void VID_SetClipping(int x, int y, int w, int h) {
  auto given = [](int v) { return v == Q_NOT_GIVEN ? 0 : v; };
  Hge()->Gfx_SetClipping(given(x), given(y), given(w), given(h));
}

void VID_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
  // An omitted scale becomes 0 here, whereas VID_DrawEx reads it as 1.
  auto given = [](float v) { return CAL_IsEqual(v, Q_NOT_GIVEN) ? 0.0f : v; };
  Hge()->Gfx_SetTransform(given(x), given(y), given(dx), given(dy), given(rot) * kDegToRad,
                          given(hscale), given(vscale));
}

bool VID_Snapshot(const char* fileName) {
  std::string path;
  if (Q_GetStateBool(Q_STATE_USER_FOLDERS)) {
    // Numbered, so a new shot never replaces one the player kept.
    for (int n = 1; n <= VID_MAX_SNAPSHOTS && path.empty(); ++n) {
      char name[VID_NAME_SIZE + 8];
      std::snprintf(name, sizeof name, "%s_%03d.bmp", Q_GetStateStr(Q_STATE_APP_NAME), n);
      path = UFILE_UserPath(name);
      if (path.empty()) return false;  // no user folder: nowhere to keep it
      std::error_code ec;
      // A taken name, or one whose check fails, empties the path so that the loop tries the next
      // number. The first free name ends it.
      if (std::filesystem::exists(PLAT_NormalizePath(path), ec) || ec) path.clear();
    }
    if (path.empty()) {
      LOG_Module(LOG_ERROR, kTag, "VID_Snapshot", "no free snapshot name in \"%s\"",
                 Q_GetStateStr(Q_STATE_USERDATA));
      return false;
    }
    // path is declared outside this block so that the pointer is still valid for the snapshot call
    // below.
    fileName = path.c_str();
  }
  if (Hge()->System_Snapshot(fileName)) return true;
  LOG_Module(LOG_ERROR, kTag, "VID_Snapshot", "%s", Hge()->System_GetErrorMessage());
  return false;
}

void VID_SetWindowed(bool windowed) {
  // No scene break: the platform switches the mode between two batches of the same frame,
  // so no half-drawn frame is ever shown.
  // The platform keeps the old mode when the switch fails; the engine records the mode in
  // use, which is what screen.lua and the options must show.
  Hge()->System_SetState(HGE_WINDOWED, windowed);
  const bool now = Hge()->System_GetState(HGE_WINDOWED);
  if (now != windowed) {
    LOG_Module(LOG_ERROR, kTag, "VID_SetWindowed", "%s", Hge()->System_GetErrorMessage());
  }
  Q_SetWindowed(now);
  TIME_Reset();
}
