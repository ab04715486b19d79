// The player's options: music and sound volume (percent) and the cursor mode, read from
// "options.lua" at start-up, applied to the sound and input modules, and written back when
// the player confirms a change. Any failure to read gives the defaults 50, 50, false.
#pragma once

extern int musicVolume;
extern int soundVolume;
extern bool customCursors;

void readOptions();
void applyOptions();
void writeOptions();
// The file's text for the current values (five lines, the last without a line break).
const char* optionsText();
