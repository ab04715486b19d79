/*
 * Owns the one open video session, g_video, and puts HGE's drawing, texture and snapshot calls on
 * top of it. Drawing goes into the batcher, which passes it to the backend; operations that depend
 * on finished drawing flush the batcher first. Textures are known to the game by handles that map
 * to backend ids. When the display is lost, Video_Lost replaces the backend underneath, so the
 * rest of the code keeps calling it without special cases. Video_Open must come first; without it
 * calls do nothing or report an error.
 */
#include "platform/video.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/batcher.h"
#include "platform/bmp.h"
#include "platform/display_watch.h"
#include "platform/gl_backend.h"
#include "platform/hge.h"
#include "platform/image.h"
#include "platform/last_error.h"
#include "platform/null_gfx.h"
#include "platform/resource.h"

namespace platform {

namespace {

constexpr int kMaxSnapshots = 1000;  // shot000.bmp to shot999.bmp

struct TextureRec {
  int width, height;
  uintptr_t backend_id;
};

// What draws once the display is gone: nothing, and it asks nothing of the server.
class LostBackend : public GfxBackend {
 public:
  // Ids start at 1 because AddTexture takes 0 for a refusal; textures can thus still be created
  // after a loss.
  uintptr_t CreateTexture(int, int, const uint8_t*) override { return next_id_++; }
  void FreeTexture(uintptr_t) override {}
  void BeginScene() override {}
  void EndScene() override {}
  void Clear(DWORD) override {}
  void SetClipping(const ClipRect&) override {}
  void SetTransform(const TransformParams&) override {}
  void Draw(const Batch&) override {}
  bool ReadFrame(std::vector<uint8_t>*) override { return false; }
  int DrawCalls() const override { return 0; }
  bool SetWindowed(bool) override { return false; }
  void SetTitle(const char*) override {}
  void SetMouseHidden(bool) override {}
  void HandleEvent(const SDL_Event&) override {}
  bool WindowToScene(float wx, float wy, float* sx, float* sy) override {
    *sx = wx;
    *sy = wy;
    return false;
  }

 private:
  uintptr_t next_id_ = 1;
};

struct VideoState {
  bool null_backend = false;
  int width = 0, height = 0;
  // Declared before the batcher, which holds a plain pointer to it, so that it is destroyed after
  // the batcher.
  std::unique_ptr<GfxBackend> backend;
  // The window's backend after a loss: never destroyed, its teardown would wait on the server.
  GfxBackend* abandoned = nullptr;
  std::unique_ptr<Batcher> batcher;
  std::unordered_map<HTEXTURE, TextureRec> textures;
  bool in_scene = false;
};

// Released by Video_Close only: never by a static destructor, which can run from exit() after
// the display went away (Xlib's I/O error handler exits), where any call into SDL waits for ever.
VideoState* g_video = nullptr;
// Handles are never reused, also across a reopen, so a stale one is refused.
HTEXTURE g_next_texture = 1;

HTEXTURE AddTexture(int width, int height, const uint8_t* rgba) {
  if (!g_video) {
    SetLastError("Texture: video is not open");
    return 0;
  }
  // Pixels are passed as four bytes each, row after row, width by height. The handle is taken only
  // after the backend accepts, so a refusal uses none up.
  const uintptr_t id = g_video->backend->CreateTexture(width, height, rgba);
  if (!id) {
    SetLastError("Texture: the backend refused a texture");
    return 0;
  }
  const HTEXTURE handle = g_next_texture++;
  g_video->textures[handle] = TextureRec{width, height, id};
  return handle;
}

// The pointer stays good while other textures come and go, but not past the erase of its own entry
// or Video_Close. Handle 0 is never given out, so it finds nothing.
const TextureRec* FindTexture(HTEXTURE tex) {
  if (!g_video) return nullptr;
  auto it = g_video->textures.find(tex);
  return it == g_video->textures.end() ? nullptr : &it->second;
}

// Tries the names in order in the current directory: with shot000.bmp and shot001.bmp present the
// answer is shot002.bmp. Empty means that no name could be used.
std::string FreeSnapshotName() {
  for (int i = 0; i < kMaxSnapshots; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "shot%03d.bmp", i);
    std::error_code ec;
    // A name whose check fails is passed over, since an error does not prove it free.
    if (!std::filesystem::exists(name, ec) && !ec) return name;
  }
  return {};
}

}  // namespace

