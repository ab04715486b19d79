/*
 * Sets the desktop picture through GSettings on desktops that follow the GNOME key. Open must
 * succeed first; placement and picture are then held back as pending changes until Apply writes
 * them together, and Close throws away what was not applied. Before Open, or after a failed one,
 * the setters and Apply return false. A replacement backend can be put in front of this one.
 */
#include "platform/desktop_background.h"

#include <gio/gio.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Desktops known to show the picture named by org.gnome.desktop.background.
bool DesktopFollowsGnomeSettings() {
  const char* desktops = getenv("XDG_CURRENT_DESKTOP");
  if (!desktops || !*desktops) return false;
  static const char* const kKnown[] = {"GNOME", "ubuntu", "Unity", "Budgie", "Pantheon"};
  std::string list = desktops;
  size_t start = 0;
  // The variable is a colon-separated list, compared entry by entry without regard to case. For
  // "X:GNOME" the first pass takes "X" and the second starts at 2 and matches. After the last
  // entry start is size + 1, which ends the loop.
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string name = list.substr(start, end - start);
    for (const char* known : kKnown)
      if (strcasecmp(name.c_str(), known) == 0) return true;
    start = end + 1;
  }
  return false;
}

class GSettingsBackground : public DesktopBackground {
 public:
  bool Open() override {
    Close();
    if (!DesktopFollowsGnomeSettings()) return false;
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    // Looked up first because GLib aborts the program when settings are created for a schema that
    // is not installed.
    schema_ = g_settings_schema_source_lookup(source, DESKTOP_SCHEMA, TRUE);
    if (!schema_) return false;
    settings_ = g_settings_new_full(schema_, nullptr, nullptr);
    // Either key may be locked by the system's administrator; refusing here avoids a change that
    // is only half allowed.
    if (!settings_ || !g_settings_is_writable(settings_, DESKTOP_KEY_PICTURE) ||
        !g_settings_is_writable(settings_, DESKTOP_KEY_OPTIONS)) {
      Close();
      return false;
    }
    g_settings_delay(settings_);
    return true;
  }

  bool SetPlacement(const char* placement) override {
    return settings_ && g_settings_set_string(settings_, DESKTOP_KEY_OPTIONS, placement);
  }

  bool SetPicture(const char* path) override {
    if (!settings_) return false;
    // Needs an absolute path; a relative one gives null and the call fails.
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    if (!uri) return false;
    bool ok = g_settings_set_string(settings_, DESKTOP_KEY_PICTURE, uri);
    // Dark style shows its own picture where the schema has one.
    if (ok && g_settings_schema_has_key(schema_, "picture-uri-dark"))
      ok = g_settings_set_string(settings_, "picture-uri-dark", uri);
    g_free(uri);
    return ok;
  }

  bool Apply() override {
    if (!settings_) return false;
    g_settings_apply(settings_);
    // Waits until the writes have been handed over, since apply alone may return earlier.
    g_settings_sync();
    return !g_settings_get_has_unapplied(settings_);
  }

  void Close() override {
    if (settings_) {
      // Drops pending changes; after a successful Apply there are none left to drop.
      g_settings_revert(settings_);
      g_object_unref(settings_);
      settings_ = nullptr;
    }
    if (schema_) {
      g_settings_schema_unref(schema_);
      schema_ = nullptr;
    }
  }

  ~GSettingsBackground() override { Close(); }

 private:
  GSettingsSchema* schema_ = nullptr;
  GSettings* settings_ = nullptr;
};

DesktopBackground* g_override = nullptr;

}  // namespace

DesktopBackground* PLAT_GetDesktopBackground() {
  static GSettingsBackground gsettings;
  return g_override ? g_override : &gsettings;
}

// Null brings back the GSettings backend. The pointer is not owned, so the object must outlive its
// use here.
void PLAT_SetDesktopBackground(DesktopBackground* backend) { g_override = backend; }
