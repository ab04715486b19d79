/*
 * Decodes a texture's JPEG into 24-bit rows, writes them as a BMP, and separately points the
 * desktop at such a file. The two entry points are linked only through the path that BmpPath
 * builds, so a picture has to be converted before it can be set under the same bmpName. Each is a
 * chain of checks that logs and returns 0 at the first failure, and the step numbers in the log
 * show how far a run got.
 */
#include "engine/media/wallpaper.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/media/video.h"
#include "platform/bmp.h"
#include "platform/desktop_background.h"
#include "platform/jpeg.h"

namespace {

constexpr const char* kTag = "Q_VID";
// Larger pictures are refused before any buffer is made.
constexpr int kMaxSide = 16384;

// Placement per style: stretched, centred, tiled.
constexpr const char* kPlacements[] = {"stretched", "centered", "wallpaper"};

// The path is made absolute because the desktop need not share this program's working folder; if
// that fails, the folder is used as given. The extension is appended as text, so a dot inside
// bmpName survives.
std::string BmpPath(const char* bmpName) {
  std::filesystem::path folder = Q_GetStateStr(Q_STATE_USERDATA);
  if (folder.empty()) return "";  // no user folder: no picture, never one among the data
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  return ((error ? folder : absolute) / (std::string(bmpName) + ".bmp")).string();
}

// A backslash separates folders only on some platforms, while a forward slash works on all of
// them.
std::string NormalisedPath(const char* path) {
  std::string text = path;
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

void Step(const char* func, int step) { LOG_Module(LOG_INFO, kTag, func, "%i", step); }

}  // namespace

int VID_ConvertJpg2Bmp(const char* textureName, const char* bmpName) {
  static const char* const kFunc = "VID_ConvertJpg2Bmp";
  char file[1000];
  if (!VID_GetTextureFile(textureName, file, sizeof file)) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "texture desc was not found for \"%s\"", textureName);
    return 0;
  }
  const std::string jpegPath = NormalisedPath(file);
  std::ifstream in(jpegPath, std::ios::binary);
  if (!in) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "jpg file \"%s\" has not been opened", jpegPath.c_str());
    return 0;
  }
  Step(kFunc, 1);
  std::vector<uint8_t> jpeg;
  try {
    Step(kFunc, 2);
    jpeg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "memory has not been allocated for jpeg data");
    return 0;
  }
  in.close();
  Step(kFunc, 3);

  JpegDecoder* decoder = JPG_Init();
  if (!decoder) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "ijl has not been inited");
    return 0;
  }
  Step(kFunc, 4);
  int width = 0, height = 0, channels = 0;
  // The sizes are tested only after the header was read. The limit also bounds the buffer below:
  // 16384 x 3 bytes x 16384 rows is 805306368 bytes.
  if (!JPG_ReadHeader(decoder, jpeg.data(), jpeg.size(), &width, &height, &channels) ||
      width > kMaxSide || height > kMaxSide) {
    JPG_Free(decoder);
    LOG_Module(LOG_ERROR, kTag, kFunc, "jpg parameters has not been readed");
    return 0;
  }
  Step(kFunc, 5);
  // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 + 3 = 18, masked to 16, while
  // width 4 stays at 12.
  const int pitch = (width * 3 + 3) & ~3;
  std::vector<uint8_t> pixels;
  try {
    pixels.assign(static_cast<size_t>(pitch) * height, 0);
  } catch (const std::bad_alloc&) {
    JPG_Free(decoder);
    LOG_Module(LOG_ERROR, kTag, kFunc, "memory for bmp has not been allocated");
    return 0;
  }
  Step(kFunc, 6);
  Step(kFunc, 7);
  // Decoded bottom-up in blue-green-red order: the rows are already the BMP's pixel data.
  if (!JPG_ReadImage(decoder, jpeg.data(), jpeg.size(), pixels.data(), width, pitch, height,
                     true)) {
    JPG_Free(decoder);
    LOG_Module(LOG_ERROR, kTag, kFunc, "jpg has not been converted to bmp");
    return 0;
  }
  Step(kFunc, 8);
  // The compressed bytes are not used again, and clear alone would keep their memory while the BMP
  // is written.
  jpeg.clear();
  jpeg.shrink_to_fit();
  Step(kFunc, 9);

  // The rows only point into pixels, which must outlive the write; stride, layout and row order
  // must match what JPG_ReadImage was asked for.
  platform::PixelRows rows;
  rows.width = width;
  rows.height = height;
  rows.pixels = pixels.data();
  rows.stride = static_cast<size_t>(pitch);
  rows.layout = platform::PixelLayout::kBgr;
  rows.bottom_up = true;
  const std::string bmpPath = BmpPath(bmpName);
  if (!platform::WriteBmp24(bmpPath, rows)) {
    JPG_Free(decoder);
    LOG_Module(LOG_ERROR, kTag, kFunc, "bmp file \"%s\" has not been created", bmpPath.c_str());
    return 0;
  }
  // The headers, the pixels and the file are written in one piece; the trail stays complete.
  for (int step = 10; step <= 15; ++step) Step(kFunc, step);
  JPG_Free(decoder);
  Step(kFunc, 16);
  return 1;
}

int VID_SetWallpaper(const char* bmpName, int style) {
  static const char* const kFunc = "VID_SetWallpaper";
  // The style indexes kPlacements, so this range must follow its length.
  if (style < 0 || style > 2) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "wrong wallpaper style [%i]", style);
    return 0;
  }
  const std::string bmpPath = BmpPath(bmpName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(bmpPath, error)) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "bmp file \"%s\" was not found", bmpPath.c_str());
    return 0;
  }
  DesktopBackground* desktop = PLAT_GetDesktopBackground();
  if (!desktop->Open()) {
    LOG_Module(LOG_ERROR, kTag, kFunc, "reg key \"%s\" has not been opened", DESKTOP_SCHEMA);
    return 0;
  }
  Step(kFunc, 1);
  // From here every return closes the desktop first. Apply comes last and is skipped when the
  // picture could not be set.
  if (!desktop->SetPlacement(kPlacements[style])) {
    desktop->Close();
    LOG_Module(LOG_ERROR, kTag, kFunc, "reg key \"%s\\%s\" has not been changed", DESKTOP_SCHEMA,
               DESKTOP_KEY_OPTIONS);
    return 0;
  }
  if (!desktop->SetPicture(bmpPath.c_str()) || !desktop->Apply()) {
    desktop->Close();
    LOG_Module(LOG_ERROR, kTag, kFunc, "reg key \"%s\\%s\" has not been changed", DESKTOP_SCHEMA,
               DESKTOP_KEY_PICTURE);
    return 0;
  }
  Step(kFunc, 2);
  desktop->Close();
  Step(kFunc, 3);
  return 1;
}
