// Tracker music (MOD, XM, S3M, IT ...) through libopenmpt, rendered on demand at the mix
// rate from a copy of the file held in memory. Never throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mixer.h"

namespace platform {

// A source that repeats for ever when `loop` is set; null (with a reason) when the bytes are
// no module libopenmpt reads.
std::unique_ptr<MusicSource> OpenTrackerMusic(const std::vector<char>& bytes, bool loop,
                                              std::string* reason);

}  // namespace platform
