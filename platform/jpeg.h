// JPEG decoding for the desktop wallpaper, on libjpeg-turbo's TurboJPEG API.
// Init, read the header, read the whole image into 24-bit blue-green-red rows (the BMP
// pixel layout: rows padded to the caller's pitch, optionally bottom-up), free.
// Grey pictures come out as 24-bit colour. Never throws; failures answer false.
#pragma once

#include <cstddef>
#include <cstdint>

struct JpegDecoder;

JpegDecoder* JPG_Init();
void JPG_Free(JpegDecoder* decoder);
// Width, height and channel count (1 grey, 3 colour, 4 CMYK) of the picture in data.
bool JPG_ReadHeader(JpegDecoder* decoder, const uint8_t* data, size_t size, int* width, int* height,
                    int* channels);
// Decodes into bgr, which holds height rows of pitch bytes (pitch >= width * 3).
bool JPG_ReadImage(JpegDecoder* decoder, const uint8_t* data, size_t size, uint8_t* bgr, int width,
                   int pitch, int height, bool bottom_up);
const char* JPG_Error(JpegDecoder* decoder);
