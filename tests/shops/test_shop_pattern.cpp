// The parts of the shop pattern that the gold shop does not use: arrows that step through
// more pages and wrap, and a button that repeats while held. A small shop on the gem shop's
// levels shows them.
#include <gtest/gtest.h>

#include <string>

#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;
namespace place = shops::place;

// The definition and the harness's scene entry both take this number, so the shop belongs to the
// scene the tests enter.
constexpr int kScene = 91;

// Entry 4 costs 10 at each level the tests reach, and their sums rest on it: 55 gems buy five and
// leave 5.
std::vector<shops::ShopEntry> test_entries() {
    return {{4, "Four", "", "", "", "", 10},
            {5, "Five", "", "", "", "", 20},
            {6, "Six", "", "", "", "", 30}};
}

// Returned by reference so that a purchase can draw on the balance itself; the entry number is
// ignored because all three entries share one currency.
double& gems(GameState& g, int) {
    return g.enchants;
}

// A balance equal to the price is enough. The cap is looked up under shop 4, the number the
// definition also carries.
bool below_cap(const GameState& g, int e, double price) {
    return g.enchants >= price && !shops::at_cap(g, 4, e);
}

std::vector<shops::StatusLine> no_lines(const GameState&, const shops::ShopEntry&) {
    return {};
}

// Entry 4 repeats while held; the others buy on the release only.
scene::Repeat repeats(int e) {
    return e == 4 ? scene::Repeat::yes : scene::Repeat::no;
}

// One level per purchase, so the level reached in the hold tests is also the number of purchases.
double one(const GameState&, int) {
    return 1;
}

const shops::ShopDef& test_shop() {
    // Built on the first call and then shared: the panel, the button, the marker and the
    // placements get the same object, so they agree on pages, prices and kind names.
    static const shops::ShopDef kDef = [] {
        shops::ShopDef d;
        d.shop = 4;
        d.panel = "shop_tausta_4";
        d.flag = &GameState::craft_menu_open_shop4;
        d.scene = kScene;
        // One entry to a page gives three pages, so a page turn has to change the selection as
        // well.
        d.tabs = shops::one_tab({{4}, {5}, {6}});
        d.anchor = 4;
        d.entries = test_entries;
        d.currency = gems;
        d.marker_shows = below_cap;
        d.arrows = shops::ArrowRule::step_and_wrap;
        d.status = no_lines;
        d.price_text = shops::shop_price_text;
        d.hold = repeats;
        d.levels = one;
        d.after_purchase = nullptr;
        d.reprice = nullptr;
        // The button and marker names here have to match those registered in TestShop.
        d.kinds = {.icons = "shop4_item_",
                   .arrow_right = "shop_arrow_right",
                   .arrow_left = "shop_arrow_left",
                   .button = "test_button",
                   .frame = "shop_kehys",
                   .marker = "test_marker"};
        return d;
    }();
    return kDef;
}

struct test_panel : shops::ShopPanel {
    void create() override { setup_shop(test_shop()); }
};
struct test_button : shops::PurchaseButton {
    void create() override { setup_button(test_shop(), "spr_hud_gem"); }
};
struct test_marker : shops::CanBuyMarker {
    void create() override { setup_marker(test_shop()); }
};

// Registers the test kinds before entering the scene, because the placements refer to them by
// name. The panel is then found by its type, so "shop_tausta_4" has to create a test_panel.
struct TestShop {
    Harness h;
    TestShop() {
        testing_support::past_tutorial_and_daily_reward(h);
        auto& k = h.world().kinds();
        k.add<test_panel>("shop_tausta_4");
        k.add<test_button>("test_button");
        k.add<test_marker>("test_marker");
        h.enter(kScene, 360, 640, shops::placements(test_shop()));
        h.run(8);
    }
    shops::ShopPanel& panel() { return *h.first<test_panel>(); }
    void tap(const platform::Entity* e) { h.tap(e->x, e->y); }
};

TEST(ShopPattern, ArrowsStepThroughThePagesAndWrapSelectingEachPagesFirstSlot) {
    TestShop s;
    const platform::Entity* left = s.h.first<shop_arrow_left>();
    const platform::Entity* right = s.h.first<shop_arrow_right>();
    struct Turn {
        const platform::Entity* arrow;
        int page, selected;
    };
    // The shop opens on page 1 of 3, and page p holds entry p + 3. The first left turn wraps from
    // 1 to 3 and the second right turn wraps from 3 to 1; the last turn ends on page 2, the page
    // the text check expects.
    const Turn turns[] = {{left, 3, 6}, {left, 2, 5}, {right, 3, 6}, {right, 1, 4}, {right, 2, 5}};
    for (const Turn& t : turns) {
        s.tap(t.arrow);
        EXPECT_EQ(s.panel().page, t.page);
        EXPECT_EQ(s.panel().item_selected, t.selected);
        EXPECT_EQ(s.panel().popin.counter(), 2) << "the pop-in starts again";
    }
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("Page 2/3"));
}

// With h held frames the repeats fall on frames 10 to h, which is h - 9 purchases, and the release
// adds one. So 30 frames buy 21 + 1 = 22, 10 frames buy 1 + 1 = 2, and 9 frames buy just the one
// at the release.
TEST(ShopPattern, AHoldOnARepeatingEntryBuysFromTheTenthHeldFrameAndOnceMoreAtTheRelease) {
    struct Case {
        int page_turns;  // to the entry's page
        int entry;
        int frames;
        double bought;
    };
    // A hold of h frames buys h - 8 times where it repeats, once where it does not.
    const Case cases[] = {{0, 4, 30, 22}, {0, 4, 10, 2}, {0, 4, 9, 1}, {1, 5, 30, 1}};
    for (const Case& c : cases) {
        TestShop s;
        for (int i = 0; i < c.page_turns; ++i) s.tap(s.h.first<shop_arrow_right>());
        s.h.g().enchants = 1e6;
        s.h.run(1);
        s.h.hold(place::button_x, place::button_y, c.frames);
        EXPECT_EQ(s.h.g().shop4_item_level_[c.entry], c.bought)
            << "entry " << c.entry << " held " << c.frames;
        // One price times the count is enough because the price does not rise with the level: 22
        // purchases at 10 take 220.
        EXPECT_EQ(s.h.g().enchants, 1e6 - c.bought * s.panel().item_cost(c.entry));
    }
}

TEST(ShopPattern, ARepeatStopsWhenTheCurrencyRunsOut) {
    TestShop s;
    s.h.g().enchants = 55;  // five of entry 4, and 5 over
    // Thirty frames would buy 22 with enough currency. Here the fifth purchase leaves 5, less than
    // the price of 10, so neither the later repeats nor the release buys more.
    s.h.hold(place::button_x, place::button_y, 30);
    EXPECT_EQ(s.h.g().shop4_item_level_[4], 5);
    EXPECT_EQ(s.h.g().enchants, 5);
}

}  // namespace
