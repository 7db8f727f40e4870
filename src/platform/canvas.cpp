/*
 * Records draw calls as plain data so tests can ask what was drawn, and holds the text measuring
 * and outlining that canvases share. Calls are stored with the current offset already taken off,
 * so moving the offset later leaves earlier ones alone. The queries cover the calls since the last
 * begin_frame().
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/fonts.h"

namespace platform {

TextSize Canvas::measure(FontId font, std::string_view text) const {
    return fonts_.measure(font, text);
}

void RecordingCanvas::begin_frame(int background) {
    calls_.clear();
    background_ = background;
}

void RecordingCanvas::sprite(const SpriteDraw& d) {
    Call c{Kind::sprite, d, {}};
    // With an offset of 100, a sprite at scene x 130 is kept at screen x 30.
    c.sprite.x -= off_x_;
    c.sprite.y -= off_y_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::text(const TextDraw& d) {
    Call c{Kind::text, {}, d};
    c.text.x -= off_x_;
    c.text.y -= off_y_;
    calls_.push_back(std::move(c));
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, int colour, double alpha,
                           bool outline) {
    Call c{Kind::rect, {}, {}};
    c.x1 = x1 - off_x_;
    c.y1 = y1 - off_y_;
    c.x2 = x2 - off_x_;
    c.y2 = y2 - off_y_;
    c.colour = colour;
    c.alpha = alpha;
    c.outline = outline;
    calls_.push_back(std::move(c));
}

// The width is not recorded, so lines that differ only in width look the same to a test.
void RecordingCanvas::line(double x1, double y1, double x2, double y2, int colour, double alpha,
                           double) {
    Call c{Kind::line, {}, {}};
    c.x1 = x1 - off_x_;
    c.y1 = y1 - off_y_;
    c.x2 = x2 - off_x_;
    c.y2 = y2 - off_y_;
    c.colour = colour;
    c.alpha = alpha;
    calls_.push_back(std::move(c));
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.kind == Kind::text) out.push_back(c.text.text);
    return out;
}

bool RecordingCanvas::drew_text(std::string_view s) const {
    // Matches a whole text, not a part of one.
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.kind == Kind::text && c.text.text == s; });
}

bool RecordingCanvas::drew_sprite(SpriteId id) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.kind == Kind::sprite && c.sprite.sprite == id;
    });
}

void Canvas::text_outlined(const TextDraw& d) {
    TextDraw shadow = d;
    shadow.colour = c_black;
    for (const auto& o : kOutlineOffsets) {
        // Counted from d each time, so the offsets do not add up from copy to copy.
        shadow.x = d.x + o[0];
        shadow.y = d.y + o[1];
        text(shadow);
    }
    // Must come last, or the black copies would cover the coloured text.
    text(d);
}

}  // namespace platform
