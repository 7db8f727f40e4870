#pragma once
// A new game led by the mayor from the agreement to the end of the tutorial, played as a
// player plays it: walking, tapping ores and trees, and buying and selling on the real
// buttons at their places on the screen. SKIP is never pressed. Ends in the hub with the
// daily reward collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "craft/craft_setup.h"
#include "field/nodes.h"
#include "field/particles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/field_aids.h"
#include "player/field_buttons.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace testing_support::tutorial_road {

namespace tp = scene::tutorial_place;
namespace hp = scene::hud_place;
namespace cp = craft::place;

// Where a player's finger goes for each control.
constexpr double kBeginX = tp::panel_x + tp::yes_dx, kBeginY = tp::panel_y + tp::yes_dy;
constexpr double kCraftX = cp::craft_button_x + 48, kCraftY = cp::craft_button_y + 20;
constexpr double kHeadX = cp::head_x + 12, kWoodX = cp::wood_x + 12, kBuyY = cp::upgrade_y + 12;
constexpr double kTownX = player::aid_place::town_x, kTownY = player::aid_place::town_y;

// The skill buttons' dock may yet grow; the doors keep this far above today's.
constexpr double kDockMargin = 40;
// The fixed caption beside the armor icon, low on the left.
inline const std::string kCaption[] = {"Miner's Shirt", "Lvl 1 (Common)", "Armor 0",
                                       "Hit points 0"};

// The controls the tutorial brings in, with the step each first shows at (11: the end).
struct Revealed {
    const char* kind;
    int from;
};
constexpr Revealed kRevealed[] = {
    {"GUI_button_craft", 2}, {"sell_all", 3}, {"sell_all_icon", 3}, {"universal_dmg_upgrade", 4},
    {"GUI_button_trade", 5}, {"AD", 11},      {"AD2", 11},          {"pet_menu", 11},
    {"options", 11},
};

