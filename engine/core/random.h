// Random numbers on the C library's generator, seeded once from the time, and the 100 ms
// tick: rare random events (RND_Chance) are drawn only in a frame that passed a 100 ms
// boundary of frame time, so their rate does not depend on the frame rate.
#pragma once

void RND_Init();              // seeds from the time; no tick yet
void RND_Update();            // once a frame, after the frame time is known
int RND_Range(int a, int b);  // a <= result < b; a when the range is empty
int RND_Below(int n);         // 0 <= result < n; 0 when n <= 0
// True on a tick frame when a draw below n equals k; draws nothing outside tick frames.
bool RND_Chance(int n, int k);
