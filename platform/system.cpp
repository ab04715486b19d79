// The interface object: states, initiation, the loop's hooks, the log file and the timer.
// Drawing, textures, resources and snapshots live with the backends (graphics*.cpp,
// resources.cpp).
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/hge.h"
#include "platform/input.h"
#include "platform/last_error.h"
#include "platform/loop.h"
#include "platform/os.h"
#include "platform/video.h"

namespace {

// Settings outlive System_Shutdown, so a second System_Initiate opens with the same values.
// Shutdown resets only the two flags, initiated and sdl_started.
struct SystemState {
  int references = 0;
  bool windowed = false;
  bool use_sound = false;
  bool hide_mouse = false;
  bool null_gfx = false;
  hgeCallback frame = nullptr;
  hgeCallback focus_lost = nullptr;
  hgeCallback focus_gained = nullptr;
  hgeCallback exit = nullptr;
  int width = 800;
  int height = 600;
  int bpp = 32;
  // Zero or less makes System_Initiate ask for vsync.
  int fps = 60;
  int icon = -1;
  std::string title;
  std::string log_path;
  FILE* log = nullptr;
  bool initiated = false;
  // Stays false with null_gfx, so the shutdown and failure paths leave SDL alone when this object
  // did not start it.
  bool sdl_started = false;
  double start_time = 0;
  platform::FrameLoop loop{platform::Loop_SystemHost()};
};

// Function-local, so that other modules' static initialisers may already call hgeCreate;
// never destroyed, so a holder released by a static destructor still finds it.
SystemState& State() {
  static SystemState* state = new SystemState;
  return *state;
}

// Every successful hgeCreate hands out this one object; the reference count in State() tells when
// the last holder is gone.
HGE g_interface;

// A null driver counts as not headless. SDL_strcasecmp gives 0 for a match, hence the comparisons
// with 0.
bool IsHeadless(const char* driver) {
  return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// Tests pick a headless driver with SDL_VIDEODRIVER; only then is it wanted.
bool ChosenByName(const char* driver) {
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  return chosen && SDL_strcasecmp(chosen, driver) == 0;
}

// The driver of the display the environment names, if any.
const char* NamedDisplayDriver() {
  // X11 wins when both variables are set, and an empty variable counts as unset.
  const char* x11 = SDL_getenv("DISPLAY");
  if (x11 && *x11) return "x11";
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return wayland && *wayland ? "wayland" : nullptr;
}

// With the title "Foo" and DISPLAY set to :0 this gives: Foo needs a display: no X11 or Wayland
// display could be opened (DISPLAY is ":0"; detail).
std::string NeedsDisplay(const std::string& title, const std::string& detail) {
  const char* display = SDL_getenv("DISPLAY");
  std::string text = title.empty() ? std::string("The game") : title;
  text += " needs a display: no X11 or Wayland display could be opened (DISPLAY is ";
  if (display && *display) {
    text += '"';
    text += display;
    text += '"';
  } else {
    text += "not set";
  }
  text += "; ";
  text += detail;
  text += ')';
  return text;
}

void CloseLog() {
  SystemState& s = State();
  if (s.log) fclose(s.log);
  // Cleared so that a second call does not close the file twice and System_Log drops its text.
  s.log = nullptr;
}

}  // namespace

HGE* hgeCreate(int version) {
  SystemState& s = State();
  // Checked before counting, so a refused caller holds no reference and owes no Release.
  if (version != HGE_VERSION) return nullptr;
  ++s.references;
  return &g_interface;
}

void HGE::Release() {
  SystemState& s = State();
  // After two hgeCreate calls the first Release goes from 2 to 1 and returns; the second reaches 0
  // and shuts down. A surplus Release stops at the first test, so the count never goes below 0.
  if (s.references <= 0 || --s.references > 0) return;
  System_Shutdown();
  CloseLog();
}

// Runs in stages: SDL, a check that its driver really shows something, the window, then input and
// the clock. A stage that fails quits SDL if it was started and leaves initiated false, so the
// caller may change settings and try again.
bool HGE::System_Initiate() {
  SystemState& s = State();
  if (s.initiated) return true;
  Random_Seed(0);
  if (!s.null_gfx) {
    // Signals are ours: the loop runs the exit hook for them (SDL would make them a quit
    // event the game may refuse).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      platform::SetLastError(NeedsDisplay(s.title, SDL_GetError()));
      return false;
    }
    s.sdl_started = true;
    // SDL falls back to drivers that show nothing; a game nobody sees would run for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (IsHeadless(driver) && !ChosenByName(driver)) {
      std::string why = std::string("SDL found only its ") + driver + " video driver";
      // A display named in the environment is asked for by name, which also tells why not.
      if (const char* named = NamedDisplayDriver()) {
        // The fallback driver has to go before another can take its place. If the named one fails
        // too, driver still holds the headless name, so the test below ends in the error, now with
        // the named driver's own reason.
        SDL_VideoQuit();
        if (SDL_VideoInit(named) == 0) {
          driver = named;
        } else {
          why = std::string(named) + ": " + SDL_GetError();
        }
      }
      if (IsHeadless(driver) || !SDL_WasInit(SDL_INIT_VIDEO)) {
        platform::SetLastError(NeedsDisplay(s.title, why));
        SDL_Quit();
        s.sdl_started = false;
        return false;
      }
    }
  }
  platform::VideoConfig config;
  config.title = s.title.c_str();
  config.width = s.width;
  config.height = s.height;
  config.windowed = s.windowed;
  config.null_backend = s.null_gfx;
  // Without a frame rate to keep, the display sets the pace.
  config.vsync = s.fps <= 0;
  config.icon = s.icon;
  config.hide_mouse = s.hide_mouse;
  std::string reason;
  if (!platform::Video_Open(config, &reason)) {
    // SDL's error text is read here, ahead of SDL_Quit.
    platform::SetLastError(reason.empty() ? SDL_GetError() : reason);
    if (s.sdl_started) SDL_Quit();
    s.sdl_started = false;
    return false;
  }
  if (s.sdl_started) SDL_StartTextInput();
  platform::Input_Reset();
  s.loop.SetRate(s.fps);
  // Taken after the window is open, so the time spent opening it is not counted by Timer_GetTime.
  s.start_time = s.loop.Now();
  s.initiated = true;
  return true;
}

