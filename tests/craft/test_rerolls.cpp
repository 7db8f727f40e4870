// Amulet rerolls and tome rewrites: the slot counts and the choice of slot, the prices by
// locks, the rolls and what a reroll writes and uploads, the cool-down, the slot icons with
// their frame, and the banner of a new tome slot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "craft/amulet_slots.h"
#include "craft/craft_setup.h"
#include "craft/rerolls.h"
#include "field/nodes.h"
#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using G = GameState;
using testing_support::Harness;
namespace place = craft::place;

struct Point {
    double x, y;
};
// Screen centres: the buttons are 12 x 12 pictures drawn at twice their size from their
// corner, the slot icons stand on their centres.
constexpr Point kReroll{place::reroll_x + 12, place::reroll_y + 12};
constexpr Point kLocks[3] = {{place::head_x + 12, place::upgrade_y + 12},
                             {place::wood_x + 12, place::upgrade_y + 12},
                             {place::handle_x + 12, place::upgrade_y + 12}};
constexpr Point slot_point(int n) {
    return {place::slot_x + place::slot_step * (n - 1), place::slot_y};
}
constexpr Point kTomeTab{place::tab_x + 8, place::tab_y + place::tab_step * 5 + 8};
constexpr int kSlideIn = 40;

// What a test needs of each kind: its tab, purse, locks and parts, and how the game opens
// its slots.
struct Kind {
    const char* name;
    int tab;
    double G::*purse;
    double G::*selected;
    std::array<state::Entries<3> G::*, 3> types, rarities;
    std::array<double G::*, 3> locks;
    std::array<double, 3> prices;  // by 0, 1 and 2 locks
    const char* label;
    void (*open_slots)(GameState& g, int slots);
};

const Kind kAmulet = {
    "amulet",
    5,
    &G::enchants,
    &G::amulet_slot_selected,
    {&G::amulet_chain_, &G::amulet_gem_, &G::amulet_enchant_},
    {&G::amulet_chain_rarity_, &G::amulet_gem_rarity_, &G::amulet_enchant_rarity_},
    {&G::craft1_locked, &G::craft2_locked, &G::craft3_locked},
    {1, 5, 10},
    "REROLL MODS",
    [](GameState& g, int slots) {
        g.shop2_item_level_[32] = slots >= 2 ? 1 : 0;  // "Amulet Pouch"
        g.shop4_item_level_[14] = slots >= 3 ? 1 : 0;  // "Amulet Bag"
    },
};

const Kind kTome = {
    "tome",
    6,
    &G::legacy2,
    &G::tome_slot_selected,
    {&G::tome_chain_, &G::tome_gem_, &G::tome_enchant_},
    {&G::tome_chain_rarity_, &G::tome_gem_rarity_, &G::tome_enchant_rarity_},
    {&G::craft1_locked_tome, &G::craft2_locked_tome, &G::craft3_locked_tome},
    {2, 4, 6},
    "REWRITE TOME",
    [](GameState& g, int slots) {
        const int keepers[] = {41, 45, 49};
        for (int i = 0; i < 3; ++i) g.collected_enemy_[keepers[i]] = i < slots ? 1 : 0;
    },
};

const Kind* const kKinds[] = {&kAmulet, &kTome};

