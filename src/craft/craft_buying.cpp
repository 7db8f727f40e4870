#include "craft/craft_buying.h"
#include "ui/cover.h"

#include <array>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "scene/buying.h"
#include "scene/outlined.h"
#include "scene/prices.h"
#include "state/game_state.h"

namespace {

using G = GameState;
using craft::Purchase;
using platform::HAlign;
using scene::outlined;

struct Row {
    Purchase buys;
    std::string G::*text;  // the price as the display strings write it
    const char* icon;
};

constexpr const char* kOre = "spr_hud_ore";
constexpr const char* kLumber = "spr_hud_lumber";
constexpr const char* kLeather = "spr_hud_leather";

// Indexed by tab 1 to 4, then button 1 (wood), 2 (handle), 3 (head). Heads are paid in
// ores, woods in lumber, handles and the armor in leather, and the XP goes to the skill of
// the currency.
const Row kRows[4][3] = {
    {{{&G::lumber, &G::material_cost_dig, &G::ukko_material_dig, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_dig,
      kLumber},
     {{&G::leather, &G::speed_cost_dig, &G::ukko_speed_dig, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_dig,
      kLeather},
     {{&G::ores, &G::damage_cost_dig, &G::ukko_damage_level_dig, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_dig,
      kOre}},
    {{{&G::lumber, &G::material_cost_lumber, &G::ukko_material_lumber, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_lumber,
      kLumber},
     {{&G::leather, &G::speed_cost_lumber, &G::ukko_speed_lumber, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_lumber,
      kLeather},
     {{&G::ores, &G::damage_cost_lumber, &G::ukko_damage_level_lumber, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_lumber,
      kOre}},
    {{{&G::lumber, &G::material_cost_attack, &G::ukko_material_attack, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_attack,
      kLumber},
     {{&G::leather, &G::speed_cost_attack, &G::ukko_speed_attack, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_attack,
      kLeather},
     {{&G::ores, &G::damage_cost_leather, &G::ukko_damage_level_leather, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_leather,
      kOre}},
    {{{nullptr, nullptr, nullptr, nullptr, false}, nullptr, nullptr},
     {{nullptr, nullptr, nullptr, nullptr, false}, nullptr, nullptr},
     {{&G::leather, &G::armor_cost, &G::armor_level, &G::craft_xp_cur_3, true},
      &G::draw_armor_cost,
      kLeather}},
};

constexpr const char* kButtons[] = {"craft_upgrade_1", "craft_upgrade_2", "craft_upgrade_3"};
constexpr double kArmorTop = 10;
constexpr double kDustOverGlows = -16;
constexpr double kViewDust = 4;  // up and left of the equipped view's origin
constexpr scene::HoldToBuy kPressToBuy{.buys_on_press = true};

const Row* row_for(int tab, int button) {
    if (tab < 1 || tab > 4 || button < 1 || button > 3) return nullptr;
    const Row& r = kRows[tab - 1][button - 1];
    return r.buys.stock ? &r : nullptr;
}

bool can_buy(const GameState& g, const Purchase& p) {
    const double level = g.*p.level;
    if (!(g.*p.stock >= g.*p.price)) return false;
    if (p.armor) return level <= kArmorTop - 1;
    // So far up that the levels bought would not show: nothing is taken for nothing.
    return level + g.multibuy != level;
}

void sparkle(platform::World& world, bool on_press) {
    auto& rng = world.game().services().random();
    rng.fresh_seed();
    const int n = on_press ? rng.irandom_range(5, 6) : rng.irandom_range(2, 3);
    const auto& in = world.input();
    field::puffs<dust_2>(world, n, in.x, in.y, kDustOverGlows);
    if (const auto* view = world.first<craft_current_weapon>())
        field::puffs<dust_2>(world, n, view->x - kViewDust, view->y - kViewDust, view->depth);
}

void buy(platform::World& world, GameState& g, const Purchase& p, bool on_press) {
    if (!can_buy(g, p)) return;
    sparkle(world, on_press);
    const double levels = p.armor ? 1 : g.multibuy;
    // The armor's price follows its level on the board's next frame.
    scene::pay_and_level_up(g, g.*p.stock, g.*p.price, g.*p.level, levels,
                            p.armor ? nullptr : scene::price_craft);
    g.*p.xp += levels;
}

}  // namespace

namespace craft {

const Purchase* purchase_for(int tab, int button) {
    const Row* r = row_for(tab, button);
    return r ? &r->buys : nullptr;
}

double armor_price(double armor_level, double leatherworking_factor) {
    return std::floor(10 * std::pow(10.0, armor_level) * leatherworking_factor / 100);
}

void craft_purchases(platform::World& world, GameState& g) {
    const int tab = selected_tab(g);
    for (int b = 1; b <= 3; ++b) {
        const Purchase* p = purchase_for(tab, b);
        if (!p) continue;
        const scene::BuyTouch t = scene::buy_touch(world, g, kButtons[b - 1], kPressToBuy);
        if (t != scene::BuyTouch::none) buy(world, g, *p, t == scene::BuyTouch::once);
    }
}

}  // namespace craft

void craft_upgrade::create() {
    setup("spr_GUI_craft_upgrade", -14, 0);
}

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
    if (open && locks && ui::released_on(*this)) {
        double& l = lock();
        l = l == 1 ? 0 : 1;
    }
    const bool shown = locks || row_for(tab, button);
    if (!shown) return;
    pulse();
    if (open) draw_face(c, tab);
}

void craft_upgrade::draw_face(platform::Canvas& c, int tab) {
    const GameState& s = g();
    const auto& sprites = game().sprites();
    const double right = x - 3;
    if (tab == 5 || tab == 6) {
        sprite_index = sprites.find("spr_GUI_craft_lock");
        image_speed = 0;
        image_index = lock() == 1 ? 1 : 0;
        draw_self(c);
        outlined(c, right, y, lock() == 1 ? "LOCKED" : "UNLOCKED", HAlign::right);
        return;
    }
    sprite_index = sprites.find("spr_GUI_craft_upgrade");
    image_speed = 0.25;
    draw_self(c);
    const Row* r = row_for(tab, button);
    if (!r) return;
    const bool armor = r->buys.armor;
    outlined(c, right, y, armor ? "CRAFT" : "CRAFT MOD", HAlign::right);
    const bool top = armor && !(s.armor_level < kArmorTop);
    outlined(c, right, y + 12, top ? std::string("???") : s.*r->text, HAlign::right);
    const platform::SpriteId icon = sprites.find(r->icon);
    if (const platform::SpriteDef* d = sprites.get(icon)) {
        platform::SpriteDraw icon_draw;
        icon_draw.sprite = icon;
        icon_draw.xscale = icon_draw.yscale = 2;
        icon_draw.x = right - (d->width - d->origin_x) * 2;
        icon_draw.y = y + 25 + d->origin_y * 2;
        c.sprite(icon_draw);
    }
}