void HGE::System_Shutdown() {
  SystemState& s = State();
  if (!s.initiated) return;
  // The window and its GL context need a running SDL, so they go before SDL_Quit.
  platform::Video_Close();
  // With the display gone SDL_Quit would wait for ever on the window it closes.
  if (s.sdl_started && !platform::Video_Lost()) SDL_Quit();
  s.sdl_started = false;
  s.initiated = false;
}

bool HGE::System_Start() {
  SystemState& s = State();
  if (!s.initiated) {
    platform::SetLastError("System_Start: System_Initiate was not called");
    return false;
  }
  if (!s.frame) {
    platform::SetLastError("System_Start: no frame function");
    return false;
  }
  platform::LoopHooks hooks;
  // The hooks read the callbacks from State() at each call, so a function set while the loop runs
  // is used from then on.
  hooks.frame = [&s] { return s.frame(); };
  // Without an exit function the answer is true.
  hooks.exit = [&s] { return !s.exit || s.exit(); };
  hooks.focus_lost = [&s] {
    // Input is released before the game's function runs, so that function already sees no key
    // held.
    platform::Input_ReleaseAll();
    if (s.focus_lost) s.focus_lost();
  };
  hooks.focus_gained = [&s] {
    if (s.focus_gained) s.focus_gained();
  };
  hooks.event = [](const SDL_Event& event) {
    // Window events go to the video layer first; input receives every event, these included.
    if (event.type == SDL_WINDOWEVENT) platform::Video_HandleEvent(event);
    platform::Input_HandleEvent(event);
  };
  hooks.frame_done = platform::Input_FrameDone;
  // Asking also swaps in the backend that draws nothing, so a loss takes effect as soon as the
  // loop polls for it.
  hooks.lost = [] { return platform::Video_Lost() != nullptr; };
  const bool own_handlers = platform::FrameLoop::InstallSignalHandlers();
  s.loop.SetRate(s.fps);
  s.loop.Run(hooks);
  // Handlers are restored only if the install above answered true, so ones put in place earlier
  // through System_CatchSignals stay.
  if (own_handlers) platform::FrameLoop::RestoreSignalHandlers();
  // A loop ended by a lost display reports failure with the reason; any other end is a success.
  if (const char* lost = platform::Video_Lost()) {
    platform::SetLastError(lost);
    return false;
  }
  return true;
}

void HGE::System_CatchSignals(bool catching) {
  if (catching)
    platform::FrameLoop::InstallSignalHandlers();
  else
    platform::FrameLoop::RestoreSignalHandlers();
}

const char* HGE::System_GetErrorMessage() { return platform::GetLastError(); }

void HGE::System_Log(const char* text) {
  SystemState& s = State();
  if (!s.log || !text) return;
  fputs(text, s.log);
  fputc('\n', s.log);
  // Flushed line by line, so the last message is in the file even if the game crashes right after.
  fflush(s.log);
}

