/*
 * Turns a parsed font into one picture of finished letters and saves it as a PNG. RenderSheet
 * first loads the bitmaps of the wanted characters, because the cell size depends on the largest
 * of them, and only then lays out the grid. A letter's coverage is copied into a cell-sized Mask,
 * from which Grown makes the rim and Shadow the shade; the three are coloured, stacked with Over
 * and stored by Pack as straight-alpha pixels. WritePng needs a sheet that RenderSheet has filled,
 * and premultiplies the pixels for cairo.
 */
#include "tools/fontgen/glyph_sheet.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

namespace fontgen {
namespace {

constexpr char32_t kSpace = 0x20, kNoBreakSpace = 0xA0;

struct Bitmap {
  int w = 0, h = 0, left = 0, top = 0;  // left, top: from the pen on the baseline
  int advance = 0;                      // whole pixels
  std::vector<uint8_t> gray;
};

struct Mask {
  int w, h;
  std::vector<float> a;
  Mask(int w_, int h_) : w(w_), h(h_), a(static_cast<size_t>(w_) * h_, 0.0f) {}
  // Reads outside the mask are empty, so Grown and Shadow can reach over the edge without tests of
  // their own.
  float At(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : a[y * w + x]; }
};

// The letter grown by a round pen of r pixels: each point takes the most ink within reach.
Mask Grown(const Mask& m, int r) {
  Mask out(m.w, m.h);
  // The extra half pixel rounds the pen. For r = 2 the limit is 6.25, so (2, 1) at 5 is in and the
  // corner (2, 2) at 8 is out; a limit of 4 would drop (2, 1) as well.
  const float reach = (r + 0.5f) * (r + 0.5f);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          if (dx * dx + dy * dy <= reach) best = std::max(best, m.At(x + dx, y + dy));
        }
      }
      out.a[y * m.w + x] = best;
    }
  }
  return out;
}

// Moved by (dx, dy) and softened by a 3 x 3 box.
Mask Shadow(const Mask& m, int dx, int dy, float opacity) {
  Mask out(m.w, m.h);
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      float sum = 0;
      for (int by = -1; by <= 1; ++by) {
        // Subtracting the shift looks back to where the ink came from, so a positive dx moves the
        // shadow right and a positive dy moves it down.
        for (int bx = -1; bx <= 1; ++bx) sum += m.At(x - dx + bx, y - dy + by);
      }
      out.a[y * m.w + x] = sum / 9.0f * opacity;
    }
  }
  return out;
}

struct Rgba {
  float r, g, b, a;
};

Rgba Color(unsigned rgb, float a) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Rgba Mix(unsigned top, unsigned bottom, float t, float a) {
  const Rgba p = Color(top, 1), q = Color(bottom, 1);
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, a};
}

// Straight-alpha "over".
Rgba Over(const Rgba& f, const Rgba& b) {
  const float a = f.a + b.a * (1 - f.a);
  // With nothing in either layer the division by a below would be 0 / 0.
  if (a <= 0) return {0, 0, 0, 0};
  auto ch = [&](float cf, float cb) { return (cf * f.a + cb * b.a * (1 - f.a)) / a; };
  return {ch(f.r, b.r), ch(f.g, b.g), ch(f.b, b.b), a};
}

