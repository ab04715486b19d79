// The layer's last failure text, which System_GetErrorMessage answers. Every platform module
// that fails sets it; it is never cleared by success.
#pragma once

#include <string>

namespace platform {

void SetLastError(const std::string& text);
const char* GetLastError();

}  // namespace platform
