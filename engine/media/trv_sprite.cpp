/*
 * Wraps video module sprite ids in objects that hold them on construction and release them on
 * destruction, so copies and clones share one engine sprite. The animated classes add an effect
 * whose name comes from the loaded sprite, and each draw first advances that effect and then hands
 * its values to the video module. MakeSprite loads a sprite once as a plain object to learn which
 * of its effects are named, then builds the matching class.
 */
#include "engine/media/trv_sprite.h"

#include "engine/core/calc.h"
#include "engine/core/data_names.h"

namespace {

constexpr float kOwnPosition = -10000.0f;
constexpr size_t kErrorTextMax = 254;
constexpr int kPlaceholderSize = 25;
constexpr TRV_Color kPlaceholderRed(255, 255, 0, 0);

}  // namespace

TRV_Sprite::TRV_Sprite(const std::string& name) : id(VID_LoadSprite(name.c_str())) {
  // Thrown before Hold, and a constructor that throws runs no destructor of its own class, so
  // holds and releases stay paired.
  if (id < 0) throw TRV_SpriteCreationError(name.substr(0, kErrorTextMax));
  Hold();
}

TRV_Sprite::TRV_Sprite(int w, int h, int a, int r, int g, int b)
    : id(VID_CreateSprite(w, h, a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b)) {
  if (id < 0) throw TRV_SpriteCreationError("unnamed sprite");
  Hold();
}

TRV_Sprite::TRV_Sprite(const TRV_Sprite& other) : id(other.id) { Hold(); }

TRV_Sprite& TRV_Sprite::operator=(const TRV_Sprite& other) {
  // Assigning to itself would release the id, perhaps as its last holder, and then copy back the
  // -1 that Release leaves.
  if (this == &other) return *this;
  // When both objects share an id, the other's own hold keeps the sprite alive through this
  // release.
  Release();
  id = other.id;
  Hold();
  return *this;
}

TRV_Sprite::~TRV_Sprite() { Release(); }

void TRV_Sprite::Hold() { VID_HoldSprite(id); }

void TRV_Sprite::Release() {
  VID_ReleaseSprite(id);
  id = -1;
}

void TRV_Sprite::Draw(float x, float y, float rot, float hscale, float vscale) {
  // Frame 0, with the four colour components left out so that the sprite's own colour is drawn.
  VID_DrawEx(id, x, y, 0, hscale, vscale, rot, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN);
}

std::unique_ptr<TRV_Sprite> TRV_Sprite::Clone() const {
  return std::make_unique<TRV_Sprite>(*this);
}

void TRV_Sprite::SetColor(const TRV_Color& c) {
  // Only the first corner's colour is given, which the video module applies to all four corners.
  VID_SetSpriteColor(id, c.a, c.r, c.g, c.b, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN,
                     Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN,
                     Q_NOT_GIVEN, Q_NOT_GIVEN);
}

void TRV_Sprite::SetFlip(bool h, bool v) { VID_SetSpriteFlip(id, h, v); }
void TRV_Sprite::SetRect(int x, int y, int w, int h) { VID_SetSpriteRect(id, x, y, w, h); }
void TRV_Sprite::SetHotSpot(float x, float y) { VID_SetSpriteHotSpot(id, x, y); }

void TRV_Sprite::GetDrawXY(float out[2]) const {
  out[0] = VID_GetDrawX(id);
  out[1] = VID_GetDrawY(id);
}

void TRV_Sprite::GetHotSpotXY(float out[2]) const {
  out[0] = VID_GetHotSpotX(id);
  out[1] = VID_GetHotSpotY(id);
}

float TRV_Sprite::GetWidth() const { return static_cast<float>(VID_GetW(id)); }
float TRV_Sprite::GetHeight() const { return static_cast<float>(VID_GetH(id)); }
void TRV_Sprite::GetCntName(char* out) const { VID_GetCntName(out, id); }
void TRV_Sprite::GetLineName(char* out) const { VID_GetLineName(out, id); }

// --- animated sprite ---