uint32_t Pack(const Rgba& c) {
  auto byte = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Closes the face before the library that owns it. Null members are skipped, so RenderSheet can
// return at any stage of the set-up.
struct FtLibrary {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  ~FtLibrary() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

bool LoadBitmap(FT_Face face, FT_UInt index, Bitmap& out) {
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  // The copy below reads one byte a pixel, which holds for the gray mode only. A glyph without
  // rows, such as the space, has nothing to copy and passes in any mode.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.rows > 0) return false;
  out.w = static_cast<int>(bm.width);
  out.h = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // FreeType counts in 1/64 pixel; adding 32 rounds to the nearest. 680 is 10.625 pixels and gives
  // 712 >> 6 = 11.
  out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  out.gray.resize(static_cast<size_t>(out.w) * out.h);
  for (int y = 0; y < out.h; ++y) {
    // Rows are pitch bytes apart, which may be more than the width. The pixels must be copied
    // because the next FT_Load_Glyph reuses the slot.
    for (int x = 0; x < out.w; ++x) out.gray[y * out.w + x] = bm.buffer[y * bm.pitch + x];
  }
  return true;
}

}  // namespace

// On false the sheet may already hold codes without matching pixels, so it is usable only after
// true.
bool RenderSheet(const Font& font, const std::string& facePath, GlyphSheet& sheet,
                 std::string& error) {
  FtLibrary ft;
  if (FT_Init_FreeType(&ft.lib)) {
    error = "FreeType did not start";
    return false;
  }
  if (FT_New_Face(ft.lib, facePath.c_str(), 0, &ft.face)) {
    error = facePath + ": not a font FreeType can read";
    return false;
  }
  FT_Face face = ft.face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.size))) {
    error = facePath + ": cannot be set to " + std::to_string(font.size) + " px";
    return false;
  }

  // Glyph 0 is the blank with the space's advance; the face's missing characters are left
  // out, so they print as blanks too.
  std::vector<Bitmap> bitmaps(1);
  sheet.codes.assign(1, kSpace);
  const FT_UInt spaceIndex = FT_Get_Char_Index(face, kSpace);
  if (!spaceIndex || !LoadBitmap(face, spaceIndex, bitmaps[0])) {
    error = facePath + ": has no space";
    return false;
  }
  // Only the advance of the space is kept. Height 0 also leaves the blank out of the measuring
  // loop below.
  bitmaps[0].gray.clear();
  bitmaps[0].w = bitmaps[0].h = 0;
  for (char32_t c : font.chars) {
    if (c == kSpace || c == kNoBreakSpace) continue;
    const FT_UInt index = FT_Get_Char_Index(face, c);
    Bitmap b;
    // A skipped character adds to neither list, which keeps codes[n] and bitmaps[n] about the same
    // glyph.
    if (!index || !LoadBitmap(face, index, b)) continue;
    bitmaps.push_back(std::move(b));
    sheet.codes.push_back(c);
  }
  if (static_cast<int>(bitmaps.size()) > kMaxGlyphs) {
    error = font.name + ": " + std::to_string(bitmaps.size()) + " glyphs, at most " +
            std::to_string(kMaxGlyphs) + " fit";
    return false;
  }

  const bool shadowed = font.shadowX.has_value();
  // Room for the rim plus the larger shadow shift, and one more pixel for the blur.
  const int pad = font.outline +
                  (shadowed ? std::max(std::abs(*font.shadowX), std::abs(*font.shadowY)) + 1 : 0);
  int above = 0, below = 0, widest = 0;
  for (const Bitmap& b : bitmaps) {
    if (!b.h) continue;
    above = std::max(above, b.top);
    // Rows below the baseline: a letter 13 rows high with top 10 has 3. A mark that floats above
    // the baseline gives a negative number, which max ignores.
    below = std::max(below, b.h - b.top);
    widest = std::max(widest, b.w);
  }
  const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
  // FreeType gives the descender as a negative number; it is negated first, so that adding 63
  // rounds the depth up.
  const int descender = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
  above = std::max(above, ascender);
  below = std::max(below, descender);
  sheet.cellW = widest + 2 * pad;
  sheet.cellH = above + below + 2 * pad;
  sheet.fh = sheet.cellH;
  sheet.dh = font.line
                 ? font.line
                 : static_cast<int>((face->size->metrics.height + 32) >> 6) + 2 * font.outline;
  const int n = static_cast<int>(bitmaps.size());
  // One column is the least, since cols divides below; more columns than glyphs would only add
  // empty cells.
  sheet.cols = std::clamp(font.width / sheet.cellW, 1, n);
  sheet.rows = (n + sheet.cols - 1) / sheet.cols;
  sheet.pixels.assign(static_cast<size_t>(sheet.Width()) * sheet.Height(), 0);
  sheet.advance.clear();
  sheet.offset.clear();

  const int baseline = pad + above;
  // The gradient runs from the face's ascender line to its descender line, not over the single
  // letter, so equal heights have equal colours across the font.
  const float gradientTop = static_cast<float>(baseline - ascender);
  const float gradientSpan = static_cast<float>(std::max(1, ascender + descender));
  for (int g = 0; g < n; ++g) {
    const Bitmap& b = bitmaps[g];
    // The rim grows every advance by its width, so no letter's rim covers its neighbour.
    const int own = b.advance + font.spacing + font.outline;
    // With pad 5 and left 1 the offset is 4: the cell starts 4 pixels left of the pen and its ink
    // lands at pen + 1, as the face wants. Adding the offset to the advance below cancels the
    // move.
    const int offset = g == 0 ? 0 : pad - b.left;  // the ink sits pad pixels into its cell
    sheet.offset.push_back(offset);
    sheet.advance.push_back(own + offset);
    if (g == 0) continue;
    Mask fill(sheet.cellW, sheet.cellH);
    const int top = baseline - b.top;
    for (int y = 0; y < b.h; ++y) {
      for (int x = 0; x < b.w; ++x) {
        const int cy = top + y;
        if (cy >= 0 && cy < sheet.cellH)
          fill.a[cy * fill.w + pad + x] = b.gray[y * b.w + x] / 255.0f;
      }
    }
    const Mask rim = font.outline ? Grown(fill, font.outline) : Mask(fill.w, fill.h);
    // The rim includes the letter itself, so a shadow cast from it covers both.
    const Mask shade = shadowed ? Shadow(font.outline ? rim : fill, *font.shadowX, *font.shadowY,
                                         font.shadowOpacity / 100.0f)
                                : Mask(fill.w, fill.h);
    const int x0 = (g % sheet.cols) * sheet.cellW, y0 = (g / sheet.cols) * sheet.cellH;
    for (int y = 0; y < sheet.cellH; ++y) {
      const float t = std::clamp((y - gradientTop) / gradientSpan, 0.0f, 1.0f);
      for (int x = 0; x < sheet.cellW; ++x) {
        const int i = y * fill.w + x;
        Rgba c = Color(font.shadowColor, shade.a[i]);
        c = Over(Color(font.outlineColor, rim.a[i]), c);
        c = Over(Mix(font.fillTop, font.fillBottom, t, fill.a[i]), c);
        sheet.pixels[static_cast<size_t>(y0 + y) * sheet.Width() + x0 + x] = Pack(c);
      }
    }
  }
  return true;
}

bool WritePng(const GlyphSheet& sheet, const std::string& path, std::string& error) {
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.Width(), sheet.Height());
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> hold(s, cairo_surface_destroy);
  // cairo returns an error surface rather than null, so the status is what tells, and the holder
  // may destroy it either way.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    error =
        "no picture of " + std::to_string(sheet.Width()) + " x " + std::to_string(sheet.Height());
    return false;
  }
  // cairo requires a flush before its pixels are touched directly and mark_dirty afterwards.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < sheet.Height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < sheet.Width(); ++x) {
      // cairo keeps premultiplied colour.
      const uint32_t p = sheet.pixels[static_cast<size_t>(y) * sheet.Width() + x];
      const uint32_t a = p >> 24;
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | pre((p >> 16) & 0xFF) << 16 | pre((p >> 8) & 0xFF) << 8 | pre(p & 0xFF);
    }
  }
  cairo_surface_mark_dirty(s);
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace fontgen
