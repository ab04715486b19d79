/*
 * Draws batches into an SDL window with one shader program and one streamed vertex buffer, and
 * remembers what a scene drew so it can be drawn again. Between BeginScene and EndScene every
 * clear, clip and draw goes to GL at once and is also appended to the frame being recorded;
 * EndScene swaps the roles of the two frames. Replay walks the finished record into whichever
 * target is bound, the window or the snapshot texture. ApplyScissor maps the clip to that target
 * through the box the Enter functions set, so one of them must run before drawing.
 */
#include "platform/gl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <cmath>
#include <vector>

#include "platform/batcher.h"
#include "platform/loop.h"

namespace platform {

namespace {

// The game's icon (resource 101) is a picture in the data folder.
constexpr int kGameIcon = 101;
const char* const kGameIconFile = "icon.png";

// The two rows are those of Affine, (a, b, tx) and (c, d, ty). Scene y points down and clip space
// y points up, hence the flip: in an 800x600 scene (0, 0) becomes (-1, 1) and (400, 300) becomes
// (0, 0).
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_col;  // the bytes of an ARGB word: blue, green, red, alpha
uniform vec3 u_row0;
uniform vec3 u_row1;
uniform vec2 u_scene;
out vec2 v_uv;
out vec4 v_col;
void main() {
  vec3 p = vec3(a_pos, 1.0);
  vec2 q = vec2(dot(u_row0, p), dot(u_row1, p));
  gl_Position = vec4(q.x / u_scene.x * 2.0 - 1.0, 1.0 - q.y / u_scene.y * 2.0, 0.0, 1.0);
  v_uv = a_uv;
  v_col = a_col.bgra;
}
)";

// With the white texel, multiplying leaves the vertex colour as it is. Under colour add, white
// plus anything clamps to white, and only alpha still follows the vertex.
const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D u_tex;
uniform bool u_color_add;
in vec2 v_uv;
in vec4 v_col;
out vec4 o_col;
void main() {
  vec4 t = texture(u_tex, v_uv);
  o_col = u_color_add ? vec4(min(t.rgb + v_col.rgb, 1.0), t.a * v_col.a) : t * v_col;
}
)";

bool CompileShader(GLenum type, const char* source, GLuint* out, std::string* error) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    *error = std::string("shader compile failed: ") + log;
    glDeleteShader(shader);
    return false;
  }
  *out = shader;
  return true;
}

// A scene-size texture with a framebuffer on it, cleared to black.
GLuint MakeTarget(int w, int h, GLuint* texture) {
  glGenTextures(1, texture);
  glBindTexture(GL_TEXTURE_2D, *texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture, 0);
  // Storage made without pixels has undefined contents, hence the clear. The framebuffer is left
  // bound on return, which Open's completeness check relies on.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  return fbo;
}

// Open has to succeed before anything is drawn, and the context has to stay current on the calling
// thread, as no later method makes it current again.
class GlBackend : public GfxBackend {
 public:
  GlBackend(int width, int height) : width_(width), height_(height) {}
  ~GlBackend() override;

  bool Open(const VideoConfig& config, std::string* error);

  uintptr_t CreateTexture(int width, int height, const uint8_t* rgba) override;
  void FreeTexture(uintptr_t id) override;

  void BeginScene() override;
  void EndScene() override;
  void Clear(DWORD color) override {
    Command c;
    c.kind = Command::kClear;
    c.color = color;
    Record(c);
    RunClear(color);
  }
  void SetClipping(const ClipRect& clip) override {
    clip_ = clip;
    Command c;
    c.kind = Command::kClip;
    c.clip = clip;
    Record(c);
    ApplyScissor();
  }
  // The transform is applied per batch by the vertex shader.
  void SetTransform(const TransformParams&) override {}
  void Draw(const Batch& batch) override;
  bool ReadFrame(std::vector<uint8_t>* rgba) override;
  int DrawCalls() const override { return last_draw_calls_; }

