/*
 * Runs a button from its placed data to the screen. Setup copies look and placement out of the
 * module's tables into the record. Each frame Update clears the events, advances the animation and
 * effects and, when no frame stepped, lets InputStep turn cursor and mouse button into events,
 * animation states and particle starts. Draw fetches the sprites again, places the button, updates
 * its particles and either shows animation frames or mixes the resting and active looks by an
 * effect's colour. Both halves choose their effect by events_.covered, so it has to outlast a
 * frame without input.
 */
#include "engine/gui/gui_button.h"

#include "engine/core/engine.h"
#include "engine/core/timing.h"
#include "engine/media/font.h"
#include "engine/media/render_stack.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"BUTTONS", "Q_GUI_BUTTON", "GUI_BUTTON_Init", "buttons", "button"};
constexpr int N = GUI_NOT_GIVEN;

enum { kRest = 0, kHover = 1, kPress = 2 };  // caption offsets and fonts
// Look options: the sprites fade by the effect's colour, also by its scales and angle; the
// caption fades by the effect's colour, also with the effect on the text.
enum { kFadeSprites = 0, kFadeSpritesFx = 1, kFadeCaption = 2, kFadeCaptionFx = 3 };

enum { kNormal = 0, kPressed = 1 };  // the look's sprites

struct GuiButtonSd : GuiLookEntry<2> {
  GuiPressLook look;
  char hoverFx[GUI_LONG_NAME_SIZE] = "";
  char leaveFx[GUI_LONG_NAME_SIZE] = "";
  bool options[4] = {};

  bool Read(GuiListReader& r) {
    look.Read(r);
    r.Str(spriteNames[kNormal], 17);
    r.Str(spriteNames[kPressed], 18);
    // An effect left out keeps its name empty, which Setup reads as "no effect".
    r.OptStr(hoverFx, 19);
    r.OptStr(leaveFx, 20);
    // The order in the data has to match the fade enum, whose values index this array.
    for (int i = 0; i < 4; ++i) options[i] = r.Bool(21 + i);
    return true;
  }
};

struct GuiButtonLd : GuiPlacedEntry {
  char caption[GUI_NAME_SIZE] = "";
  char fonts[3][GUI_NAME_SIZE] = {};
  char ps[3][GUI_LONG_NAME_SIZE] = {};  // attached, hover, press

  bool Read(GuiListReader& r) {
    ReadPlacement(r, 9);
    r.Str(caption, 5);
    for (int i = 0; i < 3; ++i) r.Str(fonts[i], 6 + i);
    for (int i = 0; i < 3; ++i) r.OptStr(ps[i], 10 + i);
    return true;
  }
};

GuiModule<GuiButtonSd, GUI_BUTTON_MAX_SD, GuiButtonLd, GUI_BUTTON_MAX_LD> g_module(kKind);

}  // namespace

int GUI_BUTTON_DeleteGraphics(const char* sdName) {
  GuiButtonSd* sd = g_module.Look(sdName);
  if (!sd) return 0;
  // Released just while loaded, so a second call does not give the sprites back twice. Clearing
  // the flag makes the next LoadGraphics load them again.
  if (sd->loaded) {
    GUI_ReleaseSprites(sd->sprites, sd->spriteCount);
    sd->loaded = false;
  }
  return 1;
}

GuiButtonRec::~GuiButtonRec() {
  if (Q_QuitFlag) return;  // the particle tables are gone with the video module
  groups_[0].Clear();
  groups_[1].Clear();
}

