// Frame time and frame-rate meter. The frame time is the whole milliseconds of the last
// frame, 0 to 50: a stall above 500 ms counts as 0, so nothing in the game ever jumps.
// The clock is a monotonic millisecond counter; tests may replace it.
#pragma once

#include <cstdint>

void TIME_Init();
void TIME_Update();          // first step of every frame
int TIME_GetDelta();         // the frame time
void TIME_SetDelta(int ms);  // callers that run a frame with their own time (capped, tests)
void TIME_Reset();           // a long operation does not count as frame time
void TIME_Sleep(int ms);
void TIME_Done();  // logs the average frame rate

// The millisecond clock behind TIME_Update; nullptr restores the system's steady clock.
using TimeClock = uint32_t (*)();
void TIME_SetClock(TimeClock clock);
