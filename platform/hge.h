// The platform interface the engine is written against: our own small stand-in for the
// subset of the HGE 1.6 interface that the engine calls, on SDL2, OpenGL and our mixer.
//
// - One interface object for the process (hgeCreate / Release, reference counted).
// - Units: colours are 32-bit ARGB (0xAARRGGBB); coordinates are float pixels of the
//   800 x 600 scene with the origin at the top-left; angles are radians; the frame delta
//   is float seconds.
// - Paths may use '\' or '/'; every file the layer opens has '\' turned into '/'.
// - Never throws. Failures answer false / 0 and leave a text for System_GetErrorMessage.
// - Drawing goes to one of two backends: OpenGL (the game) or a recording null backend
//   (tests; chosen with HGE_NULLGFX before System_Initiate; no window, no GL).
#pragma once

#include <cstdint>

typedef uint32_t DWORD;
typedef uintptr_t HTEXTURE;  // 0 = no texture

#define HGE_VERSION 0x160

#define ARGB(a, r, g, b) \
  ((DWORD(a) << 24) + (DWORD(r) << 16) + (DWORD(g) << 8) + DWORD(b))
#define GETA(col) ((col) >> 24)
#define GETR(col) (((col) >> 16) & 0xFF)
#define GETG(col) (((col) >> 8) & 0xFF)
#define GETB(col) ((col)&0xFF)

// Blend modes: bit 1 selects colour add (set) or multiply; bit 2 alpha blend (set) or add.
#define BLEND_COLORADD 1
#define BLEND_COLORMUL 0
#define BLEND_ALPHABLEND 2
#define BLEND_ALPHAADD 0
#define BLEND_DEFAULT (BLEND_COLORMUL | BLEND_ALPHABLEND)

typedef bool (*hgeCallback)();

enum hgeBoolState {
  HGE_WINDOWED = 1,  // window or desktop full screen; may change at any time
  HGE_USESOUND,      // stored only: the engine drives the mixer itself
  HGE_HIDEMOUSE,     // hide the system cursor over the window
  HGE_NULLGFX,       // tests: record drawing instead of opening a window
};
enum hgeFuncState {
  HGE_FRAMEFUNC = 8,   // called once a frame; true ends the loop
  HGE_FOCUSLOSTFUNC,   // between frames, on a change only
  HGE_FOCUSGAINFUNC,   // between frames, on a change only
  HGE_EXITFUNC,        // on a close request; true lets the window close
};
enum hgeIntState {
  HGE_SCREENWIDTH = 16,
  HGE_SCREENHEIGHT,
  HGE_SCREENBPP,  // kept, no effect on a modern display
  HGE_FPS,        // > 0 fixed rate; HGEFPS_VSYNC paced by the display
  HGE_ICON,       // icon resource id (101: the game's icon)
};
enum hgeStringState {
  HGE_TITLE = 24,
  HGE_LOGFILE,  // set: creates or truncates the log at once
};
#define HGEFPS_VSYNC (-1)

struct hgeVertex {
  float x, y;
  float z;  // ignored: no depth buffer
  DWORD col;
  float tx, ty;
};

// Vertex order: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
struct hgeQuad {
  hgeVertex v[4];
  HTEXTURE tex;
  int blend;
};

// Input events: key codes are Windows virtual-key numbers (mouse buttons 1, 2, 4).
enum { INPUT_KEYDOWN = 1, INPUT_KEYUP, INPUT_MBUTTONDOWN, INPUT_MBUTTONUP, INPUT_MOUSEMOVE, INPUT_MOUSEWHEEL };
enum { HGEINP_SHIFT = 1, HGEINP_CTRL = 2, HGEINP_ALT = 4, HGEINP_CAPSLOCK = 8, HGEINP_NUMLOCK = 32, HGEINP_REPEAT = 128 };

struct hgeInputEvent {
  int type;
  int key;    // VK code
  int flags;  // HGEINP_*
  int chr;    // character typed, or 0
  int wheel;  // whole notches, positive up
  float x, y; // mouse position in scene pixels
};

class HGE {
 public:
  void Release();

  // System
  bool System_Initiate();
  void System_Shutdown();
  // The loop; returns when it ended. False also when it ended because the display or the
  // window was lost (the exit function ran, its answer ignored), with the reason.
  bool System_Start();
  // From true to false, SIGTERM, SIGINT and SIGHUP are held for the loop instead of ending
  // the process: one that comes before System_Start ends the loop at its start, after the
  // exit function. System_Start alone holds them while it runs.
  void System_CatchSignals(bool catching);
  const char* System_GetErrorMessage();
  void System_Log(const char* text);  // one plain line; never formatted
  bool System_Snapshot(const char* filename = nullptr);

  void System_SetState(hgeBoolState state, bool value);
  void System_SetState(hgeFuncState state, hgeCallback value);
  void System_SetState(hgeIntState state, int value);
  void System_SetState(hgeStringState state, const char* value);
  bool System_GetState(hgeBoolState state);
  hgeCallback System_GetState(hgeFuncState state);
  int System_GetState(hgeIntState state);
  const char* System_GetState(hgeStringState state);

  // Resource packs (zip archives) searched before the file system.
  bool Resource_AttachPack(const char* filename, const char* password = nullptr);
  void Resource_RemovePack(const char* filename);
  // Whole file from the attached packs, else from disk; nullptr if missing. Free with Resource_Free.
  void* Resource_Load(const char* filename, DWORD* size = nullptr);
  void Resource_Free(void* res);

  // Random numbers from the layer's own generator (both ends included for ints).
  void Random_Seed(int seed = 0);  // 0: from the time
  int Random_Int(int min, int max);
  float Random_Float(float min, float max);

  float Timer_GetTime();   // seconds since System_Initiate
  float Timer_GetDelta();  // length of the last frame in seconds (nominal period after a stall)
  int Timer_GetFPS();

  // Input
  bool Input_GetEvent(hgeInputEvent* event);  // events gathered since the last frame
  bool Input_GetKeyState(int key);
  void Input_GetMousePos(float* x, float* y);  // scene pixels
  bool Input_IsMouseOver();                     // the window has the mouse, inside the scene

  // Graphics
  bool Gfx_BeginScene();
  void Gfx_EndScene();
  void Gfx_Clear(DWORD color);
  void Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color = 0xFFFFFFFF, float z = 0.5f);
  void Gfx_RenderQuad(const hgeQuad* quad);
  void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0);
  void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0,
                        float hscale = 0, float vscale = 0);

  HTEXTURE Texture_Create(int width, int height);
  HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false);
  void Texture_Free(HTEXTURE tex);
  int Texture_GetWidth(HTEXTURE tex, bool original = false);
  int Texture_GetHeight(HTEXTURE tex, bool original = false);
};

HGE* hgeCreate(int version);