// Builds everything in a local state and publishes it in g_video last, so a failure on the way
// leaves video closed and frees what was made.
bool Video_Open(const VideoConfig& config, std::string* error) {
  if (g_video) {
    *error = "video is already open";
    return false;
  }
  if (config.width <= 0 || config.height <= 0) {
    *error = "bad screen size";
    return false;
  }
  auto state = std::make_unique<VideoState>();
  state->null_backend = config.null_backend;
  state->width = config.width;
  state->height = config.height;
  state->backend = config.null_backend ? CreateNullBackend(config.width, config.height)
                                       : CreateGlBackend(config, error);
  if (!state->backend) return false;
  state->batcher = std::make_unique<Batcher>(state->backend.get(), config.width, config.height);
  // The watch needs the window, which exists only once the GL backend is made; the null backend
  // has none to watch.
  if (!config.null_backend) DisplayWatch_Start(SDL_GL_GetCurrentWindow());
  g_video = state.release();
  return true;
}

// Besides answering, the first call after a loss does the swap. The old backend is released
// without being destroyed, and the batcher is pointed at the new one before anything can draw. The
// abandoned pointer marks the swap as done, so later calls only return the reason.
const char* Video_Lost() {
  const char* lost = DisplayWatch_Lost();
  if (!lost || !g_video || g_video->abandoned) return lost;
  g_video->abandoned = g_video->backend.release();
  g_video->backend = std::make_unique<LostBackend>();
  g_video->batcher->SetBackend(g_video->backend.get());
  return lost;
}

void Video_Close() {
  if (!g_video) return;
  // Looks for a loss before touching the backend, so that the texture frees below do not reach a
  // display that is gone.
  Video_Lost();
  // An unfinished scene is dropped, not shown.
  g_video->batcher->Drop();
  // Textures are freed while the backend still exists; deleting g_video then destroys the batcher
  // and the backend.
  for (const auto& [handle, rec] : g_video->textures) g_video->backend->FreeTexture(rec.backend_id);
  delete g_video;
  g_video = nullptr;
  DisplayWatch_Stop();
}

bool Video_IsOpen() { return g_video != nullptr; }
bool Video_IsNull() { return g_video && g_video->null_backend; }

bool Video_SetWindowed(bool windowed) {
  if (!g_video) return false;
  if (Video_Lost()) {
    SetLastError("Can't switch the screen mode: the display was lost");
    return false;
  }
  // Quads already queued are drawn before the mode changes.
  g_video->batcher->Flush();
  if (!g_video->backend->SetWindowed(windowed)) {
    SetLastError(std::string("Can't switch the screen mode: ") + SDL_GetError());
    return false;
  }
  return true;
}

void Video_SetTitle(const char* title) {
  if (g_video) g_video->backend->SetTitle(title ? title : "");
}

void Video_SetMouseHidden(bool hidden) {
  if (g_video) g_video->backend->SetMouseHidden(hidden);
}

void Video_HandleEvent(const SDL_Event& event) {
  if (g_video) g_video->backend->HandleEvent(event);
}

int Video_DrawCalls() { return g_video ? g_video->backend->DrawCalls() : 0; }

bool Video_WindowToScene(float wx, float wy, float* sx, float* sy) {
  if (!g_video) {
    *sx = wx;
    *sy = wy;
    return false;
  }
  return g_video->backend->WindowToScene(wx, wy, sx, sy);
}

}  // namespace platform

using platform::g_video;

bool HGE::Gfx_BeginScene() {
  if (!g_video) {
    platform::SetLastError("Gfx_BeginScene: video is not open");
    return false;
  }
  // Scenes do not nest: a second begin is refused and leaves the open one as it is.
  if (g_video->in_scene) {
    platform::SetLastError("Gfx_BeginScene: the scene has already begun");
    return false;
  }
  // A loss noticed here means the whole scene goes to the backend that draws nothing.
  platform::Video_Lost();
  g_video->backend->BeginScene();
  g_video->in_scene = true;
  return true;
}

void HGE::Gfx_EndScene() {
  if (!g_video || !g_video->in_scene) return;
  // The batch must reach the backend before EndScene finishes the frame, or its last quads would
  // be missing.
  g_video->batcher->Flush();
  g_video->backend->EndScene();
  g_video->in_scene = false;
  platform::Video_Lost();  // the present is where a lost display shows first
}

void HGE::Gfx_Clear(DWORD color) {
  if (g_video) g_video->batcher->Clear(color);
}

void HGE::Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color, float) {
  if (g_video) g_video->batcher->AddLine(x1, y1, x2, y2, color);
}