// A game past its tutorial and today's reward, in the hub with the crafting panel open on
// the kind's tab and as many of its slots open as asked.
struct Workshop {
    Harness h;
    const Kind& k;
    Workshop(const Kind& kind, int slots = 1, bool open = true) : k(kind) {
        testing_support::past_tutorial_and_daily_reward(h);
        k.open_slots(g(), slots);
        g().craft_menu_open = open ? 1 : 0;
        g().craft_menu_selected = k.tab;
        h.go(scenes::rm_main);
        h.run(kSlideIn);
    }
    GameState& g() { return h.g(); }
    void tap(Point p) { h.tap(p.x, p.y); }
    double& type(int slot, int part) { return (g().*k.types[part])[slot]; }
    double& rarity(int slot, int part) { return (g().*k.rarities[part])[slot]; }
    std::array<double, 6> slot_parts(int slot) {
        return {type(slot, 0),   type(slot, 1),   type(slot, 2),
                rarity(slot, 0), rarity(slot, 1), rarity(slot, 2)};
    }
    // Whether a text was drawn on the line under an entity's top, ending left of it.
    bool drew_under(const platform::Entity& e, const std::string& text) {
        const auto& cam = h.world().camera();
        for (const auto& call : h.canvas().calls())
            if (call.kind == platform::RecordingCanvas::Kind::text && call.text.text == text &&
                call.text.halign == platform::HAlign::right && call.text.x < e.x - cam.x &&
                call.text.y == e.y - cam.y + 12)
                return true;
        return false;
    }
    // Whether a sprite of this entity was drawn where it stands, this frame.
    bool drawn(const platform::Entity& e, int frame = -1) {
        const auto& cam = h.world().camera();
        for (const auto& call : h.canvas().calls())
            if (call.kind == platform::RecordingCanvas::Kind::sprite &&
                call.sprite.sprite == e.sprite_index && call.sprite.x == e.x - cam.x &&
                call.sprite.y == e.y - cam.y && (frame < 0 || call.sprite.frame == frame))
                return true;
        return false;
    }
};

void expect_rolled(Workshop& w, int slot, int part) {
    const double t = w.type(slot, part), r = w.rarity(slot, part);
    EXPECT_TRUE(t >= 1 && t <= 21 && t == std::floor(t)) << "type " << t;
    EXPECT_TRUE(r >= 1 && r <= 10 && r == std::floor(r)) << "rarity " << r;
}

TEST(SlotCounts, AmuletSlotsFromTheTwoItemsTomeSlotsFromTheKeepersBeaten) {
    Workshop w(kAmulet);
    GameState& g = w.g();
    struct Case {
        double pouch, bag, slots;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 2}, Case{0, 1, 2}, Case{1, 1, 3}}) {
        g.shop2_item_level_[32] = c.pouch;
        g.shop4_item_level_[14] = c.bag;
        w.h.run(1);
        EXPECT_EQ(g.amulet_slots, c.slots) << c.pouch << " " << c.bag;
    }
    struct Keepers {
        double k41, k45, k49, slots;
    };
    for (const Keepers c :
         {Keepers{0, 0, 0, 0}, Keepers{0, 0, 1, 1}, Keepers{3, 0, 1, 2}, Keepers{1, 1, 1, 3}}) {
        g.collected_enemy_[41] = c.k41;
        g.collected_enemy_[45] = c.k45;
        g.collected_enemy_[49] = c.k49;
        w.h.run(1);
        EXPECT_EQ(g.tome_slots, c.slots) << c.k41 << " " << c.k45 << " " << c.k49;
    }
}

// Slots are counted, not tied to a kind: the last keeper alone opens the first tome slot.
TEST(SlotCounts, TheSleepingKeeperAloneOpensTheTomeTab) {
    Workshop w(kAmulet);
    w.tap(kTomeTab);
    ASSERT_EQ(w.g().craft_menu_selected, 5);
    w.g().collected_enemy_[49] = 1;
    w.h.run(1);
    w.tap(kTomeTab);
    EXPECT_EQ(w.g().craft_menu_selected, 6);
    EXPECT_EQ(w.g().tome_slots, 1);
}

TEST(Rarity, FollowsTheRollOneToAHundred) {
    const int cases[][2] = {{1, 10}, {2, 9},  {5, 9},  {6, 8},  {10, 8}, {11, 7}, {15, 7},
                            {16, 6}, {20, 6}, {21, 5}, {25, 5}, {26, 4}, {30, 4}, {31, 3},
                            {40, 3}, {41, 2}, {60, 2}, {61, 1}, {100, 1}};
    for (const auto& c : cases) EXPECT_EQ(craft::rarity_of_roll(c[0]), c[1]) << "d " << c[0];
}

