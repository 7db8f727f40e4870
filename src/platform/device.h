#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async_event.h"
#include "platform/build_settings.h"
#include "platform/canvas.h"
#include "platform/debug_log.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace platform {

// Answers that device services give on a later frame, as the real ones would.
class AsyncQueue {
  public:
    void tick() { ++frame_; }
    // Due `delay` frames from now (at least the next frame). `deliver` runs when the answer
    // is handed out, so a service's state changes in the frame its answer arrives.
    void post(AsyncEvent ev, int delay, std::function<void(AsyncEvent&)> deliver = {});
    // Moves the answers that are due into `out`, oldest first.
    void take_due(std::vector<AsyncEvent>& out);
    int pending() const { return int(items_.size()); }

  private:
    struct Item {
        long long due;
        long long seq;
        AsyncEvent ev;
        std::function<void(AsyncEvent&)> deliver;
    };
    std::vector<Item> items_;
    long long frame_ = 0;
    long long seq_ = 0;
};

// The phone around the game: network, message box, web pages, power saving, ending the app.
class Device {
  public:
    Device(const BuildSettings& settings, DebugLog& log, bool headless);

    bool network_up() const { return network_up_; }
    void set_network_up(bool up) { network_up_ = up; }

    // A box over the game for about three seconds or until tapped; the game goes on.
    // Messages shown while one is up wait their turn.
    void show_message(std::string text);
    bool message_showing() const { return !messages_.empty(); }
    const std::string& message() const;

    // Only the build's own addresses open, through SDL (never a shell); a headless run only
    // records them. False for any other address or when the system refuses.
    bool open_url(std::string_view url);
    const std::vector<std::string>& opened_urls() const { return opened_; }

    void power_saving_off();
    bool power_saving() const { return power_saving_; }

    void end_app() { end_requested_ = true; }
    bool end_requested() const { return end_requested_; }

    std::string platform_name() const;
    bool mobile() const;  // Android or iOS

    // Frame hooks, called by Services.
    void tick();
    bool take_touch(const InputSnapshot& in);
    void draw(Canvas& c);

    static constexpr int kMessageFrames = 90;

  private:
    const BuildSettings& settings_;
    DebugLog& log_;
    bool headless_;
    bool network_up_ = true;
    bool power_saving_ = true;
    bool end_requested_ = false;
    std::vector<std::string> messages_;
    int message_frames_ = 0;
    Box message_box_;  // where the box was last drawn, in screen pixels
    std::vector<std::string> opened_;
};

// Splits text into lines no wider than `width` in the font, at spaces where it can.
std::vector<std::string> wrap_text(const Canvas& c, FontId font, std::string_view text,
                                   double width);

}  // namespace platform