void HGE::System_SetState(hgeBoolState state, bool value) {
  SystemState& s = State();
  switch (state) {
    case HGE_WINDOWED:
      // With a window open the switch comes first, and a refused one leaves the stored value as it
      // was. With none open the value is only kept for System_Initiate.
      if (platform::Video_IsOpen() && !platform::Video_SetWindowed(value)) return;
      s.windowed = value;
      break;
    case HGE_USESOUND:
      s.use_sound = value;
      break;
    case HGE_HIDEMOUSE:
      s.hide_mouse = value;
      if (platform::Video_IsOpen()) platform::Video_SetMouseHidden(value);
      break;
    case HGE_NULLGFX:
      if (!s.initiated) s.null_gfx = value;  // the backend is chosen at initiation
      break;
  }
}

void HGE::System_SetState(hgeFuncState state, hgeCallback value) {
  SystemState& s = State();
  switch (state) {
    case HGE_FRAMEFUNC:
      s.frame = value;
      break;
    case HGE_FOCUSLOSTFUNC:
      s.focus_lost = value;
      break;
    case HGE_FOCUSGAINFUNC:
      s.focus_gained = value;
      break;
    case HGE_EXITFUNC:
      s.exit = value;
      break;
  }
}

void HGE::System_SetState(hgeIntState state, int value) {
  SystemState& s = State();
  switch (state) {
    case HGE_SCREENWIDTH:
      // The scene size is fixed at initiation; later changes are ignored without an error, here
      // and for the height.
      if (!s.initiated) s.width = value;
      break;
    case HGE_SCREENHEIGHT:
      if (!s.initiated) s.height = value;
      break;
    case HGE_SCREENBPP:
      s.bpp = value;
      break;
    case HGE_FPS:
      s.fps = value;
      // The loop takes the new rate at once, while the choice of vsync waits for the next
      // System_Initiate.
      s.loop.SetRate(value);
      break;
    case HGE_ICON:
      s.icon = value;
      break;
  }
}

void HGE::System_SetState(hgeStringState state, const char* value) {
  SystemState& s = State();
  switch (state) {
    case HGE_TITLE:
      s.title = value ? value : "";
      if (platform::Video_IsOpen()) platform::Video_SetTitle(s.title.c_str());
      break;
    case HGE_LOGFILE:
      // The old log is closed first, so naming the same file again starts it afresh instead of
      // opening it twice. A null value just ends logging.
      CloseLog();
      s.log_path = value ? PLAT_NormalizePath(value) : "";
      if (!s.log_path.empty()) {
        s.log = fopen(s.log_path.c_str(), "w");
        if (!s.log) platform::SetLastError("can't create the log file \"" + s.log_path + "\"");
      }
      break;
  }
}

bool HGE::System_GetState(hgeBoolState state) {
  SystemState& s = State();
  switch (state) {
    case HGE_WINDOWED:
      return s.windowed;
    case HGE_USESOUND:
      return s.use_sound;
    case HGE_HIDEMOUSE:
      return s.hide_mouse;
    case HGE_NULLGFX:
      return s.null_gfx;
  }
  return false;
}

hgeCallback HGE::System_GetState(hgeFuncState state) {
  SystemState& s = State();
  switch (state) {
    case HGE_FRAMEFUNC:
      return s.frame;
    case HGE_FOCUSLOSTFUNC:
      return s.focus_lost;
    case HGE_FOCUSGAINFUNC:
      return s.focus_gained;
    case HGE_EXITFUNC:
      return s.exit;
  }
  return nullptr;
}

int HGE::System_GetState(hgeIntState state) {
  SystemState& s = State();
  switch (state) {
    case HGE_SCREENWIDTH:
      return s.width;
    case HGE_SCREENHEIGHT:
      return s.height;
    case HGE_SCREENBPP:
      return s.bpp;
    case HGE_FPS:
      return s.fps;
    case HGE_ICON:
      return s.icon;
  }
  return 0;
}

// The pointer leads into the stored string, so it holds only until that state is set again; a
// caller that needs it longer must copy it.
const char* HGE::System_GetState(hgeStringState state) {
  SystemState& s = State();
  switch (state) {
    case HGE_TITLE:
      return s.title.c_str();
    case HGE_LOGFILE:
      return s.log_path.c_str();
  }
  return "";
}

float HGE::Timer_GetTime() {
  SystemState& s = State();
  // Subtracted as doubles and narrowed afterwards, so a large clock value does not cost the result
  // its fine steps. Before initiation the time is 0.
  return s.initiated ? static_cast<float>(s.loop.Now() - s.start_time) : 0.0f;
}

float HGE::Timer_GetDelta() { return State().loop.Delta(); }

int HGE::Timer_GetFPS() { return State().loop.Fps(); }