// Locks are switched with the panel's three buttons; the price and the button's look follow.
TEST(Prices, FollowTheLocksAndThreeLocksLeaveNoButton) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        Workshop w(*k);
        const auto* button = w.h.first<craft_upgrade_4>();
        ASSERT_NE(button, nullptr);
        for (int locks = 0; locks <= 3; ++locks) {
            SCOPED_TRACE(locks);
            if (locks > 0) w.tap(kLocks[locks - 1]);
            EXPECT_EQ(w.g().*k->locks[std::size_t(std::max(locks, 1) - 1)], locks > 0 ? 1 : 0);
            const bool shown = locks < 3;
            if (shown) {
                EXPECT_EQ(w.g().*(k == &kAmulet ? &G::craft_amulet_cost : &G::craft_tome_cost),
                          k->prices[locks]);
                EXPECT_TRUE(w.drew_under(*button, std::to_string(int(k->prices[locks]))));
            }
            EXPECT_EQ(w.h.canvas().drew_text(k->label), shown);
            EXPECT_EQ(w.drawn(*button), shown);
        }
    }
}

TEST(Reroll, PaidWithExactlyThePriceFillsEveryPartSavesAndStartsTheCooldown) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        Workshop w(*k, 2);
        w.g().*k->purse = k->prices[0];
        const auto other = w.slot_parts(2);
        w.tap(kReroll);
        EXPECT_EQ(w.g().*k->purse, 0);
        for (int part = 0; part < 3; ++part) expect_rolled(w, 1, part);
        EXPECT_EQ(w.slot_parts(2), other) << "only the selected slot";
        EXPECT_EQ(w.g().cloudtimer, craft::kCloudCooldown);
        EXPECT_EQ(state::read_cloud_timer(w.h.data_dir()), craft::kCloudCooldown);
        // The save holds the new parts and the price paid.
        auto saved = std::make_unique<GameState>();
        state::load(*saved, w.h.data_dir(), 0);
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(((*saved).*k->types[part])[1], w.type(1, part));
            EXPECT_EQ(((*saved).*k->rarities[part])[1], w.rarity(1, part));
        }
        EXPECT_EQ((*saved).*k->purse, 0);
        // Nothing left to pay with: the next tap does nothing.
        const auto rolled = w.slot_parts(1);
        w.tap(kReroll);
        EXPECT_EQ(w.slot_parts(1), rolled);
    }
}

// Locks belong to the kind, not to a slot: chosen on slot 1, they hold on slot 2, and a part
// locked while still empty stays empty.
TEST(Reroll, LocksHoldAcrossSlotsAndKeepAnEmptyPartEmpty) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        Workshop w(*k, 2);
        w.g().*k->purse = 100;
        w.tap(kReroll);
        const auto first = w.slot_parts(1);
        w.tap(kLocks[1]);
        w.tap(slot_point(2));
        ASSERT_EQ(w.g().*k->selected, 2);
        EXPECT_EQ(w.g().*k->locks[1], 1);
        w.tap(kReroll);
        EXPECT_EQ(w.g().*k->purse, 100 - k->prices[0] - k->prices[1]);
        expect_rolled(w, 2, 0);
        expect_rolled(w, 2, 2);
        EXPECT_EQ(w.type(2, 1), 0);
        EXPECT_EQ(w.rarity(2, 1), 0);
        EXPECT_EQ(w.slot_parts(1), first);
        // Back on slot 1 the lock still keeps its part.
        w.tap(slot_point(1));
        const double kept_type = w.type(1, 1), kept_rarity = w.rarity(1, 1);
        w.tap(kReroll);
        EXPECT_EQ(w.type(1, 1), kept_type);
        EXPECT_EQ(w.rarity(1, 1), kept_rarity);
    }
}

