// The class library's render-state stacks: a draw colour, a clipping viewport and a view
// transform, pushed and popped around drawing. Every push and pop applies the new top to the
// video module at once, so drawing code only pairs pushes with pops.
// - Colour: a push keeps whichever of the new colour and the current top has the lower alpha
//   (the new one on a tie), so the most transparent fade in force wins; the top is the video
//   module's global tint.
// - Viewport: nested rectangles are given in base-screen coordinates (800 x 600) and mapped
//   into their parent; the top is the clipping rectangle.
// - Transform: a push replaces the transform (no combining); empty means the identity.
// The stacks are unbounded and empty between frames. Single thread.
#pragma once

#include "engine/media/interfaces.h"

// Corners inclusive, in screen pixels.
struct ViewportRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const ViewportRect&) const = default;
};

// The arguments of VID_SetTransform (rot in degrees).
struct TransformState {
  float x = 0, y = 0, dx = 0, dy = 0, rot = 0, hscale = 1, vscale = 1;
};

constexpr int GetBaseScreenW() { return 800; }
constexpr int GetBaseScreenH() { return 600; }

void PushColor(TRV_Color c);
void PopColor();  // nothing on an empty stack

void PushViewport(ViewportRect r);
void PopViewport();
ViewportRect MapToViewport(const ViewportRect& parent, const ViewportRect& r);

void PushTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale);
void PopTransform();

// Apply the current top again (or none when empty), for code that had to set the tint or the
// transform directly and must not leave an enclosing push undone.
void ReapplyColor();
void ReapplyTransform();
