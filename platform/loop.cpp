#include "platform/loop.h"

#include <SDL.h>
#include <signal.h>
#include <time.h>

#include <chrono>
#include <iterator>

namespace platform {

namespace {

constexpr double kMaxDelta = 0.2;          // a longer frame counts as one nominal period
constexpr int kNominalRate = 60;           // the period assumed when the display paces
constexpr int kIdleWaitMs = 100;           // event wait while unfocused; bounds signal latency
constexpr double kFpsWindow = 1.0 - 1e-9;  // one second, robust to summed periods

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t g_terminate = 0;
struct sigaction g_previous[std::size(kSignals)];
bool g_installed = false;

void OnSignal(int) { g_terminate = 1; }

class SystemHost : public LoopHost {
 public:
  double Now() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }
  void Sleep(double seconds) override {
    if (seconds <= 0) return;
    timespec ts;
    ts.tv_sec = static_cast<time_t>(seconds);
    ts.tv_nsec = static_cast<long>((seconds - static_cast<double>(ts.tv_sec)) * 1e9);
    nanosleep(&ts, nullptr);  // an interrupting signal is seen by the caller
  }
  bool PollEvent(SDL_Event* event) override {
    return SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(event);
  }
  bool WaitEvent(SDL_Event* event, int timeout_ms) override {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
      Sleep(timeout_ms / 1000.0);
      return false;
    }
    return SDL_WaitEventTimeout(event, timeout_ms);
  }
};

}  // namespace

LoopHost* Loop_SystemHost() {
  static SystemHost host;
  return &host;
}

bool FrameLoop::InstallSignalHandlers() {
  if (g_installed) return false;
  g_terminate = 0;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal cuts the frame wait short
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
  g_installed = true;
  return true;
}

void FrameLoop::RestoreSignalHandlers() {
  if (!g_installed) return;
  g_terminate = 0;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_installed = false;
}

void WindowActivity::Take(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    default:
      break;
  }
}

double FrameLoop::Period() const { return 1.0 / (rate_ > 0 ? rate_ : kNominalRate); }

void FrameLoop::Restart() {
  target_ = host_->Now();
  fps_start_ = target_;
  fps_frames_ = 0;
  restarted_ = true;
}

void FrameLoop::SetActive(bool active, const LoopHooks& hooks) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    if (hooks.focus_gained) hooks.focus_gained();
    Restart();  // the time away is not a frame
  } else {
    if (hooks.focus_lost) hooks.focus_lost();
    still_frame_ = true;
  }
}

bool FrameLoop::HandleEvent(const SDL_Event& event, const LoopHooks& hooks) {
  if (hooks.event) hooks.event(event);
  bool close = false;
  bool after_close = close_echo_;
  close_echo_ = false;
  if (event.type == SDL_QUIT) {
    close = !after_close;  // SDL follows the last window's close event with a quit event
  } else if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        close = true;
        close_echo_ = true;
        break;
      default:
        break;
    }
    activity_.Take(event);
    SetActive(activity_.Active(), hooks);
  }
  if (close && (!hooks.exit || hooks.exit())) return false;
  return true;
}

void FrameLoop::Run(const LoopHooks& hooks) {
  activity_.Reset();
  active_ = true;
  still_frame_ = false;
  close_echo_ = false;
  Restart();
  SDL_Event event;
  for (;;) {
    if (active_ && !still_frame_ && rate_ > 0) {
      for (double now = host_->Now(); now < target_ && !g_terminate; now = host_->Now()) {
        host_->Sleep(target_ - now);
      }
    }
    while (host_->PollEvent(&event)) {
      if (!HandleEvent(event, hooks)) return;
    }
    if (g_terminate || (hooks.lost && hooks.lost())) {
      g_terminate = 0;
      if (hooks.exit) hooks.exit();  // lets the game save; its answer cannot keep it running
      return;
    }
    if (!active_ && !still_frame_) {
      if (host_->WaitEvent(&event, kIdleWaitMs) && !HandleEvent(event, hooks)) return;
      continue;
    }

    double now = host_->Now();
    if (still_frame_) {
      delta_ = 0;
      still_frame_ = false;
    } else if (restarted_) {
      delta_ = static_cast<float>(Period());
    } else {
      double measured = now - last_start_;
      delta_ = static_cast<float>(measured > kMaxDelta ? Period() : measured);
    }
    restarted_ = false;
    last_start_ = now;
    // Oversleeping is made up; a frame late by more than half a period (a stall, a slow
    // frame) restarts the pacing, so no burst of catch-up frames follows.
    target_ = (now - target_ > Period() / 2 ? now : target_) + Period();
    if (now - fps_start_ >= kFpsWindow) {
      fps_ = fps_frames_;
      fps_frames_ = 0;
      fps_start_ = now;
    }
    ++fps_frames_;

    bool stop = hooks.frame && hooks.frame();
    if (hooks.frame_done) hooks.frame_done();
    if (stop) return;
  }
}

}  // namespace platform
