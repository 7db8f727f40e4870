#pragma once
#include <optional>
#include <string>

#include "platform/entity.h"
#include "ui/buying.h"

struct GameState;

// The action button and the can-buy marker every catalogue screen stands at its bottom edge
// (the shops' Purchase, the book's Activate, the office's Retire): one frame and one
// arithmetic of scales, each screen's rule in its hooks and its pulse.
namespace shops {

// How the button's scale answers a press and settles back.
struct ButtonPulse {
    // true: a press multiplies the scale by `press` and a frame without one divides it by
    // `settle`, never below the placed scale; false: a press sets `press` times the placed
    // scale unless it stands above that, and every frame takes `settle` off a scale more
    // than `tolerance` above the placed one.
    bool swell;
    double press, settle;
    // Added a frame while it stands offered more than `tolerance` below its placed scale.
    double growth;
    double tolerance = 0;
    // A scale closer than this to the placed one becomes it.
    double snap = 0;
};

// What a screen's action button says and how it answers: part of the screen's definition.
struct ActionRule {
    const char* label;
    // Whether a release still acts while the curtain closes.
    bool acts_closed;
    ButtonPulse pulse;
};

// The shops' Purchase: it bounces on a release, reads releases while the curtain closes, and
// its steps of 0.1 and 0.6, not exact in binary, land on the placed scale within a hair.
inline constexpr ActionRule kPurchase{
    "Purchase", true, {.swell = false, .press = 1.1, .settle = 0.1, .growth = 0.6, .snap = 1e-9}};

// Stands at its placed scene spot (not on the panel) while its screen offers the pick,
// elsewhere at x -2000 with scale 0. Its draw shows it, places it, reads the tap and
// settles, in that order; a screen that reads taps only while open skips the rest closed.
struct ActionButton : platform::Entity {
    double xorig = 0, yorig = 0, xscaleorig = 1, yscaleorig = 1;
    void draw(platform::Canvas& c) override;

  protected:
    struct Rule {
        double GameState::*flag;
        int scene;
        ActionRule action;
    };
    using Touch = scene::BuyTouch;

    void setup_action(const Rule& rule, const char* button, const char* coin);
    // Whether its screen stands in the scene at all; nothing runs without it.
    virtual bool ready() const { return true; }
    // What it works out each frame before anything reads it.
    virtual void before() {}
    virtual bool offered() const { return true; }
    // The line under the label; none: no line.
    virtual std::optional<std::string> price() const { return std::nullopt; }
    // Between the price and the coin: a picture that follows the pick.
    virtual void restyle() {}
    // What it draws after the coin.
    virtual void show_more(platform::Canvas&) const {}
    virtual Touch touch();
    virtual void act(Touch touch) = 0;

    platform::SpriteId coin_ = platform::kNoSprite;

  private:
    bool up() const;
    void show(platform::Canvas& c);
    void place();
    void press();
    void settle();

    std::optional<Rule> rule_;
};

// Stands at its placed scene spot while its screen says the pick can be bought, else at
// x -2000; drawn only while its screen is open. A late marker decides after drawing, so it
// answers a frame late.
struct OfferMarker : platform::Entity {
    double xorig = 0, yorig = 0;
    void draw(platform::Canvas& c) override;

  protected:
    void setup_offer(double GameState::*flag, bool late);
    virtual bool ready() const { return true; }
    virtual bool shows() const = 0;

  private:
    double GameState::*flag_ = nullptr;
    bool late_ = false;
};

}  // namespace shops