struct Road {
    Road(testing_support::Harness::Options o, bool pictures,
         std::string prefix = "morvask-tutorial-")
        : h(std::move(o)), pictures(pictures), prefix(std::move(prefix)) {}
    testing_support::Harness h;
    bool pictures;
    std::string prefix;  // of the pictures' file names
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};

    GameState& g() { return h.g(); }
    double step() { return g().tutorial_level; }
    bool in(int scene) { return h.world().scene_index() == scene; }

    // Taps the screen point nearest to a scene point, clear of the counters and of the
    // tutorial panel, as a player reaching for it would.
    void tap_towards(double sx, double sy) {
        const auto& cam = h.world().camera();
        const double y = sy - cam.y;
        h.tap(std::clamp(sx - cam.x, 24.0, 300.0),
              y < 200 ? std::clamp(y, 112.0, 136.0) : std::clamp(y, 270.0, 490.0));
    }
    bool walk_onto(const char* entrance, int scene) {
        const platform::Entity* door = h.world().first_named(entrance);
        if (!door) return false;
        return testing_support::walk_onto(h, *door, scene,
                                          [this](double x, double y) { tap_towards(x, y); });
    }
    void settle(int scene) {
        for (int i = 0; i < 90 && !(in(scene) && h.first<room_changer>()->targetroom == 0); ++i)
            h.run(1);
        h.run(10);
    }

    // Where a control stands on the screen; null while it is parked out of sight or absent.
    const platform::Entity* on_screen(std::string_view kind) {
        const platform::Entity* e = h.world().first_named(kind);
        if (!e) return nullptr;
        const auto& cam = h.world().camera();
        const double sx = e->x - cam.x, sy = e->y - cam.y;
        if (sx < 0 || sx > platform::kScreenW || sy < 0 || sy > platform::kScreenH) return nullptr;
        return e;
    }
    // A door the mayor sends the player to and its label stand on the screen between the
    // mayor's panel and the skill buttons' dock, clear of the dock by a margin and of the armor
    // caption above it, where a new player sees them at once; and the label lies over no ore,
    // tree or enemy, so a tap on it walks towards the door instead of picking a node.
    void expect_door_in_view(const char* entrance, const std::string& name) {
        const platform::Entity* door = h.world().first_named(entrance);
        ASSERT_NE(door, nullptr) << entrance;
        const auto& cam = h.world().camera();
        const platform::Box b = door->bbox();
        const double below_panel = tp::panel_y + tp::panel_h;
        const double above_dock = hp::dock_top - kDockMargin;
        EXPECT_GE(b.x - cam.x, 0) << name;
        EXPECT_LE(b.x + b.w - cam.x, platform::kScreenW) << name;
        EXPECT_GE(b.y - cam.y, below_panel) << name << ": the door clear of the panel";
        EXPECT_LE(b.y + b.h - cam.y, above_dock) << name << ": the door above the dock";
        bool label = false;
        for (const auto& c : h.canvas().calls()) {
            if (c.kind != platform::RecordingCanvas::Kind::text || c.text.text != name) continue;
            label = true;
            // Centred on its x, standing on its bottom edge.
            ASSERT_EQ(c.text.halign, platform::HAlign::center);
            ASSERT_EQ(c.text.valign, platform::VAlign::bottom);
            const platform::TextSize size = h.canvas().measure(c.text.font, c.text.text);
            const double w = size.w * c.text.xscale, hgt = size.h * c.text.yscale;
            const platform::Box text{c.text.x - w / 2, c.text.y - hgt, w, hgt};
            EXPECT_GE(text.y, below_panel) << name << ": the label clear of the panel";
            EXPECT_LE(text.y + text.h, above_dock) << name << ": the label above the dock";
            EXPECT_GE(text.x, 0) << name;
            EXPECT_LE(text.x + text.w, platform::kScreenW) << name;
            const platform::Box in_scene{text.x + cam.x, text.y + cam.y, text.w, text.h};
            auto clear_of = [&](const platform::Entity& n) {
                EXPECT_FALSE(overlap(n.bbox(), in_scene))
                    << name << ": the label lies over a node at " << n.x << "," << n.y;
            };
            h.world().each<ore_1>(clear_of);
            h.world().each<tree_1>(clear_of);
            h.world().each<enemy>(clear_of);
        }
        EXPECT_TRUE(label) << name << ": the door's label is drawn";
        const platform::Box on_screen{b.x - cam.x, b.y - cam.y, b.w, b.h};
        for (const platform::Box& line : caption_lines())
            EXPECT_FALSE(overlap(line, on_screen)) << name << ": the door under the armor caption";
    }
    // The armor caption's lines beside the armor icon, as the last frame drew them.
    std::vector<platform::Box> caption_lines() {
        std::vector<platform::Box> out;
        for (const auto& c : h.canvas().calls())
            // The black copies under an outlined line are its outline, not more lines.
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.colour != 0 &&
                std::find(std::begin(kCaption), std::end(kCaption), c.text.text) !=
                    std::end(kCaption)) {
                EXPECT_EQ(c.text.halign, platform::HAlign::left);
                EXPECT_EQ(c.text.valign, platform::VAlign::top);
                const platform::TextSize size = h.canvas().measure(c.text.font, c.text.text);
                out.push_back({c.text.x, c.text.y, size.w, size.h});
            }
        EXPECT_EQ(out.size(), std::size(kCaption)) << "the armor caption is drawn";
        return out;
    }
    static bool overlap(const platform::Box& a, const platform::Box& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // Whether the last frame drew the train-strength button's glow over it.
    bool glow_drawn() {
        const platform::SpriteId glow = h.game().sprites().find("spr_button_glow");
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite && c.sprite.sprite == glow &&
                c.sprite.x == hp::unipower_x && c.sprite.y == hp::unipower_y)
                return true;
        return false;
    }
    // Every control the tutorial brings in shows from its step on and not before; the glow
    // from its step on while the training is affordable.
    void expect_controls(const std::string& when) {
        h.run(1);
        for (const Revealed& r : kRevealed)
            EXPECT_EQ(on_screen(r.kind) != nullptr, step() >= r.from)
                << r.kind << " at step " << step() << " (" << when << ")";
        EXPECT_EQ(glow_drawn(), step() >= 4 && g().money >= g().universal_damage_cost)
            << "the glow at step " << step() << " (" << when << ")";
    }

    // One more frame drawn with pixels, kept as a picture to look at.
    void picture(const std::string& name) {
        if (!pictures) return;
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / (prefix + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    }
};

// Sparkles standing on a control, along its line.
inline int sparkles_on(Road& r, const platform::Entity& control, double spread) {
    int n = 0;
    r.h.world().each<dust_2>([&](const dust_2& d) {
        if (d.ystart == control.y && std::abs(d.xstart - control.x) <= spread) ++n;
    });
    return n;
}

