#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"
#include "platform/device.h"

namespace platform {

// The rewarded-video advert service, kept locally: nothing is ever shown, but loading takes
// a while as it would, and tests raise the two answers a shown video gives.
class Adverts {
  public:
    explicit Adverts(DebugLog& log) : log_(log) {}

    void add_test_device(std::string id);
    const std::vector<std::string>& test_devices() const { return test_devices_; }
    void init(std::string video_unit, std::string app_id);
    bool initialised() const { return initialised_; }

    // A video is ready load_frames() frames later (an advert_loaded answer). Asking again while
    // one loads or is ready changes nothing; asking before init() does nothing.
    void load_video(std::string_view unit = {});
    bool video_ready() const { return ready_; }
    bool loading() const { return loading_; }
    int loads_asked() const { return loads_asked_; }

    // What tests set: the loading time and the answers of a shown video, which use it up.
    void set_load_frames(int frames) { load_frames_ = frames < 1 ? 1 : frames; }
    int load_frames() const { return load_frames_; }
    void raise_watched();
    void raise_closed();

    // Frame hooks, called by Services.
    void tick() { queue_.tick(); }
    void take_events(std::vector<AsyncEvent>& out) { queue_.take_due(out); }

  private:
    void answer(AsyncEvent::Type type);

    DebugLog& log_;
    std::vector<std::string> test_devices_;
    std::string video_unit_;
    std::string app_id_;
    bool initialised_ = false;
    bool loading_ = false;
    bool ready_ = false;
    int load_frames_ = 60;
    int loads_asked_ = 0;
    int next_id_ = 1;
    AsyncQueue queue_;
};

}  // namespace platform