  bool SetWindowed(bool windowed) override;
  void SetTitle(const char* title) override { SDL_SetWindowTitle(window_, title); }
  void SetMouseHidden(bool hidden) override { SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE); }
  void HandleEvent(const SDL_Event& event) override;
  bool WindowToScene(float wx, float wy, float* sx, float* sy) override {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return MapWindowToScene(width_, height_, ww, wh, dw, dh, wx, wy, sx, sy);
  }

 private:
  // What a scene did, in order, so the last picture can be drawn again on demand instead of
  // being copied every frame.
  struct Command {
    enum Kind { kClear, kClip, kDraw } kind = kDraw;
    DWORD color = 0;
    ClipRect clip;
    Primitive primitive = Primitive::kQuads;
    GLuint tex = 0;
    int blend = BLEND_DEFAULT;
    Affine transform;
    // An index into Frame::vertices, not a pointer, because the vector may move its storage as it
    // grows.
    size_t first = 0;
    int count = 0;
  };
  struct Frame {
    ClipRect start_clip;  // clipping carries over from the scene before
    std::vector<Command> commands;
    std::vector<BatchVertex> vertices;
    bool Uses(GLuint tex) const;
  };
  void Record(const Command& command) {
    if (in_scene_) frames_[current_].commands.push_back(command);
  }
  // Both frames count: the one being recorded becomes the last complete scene at EndScene and may
  // then be replayed.
  bool Referenced(GLuint tex) const { return frames_[0].Uses(tex) || frames_[1].Uses(tex); }

  // Binds the window's back buffer with the letterbox of its present size as the viewport,
  // and blackens the bars, the only part of the window the scene does not cover.
  void EnterWindow();
  // Binds the scene-size target (snapshots) with the whole of it as the viewport.
  void EnterShotTarget();
  // The scene's box or the clip within it, in the target's pixels.
  void ApplyScissor();
  void RunClear(DWORD color);
  void RunDraw(const Command& command, const BatchVertex* vertices);
  // The last complete scene drawn again, over black, into the bound target.
  void Replay();
  // The last picture again in the window (expose, a resize or a mode switch with no frames).
  void Redraw();

  int width_, height_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool video_init_ = false;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  GLuint shot_tex_ = 0, shot_fbo_ = 0;  // the scene-size target snapshots are drawn into
  // The scene being drawn and the last complete one.
  Frame frames_[2];
  // frames_[current_] is being recorded or waits for the next scene; frames_[current_ ^ 1] is the
  // last complete one.
  int current_ = 0;
  // Freed while a recorded scene still draws with them; deleted once none does.
  std::vector<GLuint> doomed_;
  bool in_scene_ = false;
  WindowActivity activity_;  // no frames run while it is not active
  int target_w_ = 0, target_h_ = 0;
  Rect box_;  // the scene in the bound target, origin top-left
  GLint u_row0_ = -1, u_row1_ = -1, u_color_add_ = -1;
  GLuint bound_tex_ = 0;
  // Starts at -1 so that the first draw with an ordinary mode sets the blend function, which Open
  // leaves at GL's default.
  int bound_blend_ = -1;
  Affine bound_matrix_;
  ClipRect clip_;
  int draw_calls_ = 0, last_draw_calls_ = 0;
};

