/*
 * Turns an image file held in memory into tightly packed RGBA rows. The probes first take the
 * format and size from the header alone, so an oversized image is refused before SDL2_image
 * decodes it. DecodeImage then decodes by the probed type, converts to one pixel format and copies
 * the rows out. On each false return the error text is set and the output image is untouched.
 */
#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

namespace {

// A size left at 0 means the header did not yield one, and DecodeImage refuses it. The wide type
// holds an unsigned 32-bit PNG size and the negated lowest BMP height.
struct Probe {
  const char* type = nullptr;  // SDL2_image's type name
  long long width = 0, height = 0;
};

uint32_t Be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }
uint32_t Be32(const uint8_t* p) { return (Be16(p) << 16) | Be16(p + 2); }
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
int32_t Le32(const uint8_t* p) { return static_cast<int32_t>(Le16(p) | (Le16(p + 2) << 16)); }

bool ProbePng(const uint8_t* d, size_t n, Probe* p) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (n < 8 || std::memcmp(d, kSig, 8) != 0) return false;
  p->type = "PNG";
  // The header chunk follows the 8-byte signature: 4 bytes of length, 4 of type, then the width at
  // 16 and the height at 20.
  if (n >= 24 && std::memcmp(d + 12, "IHDR", 4) == 0) {
    p->width = Be32(d + 16);
    p->height = Be32(d + 20);
  }
  return true;
}

bool ProbeBmp(const uint8_t* d, size_t n, Probe* p) {
  if (n < 2 || d[0] != 'B' || d[1] != 'M') return false;
  p->type = "BMP";
  if (n >= 26) {
    if (Le32(d + 14) == 12) {  // the old OS/2 header has 16-bit sizes
      p->width = Le16(d + 18);
      p->height = Le16(d + 20);
    } else {
      p->width = Le32(d + 18);
      p->height = Le32(d + 22);
      if (p->height < 0) p->height = -p->height;  // top-down rows
    }
  }
  return true;
}

// Walks from segment to segment until a frame header gives the size.
bool ProbeJpeg(const uint8_t* d, size_t n, Probe* p) {
  if (n < 3 || d[0] != 0xFF || d[1] != 0xD8) return false;
  p->type = "JPG";
  size_t i = 2;
  while (i + 1 < n) {
    if (d[i] != 0xFF) return true;  // not a marker: leave the size unknown
    const uint8_t m = d[i + 1];
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    i += 2;
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) continue;  // markers without a length
    // Image end or scan start without a frame header before it: the size stays 0.
    if (m == 0xD9 || m == 0xDA || i + 2 > n) return true;
    const size_t len = Be16(d + i);
    // C0 to CF are frame headers, except C4, C8 and CC, which share the range.
    const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (sof && i + 7 <= n) {
      p->height = Be16(d + i + 3);
      p->width = Be16(d + i + 5);
      return true;
    }
    // The length counts its own two bytes, so this lands on the next marker.
    i += len;
  }
  return true;
}

// TGA has no signature: the header must look like one of the image types SDL2_image reads.
bool ProbeTga(const uint8_t* d, size_t n, Probe* p) {
  if (n < 18 || d[1] > 1) return false;
  const uint8_t kind = d[2];
  if (!(kind == 1 || kind == 2 || kind == 3 || kind == 9 || kind == 10 || kind == 11)) return false;
  p->type = "TGA";
  p->width = Le16(d + 12);
  p->height = Le16(d + 14);
  return true;
}

}  // namespace

bool DecodeImage(const void* data, size_t size, Image* out, std::string* error) {
  const uint8_t* d = static_cast<const uint8_t*>(data);
  Probe probe;
  if (size > static_cast<size_t>(INT32_MAX)) {
    *error = "image file too large";
    return false;
  }
  // TGA goes last because its test is the loosest and could claim another format's file.
  if (!d || !(ProbePng(d, size, &probe) || ProbeJpeg(d, size, &probe) ||
              ProbeBmp(d, size, &probe) || ProbeTga(d, size, &probe))) {
    *error = "unknown image format";
    return false;
  }
  if (probe.width <= 0 || probe.height <= 0 || probe.width > kMaxImageSide ||
      probe.height > kMaxImageSide) {
    *error = "image size " + std::to_string(probe.width) + "x" + std::to_string(probe.height) +
             " refused (1 to " + std::to_string(kMaxImageSide) + " a side)";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(d, static_cast<int>(size));
  // The 1 makes SDL2_image close the stream, on failure as well.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, probe.type) : nullptr;
  if (!loaded) {
    *error = std::string("image decoding failed: ") + IMG_GetError();
    return false;
  }
  // RGBA32 means the bytes lie in the order R, G, B, A on any host.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!surface) {
    *error = std::string("image conversion failed: ") + SDL_GetError();
    return false;
  }
  if (surface->w > kMaxImageSide || surface->h > kMaxImageSide) {
    SDL_FreeSurface(surface);
    *error = "decoded image larger than its header";
    return false;
  }
  out->width = surface->w;
  out->height = surface->h;
  const size_t row = static_cast<size_t>(surface->w) * 4;
  out->rgba.resize(row * surface->h);
  SDL_LockSurface(surface);
  // Copied row by row because the surface's pitch may be longer than width * 4.
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(
        out->rgba.data() + row * y,
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(surface->pitch) * y,
        row);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace platform
