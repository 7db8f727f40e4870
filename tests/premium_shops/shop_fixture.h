#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "support/harness.h"

namespace premium_testing {

namespace place = shops::place;

inline constexpr int kComeIn = 8;  // frames the panel takes from -400 to its place, and one more
inline constexpr int kYellow = 65535, kPink = 16754163, kOrange = 4235519, kGreen = 65280;

// A game past its tutorial standing in one of the two shops.
template <class Panel>
struct InShop {
    testing_support::Harness h;
    explicit InShop(int scene) {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scene);
        h.run(kComeIn);
    }
    GameState& g() { return h.g(); }
    Panel& panel() { return *h.template first<Panel>(); }
    shops::ShopIcon* icon(int entry) { return panel().icon(entry); }
    void tap_on(const platform::Entity& e) { h.tap(e.x, e.y); }
    void tap_icon(int entry) { tap_on(*icon(entry)); }
    void tap_button() { h.tap(place::button_x, place::button_y); }
    // Holds the touch on the button for `frames` frames, the press among them, and releases it.
    void hold_button(int frames) { h.hold(place::button_x, place::button_y, frames); }
    // One frame of a touch held on the button, without a press.
    void held_on_button() {
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = place::button_x;
        in.screen_y = place::button_y;
        h.game().frame(in, h.canvas());
    }

    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    std::vector<platform::SpriteDraw> drawn(const char* name) {
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite &&
                c.sprite.sprite == sprite(name))
                out.push_back(c.sprite);
        return out;
    }
    // Where and in which colour a text was drawn last frame (its outline aside).
    struct Text {
        double y = std::nan("");
        int colour = -1;
    };
    Text text(const std::string& t) {
        Text out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.text == t &&
                c.text.colour != platform::c_black)
                out = {c.text.y, c.text.colour};
        return out;
    }
    bool drew(const std::string& t) { return h.canvas().drew_text(t); }
};

}  // namespace premium_testing