// GL objects need the context, the context needs the window and the window needs the video
// subsystem, so they go in that order. Open may have stopped halfway, which is fine here because
// GL ignores names of 0 on deletion. Textures still waiting in doomed_ go with the context.
GlBackend::~GlBackend() {
  if (context_) {
    const GLuint textures[] = {white_, shot_tex_};
    glDeleteTextures(2, textures);
    glDeleteFramebuffers(1, &shot_fbo_);
    const GLuint buffers[] = {vbo_, ibo_};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (video_init_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failure leaves whatever was already made in the members, for the destructor to release. The
// two shaders are locals, so they are deleted here on every path.
bool GlBackend::Open(const VideoConfig& config, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  video_init_ = true;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // An opaque window: the scene's alpha never reaches a compositor.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (!config.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(config.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                             height_, flags);
  if (!window_) {
    *error = std::string("window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string(*config.title ? config.title : "The game") +
             " needs OpenGL 3.3, which this display does not offer (" + SDL_GetError() + ")";
    return false;
  }
  SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  if (config.hide_mouse) SetMouseHidden(true);
  // A missing icon leaves the desktop's default one.
  if (config.icon == kGameIcon) {
    if (SDL_Surface* icon = IMG_Load(kGameIconFile)) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    }
  }

  GLuint vs = 0, fs = 0;
  if (!CompileShader(GL_VERTEX_SHADER, kVertexShader, &vs, error)) return false;
  if (!CompileShader(GL_FRAGMENT_SHADER, kFragmentShader, &fs, error)) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    *error = "shader link failed";
    return false;
  }
  // The glUniform calls act on the program in use. It stays in use from here on, as does the
  // vertex array below, so RunDraw binds neither.
  glUseProgram(program_);
  u_row0_ = glGetUniformLocation(program_, "u_row0");
  u_row1_ = glGetUniformLocation(program_, "u_row1");
  u_color_add_ = glGetUniformLocation(program_, "u_color_add");
  glUniform2f(glGetUniformLocation(program_, "u_scene"), static_cast<float>(width_),
              static_cast<float>(height_));
  glUniform1i(glGetUniformLocation(program_, "u_tex"), 0);
  // The identity, matching the starting value of bound_matrix_, so RunDraw can skip the upload for
  // the first untransformed batches.
  glUniform3f(u_row0_, 1, 0, 0);
  glUniform3f(u_row1_, 0, 1, 0);
  glUniform1i(u_color_add_, 0);

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<void*>(offsetof(BatchVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                        reinterpret_cast<void*>(offsetof(BatchVertex, u)));
  glEnableVertexAttribArray(2);
  // On a little-endian machine the word 0xFF336699 lies in memory as 99 66 33 FF and arrives as
  // blue, green, red, alpha scaled to 0..1; the shader's swizzle puts red first again.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                        reinterpret_cast<void*>(offsetof(BatchVertex, col)));
  std::vector<GLushort> indices;
  indices.reserve(Batcher::kMaxQuads * 6);
  // Two triangles a quad: quad 1 has base 4 and gives 4, 5, 6, 4, 6, 7. Indices have 16 bits, so
  // kMaxQuads * 4 must not exceed 65536, and no batch may hold more than kMaxQuads quads.
  for (int q = 0; q < Batcher::kMaxQuads; ++q) {
    const GLushort base = static_cast<GLushort>(q * 4);
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(base + k));
  }
  glGenBuffers(1, &ibo_);
  // The vertex array remembers this binding, so vao_ must already be bound. The array buffer
  // binding is not part of it; vbo_ simply stays bound for RunDraw's uploads.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);

  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = static_cast<GLuint>(CreateTexture(1, 1, white));
  shot_fbo_ = MakeTarget(width_, height_, &shot_tex_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    *error = "off-screen target incomplete";
    return false;
  }
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  EnterWindow();
  return true;
}

bool GlBackend::Frame::Uses(GLuint tex) const {
  for (const Command& c : commands) {
    if (c.kind == Command::kDraw && c.tex == tex) return true;
  }
  return false;
}

// Say the last complete scene drew texture 7 and it is freed now: it moves to doomed_, since a
// replay may still need it. The next EndScene empties that older record and, if the newer scene
// did not draw 7 as well, deletes it.
void GlBackend::FreeTexture(uintptr_t id) {
  const GLuint tex = static_cast<GLuint>(id);
  if (Referenced(tex)) {
    doomed_.push_back(tex);
    return;
  }
  // GL drops the binding of a deleted texture and may hand out its number again, so the cache must
  // not go on claiming it is bound.
  if (bound_tex_ == tex) bound_tex_ = 0;
  glDeleteTextures(1, &tex);
}

uintptr_t GlBackend::CreateTexture(int width, int height, const uint8_t* rgba) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Creation leaves the new texture bound. Without this the next draw with the previous texture
  // would skip its bind and sample the new one.
  bound_tex_ = tex;
  return tex;
}

void GlBackend::Draw(const Batch& batch) {
  Frame& frame = frames_[current_];
  Command c;
  c.primitive = batch.primitive;
  c.tex = batch.backend_tex ? static_cast<GLuint>(batch.backend_tex) : white_;
  c.blend = batch.blend;
  c.transform = batch.transform;
  c.count = batch.vertex_count;
  const BatchVertex* vertices = batch.vertices;
  if (in_scene_) {
    c.first = frame.vertices.size();
    // The batch only points at its vertices, so the record takes a copy that Replay can read after
    // this call.
    frame.vertices.insert(frame.vertices.end(), batch.vertices,
                          batch.vertices + batch.vertex_count);
    frame.commands.push_back(c);
  }
  RunDraw(c, vertices);
  ++draw_calls_;
}

void GlBackend::RunDraw(const Command& c, const BatchVertex* vertices) {
  if (c.tex != bound_tex_) {
    glBindTexture(GL_TEXTURE_2D, c.tex);
    bound_tex_ = c.tex;
  }
  if (c.blend != bound_blend_) {
    const BlendState blend = BlendStateFor(c.blend);
    glUniform1i(u_color_add_, blend.color_add ? 1 : 0);
    // The target's own alpha stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend.alpha_blend ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE, GL_ZERO,
                        GL_ONE);
    bound_blend_ = c.blend;
  }
  if (!(c.transform == bound_matrix_)) {
    const Affine& m = c.transform;
    glUniform3f(u_row0_, m.a, m.b, m.tx);
    glUniform3f(u_row1_, m.c, m.d, m.ty);
    bound_matrix_ = m;
  }
  // Replacing the whole buffer lets the driver hand out fresh storage instead of waiting for draws
  // still reading the old one.
  glBufferData(GL_ARRAY_BUFFER, c.count * sizeof(BatchVertex), vertices, GL_STREAM_DRAW);
  if (c.primitive == Primitive::kQuads) {
    glDrawElements(GL_TRIANGLES, c.count / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
  } else {
    glDrawArrays(GL_LINES, 0, c.count);
  }
}

void GlBackend::RunClear(DWORD color) {
  glClearColor(GETR(color) / 255.0f, GETG(color) / 255.0f, GETB(color) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlBackend::BeginScene() {
  // A scene begun again without an end starts its record over.
  Frame& frame = frames_[current_];
  frame.commands.clear();
  frame.vertices.clear();
  frame.start_clip = clip_;
  in_scene_ = true;
  draw_calls_ = 0;
  // The back buffer is undefined after a swap and the window may have been resized, so the box and
  // the bars are set up anew for each scene.
  EnterWindow();
}

void GlBackend::EndScene() {
  in_scene_ = false;
  last_draw_calls_ = draw_calls_;
  current_ ^= 1;
  // The scene before the one just finished is of no more use.
  frames_[current_].commands.clear();
  frames_[current_].vertices.clear();
  // Runs after the older record is emptied, or Referenced would still find its textures there and
  // keep them a scene longer.
  std::erase_if(doomed_, [this](GLuint tex) {
    if (Referenced(tex)) return false;
    if (bound_tex_ == tex) bound_tex_ = 0;
    glDeleteTextures(1, &tex);
    return true;
  });
  SDL_GL_SwapWindow(window_);
}

void GlBackend::EnterWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SDL_GL_GetDrawableSize(window_, &target_w_, &target_h_);
  box_ = Letterbox(width_, height_, target_w_, target_h_);
  // Not the same as box_.y when the spare height is odd. An 800x600 scene in 1000x801 gets a
  // 1000x750 box at y 25, so gy is 801 - 775 = 26: the lower bar has 26 rows and the upper 25.
  const int gy = target_h_ - (box_.y + box_.h);  // GL rows count from the bottom
  glViewport(box_.x, gy, box_.w, box_.h);
  // Bars either side or below and above, in GL rows; a window of the scene's shape has none.
  const Rect bars[] = {{0, 0, box_.x, target_h_},
                       {box_.x + box_.w, 0, target_w_ - box_.x - box_.w, target_h_},
                       {0, 0, target_w_, gy},
                       {0, gy + box_.h, target_w_, target_h_ - gy - box_.h}};
  // The scissor test stays on from here: glClear ignores the viewport, and only the scissor keeps
  // a clear to one bar or, later, to the scene's box.
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const Rect& bar : bars) {
    if (bar.w <= 0 || bar.h <= 0) continue;
    glScissor(bar.x, bar.y, bar.w, bar.h);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  ApplyScissor();
}

void GlBackend::EnterShotTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, shot_fbo_);
  target_w_ = width_;
  target_h_ = height_;
  box_ = Rect{0, 0, width_, height_};
  glViewport(0, 0, width_, height_);
  glEnable(GL_SCISSOR_TEST);
  ApplyScissor();
}

