/*
 * Draws the crafting board and the controls that ride on it, and carries out the touches on them
 * from inside the draw calls. The board refreshes the armor's price and runs the purchases; a
 * control first calls ride_open, which keeps its place and tells whether to show. What the
 * controls show follows the selected tab in GameState, and they share the flag craft_menu_open.
 * The frame over the tabs is the exception: it takes its place from the selected tab's button.
 */
#include "craft/craft_panel.h"
#include "ui/cover.h"

#include "craft/craft_buying.h"
#include "craft/craft_setup.h"
#include "platform/game.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "ui/outlined.h"

namespace {

using platform::HAlign;
using scene::outlined;

// Waits left of the screen and moves right, against the direction of the levels panel, which opens
// on the same flag.
constexpr PanelSlide kSlide{.parked = -460, .step = 80, .start_x = -1000};
constexpr double kTitleDy = 2;
constexpr double kBarTextDy = 2;

double sprite_width(const platform::Entity& e) {
    // A missing sprite gives width 0, which puts a title centred on it at the left edge instead of
    // failing.
    const platform::SpriteDef* d = e.game().sprites().get(e.sprite_index);
    return d ? d->width * e.image_xscale : 0;
}

}  // namespace

void craft_tausta::create() {
    setup_panel("spr_craft_tausta", -13, kSlide);
}

bool craft_tausta::open() const {
    return g().craft_menu_open == 1;
}

void craft_tausta::draw(platform::Canvas& c) {
    PanelBase::draw(c);
    if (open()) outlined(c, x + sprite_width(*this) / 2, y + kTitleDy, "CRAFTING", HAlign::center);
    GameState& s = g();
    // Worked out before the purchases, so that they charge for the present armor level and
    // leatherworking factor. It runs with the panel closed too, and it is what raises the price
    // after an armor purchase, as buy leaves that price alone.
    s.armor_cost = craft::armor_price(s.armor_level, s.craft_level_3_effect);
    craft::craft_purchases(world(), s);
}

// Riding and pulsing happen before the answer is known, so a closed panel's controls still keep
// their place and size. A draw that overrides the base one has to call this before it returns
// early.
bool craft_control::ride_open() {
    const bool stands = ride_on<craft_tausta>();
    if (pulses) pulse();
    return stands && g().craft_menu_open == 1;
}

void craft_control::draw(platform::Canvas& c) {
    if (ride_open()) draw_self(c);
}

void craft_tab::create() {
    setup("spr_craft_tabs", -14, 0);
    // The tab number must be set before this runs; register_craft gives it. Tab 1 shows image 0.
    image_index = tab - 1;
    pulses = true;
}

void craft_tome::create() {
    setup("spr_craft_tome", -14, 0);
    pulses = true;
}

void craft_tome::draw(platform::Canvas& c) {
    image_index = g().tome_slots >= 1 ? 1 : 0;
    craft_control::draw(c);
}

void craft_kehys::create() {
    setup("spr_craft_kehys", -15, 0.4);
}

void craft_kehys::draw(platform::Canvas& c) {
    const int tab = craft::selected_tab(g());
    const platform::Entity* under = nullptr;
    // Tab 6 is a class of its own, so the search among the craft_tab entities would not find it.
    if (tab == 6) {
        under = world().first<craft_tome>();
    } else {
        world().each<craft_tab>([&](const craft_tab& t) {
            if (t.tab == tab) under = &t;
        });
    }
    // With no tab selected the frame keeps its last place and is not drawn.
    if (under) {
        x = under->x;
        y = under->y;
    }
    pulse();
    if (under && g().craft_menu_open == 1) draw_self(c);
}

void craft_titletausta1::create() {
    setup("spr_craft_titletausta", -14, 0);
}

void craft_titletausta1::draw(platform::Canvas& c) {
    if (!ride_open()) return;
    draw_self(c);
    outlined(c, x + sprite_width(*this) / 2, y + kBarTextDy, "CURRENTLY EQUIPPED", HAlign::center);
}

void craft_titletausta2::create() {
    setup("spr_craft_titletausta", -14, 0);
}

void craft_titletausta2::draw(platform::Canvas& c) {
    if (!ride_open()) return;
    draw_self(c);
    // Tabs 5 and 6 list the parts the amulet or tome has now; any other tab, 0 included, names
    // what can be bought.
    const char* text = craft::selected_tab(g()) >= 5 ? "CURRENT MODS" : "AVAILABLE MODS";
    outlined(c, x + sprite_width(*this) / 2, y + kBarTextDy, text, HAlign::center);
}

void craft_current_grip::create() {
    setup("spr_craft_current_grip", -14, 0);
}

void craft_possible::create() {
    setup("spr_craft_possible", -15, 1);
}