// Taps the nearest node of a kind within reach of the taps until `done`, which is asked
// every frame.
template <class Node, class Done>
void gather(Road& r, Done done) {
    auto run = [&r, &done] {
        for (int i = 0; i < 30 && !done(); ++i) r.h.run(1);
    };
    for (int tries = 0; tries < 400 && !done(); ++tries) {
        const ukko* p = r.h.first<ukko>();
        ASSERT_NE(p, nullptr);
        const auto& cam = r.h.world().camera();
        const Node* near = nullptr;
        double best = 0;
        r.h.world().each<Node>([&](const Node& n) {
            const platform::Box b = n.bbox();
            if (b.y < cam.y + 270 || b.y + b.h > cam.y + 490) return;
            if (b.x < cam.x + 24 || b.x + b.w > cam.x + 300) return;
            const double d = std::hypot(n.x - p->x, n.y - p->y);
            if (!near || d < best) {
                near = &n;
                best = d;
            }
        });
        if (!near) {
            // On towards the nearest one further off, as a player who sees none in reach
            // walks to where they are.
            const Node* far = nullptr;
            r.h.world().each<Node>([&](const Node& n) {
                const double d = std::hypot(n.x - p->x, n.y - p->y);
                if (!far || d < best) {
                    far = &n;
                    best = d;
                }
            });
            if (far)
                r.tap_towards(far->x + 16, far->y + 16);
            else
                r.tap_towards(p->x, p->y + 200);
            run();
            continue;
        }
        const platform::Box b = near->bbox();
        r.tap_towards(b.x + b.w / 2, b.y + b.h / 2);
        run();
    }
}

