#include "craft/rerolls.h"
#include "ui/cover.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "craft/amulet_slots.h"
#include "craft/amulet_tome_effects.h"
#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/save_file.h"
#include "state/saved_indices.h"
#include "state/silent_upload.h"
#include "ui/outlined.h"

namespace {

using G = GameState;
using platform::HAlign;

constexpr int kCooldownTimer = 0;
constexpr int kSecond = 30;  // frames
constexpr double kPulse = 1.2;
constexpr int kSparkles = 3;
constexpr double kViewDust = 4;  // up and left of the equipped view's origin, as a purchase's

// What the amulet and the tome each bring to a reroll; the tome's fields use the amulet's
// words.
struct RerollKind {
    int tab;
    double G::*selected;
    double G::*slots;
    std::array<double G::*, 3> locks;
    std::array<state::Entries<state::kSlots> G::*, 3> types, rarities;
    double G::*price;
    double G::*purse;
    double (*price_of)(int locks);
    const char* label;
    const char* icon;
};

const RerollKind kAmulet = {
    5,
    &G::amulet_slot_selected,
    &G::amulet_slots,
    {&G::craft1_locked, &G::craft2_locked, &G::craft3_locked},
    {&G::amulet_chain_, &G::amulet_gem_, &G::amulet_enchant_},
    {&G::amulet_chain_rarity_, &G::amulet_gem_rarity_, &G::amulet_enchant_rarity_},
    &G::craft_amulet_cost,
    &G::enchants,
    craft::amulet_price,
    "REROLL MODS",
    "spr_hud_gem",
};

const RerollKind kTome = {
    6,
    &G::tome_slot_selected,
    &G::tome_slots,
    {&G::craft1_locked_tome, &G::craft2_locked_tome, &G::craft3_locked_tome},
    {&G::tome_chain_, &G::tome_gem_, &G::tome_enchant_},
    {&G::tome_chain_rarity_, &G::tome_gem_rarity_, &G::tome_enchant_rarity_},
    &G::craft_tome_cost,
    &G::legacy2,
    craft::tome_price,
    "REWRITE TOME",
    "spr_hud_legacy2",
};

// The next-mod rows that show the first, second and third part.
constexpr const char* kRows[] = {"craft_next_head", "craft_next_wood", "craft_next_grip"};

const RerollKind* shown_kind(const GameState& g) {
    switch (craft::selected_tab(g)) {
        case 5:
            return &kAmulet;
        case 6:
            return &kTome;
        default:
            return nullptr;
    }
}

bool locked(const GameState& g, const RerollKind& k, int part) {
    return g.*k.locks[part] == 1;
}

int lock_count(const GameState& g, const RerollKind& k) {
    return int(locked(g, k, 0)) + int(locked(g, k, 1)) + int(locked(g, k, 2));
}

// The selected slot when it is one of the kind's open slots. A stored number outside them
// (an edited save, or tome slots taken back by a cloud load) has nothing to fill.
std::optional<int> open_slot(const GameState& g, const RerollKind& k) {
    const auto slot = state::entry_number(g.*k.selected, 1, state::kSlots);
    if (!slot || *slot > g.*k.slots) return std::nullopt;
    return slot;
}

void pulse(platform::Entity& e) {
    e.image_xscale *= kPulse;
    e.image_yscale *= kPulse;
}

// A release over an open slot's icon other than the selected one equips that slot.
void choose_slot(platform::World& world, GameState& g) {
    const auto& in = world.input();
    const RerollKind* k = shown_kind(g);
    if (!in.released || !k) return;
    for (int n = 1; n <= state::kSlots; ++n) {
        craft_amulet_slot* icon = craft::slot_icon(world, n);
        if (!icon || !icon->bbox().contains(in.x, in.y) || ui::covered(*icon, in.x, in.y)) continue;
        if (g.*k->selected == n || n > g.*k->slots) return;
        g.*k->selected = n;
        pulse(*icon);
        if (auto* view = world.first<craft_current_weapon>()) pulse(*view);
        return;
    }
}

void sparkle(platform::World& world, const std::array<bool, 3>& rolled) {
    const auto& in = world.input();
    const auto* glow = world.first<craft_possible_4>();
    field::puffs<dust_2>(world, kSparkles, in.x, in.y, glow ? glow->depth - 1 : -16);
    const auto* view = world.first<craft_current_weapon>();
    const double depth = view ? view->depth : -14;
    for (int i = 0; i < 3; ++i) {
        if (!rolled[i]) continue;
        if (const platform::Entity* row = world.first_named(kRows[i]))
            field::puffs<dust_2>(world, kSparkles, row->x, row->y, depth);
    }
    if (view)
        field::puffs<dust_2>(world, kSparkles, view->x - kViewDust, view->y - kViewDust, depth);
}

void reroll(platform::Game& game, GameState& g, const RerollKind& k, int slot) {
    platform::Services& services = game.services();
    // At once, so the cool-down holds even if the game is closed before the save.
    g.cloudtimer = craft::kCloudCooldown;
    state::write_cloud_timer(g.cloudtimer, services.data_dir(), &services.log());
    g.*k.purse -= g.*k.price;
    auto& rng = services.random();
    std::array<bool, 3> rolled{};
    for (int i = 0; i < 3; ++i) {
        rolled[i] = !locked(g, k, i);
        if (rolled[i]) (g.*k.types[i])[slot] = rng.irandom_range(1, state::kLastPartType);
    }
    for (int i = 0; i < 3; ++i) {
        if (!rolled[i]) continue;
        rng.fresh_seed();
        (g.*k.rarities[i])[slot] = craft::rarity_of_roll(rng.irandom_range(1, 100));
    }
    sparkle(game.world(), rolled);
    state::save_and_upload_silently(game);
}

// The label over the price, with the currency's icon beside it.
void draw_face(platform::Canvas& c, const platform::Entity& button, const GameState& g,
               const RerollKind& k) {
    button.draw_self(c);
    const double right = button.x - 3;
    scene::outlined(c, right, button.y, k.label, HAlign::right);
    const auto& sprites = button.game().sprites();
    const platform::SpriteId icon = sprites.find(k.icon);
    const platform::SpriteDef* d = sprites.get(icon);
    const double icon_w = d ? d->width * 2 : 0;
    scene::outlined(c, right - icon_w - 2, button.y + 12,
                    std::to_string(static_cast<long long>(g.*k.price)), HAlign::right);
    if (!d) return;
    platform::SpriteDraw icon_draw;
    icon_draw.sprite = icon;
    icon_draw.frame = 0;
    icon_draw.xscale = icon_draw.yscale = 2;
    icon_draw.x = right - icon_w + d->origin_x * 2;
    icon_draw.y = button.y + 12 + d->origin_y * 2;
    c.sprite(icon_draw);
}

// The price of the kind by its locks, then, on its tab, the button's look and a reroll when
// a release over it asks for one and can pay.
void roll(platform::Canvas& c, const platform::Entity& button, GameState& g, const RerollKind& k,
          bool open) {
    const int locks = lock_count(g, k);
    g.*k.price = k.price_of(locks);
    if (!open || shown_kind(g) != &k || locks == 3) return;
    const auto slot = open_slot(g, k);
    if (ui::released_on(button) && g.*k.purse >= g.*k.price && slot)
        reroll(button.game(), g, k, *slot);
    draw_face(c, button, g, k);
}

}  // namespace

