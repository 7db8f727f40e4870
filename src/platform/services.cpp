/*
 * Builds one game's device services from a config and hands each frame's work on to them. Call
 * begin_frame first, as it moves the services on, then take_events for the answers. Drawing and
 * touch pass through the same two overlay owners in opposite orders, so the one drawn last is
 * asked first.
 */
#include "platform/services.h"

namespace platform {

namespace {

// Text that does not parse is logged and falls through to the real clock. Only that clock is given
// the zone file, and only when there is a data directory.
std::unique_ptr<Clock> make_clock(const ServicesConfig& cfg, DebugLog& log) {
    if (!cfg.clock.empty()) {
        double days = 0;
        if (Clock::parse_text(cfg.clock, days)) return std::make_unique<Clock>(days);
        log.write("clock: \"" + cfg.clock + "\" is not YYYY-MM-DDTHH:MM:SS; using the real one");
    }
    auto c = std::make_unique<Clock>();
    if (!cfg.data_dir.empty()) c->remember_zone_in(cfg.data_dir / Services::kZoneFile);
    return c;
}

}  // namespace

// Members are built in the order the class declares them, and that order matters: the clock may
// write to the log, and the games service takes the device and a stamp from the clock.
Services::Services(const ServicesConfig& cfg)
    : cfg_(cfg),
      settings_(build_settings()),
      log_(cfg.verbose),
      random_(cfg.seed),
      clock_(make_clock(cfg_, log_)),
      audio_(std::make_unique<Audio>(cfg.headless, log_)),
      device_(std::make_unique<Device>(settings_, log_, cfg.headless)),
      games_(std::make_unique<GamesService>(settings_, *device_, log_, cfg.data_dir,
                                            Clock::stamp(clock_->now_days()))),
      adverts_(std::make_unique<Adverts>(log_)),
      attribution_(std::make_unique<Attribution>(log_)),
      frame_rate_(cfg.headless ? FrameRate::fixed_step(kFramesPerSecond) : FrameRate::real_time()) {
}

Services::~Services() = default;

void Services::begin_frame() {
    frame_rate_.begin_frame();
    clock_->tick_frame();
    audio_->tick();
    device_->tick();
    games_->tick();
    adverts_->tick();
}

std::vector<AsyncEvent> Services::take_events() {
    std::vector<AsyncEvent> out;
    games_->take_events(out);
    adverts_->take_events(out);
    return out;
}

bool Services::take_touch(const InputSnapshot& in) {
    // The message box sits on top of the leaderboards, so it answers first.
    if (device_->take_touch(in)) return true;
    return games_->take_touch(in);
}

void Services::draw_overlays(Canvas& c) {
    games_->draw(c);
    device_->draw(c);
}

}  // namespace platform
