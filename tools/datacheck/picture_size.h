// The pixel size of a PNG or JPEG file, read from its header alone.
#pragma once

#include <string>

// False when the file is missing, neither PNG nor JPEG, or cut short before its size.
bool PictureSize(const std::string& path, int& width, int& height);