TEST(Reroll, RefusedWithoutPayCoverAllLockedOnAnotherTabClosedOrIntoNoOpenSlot) {
    struct Case {
        const char* name;
        std::function<void(Workshop&)> set;
    };
    const Case cases[] = {
        {"one short", [](Workshop& w) { w.g().*w.k.purse = w.k.prices[0] - 1; }},
        {"three locks",
         [](Workshop& w) {
             for (Point p : kLocks) w.tap(p);
         }},
        {"another tab", [](Workshop& w) { w.g().craft_menu_selected = 4; }},
        {"panel closed", [](Workshop& w) { w.g().craft_menu_open = 0; }},
        // A stored slot number beyond the open ones, as an edited save may hold.
        {"closed slot", [](Workshop& w) { w.g().*w.k.selected = 2; }},
        {"no such slot", [](Workshop& w) { w.g().*w.k.selected = 7; }},
    };
    for (const Kind* k : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k->name) + ", " + c.name);
            Workshop w(*k);
            w.g().*k->purse = 50;
            c.set(w);
            const double purse = w.g().*k->purse;
            w.h.run(2);
            w.tap(kReroll);
            EXPECT_EQ(w.g().*k->purse, purse);
            for (int s = 1; s <= 3; ++s) EXPECT_EQ(w.slot_parts(s), (std::array<double, 6>{}));
            EXPECT_EQ(w.g().cloudtimer, 0);
            EXPECT_EQ(w.h.count<dust_2>(), 0);
        }
    }
}

// The tome tab kept after a cloud load took every keeper back: no slot to write into.
TEST(Reroll, NoTomeSlotLeftAfterACloudLoadTakesNothing) {
    Workshop w(kTome);
    w.g().legacy2 = 10;
    w.g().collected_enemy_[41] = w.g().collected_enemy_[45] = w.g().collected_enemy_[49] = 0;
    w.h.run(1);
    ASSERT_EQ(w.g().tome_slots, 0);
    ASSERT_EQ(w.g().craft_menu_selected, 6);
    w.tap(kReroll);
    EXPECT_EQ(w.g().legacy2, 10);
    EXPECT_EQ(w.slot_parts(1), (std::array<double, 6>{}));
}

TEST(Reroll, SetsTheCooldownAgainAndUploadsOnlyWithANetwork) {
    for (bool network : {false, true}) {
        SCOPED_TRACE(network ? "network" : "offline");
        Workshop w(kAmulet);
        auto& services = w.h.game().services();
        services.device().set_network_up(network);
        w.g().enchants = 5;
        w.g().cloudtimer = 300;
        w.tap(kReroll);
        EXPECT_EQ(w.g().cloudtimer, 900);
        EXPECT_EQ(state::read_cloud_timer(w.h.data_dir()), 900);
        EXPECT_EQ(w.g().autosaved, network ? 1 : 0);
        if (network) {
            EXPECT_GE(w.g().cloud_save_id, 0) << "an upload asked for";
        }
        w.h.run(5);
        const auto copy = services.games().cloud_text();
        EXPECT_EQ(copy.has_value(), network);
        if (copy) {
            EXPECT_EQ(*copy, state::save_text(w.g()));
            EXPECT_EQ(services.games().cloud_description(), "General save game data");
        }
        EXPECT_EQ(w.g().cloud_save_id, -1) << "answered, or never asked";
    }
}

// Sparkles: three at the touch in front of the glow, three at the equipped view.
TEST(Reroll, SparklesAtTheTouchAndAtTheEquippedView) {
    Workshop w(kAmulet);
    w.g().enchants = 1;
    w.tap(kReroll);
    const auto* view = w.h.first<craft_current_weapon>();
    ASSERT_NE(view, nullptr);
    int at_touch = 0, at_view = 0;
    w.h.world().each<dust_2>([&](const dust_2& d) {
        if (d.depth == -16) ++at_touch;
        if (d.depth == view->depth && std::abs(d.x - view->x) < 24 && std::abs(d.y - view->y) < 24)
            ++at_view;
    });
    EXPECT_EQ(at_touch, 3);
    EXPECT_EQ(at_view, 3);
}