TRV_Anim::TRV_Anim(const std::string& spriteName, bool counting, TRV_TimeStream* ts)
    : TRV_Sprite(spriteName), TRV_Counter(TRV_GetMainTimeStream()), useCounter(counting) {
  // The sprite base is built first, so its id is already valid when the counter's name is asked
  // for.
  char counterName[VID_FX_NAME_SIZE];
  GetCntName(counterName);
  Load(counterName);
  SetTimeStream(ts);
}

void TRV_Anim::Draw(float x, float y, float rot, float hscale, float vscale) {
  int frame = fixedFrame;
  if (useCounter) {
    // A negative time makes the counter take its stream's delta, so each draw counts as one frame
    // for it.
    Update(-1);
    frame = GetValue();
  }
  VID_DrawEx(id, x, y, frame, hscale, vscale, rot, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN,
             Q_NOT_GIVEN);
}

// The copy runs TRV_Sprite's copy constructor, which adds a holder for the shared id.
std::unique_ptr<TRV_Sprite> TRV_Anim::Clone() const { return std::make_unique<TRV_Anim>(*this); }

// --- line-effect sprite ---

TRV_LineAnim::TRV_LineAnim(const std::string& spriteName, bool looping, TRV_TimeStream* ts)
    : TRV_Sprite(spriteName), TRV_Fx(data_names::kNoFx, TRV_GetMainTimeStream()), loop(looping) {
  char lineName[VID_FX_NAME_SIZE];
  GetLineName(lineName);
  // The effect can be named only after the sprite is loaded, so it replaces the one the base was
  // built with.
  Fx() = MakeFx(lineName)->Fx();
  SetTimeStream(ts);
  Fx().Restart();
}

void TRV_LineAnim::Draw(float x, float y, float rot, float hscale, float) {
  // Restarted before the update, so a looping effect moves on within this same draw.
  if (loop && IsFinished()) Restart();
  if (!paused) Update(-1);
  TRV_Color color;
  GetColor(color);
  SetColor(color);
  float at[2];
  GetPos(at);
  // Both coordinates at -10000 ask for the sprite's described position; in either case the
  // effect's position is added as an offset.
  if (x == kOwnPosition && y == kOwnPosition) {
    float own[2];
    GetDrawXY(own);
    at[0] += own[0];
    at[1] += own[1];
  } else {
    at[0] += x;
    at[1] += y;
  }
  // The effect's scale applies to both directions: the vscale argument is not used.
  TRV_Sprite::Draw(at[0], at[1], rot + GetAngle(), hscale * GetScale(), 0.0f);
  // The colour belongs to the shared engine sprite, so without this the effect's tint would show
  // in the next draw by another holder.
  SetColor(TRV_COLOR_WHITE);
}

std::unique_ptr<TRV_Sprite> TRV_LineAnim::Clone() const {
  return std::make_unique<TRV_LineAnim>(*this);
}

// --- factory ---

std::unique_ptr<TRV_Sprite> MakeSprite(const std::string& name) {
  // Stays a holder while the final class loads the same name, so that load finds the existing
  // sprite instead of building it again.
  std::unique_ptr<TRV_Sprite> plain;
  try {
    plain = std::make_unique<TRV_Sprite>(name);
  } catch (const TRV_SpriteCreationError&) {
    return MakePlaceholderSprite();
  }
  char counterName[VID_FX_NAME_SIZE];
  char lineName[VID_FX_NAME_SIZE];
  plain->GetCntName(counterName);
  plain->GetLineName(lineName);
  const std::string counter = counterName, line = lineName;
  // A sprite that names both a counter and a line effect becomes a TRV_Anim.
  if (!counter.empty() && counter != data_names::kNoAnim) {
    return std::make_unique<TRV_Anim>(name, true, TRV_GetMainTimeStream());
  }
  if (!line.empty() && line != data_names::kNoFx) {
    return std::make_unique<TRV_LineAnim>(name, false, TRV_GetMainTimeStream());
  }
  return plain;
}

std::unique_ptr<TRV_Sprite> MakePlaceholderSprite() {
  auto sprite =
      std::make_unique<TRV_Sprite>(kPlaceholderSize, kPlaceholderSize, 255, 255, 255, 255);
  sprite->SetColor(kPlaceholderRed);
  return sprite;
}
