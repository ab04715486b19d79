/*
 * Draws a packed sheet with cairo and librsvg and saves it as PNG or JPEG, and can also tile
 * finished PNGs on a checkerboard for viewing. BakeSheet clips to one cell at a time and passes
 * the frame's layers in order to DrawLayer, taking SVG handles from a cache that lives for the
 * whole bake. Failures come back as false with the reason in error.
 */
#include "tools/svgbake/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace svgbake {
namespace {

// Lets unique_ptr release cairo objects, so the early error returns need no cleanup of their own.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Owns one handle per path, so an SVG shared by many frames is loaded once. Get only lends the
// pointer: callers must not unref it or keep it beyond the cache. A failed load is not stored.
struct HandleCache {
  std::map<std::string, RsvgHandle*> handles;
  ~HandleCache() {
    for (auto& [path, h] : handles) g_object_unref(h);
  }
  RsvgHandle* Get(const std::string& path, std::string& error) {
    auto it = handles.find(path);
    if (it != handles.end()) return it->second;
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!h) {
      error = path + ": " + (err ? err->message : "cannot be read");
      if (err) g_error_free(err);
      return nullptr;
    }
    handles[path] = h;
    return h;
  }
};

// Renders one layer into its cell. Uncropped, the viewport is the cell itself. The caller must
// have set the clip, since a cropped drawing reaches beyond the cell.
bool DrawLayer(cairo_t* cr, RsvgHandle* h, const Layer& layer, const Rect& cell,
               std::string& error) {
  RsvgRectangle viewport{double(cell.x), double(cell.y), double(cell.w), double(cell.h)};
  if (layer.cropped) {
    // The whole document is laid out so that the crop rectangle covers the cell.
    gdouble docW = 0, docH = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &docW, &docH)) {
      error = layer.file + ": a cropped SVG needs a width and height";
      return false;
    }
    // Take a 32 x 32 cell at 64,0 and the crop 16,0,16,16 of a 48 x 48 SVG. The scale is 2 and the
    // viewport starts at 64 - 32 = 32 and is 96 x 96, so SVG x 16 lands on the cell's left edge.
    const double sx = cell.w / layer.crop[2], sy = cell.h / layer.crop[3];
    viewport = {cell.x - layer.crop[0] * sx, cell.y - layer.crop[1] * sy, docW * sx, docH * sy};
  }
  GError* err = nullptr;
  // The group gathers the layer before fading it as one picture; fading shape by shape would let
  // overlapping parts show through each other.
  if (layer.opacity < 1.0) cairo_push_group(cr);
  gboolean ok = layer.id.empty()
                    ? rsvg_handle_render_document(h, cr, &viewport, &err)
                    : rsvg_handle_render_layer(h, cr, layer.id.c_str(), &viewport, &err);
  // Popped even when rendering failed, so that push and pop stay balanced.
  if (layer.opacity < 1.0) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, layer.opacity);
  }
  if (!ok) {
    error = layer.file + layer.id + ": " + (err ? err->message : "cannot be drawn");
    if (err) g_error_free(err);
    return false;
  }
  return true;
}

bool WriteJpeg(cairo_surface_t* surface, int quality, const std::string& path, std::string& error) {
  // Pending drawing must reach the pixel memory before it is read directly below.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  tjhandle tj = tjInitCompress();
  if (!tj) {
    error = "libturbojpeg cannot start";
    return false;
  }
  // Starting from null lets libturbojpeg allocate the output, which is why it is released with
  // tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // cairo's ARGB32 is a native-endian word, so its byte order follows the machine's.
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  constexpr int kFormat = TJPF_XRGB;
#else
  constexpr int kFormat = TJPF_BGRX;
#endif
  int rc = tjCompress2(tj, cairo_image_surface_get_data(surface), w,
                       cairo_image_surface_get_stride(surface), h, kFormat, &jpeg, &size,
                       TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
  bool ok = rc == 0;
  if (!ok) error = std::string("JPEG: ") + tjGetErrorStr2(tj);
  if (ok) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ok = f && std::fwrite(jpeg, 1, size, f) == size;
    // Buffered bytes may fail to reach the disk only at closing, so fclose counts towards success.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) error = path + ": cannot be written";
  }
  tjFree(jpeg);
  tjDestroy(tj);
  return ok;
}

}  // namespace

