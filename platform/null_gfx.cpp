/*
 * Stands in for a display by turning drawing calls into log entries. The constructor publishes the
 * backend's own log through g_log, so the free functions below reach it without holding the
 * backend. Draw passes vertices through Place before storing them. EndScene fixes the scene's draw
 * count and clear colour, and DrawCalls and ReadFrame answer from those.
 */
#include "platform/null_gfx.h"

namespace platform {

namespace {

NullGfxLog* g_log = nullptr;
bool g_refuse_mode_switch = false;

hgeVertex Place(const BatchVertex& bv, const Affine& m) {
  hgeVertex v{};
  m.Apply(bv.x, bv.y, &v.x, &v.y);
  v.col = bv.col;
  v.tx = bv.u;
  v.ty = bv.v;
  return v;
}

class NullBackend : public GfxBackend {
 public:
  NullBackend(int width, int height) : width_(width), height_(height) {
    g_log = &log_;
    // Creation clears the refusal, so it has to be set after the backend exists.
    g_refuse_mode_switch = false;
  }
  ~NullBackend() override {
    // A newer backend may have published its log already; that pointer has to survive the end of
    // the older one.
    if (g_log == &log_) g_log = nullptr;
  }

  uintptr_t CreateTexture(int, int, const uint8_t*) override {
    ++log_.textures_alive;
    return next_id_++;
  }
  void FreeTexture(uintptr_t) override { --log_.textures_alive; }

  void BeginScene() override {
    ++log_.scenes_begun;
    scene_start_calls_ = log_.draw_calls;
  }
  void EndScene() override {
    ++log_.scenes_ended;
    // draw_calls runs on across scenes, so the difference is this scene's share: 12 at its start
    // and 17 now gives 5.
    last_draw_calls_ = log_.draw_calls - scene_start_calls_;
    frame_color_ = last_clear_;
  }
  void Clear(DWORD color) override {
    log_.clears.push_back(color);
    last_clear_ = color;
  }
  void SetClipping(const ClipRect& clip) override { log_.clips.push_back(clip); }
  void SetTransform(const TransformParams& params) override { log_.transforms.push_back(params); }

  void Draw(const Batch& batch) override {
    ++log_.draw_calls;
    const BatchVertex* v = batch.vertices;
    if (batch.primitive == Primitive::kQuads) {
      // Only full groups of four count: 10 vertices give quads at 0 and 4, and the last two are
      // left out.
      for (int i = 0; i + 3 < batch.vertex_count; i += 4) {
        RecordedQuad q{batch.texture, {}, batch.blend};
        for (int k = 0; k < 4; ++k) q.v[k] = Place(v[i + k], batch.transform);
        log_.quads.push_back(q);
      }
    } else {
      for (int i = 0; i + 1 < batch.vertex_count; i += 2) {
        log_.lines.push_back({{Place(v[i], batch.transform), Place(v[i + 1], batch.transform)}});
      }
    }
  }

  bool ReadFrame(std::vector<uint8_t>* rgba) override {
    rgba->resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < rgba->size(); i += 4) {
      (*rgba)[i] = GETR(frame_color_);
      (*rgba)[i + 1] = GETG(frame_color_);
      (*rgba)[i + 2] = GETB(frame_color_);
      (*rgba)[i + 3] = 255;
    }
    return true;
  }

  int DrawCalls() const override { return last_draw_calls_; }

  bool SetWindowed(bool) override { return !g_refuse_mode_switch; }
  void SetTitle(const char*) override {}
  void SetMouseHidden(bool) override {}
  void HandleEvent(const SDL_Event&) override {}
  // No window: window and scene coordinates are the same.
  bool WindowToScene(float wx, float wy, float* sx, float* sy) override {
    *sx = wx;
    *sy = wy;
    return wx >= 0 && wx < width_ && wy >= 0 && wy < height_;
  }

 private:
  int width_, height_;
  NullGfxLog log_;
  // Starts at 1 because a texture of 0 marks an untextured quad.
  uintptr_t next_id_ = 1;
  DWORD last_clear_ = 0;
  DWORD frame_color_ = 0;
  int scene_start_calls_ = 0, last_draw_calls_ = 0;
};

}  // namespace

void NullGfxLog::Reset() {
  // Textures created before the reset are freed later, so losing their count here would take it
  // below zero.
  const int alive = textures_alive;
  *this = NullGfxLog{};
  textures_alive = alive;
}

NullGfxLog* NullGfx_Log() { return g_log; }

void NullGfx_RefuseModeSwitch(bool refuse) { g_refuse_mode_switch = refuse; }

std::unique_ptr<GfxBackend> CreateNullBackend(int width, int height) {
  return std::make_unique<NullBackend>(width, height);
}

}  // namespace platform
