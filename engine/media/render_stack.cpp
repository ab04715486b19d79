/*
 * Keeps three independent stacks and sends the back element of one to the video module after every
 * change to it. A push stores the value that is really in force, such as a tint limited by the
 * previous top or a viewport already mapped into its parent, so a pop applies what lies beneath
 * without recomputing. ApplyColorTop does nothing on an empty stack, so its callers clear the tint
 * first; the other two apply a default.
 */
#include "engine/media/render_stack.h"

#include <deque>

#include "engine/media/video.h"

namespace {

std::deque<TRV_Color> ColorStack;
std::deque<ViewportRect> ViewportStack;
std::deque<TransformState> TransformStack;

void ApplyColorTop() {
  if (ColorStack.empty()) return;
  const TRV_Color& c = ColorStack.back();
  VID_SetGlobalColor(c.a, c.r, c.g, c.b);
}

void ApplyViewportTop() {
  if (ViewportStack.empty()) {
    VID_SetClipping(-1000, -1000, -1000, -1000);
    return;
  }
  const ViewportRect& r = ViewportStack.back();
  VID_SetClipping(r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
}

void ApplyTransformTop() {
  const TransformState t = TransformStack.empty() ? TransformState() : TransformStack.back();
  VID_SetTransform(t.x, t.y, t.dx, t.dy, t.rot, t.hscale, t.vscale);
}

}  // namespace

void PushColor(TRV_Color c) {
  if (!ColorStack.empty()) {
    const TRV_Color& top = ColorStack.back();
    // A more opaque colour is swapped for a copy of the top, so the push still adds an entry for
    // its pop: alpha 200 over 100 stores 100 again.
    if (top.a < c.a) c = top;
    VID_ClearGlobalColor();
  }
  ColorStack.push_back(c);
  ApplyColorTop();
}

void PopColor() {
  if (ColorStack.empty()) return;
  ColorStack.pop_back();
  VID_ClearGlobalColor();
  ApplyColorTop();
}

ViewportRect MapToViewport(const ViewportRect& parent, const ViewportRect& r) {
  // Inclusive corners need the + 1: a parent from 100 to 499 is 400 wide, the scale is 0.5, and a
  // child from 0 to 799 lands on 100 to 499.
  const double sx = (parent.x2 - parent.x1 + 1) / static_cast<double>(GetBaseScreenW());
  const double sy = (parent.y2 - parent.y1 + 1) / static_cast<double>(GetBaseScreenH());
  return {parent.x1 + static_cast<int>(sx * r.x1), parent.y1 + static_cast<int>(sy * r.y1),
          parent.x1 + static_cast<int>(sx * r.x2), parent.y1 + static_cast<int>(sy * r.y2)};
}

void PushViewport(ViewportRect r) {
  ViewportStack.push_back(ViewportStack.empty() ? r : MapToViewport(ViewportStack.back(), r));
  ApplyViewportTop();
}

void PopViewport() {
  if (!ViewportStack.empty()) ViewportStack.pop_back();
  ApplyViewportTop();
}

void PushTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
  TransformStack.push_back({x, y, dx, dy, rot, hscale, vscale});
  ApplyTransformTop();
}

void PopTransform() {
  if (!TransformStack.empty()) TransformStack.pop_back();
  ApplyTransformTop();
}

void ReapplyColor() {
  VID_ClearGlobalColor();
  ApplyColorTop();
}

void ReapplyTransform() { ApplyTransformTop(); }