// Timer 0 of the button takes a second off every 30 frames, down to 0.
TEST(Cooldown, CountsDownOnceASecondToZero) {
    Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    h.go(scenes::rm_mine1);
    h.g().cloudtimer = 2;
    h.run(29);
    EXPECT_EQ(h.g().cloudtimer, 2);
    h.run(1);
    EXPECT_EQ(h.g().cloudtimer, 1);
    h.run(30);
    EXPECT_EQ(h.g().cloudtimer, 0);
    h.run(60);
    EXPECT_EQ(h.g().cloudtimer, 0);
}

TEST(SlotChoice, AnOpenSlotIsEquippedAndCountsTheSameFrame) {
    Workshop w(kAmulet, 2);
    w.g().amulet_chain_[2] = 21;  // slot 2's part as a save holds it
    w.g().amulet_chain_rarity_[2] = 10;
    w.h.run(1);
    EXPECT_EQ(w.g().amulet_effect_gold, 0);
    const auto* view = w.h.first<craft_current_weapon>();
    const auto* icon = craft::slot_icon(w.h.world(), 2);
    const double view_scale = view->image_xscale;
    w.tap(slot_point(2));
    EXPECT_EQ(w.g().amulet_slot_selected, 2);
    EXPECT_EQ(w.g().amulet_effect_gold, 1000);
    EXPECT_DOUBLE_EQ(icon->image_xscale, icon->placed_scale * 1.2);
    EXPECT_DOUBLE_EQ(view->image_xscale, view_scale * 1.2);
    // It settles back to its place and stops there.
    w.h.run(30);
    EXPECT_EQ(icon->image_xscale, icon->placed_scale);
}

TEST(SlotChoice, TheSelectedOrAClosedSlotIsRefused) {
    for (const Kind* k : kKinds) {
        SCOPED_TRACE(k->name);
        Workshop w(*k, 2);
        const auto* icon3 = craft::slot_icon(w.h.world(), 3);
        const auto* icon1 = craft::slot_icon(w.h.world(), 1);
        w.tap(slot_point(3));
        EXPECT_EQ(w.g().*k->selected, 1);
        EXPECT_EQ(icon3->image_xscale, icon3->placed_scale);
        w.tap(slot_point(1));
        EXPECT_EQ(icon1->image_xscale, icon1->placed_scale);
        w.tap(slot_point(2));
        EXPECT_EQ(w.g().*k->selected, 2);
    }
}

TEST(SlotIcons, ShowTheShownKindsOpenSlotsAndTheFrameOnceThereIsAChoice) {
    Workshop w(kAmulet, 1);
    w.g().collected_enemy_[41] = w.g().collected_enemy_[45] = 1;  // two tome slots
    w.h.run(1);
    const auto* frame = w.h.first<amulet_kehys>();
    ASSERT_NE(frame, nullptr);
    const auto icons_show = [&](std::array<int, 3> looks) {
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(w.drawn(*craft::slot_icon(w.h.world(), n), looks[std::size_t(n - 1)]))
                << "icon " << n;
    };
    icons_show({0, 1, 1});
    EXPECT_FALSE(w.drawn(*frame)) << "one amulet slot: no choice";
    w.tap(kTomeTab);
    w.tap(slot_point(2));
    ASSERT_EQ(w.g().tome_slot_selected, 2);
    icons_show({0, 0, 1});
    EXPECT_TRUE(w.drawn(*frame));
    EXPECT_EQ(frame->x, craft::slot_icon(w.h.world(), 2)->x);
    for (int tab = 1; tab <= 4; ++tab) {
        w.g().craft_menu_selected = tab;
        w.h.run(1);
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(w.drawn(*craft::slot_icon(w.h.world(), n)));
        EXPECT_FALSE(w.drawn(*frame));
    }
    // Other tabs keep the last look shown.
    EXPECT_EQ(craft::slot_icon(w.h.world(), 2)->image_index, 0);
}

