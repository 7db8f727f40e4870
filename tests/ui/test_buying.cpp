// Buying levels: the purchase itself and hold-to-buy on the shared counter.
#include <gtest/gtest.h>

#include <string>

#include "platform/game.h"
#include "scene/scene_test_util.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "ui/buying.h"

namespace {

using scene::BuyTouch;
using scene::Repeat;
using scene_test::Hub;

// At level 1 ten levels cost k^2 + 10k summed over k = 1 to 10: 385 + 550 = 935. With 934 nothing
// is bought, not even nine levels, and the price stays. A purchase takes the price once, adds ten
// levels and stores the price of the next ten.
TEST(PayAndLevelUp, MultibuyLevelsAreBoughtAllOrNothingAndRepriced) {
    Hub s;
    GameState& g = s.g();
    g.multibuy = 10;
    scene::price_uni_dmg(g);  // as the multibuy switch leaves it
    ASSERT_EQ(g.universal_damage_cost, 935);
    const struct {
        double money;
        bool bought;
        double level, money_after, price_after;
    } cases[] = {
        {934, false, 1, 934, 935},
        // k^2 + 10k for k = 11 to 20 is the next price.
        {935, true, 11, 0, 4035},
        {1e6, true, 11, 1e6 - 935, 4035},
    };
    for (const auto& c : cases) {
        // Each case buys on its own copy, so the level and price it starts from are not those the
        // case before left behind.
        GameState copy = g;
        copy.money = c.money;
        EXPECT_EQ(scene::pay_and_level_up(copy, copy.money, copy.universal_damage_cost,
                                          copy.universal_damage_level, copy.multibuy,
                                          scene::price_uni_dmg),
                  c.bought)
            << c.money;
        EXPECT_EQ(copy.universal_damage_level, c.level) << c.money;
        EXPECT_EQ(copy.money, c.money_after) << c.money;
        EXPECT_EQ(copy.universal_damage_cost, c.price_after) << c.money;
    }
}

// A buy button of universal damage on the shared routine, as the strength training and the
// crafting panel drive theirs: 40 x 40 pixels from its position.
struct test_buy_button : platform::Entity {
    scene::HoldToBuy rule;
    Repeat repeat = Repeat::yes;

    void create() override {
        sprite_index = game().sprites().find("spr_pixel_block");
        image_xscale = image_yscale = 5;
    }
    // buy_touch runs in each frame, as it also keeps the shared hold counter; a purchase is tried
    // when it reports a touch that buys. Whether the money covers the price is left to
    // pay_and_level_up.
    void step() override {
        GameState& s = g();
        if (scene::buy_touch(world(), s, kind_name(), rule, repeat) != BuyTouch::none)
            scene::pay_and_level_up(s, s.money, s.universal_damage_cost, s.universal_damage_level,
                                    s.multibuy, scene::price_uni_dmg);
    }
};

constexpr double kButtonX = 100, kButtonY = 400;  // on the screen
constexpr double kTapX = kButtonX + 20, kTapY = kButtonY + 20;

// Puts the test button into the hub at a fixed screen point, by adding the camera to its place.
// The rule and repeat are set before its first step, and the money is ample, so a missing purchase
// comes from the touch rule.
struct Button : Hub {
    test_buy_button* button = nullptr;

