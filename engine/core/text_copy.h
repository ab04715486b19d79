// Bounded copies into the engines' fixed name buffers: the text is cut to fit and always
// terminated; a null source copies as "". The source may overlap the destination.
#pragma once

#include <cstddef>

void TXT_Copy(char* dest, size_t size, const char* src);
template <size_t N>
void TXT_Copy(char (&dest)[N], const char* src) {
  TXT_Copy(dest, N, src);
}