void craft_possible::draw(platform::Canvas& c) {
    if (!ride_open()) return;
    const int tab = craft::selected_tab(g());
    // The head glow marks the armor too; the wood and handle ones only tools.
    const int last_tab = button == 3 ? 4 : 3;
    // These limits match the filled rows of the purchase table, so no glow lies over a button that
    // buys nothing. In tab 4 just button 3 passes.
    if (tab >= 1 && tab <= last_tab) draw_self(c);
}

void craft_possible_4::create() {
    setup("spr_craft_possible", -15, 1);
}

void craft_possible_4::draw(platform::Canvas& c) {
    if (!ride_open()) return;
    const GameState& s = g();
    // A value other than exactly 1 counts as unlocked, the same test the lock buttons use.
    const auto locked = [](double a, double b, double l) {
        return int(a == 1) + int(b == 1) + int(l == 1);
    };
    bool shown = false;
    switch (craft::selected_tab(s)) {
        case 5:
            // With all three parts locked a reroll has nothing to change, so the glow stays off
            // however much is owned. Locks 1, 1, 0 count 2, and then 50 enchants against a cost of
            // 40 light it.
            shown = locked(s.craft1_locked, s.craft2_locked, s.craft3_locked) < 3 &&
                    s.enchants >= s.craft_amulet_cost;
            break;
        case 6:
            shown = locked(s.craft1_locked_tome, s.craft2_locked_tome, s.craft3_locked_tome) < 3 &&
                    s.legacy2 >= s.craft_tome_cost;
            break;
        default:
            break;
    }
    if (shown) draw_self(c);
}

void craft_upgrade::create() {
    setup("spr_GUI_craft_upgrade", -14, 0);
}

// Buttons are numbered wood, handle, head but stand head, wood, handle from left to right. Mapping
// 3, 1, 2 to parts 1, 2, 3 makes the locks run in order across the screen. The result refers into
// GameState, so writing to it changes the lock; any tab but 6 yields an amulet lock, so test the
// tab first.
double& craft_upgrade::lock() const {
    GameState& s = g();
    const bool tome = craft::selected_tab(s) == 6;
    switch (button) {
        case 1:
            return tome ? s.craft2_locked_tome : s.craft2_locked;
        case 2:
            return tome ? s.craft3_locked_tome : s.craft3_locked;
        default:
            return tome ? s.craft1_locked_tome : s.craft1_locked;
    }
}

void craft_upgrade::draw(platform::Canvas& c) {
    const bool open = ride_open();
    const int tab = craft::selected_tab(g());
    const bool locks = tab == 5 || tab == 6;
    // The lock flips before the face is drawn, so the new state shows in the same frame.
    if (open && locks && ui::released_on(*this)) {
        double& l = lock();
        l = l == 1 ? 0 : 1;
    }
    const bool shown = locks || craft::row_for(tab, button);
    if (!shown) return;
    // Called here because pulses stays false for these buttons: one without a purchase returns
    // above and does not pulse. Setting pulses as well would pulse the others twice.
    pulse();
    if (open) draw_face(c, tab);
}

void craft_upgrade::draw_face(platform::Canvas& c, int tab) {
    const GameState& s = g();
    const auto& sprites = game().sprites();
    const double right = x - 3;
    if (tab == 5 || tab == 6) {
        sprite_index = sprites.find("spr_GUI_craft_lock");
        // The image stands for the lock's state here and must not run on. The upgrade face below
        // sets its own sprite and speed again, as one entity wears both faces in turn.
        image_speed = 0;
        image_index = lock() == 1 ? 1 : 0;
        draw_self(c);
        outlined(c, right, y, lock() == 1 ? "LOCKED" : "UNLOCKED", HAlign::right);
        return;
    }
    sprite_index = sprites.find("spr_GUI_craft_upgrade");
    image_speed = 0.25;
    draw_self(c);
    const craft::PurchaseRow* r = craft::row_for(tab, button);
    if (!r) return;
    const bool armor = r->buys.armor;
    outlined(c, right, y, armor ? "CRAFT" : "CRAFT MOD", HAlign::right);
    // From level 10 no further tier is sold, so the price gives way to question marks.
    const bool top = armor && !(s.armor_level < craft::kArmorTop);
    outlined(c, right, y + 12, top ? std::string("???") : s.*r->text, HAlign::right);
    const platform::SpriteId icon = sprites.find(r->icon);
    if (const platform::SpriteDef* d = sprites.get(icon)) {
        platform::SpriteDraw icon_draw;
        icon_draw.sprite = icon;
        icon_draw.xscale = icon_draw.yscale = 2;
        // Puts the right edge of the doubled icon at the text's right edge whatever its origin:
        // width 10 and origin 5 place the origin 10 to the left, and the remaining 5 doubled reach
        // back to it.
        icon_draw.x = right - (d->width - d->origin_x) * 2;
        icon_draw.y = y + 25 + d->origin_y * 2;
        c.sprite(icon_draw);
    }
}
