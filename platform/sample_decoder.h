// Sample files (WAV, Ogg Vorbis, FLAC ... whatever libsndfile reads) decoded whole into the
// mixer's format: stereo float at the mix rate. Mono is doubled, channels past two are
// dropped, other rates are converted linearly. A file cut short gives the frames it holds.
// Never throws; a failure answers false with a reason.
#pragma once

#include <string>

#include "platform/mixer.h"

namespace platform {

enum class DecodeError { kNone, kOpen, kFormat };

// `path` is a file-system path.
DecodeError DecodeSampleFile(const std::string& path, SampleAudio* out, std::string* reason);

}  // namespace platform