// The frame grows on a release over it and shrinks with no stop at its placed scale.
TEST(SlotIcons, TheFramePulsesAndSettlesWithoutAFloor) {
    Workshop w(kAmulet, 2);
    const auto* frame = w.h.first<amulet_kehys>();
    const double placed = frame->placed_scale;
    w.tap(slot_point(1));
    EXPECT_DOUBLE_EQ(frame->image_xscale, placed * 1.2);
    w.h.run(10);
    EXPECT_LT(frame->image_xscale, placed);
    EXPECT_GT(frame->image_xscale, placed / 1.03 - 1e-12);
}

struct Banner {
    Harness h;
    tome_tausta* banner = nullptr;
    Banner() {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scenes::rm_main);
        h.run(2);
        banner = h.first<tome_tausta>();
    }
    int sparkles() {
        int n = 0;
        h.world().each<dust_3>([&](const dust_3& d) { n += d.depth == banner->depth - 1; });
        return n;
    }
    // What an enemy node calls at the first defeat of a keeper kind.
    void keeper_beaten() {
        auto& unlocked = h.game().extension<field::NodeEvents>().tome_slot_unlocked;
        ASSERT_TRUE(unlocked);
        unlocked(h.world());
    }
};

TEST(TomeBanner, GrowsInShowsFiveSecondsWithItsSparklesAndGoes) {
    Banner b;
    ASSERT_NE(b.banner, nullptr);
    EXPECT_EQ(b.banner->image_xscale, 0);
    b.keeper_beaten();
    const double grown[] = {0.4, 0.8, 1.2, 1.6, 2, 2};
    const std::vector<std::pair<int, int>> sparkles = {{5, 16}, {8, 24}, {12, 32}, {15, 62}};
    for (int f = 1; f <= 150; ++f) {
        b.h.run(1);
        if (f <= 6) {
            EXPECT_NEAR(b.banner->image_xscale, grown[f - 1], 1e-12) << f;
        }
        for (auto [at, count] : sparkles)
            if (f == at) {
                EXPECT_EQ(b.sparkles(), count) << f;
            }
        if (f == 50) b.keeper_beaten();  // a second keeper kind does not make it longer
        ASSERT_TRUE(b.h.canvas().drew_text("UNLOCKED!")) << f;
        ASSERT_TRUE(b.h.canvas().drew_text("TOME CRAFTING slot")) << f;
    }
    b.h.run(1);
    EXPECT_FALSE(b.h.canvas().drew_text("UNLOCKED!"));
    EXPECT_NEAR(b.banner->image_xscale, 1.6, 1e-12);
    b.h.run(4);
    EXPECT_EQ(b.banner->image_xscale, 0);
}

// A picture of the banner at its full size over the hub, to look at; it must cover what was
// there before.
TEST(TomeBanner, PictureOverTheHub) {
    Banner b;
    platform::SdlCanvas pixels{b.h.game().sprites(), b.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    b.h.game().frame({}, pixels);
    const int cx = int(place::tome_banner_x), cy = int(place::tome_banner_y);
    std::vector<int> before;
    for (int dx = -90; dx <= 90; dx += 10) before.push_back(pixels.pixel(cx + dx, cy + 16));
    b.keeper_beaten();
    for (int f = 0; f < 20; ++f) b.h.game().frame({}, pixels);
    int changed = 0;
    for (int i = 0, dx = -90; dx <= 90; dx += 10, ++i)
        changed += pixels.pixel(cx + dx, cy + 16) != before[std::size_t(i)];
    EXPECT_GE(changed, 15);
    const auto file = testing_support::picture_dir() / "morvask-tome-banner.png";
    EXPECT_TRUE(pixels.save_png(file.string())) << file;
}

}  // namespace
