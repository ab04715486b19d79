#include "platform/tracker_music.h"

#include <libopenmpt/libopenmpt.hpp>
#include <sstream>

namespace platform {

namespace {

constexpr int kStereoSeparation = 50;  // percent

class TrackerMusic : public MusicSource {
 public:
  explicit TrackerMusic(std::unique_ptr<openmpt::module> module) : module_(std::move(module)) {}

  size_t Read(float* stereo, size_t frames) override {
    try {
      return module_->read_interleaved_stereo(kMixRate, frames, stereo);
    } catch (...) {
      return 0;  // a module that breaks while playing simply ends
    }
  }

  void Restart() override {
    try {
      module_->set_position_order_row(0, 0);
    } catch (...) {
    }
  }

 private:
  std::unique_ptr<openmpt::module> module_;
};

}  // namespace

std::unique_ptr<MusicSource> OpenTrackerMusic(const std::vector<char>& bytes, bool loop,
                                              std::string* reason) {
  std::ostringstream log;  // libopenmpt's chatter would go to stderr otherwise
  try {
    auto module = std::make_unique<openmpt::module>(bytes, log);
    module->set_repeat_count(loop ? -1 : 0);
    // Four-channel modules pan their voices hard left and right; halfway sits better in a mix.
    module->set_render_param(openmpt::module::RENDER_STEREOSEPARATION_PERCENT, kStereoSeparation);
    return std::make_unique<TrackerMusic>(std::move(module));
  } catch (const std::exception& e) {
    *reason = e.what();
  } catch (...) {
    *reason = "not a tracker module";
  }
  return nullptr;
}

}  // namespace platform
