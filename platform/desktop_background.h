// The desktop's wallpaper setting, in place of the Windows registry values and
// SystemParametersInfoA: GNOME's background settings (org.gnome.desktop.background) through
// GIO's GSettings, never through a shell. The schema is looked up before any settings object
// is made, because GLib aborts the process on a missing one. Changes are collected and applied
// as one (Apply), then synced, so the desktop sees one change notice.
// Tests install their own backend with PLAT_SetDesktopBackground and run with
// GSETTINGS_BACKEND=memory, so no test ever touches a real desktop.
#pragma once

#define DESKTOP_SCHEMA "org.gnome.desktop.background"
#define DESKTOP_KEY_OPTIONS "picture-options"
#define DESKTOP_KEY_PICTURE "picture-uri"

class DesktopBackground {
 public:
  virtual ~DesktopBackground() = default;
  // The desktop follows these settings and they can be written; false leaves nothing open.
  virtual bool Open() = 0;
  // "stretched", "centered" or "wallpaper" (tiled); pending until Apply.
  virtual bool SetPlacement(const char* placement) = 0;
  // The picture file (an absolute path; turned into an escaped file URI); pending until Apply.
  virtual bool SetPicture(const char* path) = 0;
  // Writes the pending changes at once; false drops them.
  virtual bool Apply() = 0;
  virtual void Close() = 0;
};

// The backend in use: GSettings unless a test installed its own (nullptr restores it).
DesktopBackground* PLAT_GetDesktopBackground();
void PLAT_SetDesktopBackground(DesktopBackground* backend);
