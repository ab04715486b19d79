/*
 * Bounded copy that writes the terminator last, after overlapping source bytes have moved.
 */
#include "engine/core/text_copy.h"

#include <cstring>

void TXT_Copy(char* dest, size_t size, const char* src) {
  if (!dest || size == 0) return;
  if (!src) src = "";
  const size_t n = strnlen(src, size - 1);
  std::memmove(dest, src, n);
  dest[n] = '\0';
}