void GuiButtonRec::Setup(const char* ldName, int window, int startX, int startY) {
  const auto [ld, look] = g_module.Placed(ldName);
  if (!ld) return;
  const GuiButtonSd& sd = *look;
  // The name is kept so that RefreshSprites can find the look again after its graphics were
  // deleted.
  std::snprintf(lookName_, sizeof lookName_, "%s", ld->sd);
  normal_ = sd.sprites[kNormal];
  pressed_ = sd.sprites[kPressed];
  look_ = sd.look;
  for (int i = 0; i < 4; ++i) options_[i] = sd.options[i];
  BeginSetup(*ld, window, startX, startY);
  SetCaption(ld->caption);
  for (int i = 0; i < 3; ++i) std::snprintf(fonts_[i], sizeof fonts_[i], "%s", ld->fonts[i]);
  anim_ = GuiAnim();
  hovered_ = pressedDown_ = mouseDown_ = downInside_ = false;

  hasHoverFx_ = sd.hoverFx[0] != '\0';
  hasLeaveFx_ = sd.leaveFx[0] != '\0';
  if (hasHoverFx_) {
    hoverFx_.Load(sd.hoverFx, N, N, N, N);
    // Stopped right after loading: the effect waits for InputStep to restart it when the cursor
    // enters.
    hoverFx_.Stop();
  }
  if (hasLeaveFx_) {
    leaveFx_.Load(sd.leaveFx, N, N, N, N);
    leaveFx_.Stop();
  }

  // The old systems and slot numbers go before UpdatePosition, which moves the attached system
  // whenever its slot is not -1. UpdatePosition in turn has to run before the adds below, which
  // need the new centre.
  groups_[0].Clear();
  groups_[1].Clear();
  attachedSlot_ = hoverSlot_ = -1;
  UpdatePosition();
  // The button's own draw updates its groups, so none updates automatically.
  if (ld->ps[0][0]) attachedSlot_ = groups_[0].Add(ld->ps[0], centerX_, centerY_, false);
  if (ld->ps[1][0]) {
    hoverSlot_ = groups_[0].Add(ld->ps[1], centerX_, centerY_, false);
    groups_[0].Stop(hoverSlot_, true);
  }
  // Kept as a name only, since each press adds a new system to the second group.
  std::snprintf(pressPs_, sizeof pressPs_, "%s", ld->ps[2]);
}

void GuiButtonRec::ResetState() {
  GuiElementRec::ResetState();
  // mouseDown_ is left alone on purpose of the hold rule: while the button is still held,
  // InputStep sees no new press, and downInside_ stays false until the release.
  hovered_ = pressedDown_ = downInside_ = false;
  anim_ = GuiAnim();
  if (hasHoverFx_) hoverFx_.Stop();
  if (hasLeaveFx_) leaveFx_.Stop();
  if (hoverSlot_ >= 0) groups_[0].Stop(hoverSlot_, true);
}

void GuiButtonRec::SetCaption(const char* text) {
  // Null gives an empty caption; a longer text is cut to the buffer and stays terminated.
  std::snprintf(caption_, sizeof caption_, "%s", text ? text : "");
}

void GuiButtonRec::UpdatePosition() {
  if (!setUp_) return;
  // The normal sprite alone sets the size. With drawX_ 200 and a width of 101, halfW is 50 and the
  // centre 250.
  const int halfW = VID_GetW(normal_) / 2, halfH = VID_GetH(normal_) / 2;
  Place(halfW, halfH);
  centerX_ = drawX_ + halfW;
  centerY_ = drawY_ + halfH;
  if (attachedSlot_ >= 0) groups_[0].MoveInt(attachedSlot_, centerX_, centerY_, true);
}

void GuiButtonRec::Update() {
  // Kept across the clear because InputStep is skipped when a frame steps. Without it Draw would
  // change from the hover to the leave effect for that one frame.
  const bool covered = events_.covered;
  events_.Clear();
  if (!setUp_) return;
  events_.covered = covered;
  const bool stepped = anim_.Advance(TIME_GetDelta(), look_.timing);
  if (covered && hasHoverFx_) hoverFx_.Update();
  if (!covered && hasLeaveFx_) leaveFx_.Update();
  if (!stepped) InputStep();
}