void GlBackend::ApplyScissor() {
  if (!clip_.on) {
    glScissor(box_.x, target_h_ - (box_.y + box_.h), box_.w, box_.h);
    return;
  }
  // Edges scale on their own, so clips that meet in the scene meet in the window.
  auto sx = [&](int x) {
    return box_.x + static_cast<int>(std::lround(double(x) * box_.w / width_));
  };
  auto sy = [&](int y) {
    return box_.y + static_cast<int>(std::lround(double(y) * box_.h / height_));
  };
  // At scale 1.25 with the box at x 0, scene edges 1, 2 and 3 become 1, 3 and 4. Two clips one
  // pixel wide at x 1 and x 2 are then 2 and 1 pixels wide and share edge 3, with no gap or
  // overlap.
  const int x0 = sx(clip_.x), x1 = sx(clip_.x + clip_.w);
  const int y0 = sy(clip_.y), y1 = sy(clip_.y + clip_.h);
  glScissor(x0, target_h_ - y1, x1 - x0, y1 - y0);
}

void GlBackend::Replay() {
  const Frame& last = frames_[current_ ^ 1];
  const ClipRect live_clip = clip_;
  // The clip is lifted so the black fill covers the whole box, then set to what it was when the
  // recorded scene began.
  clip_ = ClipRect{};
  ApplyScissor();
  RunClear(0);
  clip_ = last.start_clip;
  ApplyScissor();
  for (const Command& c : last.commands) {
    switch (c.kind) {
      case Command::kClear:
        RunClear(c.color);
        break;
      case Command::kClip:
        clip_ = c.clip;
        ApplyScissor();
        break;
      case Command::kDraw:
        RunDraw(c, last.vertices.data() + c.first);
        break;
    }
  }
  // The caller's clip returns as a value; EnterWindow, which ReadFrame calls next and BeginScene
  // calls for a new scene, turns it into a scissor again.
  clip_ = live_clip;
}

