/*
 * Reads a sample file block by block into interleaved stereo floats and passes them through
 * Resample when the file's rate is not kMixRate. The output is written only after the last check,
 * so a failure leaves it untouched and fills the reason instead.
 */
#include "platform/sample_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

// Linear interpolation is plenty for short effects; our own files are at the mix rate.
std::vector<float> Resample(const std::vector<float>& in, int rate) {
  const size_t in_frames = in.size() / 2;
  // At half the mix rate, 100 frames become 200 and the step is 0.5: output frame 3 sits at 1.5,
  // midway between input frames 1 and 2.
  const size_t out_frames = size_t(double(in_frames) * kMixRate / rate);
  std::vector<float> out(out_frames * 2);
  const double step = double(rate) / kMixRate;
  for (size_t i = 0; i < out_frames; ++i) {
    const double pos = double(i) * step;
    const size_t a = size_t(pos);
    // The last input frame has no successor, so it is blended with itself.
    const size_t b = std::min(a + 1, in_frames - 1);
    const float t = float(pos - double(a));
    for (int ch = 0; ch < 2; ++ch)
      out[2 * i + ch] = in[2 * a + ch] + (in[2 * b + ch] - in[2 * a + ch]) * t;
  }
  return out;
}

}  // namespace

DecodeError DecodeSampleFile(const std::string& path, SampleAudio* out, std::string* reason) {
  // libsndfile tells a missing file from an unknown format only by its text; ask first.
  if (FILE* probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
  } else {
    *reason = "cannot open \"" + path + "\"";
    return DecodeError::kOpen;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    *reason = std::string("not a sample file: ") + sf_strerror(nullptr);
    return DecodeError::kFormat;
  }
  if (info.channels < 1 || info.samplerate < 1) {
    sf_close(file);
    *reason = "not a sample file";
    return DecodeError::kFormat;
  }
  std::vector<float> stereo;
  // libsndfile counts frames here, so the buffer needs 4096 times the channel count.
  std::vector<float> block(size_t(4096) * size_t(info.channels));
  for (;;) {
    const sf_count_t got = sf_readf_float(file, block.data(), 4096);
    if (got <= 0) break;
    for (sf_count_t i = 0; i < got; ++i) {
      const float* f = &block[size_t(i) * size_t(info.channels)];
      stereo.push_back(f[0]);
      stereo.push_back(info.channels > 1 ? f[1] : f[0]);
    }
  }
  sf_close(file);
  if (stereo.empty()) {
    *reason = "no sound in the file";
    return DecodeError::kFormat;
  }
  // This keeps the file's own rate, although the frames end up at the mix rate.
  out->source_rate = info.samplerate;
  out->frames = info.samplerate == kMixRate ? std::move(stereo) : Resample(stereo, info.samplerate);
  return DecodeError::kNone;
}

}  // namespace platform