void GuiButtonRec::InputStep() {
  if (!setUp_) return;
  // The other events are not cleared here but in Update, so they add up if this runs more than
  // once between updates.
  events_.covered = false;
  bool inside = CursorIn(look_.hit.x, look_.hit.y, look_.hit.w, look_.hit.h);
  const bool held = Held();
  if (held && !mouseDown_) {
    mouseDown_ = true;
    downInside_ = inside;  // a press that began elsewhere is ignored for this whole hold
  }
  if (inside) {
    events_.covered = true;
    if (!hovered_) {
      hovered_ = true;
      // State and time restart but the frame stays, so a button entered again while leaving goes
      // on from the frame it had reached. A press below starts at frame 0 instead.
      anim_.state = GUI_HOVERING;
      anim_.acc = 0;
      if (hasHoverFx_) hoverFx_.Restart();
      events_.entered = true;
      groups_[0].Start(hoverSlot_, centerX_, centerY_);
    }
    if (held && !pressedDown_ && downInside_) {
      pressedDown_ = true;
      anim_.Set(GUI_PRESSING, 0);
      events_.pressed = true;
      if (pressPs_[0]) groups_[1].Add(pressPs_, centerX_, centerY_, false);
    } else if (!held && pressedDown_ && downInside_) {
      pressedDown_ = false;
      anim_.state = GUI_RELEASING;
      anim_.acc = 0;
      events_.released = true;
    }
  } else if (hovered_) {
    hovered_ = false;
    anim_.acc = 0;
    // Leaving while pressed raises released together with left and goes straight to rest; a
    // release over the button comes with covered instead. downInside_ stays true, so moving back
    // in during the same hold presses again.
    if (pressedDown_) {
      pressedDown_ = false;
      anim_.Set(GUI_REST, 0);
      events_.released = true;
    } else {
      anim_.state = GUI_LEAVING;
    }
    if (hasLeaveFx_) leaveFx_.Restart();
    events_.left = true;
    groups_[0].Stop(hoverSlot_, false);
  }
  // Forgotten wherever the cursor is, so a press elsewhere never swallows the next click.
  if (!held) mouseDown_ = downInside_ = false;
}

bool GuiButtonRec::RefreshSprites() {
  const GuiButtonSd* sd = g_module.Look(lookName_);
  // The load comes before the copies below, since loading again can give the sprites other
  // numbers. On false, Draw shows nothing this frame.
  if (!sd || !g_module.LoadGraphics(lookName_)) return false;
  normal_ = sd->sprites[kNormal];
  pressed_ = sd->sprites[kPressed];
  return true;
}

// The look's colour times the element's own (SetColor, a fade), once; the colour stack's
// tint multiplies the result at the draw, as for every other element.
void GuiButtonRec::Tint(int& a, int& r, int& g, int& b) const {
  // Whole-number product on a scale of 255: 128 times 128 gives 64, and 255 leaves the other
  // factor unchanged.
  a = a * colorA_ / 255;
  r = r * colorR_ / 255;
  g = g * colorG_ / 255;
  b = b * colorB_ / 255;
}

void GuiButtonRec::DrawLook(int sprite, int frame, int x, int y, float hs, float vs, float angle,
                            int a, int r, int g, int b) const {
  Tint(a, r, g, b);
  VID_DrawEx(sprite, static_cast<float>(x), static_cast<float>(y), frame, hs, vs, angle, a, r, g,
             b);
}

void GuiButtonRec::PrintCaption(int look, int a, int r, int g, int b) const {
  if (!caption_[0]) return;
  Tint(a, r, g, b);
  const char* font = fonts_[look];
  // The colour is set on the font by name, not on this one print, so it is taken back afterwards;
  // other texts in that font would otherwise keep it. Opaque white needs neither call.
  const bool coloured = !(a == 255 && r == 255 && g == 255 && b == 255);
  if (coloured) FNT_SetColor(font, a, r, g, b);
  FNT_PrintInt(drawX_ + look_.text[look].x, drawY_ + look_.text[look].y, font, FNT_ALIGN_CENTER,
               caption_);
  if (coloured) FNT_SetColor(font, N, N, N, N);
}

void GuiButtonRec::DrawFrameMode(int x, int y) {
  // The order gives the layers: sprite, attached and hover particles, caption. Draw adds the press
  // particles above them.
  DrawLook(anim_.ShowsPressed() ? pressed_ : normal_, anim_.ShownFrame(), x, y, 1, 1, 0, 255, 255,
           255, 255);
  RenderParticles(0);
  PrintCaption(anim_.TextLook(), 255, 255, 255, 255);
}

// Particles have no colour of their own here: the element's colour is pushed, so the more
// transparent of it and the enclosing fade wins.
void GuiButtonRec::RenderParticles(int group) {
  // Push and pop hang on the same flag, which nothing in between changes, so the colour stack
  // stays balanced.
  if (tinted_) PushColor(TRV_Color(colorA_, colorR_, colorG_, colorB_));
  groups_[group].Render();
  if (tinted_) PopColor();
}

