// Desktop wallpaper (log tag "Q_VID"): a JPEG picture named in the engine data's TEXTURES is
// written as a 24-bit BMP in the user-data folder, and the desktop is told to show it.
// Both answer 1 on success and 0 after a logged failure; nothing is left open on any path.
#pragma once

// Decodes TEXTURES[textureName] into "<user-data folder>/<bmpName>.bmp", replacing it.
int VID_ConvertJpg2Bmp(const char* textureName, const char* bmpName);
// Shows "<user-data folder>/<bmpName>.bmp" on the desktop; style 0 stretched, 1 centred,
// 2 tiled. 1 only when the bitmap exists and the desktop setting was applied.
int VID_SetWallpaper(const char* bmpName, int style);
