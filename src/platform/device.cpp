/*
 * Delays service answers by frames and runs the message box and web links. In AsyncQueue, post()
 * stamps an answer with its due frame, tick() moves the frame on and take_due() hands out what has
 * come due. In Device, show_message() queues a text, draw() lays out the front one with
 * wrap_text() and records its box, and take_touch() tests touches against that box. A message
 * leaves the queue by a release on its box or when tick() has counted its frames down.
 */
#include "platform/device.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {

void AsyncQueue::post(AsyncEvent ev, int delay, std::function<void(AsyncEvent&)> deliver) {
    // At frame 10 a delay of 0 still gives due frame 11. The sequence number keeps answers due in
    // the same frame in posting order.
    items_.push_back({frame_ + std::max(1, delay), seq_++, std::move(ev), std::move(deliver)});
}

void AsyncQueue::take_due(std::vector<AsyncEvent>& out) {
    std::vector<Item> due;
    auto split = std::stable_partition(items_.begin(), items_.end(),
                                       [&](const Item& i) { return i.due > frame_; });
    // Due items leave items_ before any deliver runs, so a deliver that calls post() cannot
    // disturb this loop; its new answer waits for a later frame.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
    items_.erase(split, items_.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& i : due) {
        // Runs before the move, so changes it makes to the event reach the caller.
        if (i.deliver) i.deliver(i.ev);
        out.push_back(std::move(i.ev));
    }
}

Device::Device(const BuildSettings& settings, DebugLog& log, bool headless)
    : settings_(settings), log_(log), headless_(headless) {}

void Device::show_message(std::string text) {
    // Only the first message starts the count; a queued one must not lengthen the time of the one
    // showing.
    if (messages_.empty()) message_frames_ = kMessageFrames;
    messages_.push_back(std::move(text));
}

const std::string& Device::message() const {
    static const std::string none;
    return messages_.empty() ? none : messages_.front();
}

bool Device::open_url(std::string_view url) {
    std::string u(url);
    if (!settings_.allows_address(u)) {
        log_.write("refused to open " + u);
        return false;
    }
    // Recorded before the attempt, so an allowed address stays listed even when SDL fails to open
    // it.
    opened_.push_back(u);
    if (headless_) return true;
    if (SDL_OpenURL(u.c_str()) != 0) {
        log_.write("could not open " + u + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::power_saving_off() {
    // A desktop has nothing to switch; the call is kept so start-up reads the same everywhere.
    power_saving_ = false;
}

std::string Device::platform_name() const {
    return SDL_GetPlatform();
}

bool Device::mobile() const {
    std::string p = platform_name();
    return p == "Android" || p == "iOS";
}

void Device::tick() {
    if (messages_.empty()) return;
    if (--message_frames_ > 0) return;
    messages_.erase(messages_.begin());
    message_frames_ = kMessageFrames;
    // The next text may need another size, so touches pass through until draw() has measured it.
    message_box_ = {};
}

bool Device::take_touch(const InputSnapshot& in) {
    if (messages_.empty() || message_box_.empty()) return false;
    if (!(in.pressed || in.held || in.released)) return false;
    if (!message_box_.contains(in.screen_x, in.screen_y)) return false;
    // A press or hold on the box is swallowed but leaves it up; only the release dismisses it.
    if (in.released) {
        messages_.erase(messages_.begin());
        message_frames_ = kMessageFrames;
        message_box_ = {};
    }
    return true;
}

std::vector<std::string> wrap_text(const Canvas& c, FontId font, std::string_view text,
                                   double width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    // Going up to and including size() handles the last word, even an empty one; end + 1 then ends
    // the loop.
    while (i <= text.size()) {
        size_t end = text.find_first_of(" \n", i);
        if (end == std::string_view::npos) end = text.size();
        std::string word(text.substr(i, end - i));
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word too wide by itself is kept whole on its own line, so a returned line can exceed
        // width.
        if (!line.empty() && c.measure(font, candidate).w > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        if (end < text.size() && text[end] == '\n') {
            lines.push_back(line);
            line.clear();
        }
        i = end + 1;
    }
    // A final newline adds no blank line, but empty text still yields one line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void Device::draw(Canvas& c) {
    if (messages_.empty()) return;
    constexpr double kScreenW = 360, kScreenH = 640, kPad = 14, kMaxText = 300;
    const FontId font = FontId::fnt_main;
    auto lines = wrap_text(c, font, messages_.front(), kMaxText);
    double w = 0, line_h = 0;
    for (const auto& l : lines) {
        TextSize s = c.measure(font, l.empty() ? " " : l);
        w = std::max(w, s.w);
        line_h = std::max(line_h, s.h);
    }
    // Wrapped text of 300 gives a box of 328; the cap of 352 only matters for a single word wider
    // than 324.
    double bw = std::min(kScreenW - 8, w + 2 * kPad);
    double bh = line_h * double(lines.size()) + 2 * kPad;
    double x = (kScreenW - bw) / 2, y = (kScreenH - bh) / 2;
    message_box_ = {x, y, bw, bh};
    c.rect(x, y, x + bw, y + bh, 0x302418, 0.92, false);
    c.rect(x, y, x + bw, y + bh, 0x7FC8E8, 1, true);
    TextDraw t;
    t.font = font;
    t.halign = HAlign::center;
    t.valign = VAlign::top;
    t.x = kScreenW / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        t.y = y + kPad + line_h * double(i);
        t.text = lines[i];
        draw_text_outlined(c, t);
    }
}

}  // namespace platform
