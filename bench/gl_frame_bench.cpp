// A whole frame on the real window (Xvfb with Mesa when there is no display): a full-screen
// layer and 300 sprites of 48 x 48, moved every frame, drawn through VID_Draw and presented,
// with no frame limiter. The floor hands the same quads to GL by the simplest fast code, in
// a window of its own, straight into the back buffer, and swaps.
// Goal: within 1.15x of the floor, 2 draw calls a frame. Mesa's software rasteriser draws on
// threads of its own, so on a busy machine the wall times scatter; with LP_NUM_THREADS=0 it
// draws on the calling thread and the CPU times give a steady ratio.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/media/video.h"
#include "platform/hge.h"
#include "platform/video.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = 800, kH = 600;
constexpr int kSprites = 300;
constexpr int kSide = 48;

// Where sprite i stands in frame f: every sprite moves every frame.
void SpritePos(int i, int f, float* x, float* y) {
  *x = static_cast<float>((i * 37 + f * 3) % (kW - kSide));
  *y = static_cast<float>((i * 53 + f * 2) % (kH - kSide));
}

// The layer's pixels (a gradient) and the sprite's (a disc with soft alpha), RGBA.
std::vector<uint8_t> LayerPixels() {
  std::vector<uint8_t> p(static_cast<size_t>(kW) * kH * 4);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* o = &p[(static_cast<size_t>(y) * kW + x) * 4];
      o[0] = static_cast<uint8_t>(x * 255 / kW);
      o[1] = static_cast<uint8_t>(y * 255 / kH);
      o[2] = 128;
      o[3] = 255;
    }
  return p;
}

std::vector<uint8_t> SpritePixels() {
  std::vector<uint8_t> p(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x - kSide / 2, dy = y - kSide / 2;
      const int d2 = dx * dx + dy * dy, r2 = kSide * kSide / 4;
      uint8_t* o = &p[(y * kSide + x) * 4];
      o[0] = 250;
      o[1] = 200;
      o[2] = 40;
      o[3] = static_cast<uint8_t>(d2 >= r2 ? 0 : 255 - 255 * d2 / r2 / 2);
    }
  return p;
}

void SavePng(const fs::path& path, int w, int h, std::vector<uint8_t> rgba) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no display (scripts/bench starts Xvfb)");
  return false;
}

// The engine on the real window with the two sprites, for one run of the benchmark. Whatever
// the null-backend benchmarks left open is closed first, and everything is closed after.
class EngineFrame {
 public:
  EngineFrame() {
    hge_ = hgeCreate(HGE_VERSION);
    if (platform::Video_IsOpen()) {
      VID_Destroy();
      INI_Done();
      hge_->System_Shutdown();
    }
    null_before_ = hge_->System_GetState(HGE_NULLGFX);
    // Other benchmarks may have left the working folder removed.
    std::error_code ec;
    fs::path old_dir = fs::current_path(ec);
    if (ec) old_dir = fs::temp_directory_path();
    const fs::path dir =
        fs::temp_directory_path() / ("tamberlin_glbench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    SavePng(dir / "layer.png", kW, kH, LayerPixels());
    SavePng(dir / "ball.png", kSide, kSide, SpritePixels());
    std::ofstream(dir / "q_engine_data.lua")
        << "TEXTURES = { layer = \"layer.png\", ball = \"ball.png\" }\n"
           "SPRITES = {\n"
           "  layer = { \"layer\", 0, 0, 800, 600, 1, \"\", 0, 0, 0, \"\", -1000, -1000 },\n"
           "  ball = { \"ball\", 0, 0, 48, 48, 1, \"\", 0, 0, 0, \"\", -1000, -1000 } }\n";
    fs::current_path(dir);
    hge_->System_SetState(HGE_NULLGFX, false);
    hge_->System_SetState(HGE_WINDOWED, true);
    hge_->System_SetState(HGE_TITLE, "gl frame bench");
    ready_ = hge_->System_Initiate() && INI_Init() == 1 && VID_Init() == 1 &&
             (layer_ = VID_LoadSprite("layer")) >= 0 && (ball_ = VID_LoadSprite("ball")) >= 0;
    fs::current_path(old_dir);
    fs::remove_all(dir);
  }
  ~EngineFrame() {
    VID_Destroy();
    INI_Done();
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_NULLGFX, null_before_);
    hge_->Release();
  }
  bool Ready() const { return ready_; }
  void Draw(int f) {
    hge_->Gfx_BeginScene();
    VID_Draw(layer_, 0, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
      float x, y;
      SpritePos(i, f, &x, &y);
      VID_Draw(ball_, x, y, 0);
    }
    hge_->Gfx_EndScene();
  }