inline void follow_the_mayor(Road& r) {
    ASSERT_TRUE(r.pixels.ok());
    r.h.run(12);
    ASSERT_TRUE(r.in(scenes::rm_EULA));
    r.h.tap(300, 462);  // the agreement
    r.settle(scenes::rm_main);
    ASSERT_TRUE(r.in(scenes::rm_main));
    ASSERT_EQ(r.step(), 0);
    r.expect_controls("a new game");
    r.expect_door_in_view("entrance_mine_1", "SILVER MINE");
    r.picture("0-welcome");
    EXPECT_EQ(r.g().daily_menu_open, 0) << "no daily reward before the end";

    r.h.press(kBeginX, kBeginY);
    ASSERT_EQ(r.step(), 1);
    r.h.run(8);
    r.picture("1-enter-the-mine");

    // Step 1: eleven ores in the first mine, found within 20 seconds of walking.
    const uint64_t set_off = r.h.world().frame_number();
    ASSERT_TRUE(r.walk_onto("entrance_mine_1", scenes::rm_mine1));
    EXPECT_LE(r.h.world().frame_number() - set_off, 20u * 30) << "frames to find the silver mine";
    r.settle(scenes::rm_mine1);
    gather<ore_1>(r, [&r] { return r.step() != 1; });
    ASSERT_EQ(r.step(), 2);
    EXPECT_GE(r.g().ores, 11);

    // Step 2: the crafting button comes in with its sparkles; the head is bought with them.
    r.h.run(3);
    const platform::Entity* craft = r.on_screen("GUI_button_craft");
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(sparkles_on(r, *craft, 30), 30);
    r.expect_controls("step 2");
    r.picture("2-craft");
    r.h.tap(kCraftX, kCraftY);
    ASSERT_EQ(r.g().craft_menu_open, 1);
    r.h.run(40);
    r.picture("2-craft-panel");
    const double ores = r.g().ores;
    r.h.tap(kHeadX, kBuyY);
    EXPECT_EQ(r.g().ukko_damage_level_dig, 1);
    EXPECT_LT(r.g().ores, ores) << "paid in ores";
    r.h.run(3);
    ASSERT_EQ(r.step(), 3) << "the head's damage passes the step";

    // Step 3: the panel closes, the sell switch comes in with its sparkles; selling earns 11.
    r.h.run(2);
    EXPECT_EQ(r.g().craft_menu_open, 0);
    const platform::Entity* sell = r.on_screen("sell_all");
    ASSERT_NE(sell, nullptr);
    EXPECT_EQ(sparkles_on(r, *sell, 15), 20);
    r.expect_controls("step 3");
    r.picture("3-sell");
    ASSERT_LT(r.g().money, 11);
    r.h.tap(sell->x - r.h.world().camera().x, sell->y - r.h.world().camera().y);
    ASSERT_EQ(r.g().auto_sell, 1);
    gather<ore_1>(r, [&r] { return r.step() != 3; });
    ASSERT_EQ(r.step(), 4);
    EXPECT_GE(r.g().money, 11);
    EXPECT_GT(r.g().sold_ores, 0) << "earned by selling";

    // Step 4: train strength, with its glow, bought with the gold sold for.
    r.h.run(3);
    const platform::Entity* train = r.on_screen("universal_dmg_upgrade");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(sparkles_on(r, *train, 15), 20);
    r.expect_controls("step 4");
    gather<ore_1>(r, [&r] { return r.g().money >= r.g().universal_damage_cost; });
    r.expect_controls("step 4, affordable");
    EXPECT_TRUE(r.glow_drawn());
    r.picture("4-train");
    const double money = r.g().money;
    r.h.tap(hp::unipower_x, hp::unipower_y);
    EXPECT_LT(r.g().money, money) << "paid in gold";
    r.h.run(1);
    ASSERT_EQ(r.step(), 5);

    // Step 5: the trading button; NEXT.
    r.expect_controls("step 5");
    r.picture("5-trade");
    r.h.press(kBeginX, kBeginY);
    ASSERT_EQ(r.step(), 6);
    r.h.run(2);

    // Step 6: back to town by its button and into the first forest.
    r.picture("6-town");
    r.h.tap(kTownX, kTownY);
    r.settle(scenes::rm_main);
    ASSERT_TRUE(r.in(scenes::rm_main));
    r.expect_door_in_view("entrance_forest_1", "VENNARI FOREST");
    r.picture("6-hub");
    const uint64_t back_in_town = r.h.world().frame_number();
    ASSERT_TRUE(r.walk_onto("entrance_forest_1", scenes::rm_forest1));
    EXPECT_LE(r.h.world().frame_number() - back_in_town, 10u * 30) << "frames to the forest";
    r.h.run(1);
    ASSERT_EQ(r.step(), 7);
    r.settle(scenes::rm_forest1);

    // Step 7: auto-trade off, as the mayor tips, and eleven lumber.
    {
        const platform::Entity* s = r.on_screen("sell_all");
        ASSERT_NE(s, nullptr);
        r.h.tap(s->x - r.h.world().camera().x, s->y - r.h.world().camera().y);
        ASSERT_EQ(r.g().auto_sell, 0);
    }
    r.picture("7-lumber");
    gather<tree_1>(r, [&r] { return r.step() != 7; });
    ASSERT_EQ(r.step(), 8);
    EXPECT_GE(r.g().lumber, 11);

    // Step 8: a wood bought in the crafting panel.
    r.h.tap(kCraftX, kCraftY);
    ASSERT_EQ(r.g().craft_menu_open, 1);
    r.h.run(40);
    r.picture("8-wood");
    const double lumber = r.g().lumber;
    r.h.tap(kWoodX, kBuyY);
    EXPECT_EQ(r.g().ukko_material_dig, 1);
    EXPECT_LT(r.g().lumber, lumber) << "paid in lumber";
    r.h.run(1);
    ASSERT_EQ(r.step(), 9);
    r.h.run(4);
    EXPECT_EQ(r.g().craft_menu_open, 0);

    // Steps 9 and 10: NEXT twice; the end marks the boost and settings buttons.
    r.picture("9-next");
    r.h.press(kBeginX, kBeginY);
    ASSERT_EQ(r.step(), 10);
    r.h.run(2);
    r.picture("10-congratulations");
    r.h.press(kBeginX, kBeginY);
    r.h.run(2);
    EXPECT_EQ(r.step(), 10);
    r.h.run(1);
    ASSERT_EQ(r.step(), 11);
    EXPECT_LT(r.step(), 11.5);
    for (const char* kind : {"AD", "options"}) {
        const platform::Entity* e = r.h.world().first_named(kind);
        ASSERT_NE(e, nullptr) << kind;
        const auto& cam = r.h.world().camera();
        int n = 0;
        r.h.world().each<dust_2>([&](const dust_2& d) {
            if (d.ystart == cam.y + e->ystart && std::abs(d.xstart - cam.x - e->xstart) <= 15) ++n;
        });
        EXPECT_EQ(n, 10) << kind;
    }
    r.settle(scenes::rm_main);
    ASSERT_TRUE(r.in(scenes::rm_main));
    r.expect_controls("the end");
    EXPECT_EQ(r.on_screen("tutorial_tausta"), nullptr);
    EXPECT_EQ(r.g().daily_menu_open, 1) << "the daily reward comes once it is over";
    r.h.run(30);
    r.picture("11-daily-reward");
    const double amber = r.g().premiummoney;
    r.h.tap(field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
    EXPECT_GT(r.g().premiummoney, amber) << "the reward is collected";
    r.h.run(30);
    EXPECT_EQ(r.g().daily_menu_open, 0);
    r.picture("11-hub");
}

}  // namespace testing_support::tutorial_road
