// Small pictures made by the tests themselves, as file bytes.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testimg {

struct Rgba {
  uint8_t r, g, b, a;
};

// The 2 x 2 picture the decoding tests look for, rows top first.
inline const Rgba kPixels[4] = {
    {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {10, 20, 30, 0}};

inline std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

inline void WriteAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Saved through SDL ("png", "jpg" or "bmp"); BMP and JPEG carry no alpha.
inline std::vector<uint8_t> Encode(const std::string& kind, int w = 2, int h = 2) {
  const bool alpha = kind == "png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, w, h, 32, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgba& p = kPixels[(y % 2) * 2 + x % 2];
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, p.r, p.g, p.b, alpha ? p.a : 255);
    }
  }
  SDL_Surface* saved = s;
  if (kind == "bmp") saved = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tamberlin_img_" + std::to_string(getpid()) + "." + kind);
  if (kind == "png") IMG_SavePNG(saved, path.c_str());
  if (kind == "jpg") IMG_SaveJPG(saved, path.c_str(), 95);
  if (kind == "bmp") SDL_SaveBMP(saved, path.c_str());
  if (saved != s) SDL_FreeSurface(saved);
  SDL_FreeSurface(s);
  std::vector<uint8_t> bytes = ReadAll(path);
  std::filesystem::remove(path);
  return bytes;
}

// A 32-bit uncompressed TGA with the top-left origin.
inline std::vector<uint8_t> EncodeTga() {
  std::vector<uint8_t> b(18, 0);
  b[2] = 2;
  b[12] = 2;
  b[14] = 2;
  b[16] = 32;
  b[17] = 0x28;
  for (const Rgba& p : kPixels)
    for (uint8_t c : {p.b, p.g, p.r, p.a}) b.push_back(c);
  return b;
}

// Headers that claim a size far beyond any sane texture.
inline std::vector<uint8_t> HugePngHeader() {
  std::vector<uint8_t> png = Encode("png");
  png[16] = 0x00, png[17] = 0x01, png[18] = 0x00, png[19] = 0x00;  // width 65536
  return png;
}

}  // namespace testimg