 private:
  HGE* hge_ = nullptr;
  bool null_before_ = false;
  bool ready_ = false;
  int layer_ = -1, ball_ = -1;
};

void BM_GLFrame(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  EngineFrame frame;
  if (!frame.Ready()) {
    state.SkipWithError("the window or the sprites did not start");
    return;
  }
  int f = 0;
  for (auto _ : state) frame.Draw(f++);
  state.SetItemsProcessed(state.iterations() * (kSprites + 1));
  state.counters["draw_calls"] = platform::Video_DrawCalls();
}
BENCHMARK(BM_GLFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor's GL: a window and context like the platform's, one program, one vertex buffer.
const char* const kFloorVs = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
out vec2 v_uv;
void main() {
  gl_Position = vec4(a_pos.x / 400.0 - 1.0, 1.0 - a_pos.y / 300.0, 0.0, 1.0);
  v_uv = a_uv;
}
)";
const char* const kFloorFs = R"(#version 330 core
uniform sampler2D u_tex;
in vec2 v_uv;
out vec4 o_col;
void main() { o_col = texture(u_tex, v_uv); }
)";

struct FloorVertex {
  float x, y, u, v;
};

class FloorFrame {
 public:
  FloorFrame() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    video_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    window_ = SDL_CreateWindow("gl frame floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW,
                               kH, SDL_WINDOW_OPENGL);
    if (!window_) return;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return;
    SDL_GL_SetSwapInterval(0);
    program_ = glCreateProgram();
    for (auto [type, src] :
         {std::pair{GL_VERTEX_SHADER, kFloorVs}, {GL_FRAGMENT_SHADER, kFloorFs}}) {
      const GLuint s = glCreateShader(type);
      glShaderSource(s, 1, &src, nullptr);
      glCompileShader(s);
      glAttachShader(program_, s);
      glDeleteShader(s);
    }
    glLinkProgram(program_);
    glUseProgram(program_);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                          reinterpret_cast<void*>(2 * sizeof(float)));
    std::vector<GLushort> idx;
    for (int q = 0; q <= kSprites; ++q)
      for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<GLushort>(q * 4 + k));
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(GLushort), idx.data(),
                 GL_STATIC_DRAW);
    layer_ = Texture(kW, kH, LayerPixels());
    ball_ = Texture(kSide, kSide, SpritePixels());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    verts_.resize((kSprites + 1) * 4);
    ready_ = glGetError() == GL_NO_ERROR;
  }
  ~FloorFrame() {
    if (context_) {
      const GLuint tex[] = {layer_, ball_};
      glDeleteTextures(2, tex);
      const GLuint buf[] = {vbo_, ibo_};
      glDeleteBuffers(2, buf);
      glDeleteVertexArrays(1, &vao_);
      glDeleteProgram(program_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool Ready() const { return ready_; }
  void Draw(int f) {
    Quad(0, 0, 0, kW, kH);
    for (int i = 0; i < kSprites; ++i) {
      float x, y;
      SpritePos(i, f, &x, &y);
      Quad(i + 1, x, y, kSide, kSide);
    }
    glBufferData(GL_ARRAY_BUFFER, verts_.size() * sizeof(FloorVertex), verts_.data(),
                 GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, layer_);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, ball_);
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(6 * sizeof(GLushort)));
    SDL_GL_SwapWindow(window_);
  }

 private:
  static GLuint Texture(int w, int h, const std::vector<uint8_t>& rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
  }
  void Quad(int q, float x, float y, float w, float h) {
    FloorVertex* v = &verts_[q * 4];
    v[0] = {x, y, 0, 0};
    v[1] = {x + w, y, 1, 0};
    v[2] = {x + w, y + h, 1, 1};
    v[3] = {x, y + h, 0, 1};
  }

  bool video_ = false, ready_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, layer_ = 0, ball_ = 0;
  std::vector<FloorVertex> verts_;
};

void BM_GLFrame_Floor(benchmark::State& state) {
  if (!HaveDisplay(state)) return;
  FloorFrame frame;
  if (!frame.Ready()) {
    state.SkipWithError("no OpenGL 3.3 window");
    return;
  }
  int f = 0;
  for (auto _ : state) frame.Draw(f++);
  state.SetItemsProcessed(state.iterations() * (kSprites + 1));
  state.counters["draw_calls"] = 2;
}
BENCHMARK(BM_GLFrame_Floor)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
