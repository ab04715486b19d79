// The platform side of input: SDL events turned into the layer's input events (Windows
// virtual-key codes, scene pixels), the queue of one frame's events, key and button states.
// - The queue holds what arrived since the last frame and is cleared after each frame;
//   it keeps at most a fixed number of events, but never drops a key or button release.
// - Every down has its up: releases of keys not held are dropped, and focus loss queues
//   an up event for every held key and button.
// - Mouse positions go through the backend's letterbox mapping (Video_WindowToScene).
#pragma once

union SDL_Event;

namespace platform {

void Input_Reset();  // empty queue, nothing held, mouse outside
void Input_HandleEvent(const SDL_Event& event);
void Input_FrameDone();   // clears the queue
void Input_ReleaseAll();  // focus loss

}  // namespace platform
