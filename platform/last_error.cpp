/*
 * Keeps one shared failure text; setting it again may invalidate pointers handed out earlier.
 */
#include "platform/last_error.h"

namespace platform {

namespace {
std::string g_last_error;
}

void SetLastError(const std::string& text) { g_last_error = text; }
const char* GetLastError() { return g_last_error.c_str(); }

}  // namespace platform
