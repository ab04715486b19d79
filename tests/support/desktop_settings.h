// The desktop's wallpaper settings as tests read them back, on whatever GSettings backend the
// test chose (GSETTINGS_BACKEND=memory keeps every test off a real desktop).
#pragma once

#include <gio/gio.h>

#include <string>

#include "platform/desktop_background.h"

namespace fixture {

inline bool DesktopSchemaInstalled() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, DESKTOP_SCHEMA, TRUE) : nullptr;
  if (schema) g_settings_schema_unref(schema);
  return schema != nullptr;
}

// A string key of the desktop's background schema, which must be installed.
inline std::string DesktopSetting(const char* key) {
  GSettings* settings = g_settings_new(DESKTOP_SCHEMA);
  gchar* value = g_settings_get_string(settings, key);
  std::string text = value;
  g_free(value);
  g_object_unref(settings);
  return text;
}

}  // namespace fixture