void GuiButtonRec::DrawEffectMode(int x, int y) {
  const bool hover = events_.covered && hasHoverFx_;
  // Draw comes here either with a hover effect on a covered button or with a leave effect, so the
  // effect chosen is one that Setup loaded.
  const CFX& fx = hover ? hoverFx_ : leaveFx_;
  const int a = fx.GetColorA(), r = fx.GetColorR(), g = fx.GetColorG(), b = fx.GetColorB();
  const float hs = fx.GetHScale(), vs = fx.GetVScale(), angle = fx.GetAngle();
  const bool pressedLook = anim_.ShowsPressed();
  const int active = pressedLook ? pressed_ : normal_;
  // Effect mode plays no frames: it shows the last one of the active look, frame 4 of 5.
  const int last = (pressedLook ? look_.timing.pressFrames : look_.timing.hoverFrames) - 1;
  const bool faded = options_[kFadeSprites] || options_[kFadeSpritesFx];

  // Tested before the fade options, so that a finished leave effect always ends in the plain
  // resting look.
  if (!hover && leaveFx_.IsFinished()) {
    DrawLook(normal_, 0, x, y, 1, 1, 0, 255, 255, 255, 255);
  } else if (options_[kFadeSpritesFx]) {
    DrawLook(normal_, 0, x, y, hs, vs, angle, 255, 255, 255, 255);
    // The active look lies over the opaque resting one with the effect's alpha: 64 shows about a
    // quarter of it, 255 covers the resting look where the sprite is opaque. At alpha 0 a leaving
    // button skips it.
    if (hover || a > 0) DrawLook(active, last, x, y, hs, vs, angle, a, r, g, b);
  } else if (faded) {
    if (hover) {
      DrawLook(normal_, 0, x, y, 1, 1, 0, 255, 255, 255, 255);
    } else {
      DrawLook(normal_, 0, x, y, 1, 1, 0, 255, r, g, b);
    }
    if (hover || a > 0) DrawLook(active, last, x, y, 1, 1, 0, a, r, g, b);
  } else if (hover) {
    DrawLook(active, last, x, y, 1, 1, 0, 255, 255, 255, 255);
  } else {
    DrawLook(normal_, 0, x, y, 1, 1, 0, 255, 255, 255, 255);
  }
  RenderParticles(0);

  const int activeText = pressedLook ? kPress : kHover;
  if (options_[kFadeCaption] || options_[kFadeCaptionFx]) {
    const auto printBoth = [&] {
      // The two captions share the alpha: at 64 the resting one prints with 191 and the active one
      // with 64. The tests leave out the one that would be invisible at the end of each fade.
      if (!(hover && a == 255)) PrintCaption(kRest, 255 - a, r, g, b);
      if (!(!hover && a == 0)) PrintCaption(activeText, a, r, g, b);
    };
    if (options_[kFadeCaptionFx]) {
      // The scope needs a name: an unnamed temporary would end before printBoth runs.
      const FntFxScope withFx(&fx);
      printBoth();
    } else {
      printBoth();
    }
  } else {
    PrintCaption(hover ? activeText : kRest, 255, 255, 255, 255);
  }
}

void GuiButtonRec::Draw() {
  // Sprites come first, because UpdatePosition measures them.
  if (!setUp_ || !RefreshSprites()) return;
  UpdatePosition();
  // Updated before the shown test, so the particles run on while the button is hidden.
  groups_[0].Update();
  groups_[1].Update();
  if (!shown_) return;
  int x = drawX_, y = drawY_;
  // With the hot spot in the middle, an effect scales and turns the sprite about its centre. The
  // shift makes up for it: drawX_ 200 and width 100 draw at 250, still covering 200 to 300.
  if (centred_) {
    VID_CenterSpriteHotSpot(normal_);
    VID_CenterSpriteHotSpot(pressed_);
    x += VID_GetW(normal_) / 2;
    y += VID_GetH(normal_) / 2;
  }
  const bool frameMode = !(events_.covered && hasHoverFx_) && !hasLeaveFx_;
  if (frameMode) {
    DrawFrameMode(x, y);
  } else {
    DrawEffectMode(x, y);
  }
  // Buttons with the same look share these sprites, so the hot spot goes back to the corner for
  // the next draw.
  if (centred_) {
    VID_SetSpriteHotSpot(normal_, 0, 0);
    VID_SetSpriteHotSpot(pressed_, 0, 0);
  }
  RenderParticles(1);
}

int GUI_BUTTON_Init() { return g_module.Init(); }
int GUI_BUTTON_FindSd(const char* name) { return g_module.FindSd(name); }
int GUI_BUTTON_FindLd(const char* name) { return g_module.FindLd(name); }
int GUI_BUTTON_LoadGraphics(const char* sdName) { return g_module.LoadGraphics(sdName); }