// Paints over the back buffer and swaps it, which would lose a scene in progress, so both callers
// check in_scene_ first.
void GlBackend::Redraw() {
  EnterWindow();
  Replay();
  SDL_GL_SwapWindow(window_);
}

void GlBackend::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window_)) return;
  activity_.Take(event);
  const Uint8 id = event.window.event;
  // While frames run the next one repaints the window.
  if ((id == SDL_WINDOWEVENT_EXPOSED || id == SDL_WINDOWEVENT_SIZE_CHANGED) && !in_scene_ &&
      !activity_.Active()) {
    Redraw();
  }
}

bool GlBackend::ReadFrame(std::vector<uint8_t>* rgba) {
  // Drawing into the scene-size texture makes the result independent of the window's size and
  // leaves an unfinished scene in the back buffer untouched.
  EnterShotTarget();
  Replay();
  rgba->resize(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
  // Blackens only the bars, so a scene in progress can carry on drawing where it stopped.
  EnterWindow();
  return glGetError() == GL_NO_ERROR;
}

bool GlBackend::SetWindowed(bool windowed) {
  if (SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    return false;
  }
  if (windowed) {
    // The window goes back to the scene's size and the centre, whatever size it had been dragged
    // to before.
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Inside a scene the rest of it lands in the new letterbox; outside, the last picture shows.
  if (in_scene_) {
    EnterWindow();
  } else {
    Redraw();
  }
  return true;
}

}  // namespace

std::unique_ptr<GfxBackend> CreateGlBackend(const VideoConfig& config, std::string* error) {
  auto backend = std::make_unique<GlBackend>(config.width, config.height);
  // Returning destroys the half-opened backend; *error already holds its own copy of the reason.
  if (!backend->Open(config, error)) return nullptr;
  return backend;
}

}  // namespace platform