namespace craft {

double amulet_slot_count(const GameState& g) {
    return 1 + double(g.shop2_item_level_[item::shop2::amulet_pouch] >= 1) +
           double(g.shop4_item_level_[item::shop4::amulet_bag] >= 1);
}

double tome_slot_count(const GameState& g) {
    int n = 0;
    for (int kind : kTomeKeepers) n += g.collected_enemy_[kind] >= 1;
    return n;
}

double amulet_price(int locks) {
    constexpr double kPrices[] = {1, 5, 10};
    return locks >= 0 && locks <= 2 ? kPrices[locks] : 0;
}

double tome_price(int locks) {
    constexpr double kPrices[] = {2, 4, 6};
    return locks >= 0 && locks <= 2 ? kPrices[locks] : 0;
}

int rarity_of_roll(int d) {
    // The highest roll of each rarity, rarest first.
    constexpr int kTop[] = {1, 5, 10, 15, 20, 25, 30, 40, 60, 100};
    for (int i = 0; i < 10; ++i)
        if (d <= kTop[i]) return 10 - i;
    return 1;
}

}  // namespace craft

void craft_upgrade_4::create() {
    setup("spr_craft_reroll", -14, 1);
    set_alarm(kCooldownTimer, kSecond);
}

void craft_upgrade_4::alarm(int timer) {
    if (timer != kCooldownTimer) return;
    GameState& s = g();
    if (s.cloudtimer > 0) s.cloudtimer = std::max(0.0, s.cloudtimer - 1);
    set_alarm(kCooldownTimer, kSecond);
}

// Runs whether the panel is open or not: the effects and slot counts are needed everywhere.
void craft_upgrade_4::draw(platform::Canvas& c) {
    const bool open = ride_open();
    GameState& s = g();
    choose_slot(world(), s);
    roll(c, *this, s, kAmulet, open);
    craft::amulet_effects(s);
    s.amulet_slots = craft::amulet_slot_count(s);
    s.tome_slots = craft::tome_slot_count(s);
    roll(c, *this, s, kTome, open);
    craft::tome_effects(s);
}
