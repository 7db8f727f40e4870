/*
 * Ties the crafting entities' names to their classes and lists where they stand in a play scene.
 * register_craft adds the kinds and sets the number or part that tells entities of one class
 * apart; craft_placements names the same kinds with coordinates from the place constants. The two
 * meet through the name strings alone, so a renamed kind has to change in both, and in the code
 * that looks it up by name.
 */
#include "craft/craft_setup.h"

#include "craft/amulet_slots.h"
#include "craft/craft_buying.h"
#include "craft/craft_panel.h"
#include "craft/craft_skills.h"
#include "craft/craft_view.h"
#include "craft/multibuy.h"
#include "craft/rerolls.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/world.h"
#include "ui/field_taps.h"

namespace craft {

namespace {

// Tab t is at index t - 1. The order also sets the places from top to bottom, so moving a name
// changes both its tab number and its row.
constexpr const char* kTabs[] = {"craft_mining", "craft_lumber", "craft_weapon", "craft_armor",
                                 "craft_amulet"};

}  // namespace

void register_craft(platform::World& world) {
    auto& k = world.kinds();
    k.add<craftskills_tausta>("craftskills_tausta");
    ui::stops_field_taps(world, "craftskills_tausta");
    k.add<craft_tausta>("craft_tausta");
    ui::stops_field_taps(world, "craft_tausta");
    // The number is captured by value, so each name keeps its own after the loop has moved on.
    // craft_tab::create reads it for the image.
    for (int t = 1; t <= 5; ++t) k.add<craft_tab>(kTabs[t - 1], [t](craft_tab& e) { e.tab = t; });
    k.add<craft_tome>("craft_tome");
    k.add<craft_kehys>("craft_kehys");
    k.add<craft_titletausta1>("craft_titletausta1");
    k.add<craft_titletausta2>("craft_titletausta2");
    k.add<craft_current_grip>("craft_current_grip");
    k.add<craft_current_weapon>("craft_current_weapon");
    // One class draws all three rows; the part set here tells which.
    k.add<craft_next>("craft_next_head", [](craft_next& e) { e.part = RowPart::head; });
    k.add<craft_next>("craft_next_wood", [](craft_next& e) { e.part = RowPart::wood; });
    k.add<craft_next>("craft_next_grip", [](craft_next& e) { e.part = RowPart::handle; });
    // Glow and button share the number b, which is also the button column of the purchase table: 1
    // wood, 2 handle, 3 head. The fourth of each name has its own class and is added apart.
    for (int b = 1; b <= 3; ++b) {
        const std::string n = std::to_string(b);
        k.add<craft_possible>("craft_possible_" + n, [b](craft_possible& e) { e.button = b; });
        k.add<craft_upgrade>("craft_upgrade_" + n, [b](craft_upgrade& e) { e.button = b; });
    }
    k.add<craft_possible_4>("craft_possible_4");
    k.add<craft_multibuy>("craft_multibuy");
    ui::stops_field_taps(world, "craft_multibuy");
    // Registered here but given no place in craft_placements.
    k.add<craft_multibuy_shop2>("craft_multibuy_shop2");
    k.add<craft_upgrade_4>("craft_upgrade_4");
    for (int n = 1; n <= 3; ++n)
        k.add<craft_amulet_slot>("craft_amulet_slot_" + std::to_string(n),
                                 [n](craft_amulet_slot& e) { e.slot = n; });
    k.add<amulet_kehys>("amulet_kehys");
    k.add<tome_tausta>("tome_tausta");
    // The node that unlocks a tome slot signals through this hook, so the field code needs no
    // knowledge of the banner. The banner is looked up when the event comes, and without one in
    // that world nothing happens.
    world.game().extension<field::NodeEvents>().tome_slot_unlocked = [](platform::World& w) {
        if (tome_tausta* banner = w.first<tome_tausta>()) banner->triggered = true;
    };
}

std::vector<platform::Placement> craft_placements() {
    namespace p = place;
    // Taken from both coordinates of a button to place its glow: the handle button at 332, 272 has
    // its glow at 330, 270.
    const double in = p::glow_inset;
    std::vector<platform::Placement> out = {
        {"craftskills_tausta", p::skills_x, p::skills_y},
        {"GUI_button_craft", p::craft_button_x, p::craft_button_y, 2, 2},
        {"craft_tausta", p::panel_x, p::panel_y},
    };
    // With a step of 20 the five tabs stand at 144, 164, 184, 204 and 224, and the tome tab takes
    // the sixth place at 244.
    for (int t = 0; t < 5; ++t)
        out.push_back({kTabs[t], p::tab_x, p::tab_y + p::tab_step * t, 2, 2});
    out.push_back({"craft_tome", p::tab_x, p::tab_y + p::tab_step * 5, 2, 2});
    // The frame over the tabs starts on the first one and moves itself in its draw. The next-mod
    // rows stand 30 apart, at 196, 226 and 256. The buy buttons are listed as they stand on the
    // screen, 3, 1, 2, not by number.
    const std::vector<platform::Placement> rest = {
        {"craft_kehys", p::tab_x, p::tab_y, 2, 2},
        {"craft_titletausta1", p::bar1_x, p::bar_y, 2, 2},
        {"craft_titletausta2", p::bar2_x, p::bar_y, 2, 2},
        {"craft_current_weapon", p::view_x, p::view_y, 2, 2},
        {"craft_current_grip", p::grip_x, p::grip_y, 2, 2},
        {"craft_next_head", p::next_x, p::next_head_y, 2, 2},
        {"craft_next_wood", p::next_x, p::next_head_y + p::next_step, 2, 2},
        {"craft_next_grip", p::next_x, p::next_head_y + 2 * p::next_step, 2, 2},
        {"craft_upgrade_3", p::head_x, p::upgrade_y, 2, 2},
        {"craft_upgrade_1", p::wood_x, p::upgrade_y, 2, 2},
        {"craft_upgrade_2", p::handle_x, p::upgrade_y, 2, 2},
        {"craft_possible_3", p::head_x - in, p::upgrade_y - in, 2, 2},
        {"craft_possible_1", p::wood_x - in, p::upgrade_y - in, 2, 2},
        {"craft_possible_2", p::handle_x - in, p::upgrade_y - in, 2, 2},
        {"craft_possible_4", p::reroll_x - in, p::reroll_y - in, 2, 2},
        {"craft_multibuy", p::multibuy_x, p::multibuy_y, 2, 2},
    };
    out.insert(out.end(), rest.begin(), rest.end());
    // The icons before the reroll button: they settle in their draw before it pulses them, so
    // a pulse holds its full size to the next frame, as the equipped view's does.
    for (int n = 0; n < 3; ++n)
        out.push_back({"craft_amulet_slot_" + std::to_string(n + 1), p::slot_x + p::slot_step * n,
                       p::slot_y, 2, 2});
    // Stays behind the slot icons added just above; moving it ahead of them would let an icon
    // settle in the same frame it is pulsed.
    out.push_back({"craft_upgrade_4", p::reroll_x, p::reroll_y, 2, 2});
    out.push_back({"amulet_kehys", p::slot_x, p::slot_y, 2, 2});
    out.push_back({"tome_tausta", p::tome_banner_x, p::tome_banner_y, 2, 2});
    return out;
}

}  // namespace craft
