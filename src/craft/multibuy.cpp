/*
 * Cycles the amount that one purchase adds and draws the switches for it. The amount lives in
 * GameState, and step_of is the one lookup behind testing, labelling and advancing it. On each
 * draw a switch first asks place() for a panel to ride on, or parks itself, then answers a
 * release, and last draws its picture and label if shown() agrees.
 */
#include "craft/multibuy.h"
#include "ui/cover.h"

#include <array>

#include "craft/craft_panel.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/prices.h"

namespace {

struct Step {
    double amount;
    const char* label;
};

// Array order is the order of the cycle.
constexpr std::array<Step, 7> kSteps = {{{1, "X1"},
                                         {10, "X10"},
                                         {100, "X100"},
                                         {1000, "X1000"},
                                         {5000, "X5000"},
                                         {50000, "X50k"},
                                         {1000000, "X1mil"}}};

constexpr double kParkedLeft = 1000;
constexpr double kLabelScale = 0.5;  // of the switch's current scale

// Exact comparison is enough, as doubles hold these whole numbers exactly. Any other value, NaN
// included, gives -1.
int step_of(double m) {
    for (int i = 0; i < int(kSteps.size()); ++i)
        if (kSteps[i].amount == m) return i;
    return -1;
}

// A control whose panel is not in the scene waits where no touch reaches it.
void park(hud_pinned& e) {
    const auto& cam = e.world().camera();
    e.x = cam.x - kParkedLeft;
    e.y = cam.y + e.placed_y;
}

// Any panel by name, built or a stand-in, as long as it is pinned like a HUD entity.
const hud_pinned* panel_named(const platform::World& world, std::string_view kind) {
    for (platform::Entity* e : world.all_named({kind}))
        if (auto* p = dynamic_cast<const hud_pinned*>(e)) return p;
    return nullptr;
}

}  // namespace

namespace craft {

bool is_multibuy_step(double m) {
    return step_of(m) >= 0;
}

void mend_multibuy(GameState& g) {
    if (!is_multibuy_step(g.multibuy)) g.multibuy = 1;
}

double next_multibuy(double m) {
    const int i = step_of(m);
    // Wraps at the end: for 1000000, i is 6 and (6 + 1) % 7 is 0, so X1 follows X1mil.
    return i < 0 ? m : kSteps[(i + 1) % kSteps.size()].amount;
}

std::string multibuy_label(double m) {
    const int i = step_of(m);
    return i < 0 ? std::string() : kSteps[i].label;
}

void step_multibuy(GameState& g) {
    // The amount has to change before the pricing calls, or they would work with the old one.
    g.multibuy = next_multibuy(g.multibuy);
    scene::price_trade(g);
    scene::price_uni_dmg(g);
    scene::price_craft(g);
}

}  // namespace craft

void multibuy_switch::setup_switch(double d) {
    setup("spr_craft_multibuy", d, 0);
}

void multibuy_switch::draw(platform::Canvas& c) {
    const bool stands = place();
    // Parked before the release test, so a switch without a panel is already out of reach when
    // released_on checks it.
    if (!stands) park(*this);
    pulse();
    if (ui::released_on(*this)) craft::step_multibuy(g());
    if (!stands || !shown()) return;
    draw_self(c);
    const platform::SpriteDef* d = game().sprites().get(sprite_index);
    platform::TextDraw t;
    t.font = platform::FontId::fnt_small;
    // The origin is the top-left corner: the label sits on the middle of the switch.
    t.x = x + (d ? d->width * image_xscale / 2 : 0);
    t.y = y + (d ? d->height * image_yscale / 2 : 0);
    t.text = craft::multibuy_label(g().multibuy);
    t.halign = platform::HAlign::center;
    t.valign = platform::VAlign::middle;
    t.xscale = t.yscale = image_xscale * kLabelScale;
    platform::draw_text_outlined(c, t);
}

void craft_multibuy::create() {
    setup_switch(-14);
}

bool craft_multibuy::place() {
    const GameState& s = g();
    // The trading panel is used only while the crafting panel is closed. With both open, or no
    // trading panel found, the switch tries the crafting panel.
    if (s.trade_menu_open == 1 && s.craft_menu_open != 1)
        if (const hud_pinned* trade = panel_named(world(), "trade_tausta")) {
            ride(*trade);
            return true;
        }
    return ride_on<craft_tausta>();
}

bool craft_multibuy::shown() const {
    return g().craft_menu_open == 1 || g().trade_menu_open == 1;
}

void craft_multibuy_shop2::create() {
    setup_switch(-26);
}

bool craft_multibuy_shop2::place() {
    const hud_pinned* shop = panel_named(world(), "shop_tausta_2");
    if (shop) ride(*shop);
    return shop != nullptr;
}

bool craft_multibuy_shop2::shown() const {
    return g().craft_menu_open_shop2 == 1;
}