bool BakeSheet(const Sheet& sheet, const Layout& layout, const std::string& dir,
               const std::string& outputPath, std::vector<std::string>& used, std::string& error) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height));
  Context cr(cairo_create(surface.get()));
  // A context made on a failed surface is itself in an error state, so this one check covers both.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot make a " + std::to_string(layout.width) + " x " +
            std::to_string(layout.height) + " picture";
    return false;
  }
  HandleCache cache;
  for (size_t s = 0; s < sheet.sprites.size(); ++s) {
    const Sprite& sprite = sheet.sprites[s];
    for (size_t f = 0; f < sprite.frames.size(); ++f) {
      const Rect& cell = layout.frames[s][f];
      // cairo_clip narrows the clip already in place. Without the matching restore, the second
      // cell's clip would be empty.
      cairo_save(cr.get());
      cairo_rectangle(cr.get(), cell.x, cell.y, cell.w, cell.h);
      cairo_clip(cr.get());
      // Painted inside the clip, so only cells get the background. Unused parts of the sheet stay
      // zero: transparent in a PNG, black in a JPEG.
      if (sheet.background) {
        const unsigned rgb = *sheet.background;
        cairo_set_source_rgb(cr.get(), (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0,
                             (rgb & 255) / 255.0);
        cairo_paint(cr.get());
      }
      for (const Layer& layer : sprite.frames[f]) {
        const std::string path = dir + "/" + layer.file;
        RsvgHandle* h = cache.Get(path, error);
        if (!h || !DrawLayer(cr.get(), h, layer, cell, error)) {
          error = "sprite \"" + sprite.name + "\" frame " + std::to_string(f) + ": " + error;
          return false;
        }
        // Lists each SVG once, in order of first use.
        if (std::find(used.begin(), used.end(), path) == used.end()) used.push_back(path);
      }
      cairo_restore(cr.get());
    }
  }
  if (sheet.IsJpeg()) return WriteJpeg(surface.get(), sheet.quality, outputPath, error);
  if (cairo_surface_write_to_png(surface.get(), outputPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = outputPath + ": cannot be written";
    return false;
  }
  return true;
}

bool WriteContactSheet(const std::vector<std::string>& pngs, int zoom,
                       const std::string& outputPath, std::string& error) {
  constexpr int kGap = 16, kWidth = 1600;
  std::vector<Surface> pictures;
  for (const std::string& p : pngs) {
    Surface s(cairo_image_surface_create_from_png(p.c_str()));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
      error = p + ": not a readable PNG";
      return false;
    }
    pictures.push_back(std::move(s));
  }
  // Shelf layout: left to right, a new shelf when the row is full.
  std::vector<std::pair<int, int>> at;
  int x = kGap, y = kGap, shelf = 0, width = 0;
  for (const Surface& s : pictures) {
    const int w = cairo_image_surface_get_width(s.get()) * zoom;
    const int h = cairo_image_surface_get_height(s.get()) * zoom;
    // A picture too wide for the limit still gets a shelf, as x > kGap stops an empty one from
    // wrapping. Two pictures 800 wide after zoom do not share: 832 + 800 + 16 is over 1600.
    if (x > kGap && x + w + kGap > kWidth) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    at.push_back({x, y});
    x += w + kGap;
    width = std::max(width, x);
    shelf = std::max(shelf, h);
  }
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, y + shelf + kGap));
  Context cr(cairo_create(out.get()));
  for (int ty = 0; ty < y + shelf + kGap; ty += 8) {
    for (int tx = 0; tx < width; tx += 8) {
      // Neighbouring squares alternate: 0,0 gives 0.62, 8,0 gives 0.80 and 8,8 gives 0.62 again,
      // so transparent areas stand out.
      const double v = ((tx + ty) / 8) % 2 ? 0.80 : 0.62;
      cairo_set_source_rgb(cr.get(), v, v, v);
      cairo_rectangle(cr.get(), tx, ty, 8, 8);
      cairo_fill(cr.get());
    }
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    cairo_save(cr.get());
    cairo_translate(cr.get(), at[i].first, at[i].second);
    // Scaling after the translation leaves the positions in sheet pixels; the other order would
    // multiply them by zoom.
    cairo_scale(cr.get(), zoom, zoom);
    cairo_set_source_surface(cr.get(), pictures[i].get(), 0, 0);
    // The filter belongs to the pattern just set as source, so it is set again for each picture.
    // Nearest keeps enlarged pixels sharp.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_NEAREST);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
  }
  if (cairo_surface_write_to_png(out.get(), outputPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = outputPath + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace svgbake
