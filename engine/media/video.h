// The video module (log tag "Q_VID"): the engine's table of loaded textures (100) and table of
// sprites (3000) over the platform's sprite classes, filled on demand from the engine data's
// TEXTURES and SPRITES tables, and the draw calls every drawable of the engine goes through.
//
// - Handles: sprite ids 0 to 2999, texture indexes 0 to 99. Textures are loaded and freed by
//   name and shared by the sprites drawn from them (a user count per texture); sprites are
//   shared by name, so a change made through one holder shows in every holder. Every module
//   and object that keeps a sprite id counts itself a holder (VID_HoldSprite); the last
//   holder's release deletes the sprite, and VID_DeleteSprite refuses a sprite still held,
//   so no holder is left drawing a freed slot that the next sprite made takes over. The
//   counts start at 0 with the table; shutdown frees every sprite whoever holds it.
// - Not given: -1000 keeps the default or current value, but reads as 255 in a colour
//   component; (-1000, -1000) and (-10000, -10000) as a drawing position mean the sprite's
//   own stored position; a vscale of 0 means equal to hscale. Angles are degrees.
// - A texture freed by name under live sprites leaves them undrawable (skipped silently)
//   until it is loaded again, which rebinds them; they never point at a freed texture.
// - Never throws. A bad id is logged ("wrong sprite [%i]") and answers the neutral value.
// - Single-threaded: the platform's frame thread.
#pragma once

#include <cstddef>

class CFX;
class hgeSprite;

constexpr int VID_MAX_TEXTURES = 100;
constexpr int VID_MAX_SPRITES = 3000;
constexpr int VID_NAME_SIZE = 64;      // sprite and texture names: 63 characters
constexpr int VID_FX_NAME_SIZE = 200;  // counter and line effect names: 199 characters

// Start-up, the frame and shutdown also start, update and free the particle systems.
int VID_Init();  // 1 = started
void VID_Update();
void VID_UpdateStats();
void VID_Destroy();
// The error flag of the sprite loaders: set by a failed load or creation, cleared by a
// successful one.
bool VID_Failed();

// Textures, by their TEXTURES key. Load answers the index or -1; Delete 1 or 0.
int VID_LoadTexture(const char* name);
int VID_DeleteTexture(const char* name);
int VID_FindTexture(const char* name);
// How many sprites draw from the texture (0 when it is not loaded); the last one's release
// frees it.
int VID_TextureUsers(const char* name);
// TEXTURES[name], the picture's file; false (and "") when it is not a string.
bool VID_GetTextureFile(const char* name, char* dest, size_t size);

// Sprites. Load and Create answer the id or -1; Delete 1 or 0.
int VID_LoadSprite(const char* name);
// SPRITES[name] is a description, so a load can fail only for a passing reason (a full
// table) or its texture.
bool VID_IsSpriteDescribed(const char* name);
// Colour components in the order alpha, red, green, blue of corners 0 (top-left), 1, 2, 3.
int VID_CreateSprite(int w, int h, int a0, int r0, int g0, int b0, int a1, int r1, int g1, int b1,
                     int a2, int r2, int g2, int b2, int a3, int r3, int g3, int b3);
int VID_DeleteSprite(int id);  // 0 also for a sprite still held (logged)
// One more holder: answers the id, or -1 for a bad id (-1 itself passes silently, so
// VID_HoldSprite(VID_LoadSprite(name)) loads and holds).
int VID_HoldSprite(int id);
// One holder fewer; the last one's release deletes the sprite. 1, or 0 when the id is not
// a held sprite (a sprite already freed by shutdown is let go silently).
int VID_ReleaseSprite(int id);
int VID_GetSpriteHolders(int id);  // 0 for an id that is not a sprite

int VID_GetW(int id);       // 10 for a bad id
int VID_GetH(int id);       // 10 for a bad id
int VID_GetFrames(int id);  // 1 for a sprite that is not animated, 10 for a bad id
float VID_GetDrawX(int id);
float VID_GetDrawY(int id);
float VID_GetHotSpotX(int id);
float VID_GetHotSpotY(int id);
// out holds VID_FX_NAME_SIZE characters; "" for a bad id.
void VID_GetCntName(char* out, int id);
void VID_GetLineName(char* out, int id);
bool VID_IsCnt(int id);   // the counter name is not "no_fx"
bool VID_IsLine(int id);  // the line name is not "no_fx"
// which 1: the counter name; -1000: the counter name, or the line name when that is "no_fx";
// anything else: the line name.
void VID_GetFxName(char* out, int id, int which);
// The platform sprite behind an id, for the particle systems drawn with it; nullptr when bad.
hgeSprite* VID_GetSpriteObject(int id);

void VID_SetSpriteColor(int id, int a0, int r0, int g0, int b0, int a1, int r1, int g1, int b1,
                        int a2, int r2, int g2, int b2, int a3, int r3, int g3, int b3);
// Relative to the described rectangle; all four -1000 restore it.
void VID_SetSpriteRect(int id, int x, int y, int w, int h);
void VID_SetSpriteRectF(int id, float x, float y, float w, float h);
void VID_SetSpriteBlendingMode(int id, int mode);  // -1 and -1000 = the default blend
void VID_SetSpriteHotSpot(int id, float x, float y);
void VID_CenterSpriteHotSpot(int id);
void VID_SetSpriteFlip(int id, bool h, bool v);

void VID_Draw(int id, float x, float y, int frame);
void VID_DrawInt(int id, int x, int y, int frame);
// Rotated (degrees) and scaled about the hot spot; a colour override unless all four are 255.
void VID_DrawEx(int id, float x, float y, int frame, float hscale, float vscale, float angle, int a,
                int r, int g, int b);
// VID_DrawEx with the effect's counter frame, scales, angle and colour.
void VID_DrawFx(int id, float x, float y, const CFX& fx);

// The global tint multiplied into every sprite drawn while it is on.
void VID_SetGlobalColor(int a, int r, int g, int b);
void VID_ClearGlobalColor();

void VID_Clear(int r, int g, int b);
void VID_DrawLine(float x1, float y1, float x2, float y2, int a, int r, int g, int b);
// -1000 reads as 0; all four 0 switch clipping off.
void VID_SetClipping(int x, int y, int w, int h);
// rot in degrees; -1000 reads as 0; a vscale of 0 is no transform.
void VID_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale);
// A BMP of the last whole frame. In user-folder mode the name is the first free
// "<user data>\<application name>_NNN.bmp" (001 to 999), so no shot is ever replaced;
// otherwise fileName, or a free name in the working folder for nullptr. False (logged) when
// it cannot be written.
constexpr int VID_MAX_SNAPSHOTS = 999;
bool VID_Snapshot(const char* fileName);
// Switches between a window and full screen; the engine's windowed flag (screen.lua) then
// shows the mode in use, the old one when the switch failed (logged).
void VID_SetWindowed(bool windowed);