    Button(bool buys_on_press, Repeat repeat) {
        h.world().kinds().add<test_buy_button>("test_buy_button");
        h.run(4);
        const auto& cam = h.world().camera();
        button = static_cast<test_buy_button*>(
            h.world().create("test_buy_button", cam.x + kButtonX, cam.y + kButtonY));
        button->rule.buys_on_press = buys_on_press;
        button->repeat = repeat;
        g().money = 1e9;
    }
    // Levels above the starting 1; with one level to a purchase this is the number of purchases.
    double bought() { return g().universal_damage_level - 1; }
    // One frame with the touch down at a screen point, pressed there or earlier elsewhere.
    void held_at(double x, double y) {
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = x;
        in.screen_y = y;
        h.game().frame(in, h.canvas());
    }
};

struct HoldCase {
    std::string name;
    bool buys_on_press;
    Repeat repeat;
    int held_frames;  // the press frame counted; 1 is a plain tap
    double purchases, counter;
};

class HeldBuyButton : public testing::TestWithParam<HoldCase> {};

// A hold repeats in its 10th frame and each one after. Twenty held frames give 11 repeats, frames
// 10 to 20, and one purchase from the press or the release: 12. The release frame adds nothing to
// the counter. Entries that only count still reach 20 but buy once; those without repeat leave it
// at 0.
TEST_P(HeldBuyButton, RepeatsFromTheTenthHeldFrameWhereTheEntryRepeats) {
    const HoldCase& c = GetParam();
    Button b(c.buys_on_press, c.repeat);
    // Already past ten, so unless the press started the count afresh, even a short hold would
    // repeat from its first frames.
    b.g().buycounter = 25;  // left by an earlier hold
    if (c.held_frames == 1)
        b.h.tap(kTapX, kTapY);
    else
        b.h.hold(kTapX, kTapY, c.held_frames);
    EXPECT_EQ(b.bought(), c.purchases);
    EXPECT_EQ(b.g().buycounter, c.counter);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldBuyButton,
                         testing::Values(HoldCase{"ReleaseTap", false, Repeat::yes, 1, 1, 1},
                                         HoldCase{"ReleaseNine", false, Repeat::yes, 9, 1, 9},
                                         HoldCase{"ReleaseTen", false, Repeat::yes, 10, 2, 10},
                                         HoldCase{"ReleaseTwenty", false, Repeat::yes, 20, 12, 20},
                                         HoldCase{"PressTap", true, Repeat::yes, 1, 1, 1},
                                         HoldCase{"PressNine", true, Repeat::yes, 9, 1, 9},
                                         HoldCase{"PressTen", true, Repeat::yes, 10, 2, 10},
                                         HoldCase{"PressTwenty", true, Repeat::yes, 20, 12, 20},
                                         HoldCase{"CountsOnly", false, Repeat::counts_only, 20, 1,
                                                  20},
                                         HoldCase{"NoRepeat", false, Repeat::no, 20, 1, 0},
                                         HoldCase{"PressNoRepeat", true, Repeat::no, 20, 1, 0}),
                         [](const auto& info) { return info.param.name; });

// Exactly one purchase per tap under either rule: the press buys and the release adds none, or the
// other way round.
TEST(BuyButtonTouch, TheTapBuysOnTheEdgeItsScreenNames) {
    for (bool on_press : {false, true}) {
        Button b(on_press, Repeat::yes);
        b.h.press(kTapX, kTapY);
        EXPECT_EQ(b.bought(), on_press ? 1 : 0) << "on press " << on_press;
        b.h.release(kTapX, kTapY);
        EXPECT_EQ(b.bought(), 1) << "on press " << on_press;
    }
}

TEST(BuyButtonTouch, ATouchSlidOntoTheButtonCountsOnFromTheLastHold) {
    Button b(false, Repeat::yes);
    b.h.hold(kTapX, kTapY, 12);  // 3 held purchases and the release
    ASSERT_EQ(b.bought(), 4);
    b.h.press(kTapX + 100, kTapY);
    EXPECT_EQ(b.g().buycounter, 12) << "a press beside the button leaves the count";
    // The count goes on from 12 to 13, already past the tenth frame, because just a press on the
    // button itself starts it again.
    b.held_at(kTapX, kTapY);
    EXPECT_EQ(b.bought(), 5) << "the first frame over the button already repeats";
}

TEST(BuyButtonTouch, TheCountRunsOnWhileTheStockFallsShort) {
    Button b(false, Repeat::yes);
    GameState& g = b.g();
    g.money = 0;
    b.h.press(kTapX, kTapY);
    // The press and these 14 frames bring the count to 15 with no money for a purchase. Once the
    // exact price is there, the next held frame buys one without waiting for ten new frames.
    for (int i = 0; i < 14; ++i) b.held_at(kTapX, kTapY);
    EXPECT_EQ(b.bought(), 0);
    g.money = g.universal_damage_cost;
    b.held_at(kTapX, kTapY);
    EXPECT_EQ(b.bought(), 1) << "the first covered frame buys at once";
}

}  // namespace