void HGE::Gfx_RenderQuad(const hgeQuad* quad) {
  if (!g_video || !quad) return;
  uintptr_t backend_tex = 0;
  // Handle 0 means an untextured quad and goes on with backend id 0, whereas an unknown handle is
  // dropped.
  if (quad->tex) {
    const platform::TextureRec* rec = platform::FindTexture(quad->tex);
    if (!rec) return;  // a freed texture draws nothing
    backend_tex = rec->backend_id;
  }
  g_video->batcher->AddQuad(*quad, backend_tex);
}

void HGE::Gfx_SetClipping(int x, int y, int w, int h) {
  if (g_video) g_video->batcher->SetClipping(x, y, w, h);
}

void HGE::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale,
                           float vscale) {
  if (g_video) g_video->batcher->SetTransform({x, y, dx, dy, rot, hscale, vscale});
}

HTEXTURE HGE::Texture_Create(int width, int height) {
  // The limits keep the buffer below bounded; the cast makes the product size_t, so it is not
  // computed in int. An 800 by 600 texture takes 1,920,000 bytes.
  if (width <= 0 || height <= 0 || width > platform::kMaxImageSide ||
      height > platform::kMaxImageSide) {
    platform::SetLastError("Texture_Create: bad size");
    return 0;
  }
  const std::vector<uint8_t> blank(static_cast<size_t>(width) * height * 4, 0);
  return platform::AddTexture(width, height, blank.data());
}

// size != 0: filename points at the image itself, size bytes long.
HTEXTURE HGE::Texture_Load(const char* filename, DWORD size, bool) {
  if (!filename) return 0;
  DWORD length = size;
  // Only a buffer loaded here is owned; an image passed in memory stays the caller's, and
  // Resource_Free then gets null, which it accepts.
  void* owned = size ? nullptr : Resource_Load(filename, &length);
  const void* data = size ? static_cast<const void*>(filename) : owned;
  const std::string name = size ? std::string("(memory)") : platform::ToFsPath(filename);
  if (!data) {
    platform::SetLastError("Can't load texture: " + name);
    return 0;
  }
  platform::Image image;
  std::string error;
  const bool decoded = platform::DecodeImage(data, length, &image, &error);
  // Freed before the result is looked at, so both outcomes release the file.
  Resource_Free(owned);
  if (!decoded) {
    platform::SetLastError("Can't load texture " + name + ": " + error);
    return 0;
  }
  return platform::AddTexture(image.width, image.height, image.rgba.data());
}

void HGE::Texture_Free(HTEXTURE tex) {
  const platform::TextureRec* rec = platform::FindTexture(tex);
  if (!rec) return;
  // Quads already batched with it must reach the backend before it goes.
  if (g_video->batcher->Uses(rec->backend_id)) g_video->batcher->Flush();
  g_video->backend->FreeTexture(rec->backend_id);
  // This ends the life of rec, so it has to come last.
  g_video->textures.erase(tex);
}

int HGE::Texture_GetWidth(HTEXTURE tex, bool) {
  const platform::TextureRec* rec = platform::FindTexture(tex);
  return rec ? rec->width : 0;
}

int HGE::Texture_GetHeight(HTEXTURE tex, bool) {
  const platform::TextureRec* rec = platform::FindTexture(tex);
  return rec ? rec->height : 0;
}

bool HGE::System_Snapshot(const char* filename) {
  if (!g_video) {
    platform::SetLastError("System_Snapshot: video is not open");
    return false;
  }
  const std::string path =
      filename && *filename ? platform::ToFsPath(filename) : platform::FreeSnapshotName();
  if (path.empty()) {
    platform::SetLastError("System_Snapshot: no free snapshot name");
    return false;
  }
  std::vector<uint8_t> rgba;
  // Reads from the backend without flushing the batcher, so quads still queued are not sent for
  // the picture.
  if (!g_video->backend->ReadFrame(&rgba)) {
    platform::SetLastError("System_Snapshot: can't read the frame");
    return false;
  }
  platform::PixelRows rows;
  rows.width = g_video->width;
  rows.height = g_video->height;
  rows.pixels = rgba.data();
  // Four bytes a pixel: a row of 800 takes 3200 bytes.
  rows.stride = static_cast<size_t>(rows.width) * 4;
  rows.layout = platform::PixelLayout::kRgba;
  // The first row in the buffer is the lowest of the picture.
  rows.bottom_up = true;
  if (!platform::WriteBmp24(path, rows)) {
    platform::SetLastError("System_Snapshot: can't write " + path);
    return false;
  }
  return true;
}
