/*
 * Runs a full-screen fade as a small state machine over one shared state, g_scr. A start function
 * records the tile, the caller's number and the direction and loads the effect; SCRCONV_Update
 * advances that effect, and SCRCONV_Draw turns its alpha and the tile's colour into one quad, with
 * the halo on top. The end is spread over two updates: one notes that the effect has finished, the
 * next calls SCRCONV_Finish, which leaves one last draw and then calls the hook. SCRCONV_Init must
 * run first, because a start is refused until its tile is loaded.
 */
#include "engine/media/screen_transition.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/calc.h"
#include "engine/core/data_names.h"
#include "engine/core/engine.h"
#include "engine/core/hge_handle.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/media/render_stack.h"
#include "engine/media/video.h"
#include "platform/hge.h"

namespace {

constexpr const char* kTag = "Q_SCRCONV";
constexpr float kOwnPosition = -10000.0f;
constexpr int kToDark = 0;
constexpr int kToLight = 1;

struct Tile {
  bool loaded = false;
  int sprite = -1;
  int alpha = 0, red = 0, green = 0, blue = 0;
};

struct Halo {
  bool loaded = false;
  HaloSprite dark, light;
  char darkFx[SCRCONV_FX_NAME_SIZE] = "";
  char lightFx[SCRCONV_FX_NAME_SIZE] = "";
};

// While playing is set, the update and draw functions work on the fade; drawOnce allows a single
// draw after it is cleared. A halo of -1 means that none is selected.
struct ScrconvState {
  CFX fx;
  bool playing = false;
  int direction = kToDark;
  bool drawOnce = false;
  bool finishPending = false;
  int tile = 0;
  int guid = 0;
  Tile tiles[SCRCONV_TILES];
  int halo = -1;
  Halo halos[SCRCONV_HALOS];
};

ScrconvState g_scr;

void MakeTile(int i, int a, int r, int g, int b) {
  Tile& t = g_scr.tiles[i];
  // Held for the whole run, so no one else's delete can free it.
  t.sprite = VID_HoldSprite(VID_CreateSprite(GetBaseScreenW(), GetBaseScreenH(), a, r, g, b, a, r,
                                             g, b, a, r, g, b, a, r, g, b));
  t.loaded = t.sprite >= 0;
  t.alpha = a;
  t.red = r;
  t.green = g;
  t.blue = b;
}

// One scrconv.DATA.halo entry; false ends the reading.
bool ReadHalo(int n) {
  // The four elements are, in order, the dark sprite, the light sprite, the dark effect and the
  // light effect.
  char names[4][SCRCONV_FX_NAME_SIZE];
  for (int i = 0; i < 4; ++i) {
    INI_GetStr(names[i], "scrconv", "DATA", "halo", i, n);
    if (INI_Failed()) return false;
  }
  Halo& h = g_scr.halos[n];
  // The entry is marked loaded only when both sprites load, so SCRCONV_SetHalo can never select a
  // half-filled one.
  if (!h.dark.Load(names[0]) || !h.light.Load(names[1])) return false;
  std::snprintf(h.darkFx, sizeof h.darkFx, "%s", names[2]);
  std::snprintf(h.lightFx, sizeof h.lightFx, "%s", names[3]);
  h.loaded = true;
  return true;
}

// Both directions start here. A refused start changes nothing in g_scr, so the running fade keeps
// its own number and the refused number is never reported. The selected halo is left alone too, so
// one chosen just before the start is drawn with the fade.
void Start(int tile, int guid, int direction, const char* fxName, const char* func,
           bool tileInMessage) {
  if (tile < 0 || tile >= SCRCONV_TILES) return;
  if (g_scr.playing) {
    LOG_Module(LOG_ERROR, kTag, func, "scrconv already plays (guid=%i)", guid);
    return;
  }
  if (!g_scr.tiles[tile].loaded) {
    if (tileInMessage) {
      LOG_Module(LOG_ERROR, kTag, func, "tile [%i] has not been loaded", tile);
    } else {
      LOG_Module(LOG_ERROR, kTag, func, "tile has not been loaded");
    }
    return;
  }
  g_scr.guid = guid;
  g_scr.tile = tile;
  g_scr.playing = true;
  g_scr.direction = direction;
  g_scr.drawOnce = false;
  g_scr.finishPending = false;
  g_scr.fx.Load(fxName, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
}

}  // namespace

// Both effects start from the sprite itself, and the two flags record which of them Draw may take
// the frame from.
int HaloSprite::Load(const char* spriteName) {
  const int id = VID_LoadSprite(spriteName);
  if (VID_Failed() || id < 0) return 0;
  sprite_ = VID_HoldSprite(id);  // for the whole run, so no other holder frees it
  lineFx_.StartFromSprite(id, 0);
  cntFx_.StartFromSprite(id, 1);
  hasCnt_ = VID_IsCnt(id);
  hasLine_ = VID_IsLine(id);
  return 1;
}

void HaloSprite::SetFx(const char* fxName, bool counter, int x1, int y1, int x2, int y2) {
  if (sprite_ < 0) return;
  if (!fxName) {
    lineFx_.StartFromSprite(sprite_, 0);
    cntFx_.StartFromSprite(sprite_, 1);
    hasCnt_ = VID_IsCnt(sprite_);
    hasLine_ = VID_IsLine(sprite_);
  } else if (!*fxName) {
    lineFx_.Load(data_names::kNoFx, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    cntFx_.Load(data_names::kNoFx, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    hasCnt_ = hasLine_ = false;
  } else if (counter) {
    // Only the counter changes here; the line effect keeps running and still supplies scale, angle
    // and colour.
    cntFx_.Load(fxName, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    hasCnt_ = true;
  } else {
    lineFx_.Load(fxName, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    hasLine_ = true;
    // One given value is enough to pass all four on.
    if (x1 != Q_NOT_GIVEN || y1 != Q_NOT_GIVEN || x2 != Q_NOT_GIVEN || y2 != Q_NOT_GIVEN) {
      lineFx_.SetParams(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                        static_cast<float>(y2), 1);
    }
  }
}

void HaloSprite::Draw() {
  if (sprite_ < 0) return;
  lineFx_.Update(-1.0f);
  cntFx_.Update(-1.0f);
  if (!hasCnt_ && !hasLine_) {
    VID_Draw(sprite_, kOwnPosition, kOwnPosition, 0);
    return;
  }
  // The counter has priority for the frame number, and the line effect supplies it only when there
  // is no counter.
  const int frame = hasCnt_ ? cntFx_.GetValue() : lineFx_.GetValue();
  VID_DrawEx(sprite_, kOwnPosition, kOwnPosition, frame, lineFx_.GetHScale(), lineFx_.GetVScale(),
             lineFx_.GetAngle(), lineFx_.GetColorA(), lineFx_.GetColorR(), lineFx_.GetColorG(),
             lineFx_.GetColorB());
}

void SCRCONV_Init() {
  g_scr = ScrconvState();
  MakeTile(0, 255, 0, 0, 0);
  MakeTile(1, 255, 255, 255, 255);
  g_scr.halo = -1;
  // The reading stops at the first entry that fails, so the loaded positions run from 0 without a
  // gap.
  for (int n = 0; n < SCRCONV_HALOS && ReadHalo(n); ++n) {
  }
}

void SCRCONV_StartFadingDark(int tile, int guid) {
  Start(tile, guid, kToDark, data_names::kFadingDark, "SCRCONV_StartFadingDark", true);
}

void SCRCONV_StartFadingLight(int tile, int guid) {
  Start(tile, guid, kToLight, data_names::kFadingLight, "SCRCONV_StartFadingLight", false);
}

bool SCRCONV_IsFadingDark() { return g_scr.playing && g_scr.direction == kToDark; }

bool SCRCONV_IsFadingLight() { return g_scr.playing && g_scr.direction == kToLight; }

bool SCRCONV_IsPlaying() { return g_scr.playing; }

void SCRCONV_SetHalo(int position) {
  if (position < 0 || position >= SCRCONV_HALOS || !g_scr.halos[position].loaded) return;
  Halo& h = g_scr.halos[position];
  g_scr.halo = position;
  // Setting the effects again restarts them, so a halo used before begins from its start with the
  // new fade.
  h.dark.SetFx(h.darkFx);
  h.light.SetFx(h.lightFx);
}

// If the effect finishes in update 5, draw 5 still belongs to the running fade, update 6 calls the
// hook, draw 6 is the last one, and draw 7 does nothing.
void SCRCONV_Update() {
  if (!g_scr.playing) return;
  // The frame on which the effect ends is still drawn as a running fade.
  if (g_scr.finishPending) {
    SCRCONV_Finish();
    return;
  }
  g_scr.fx.Update(-1.0f);
  if (g_scr.fx.IsFinished()) g_scr.finishPending = true;
}

void SCRCONV_Draw() {
  if (!g_scr.playing && !g_scr.drawOnce) return;
  // Cleared on every draw, so the extra frame granted by SCRCONV_Finish is used up once.
  g_scr.drawOnce = false;
  const Tile& t = g_scr.tiles[g_scr.tile];
  // Each colour part has eight bits in the packed value, so an alpha outside the range would wrap:
  // 260 would come out as 4, almost clear instead of opaque.
  const DWORD color = ARGB(std::clamp(g_scr.fx.GetColorA(), 0, 255), t.red, t.green, t.blue);
  const float w = static_cast<float>(GetBaseScreenW()), h = static_cast<float>(GetBaseScreenH());
  hgeQuad quad = {};
  const float xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) {
    quad.v[i] = {xs[i], ys[i], 0.5f, color, 0, 0};
  }
  quad.tex = 0;
  quad.blend = BLEND_DEFAULT;
  Hge()->Gfx_RenderQuad(&quad);
  if (g_scr.halo >= 0) {
    Halo& halo = g_scr.halos[g_scr.halo];
    (g_scr.direction == kToDark ? halo.dark : halo.light).Draw();
  }
}

// Also callable directly to cut a fade short; without a running fade it does nothing, so the hook
// is called once for each fade.
void SCRCONV_Finish() {
  if (!g_scr.playing) return;
  // The state is settled before the hook runs, so the hook may start the next fade or select a
  // halo at once. Were the hook called first, its start would be refused as already playing, and
  // its halo would be wiped.
  g_scr.playing = false;
  g_scr.drawOnce = true;
  g_scr.halo = -1;
  Q_GetCallbacks().transitionFinished(g_scr.guid);
}

int SCRCONV_GetShadeSprite() { return g_scr.tiles[0].loaded ? g_scr.tiles[0].sprite : -1; }
