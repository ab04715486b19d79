/*
 * Wraps one TurboJPEG handle in a heap object that the caller owns from JPG_Init to JPG_Free.
 * JPG_ReadHeader gives the size needed to allocate the buffer that JPG_ReadImage fills, and after
 * a TurboJPEG failure JPG_Error has that handle's message.
 */
#include "platform/jpeg.h"

#include <turbojpeg.h>

struct JpegDecoder {
  tjhandle handle;
};

JpegDecoder* JPG_Init() {
  tjhandle handle = tjInitDecompress();
  if (!handle) return nullptr;
  return new JpegDecoder{handle};
}

void JPG_Free(JpegDecoder* decoder) {
  if (!decoder) return;
  tjDestroy(decoder->handle);
  delete decoder;
}

bool JPG_ReadHeader(JpegDecoder* decoder, const uint8_t* data, size_t size, int* width, int* height,
                    int* channels) {
  if (!decoder || !data || size == 0) return false;
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(decoder->handle, data, static_cast<unsigned long>(size), width, height,
                          &subsampling, &colorspace) != 0)
    return false;
  switch (colorspace) {
    case TJCS_GRAY:
      *channels = 1;
      break;
    case TJCS_CMYK:
    case TJCS_YCCK:
      *channels = 4;
      break;
    default:
      *channels = 3;
      break;
  }
  return *width > 0 && *height > 0;
}

bool JPG_ReadImage(JpegDecoder* decoder, const uint8_t* data, size_t size, uint8_t* bgr, int width,
                   int pitch, int height, bool bottom_up) {
  // A row must hold its pixels: a width of 5 needs 15 bytes, so a BMP pitch of 16 passes.
  if (!decoder || !data || !bgr || pitch < width * 3) return false;
  const int flags = TJFLAG_ACCURATEDCT | (bottom_up ? TJFLAG_BOTTOMUP : 0);
  return tjDecompress2(decoder->handle, data, static_cast<unsigned long>(size), bgr, width, pitch,
                       height, TJPF_BGR, flags) == 0;
}

// The text lives in the handle, so copy it before JPG_Free.
const char* JPG_Error(JpegDecoder* decoder) {
  return decoder ? tjGetErrorStr2(decoder->handle) : "no decoder";
}
