#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/adverts.h"
#include "platform/async_event.h"
#include "platform/attribution.h"
#include "platform/audio.h"
#include "platform/build_settings.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/frame_rate.h"
#include "platform/games_service.h"
#include "platform/input.h"
#include "platform/random.h"

namespace platform {

struct ServicesConfig {
    std::filesystem::path data_dir;
    uint64_t seed = 1;
    bool headless = true;
    std::string clock;  // "YYYY-MM-DDTHH:MM:SS" pins the clock; empty = the real one
    bool verbose = false;
};

// The device services one game uses.
class Services {
  public:
    explicit Services(const ServicesConfig& cfg);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Once per frame, before the world's frame: the pinned clock, fades, message box and the
    // services' answers move on by one frame.
    void begin_frame();
    // Answers that became due this frame: the games service's, then the adverts'.
    std::vector<AsyncEvent> take_events();
    // A touch that the services' own overlays (message box, leaderboards) take; true = taken.
    bool take_touch(const InputSnapshot& in);
    void draw_overlays(Canvas& c);

    const ServicesConfig& config() const { return cfg_; }
    const std::filesystem::path& data_dir() const { return cfg_.data_dir; }

    Random& random() { return random_; }
    Clock& clock() { return *clock_; }
    Audio& audio() { return *audio_; }
    Device& device() { return *device_; }
    GamesService& games() { return *games_; }
    Adverts& adverts() { return *adverts_; }
    Attribution& attribution() { return *attribution_; }
    DebugLog& log() { return log_; }
    // Real frame times in a window; headless runs count the fixed step.
    FrameRate& frame_rate() { return frame_rate_; }
    const BuildSettings& settings() const { return settings_; }

    static constexpr const char* kZoneFile = "clock.ini";

  private:
    ServicesConfig cfg_;
    BuildSettings settings_;
    DebugLog log_;
    Random random_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<GamesService> games_;
    std::unique_ptr<Adverts> adverts_;
    std::unique_ptr<Attribution> attribution_;
    FrameRate frame_rate_;
};

}  // namespace platform
