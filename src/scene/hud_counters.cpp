#include "scene/hud_counters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/game.h"
#include "platform/world.h"
#include "scene/hud.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "ui/fitted_text.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"

namespace scene {

namespace {

using platform::FontId;
using platform::HAlign;
using platform::TextDraw;

constexpr double kViewCentre = 180;

const char* const kAreaNames[] = {
    "Daily Mine",      "Silver Mine",    "Haunted Mine",   "Glowing Mine",     "Voltaic Mine",
    "arctic Mine",     "Moon Biome",     "Mars Biome",     "Neptune Biome",    "Abandoned Lab",
    "The sunken city", "The dark room",  "Forbidden Mine", "Fungi Cave",       "Earth Core",
    "Vennari Forest",  "Haunted forest", "autumn forest",  "Enchanted forest", "howling forest",
    "Moon steppe",     "Mars steppe",    "Neptune steppe",
};

const char* building_title(int scene) {
    switch (scene) {
        case scenes::rm_shop1:
            return "Willy's Wares";
        case scenes::shop(2):
            return "Amir's Antique";
        case scenes::shop(3):
            return "Adler's Relic Shop";
        case scenes::rm_shop4:
            return "Bob's Lab supplies";
        case scenes::rm_retire:
            return "Rusty's Retirement Inc.";
        case scenes::rm_townhall:
            return "Mayor's House";
        default:
            return nullptr;
    }
}

// Only the first five forests and the mines have strange floors.
bool can_be_strange(int scene) {
    return scenes::is_mine(scene) || (scene >= scenes::rm_forest1 && scene <= scenes::forest(5));
}

// The icons' ids, held once per game; the currencies' in the order of their table.
struct CounterKinds {
    bool held = false;
    std::vector<platform::KindId> currencies;
    platform::KindId legacy2{}, armor{}, enchant{};
    std::vector<platform::KindId> neighbours;  // what a counter must not run into
};

// The HUD's controls and icons that stand among or beside the counters.
constexpr const char* kNeighbours[] = {"GUI_button_trade",
                                       "GUI_button_craft",
                                       "options",
                                       "sell_all",
                                       "sell_all_icon",
                                       "AD",
                                       "AD2",
                                       "pet_menu",
                                       "town",
                                       "upg_power_armor",
                                       "legacy2_icon",
                                       "CHEAT"};

const CounterKinds& counter_kinds(const platform::World& world) {
    auto& k = world.game().extension<CounterKinds>();
    if (k.held) return k;
    auto& kinds = world.game().world().kinds();
    for (const CurrencyIconDef& d : currency_icons()) k.currencies.push_back(kinds.hold(d.kind));
    k.legacy2 = kinds.hold("legacy2_icon");
    k.armor = kinds.hold("upg_power_armor");
    k.enchant = kinds.hold("enchant_icon");
    k.neighbours = k.currencies;
    for (const char* name : kNeighbours) k.neighbours.push_back(kinds.hold(name));
    k.held = true;
    return k;
}

constexpr double kCounterDx = 15, kCounterDy = -9;
constexpr double kCounterGap = 3;  // kept clear before the next control or the screen's edge

// Where a HUD control stands at its placed size: a pulse that grows it for a moment does not
// shrink the counters beside it.
platform::Box placed_box(const platform::Entity& e) {
    const auto* pinned = dynamic_cast<const hud_pinned*>(&e);
    const platform::SpriteDef* d = e.game().sprites().get(e.sprite_index);
    if (!pinned || !d) return e.bbox();
    const double s = pinned->placed_scale;
    return {e.x - d->origin_x * s, e.y - d->origin_y * s, d->width * s, d->height * s};
}

// The controls and icons shown among the counters, with their boxes: read once a frame for
// all the counters.
struct Neighbour {
    const platform::Entity* e;
    platform::Box box;
};

std::vector<Neighbour> neighbours(const platform::World& world) {
    std::vector<Neighbour> out;
    for (const platform::Entity* e : world.all_named(counter_kinds(world).neighbours)) {
        if (!e->visible) continue;
        const platform::Box b = placed_box(*e);
        if (!b.empty()) out.push_back({e, b});
    }
    return out;
}

// How far a counter can run from x before it meets the next control or icon shown on its
// line, or the screen's right edge.
double room_from(const platform::World& world, const std::vector<Neighbour>& around,
                 const platform::Entity& icon, double x, double top, double bottom) {
    double right = world.camera().x + platform::kScreenW;
    for (const Neighbour& n : around) {
        const platform::Box& b = n.box;
        if (n.e == &icon || b.y >= bottom || b.y + b.h <= top || b.x <= x) continue;
        right = std::min(right, b.x);
    }
    return right - kCounterGap - x;
}

// A count too wide for its place steps down to the small font, which stays sharp, before it
// shrinks.
void beside(const platform::World& world, const std::vector<Neighbour>& around, platform::Canvas& c,
            const platform::Entity* icon, std::string text) {
    if (!icon) return;
    const double x = icon->x + kCounterDx, y = icon->y + kCounterDy;
    const double h = c.measure(FontId::fnt_main, text).h;
    const double room = room_from(world, around, *icon, x, y, y + h);
    FontId font = FontId::fnt_main;
    double top = y;
    if (fit_scale(c, font, text, room) < 1) {
        font = FontId::fnt_small;
        top = y + (h - c.measure(font, text).h) / 2;
    }
    outlined_fitted(c, x, top, std::move(text), room, kTitleWhite, font);
}

void currency_counters(const platform::World& world, const GameState& g, platform::Canvas& c) {
    const CounterKinds& ids = counter_kinds(world);
    const std::vector<Neighbour> around = neighbours(world);
    const auto icons = currency_icons();
    for (size_t i = 0; i < icons.size(); ++i) {
        const CurrencyIconDef& k = icons[i];
        if (k.count == &GameState::draw_enchants && !(g.enchants > 0)) continue;
        beside(world, around, c, world.first_named(ids.currencies[i]), g.*k.count);
    }
    if (g.legacy2 > 0)
        beside(world, around, c, world.first_named(ids.legacy2),
               fmt::format("{:.0f}", std::floor(g.legacy2)));
}

// The achievement banner shows over the title's band; the title lines give way to it.
bool banner_up(const platform::World& world) {
    const platform::Entity* b = world.first_named("ach_tausta");
    return b && b->image_xscale > 0 && b->image_yscale > 0;
}

void loyalty_line(const platform::World& world, const GameState& g, platform::Canvas& c) {
    if (!(g.daily_reward_effect > 0) || banner_up(world)) return;
    const auto& cam = world.camera();
    outlined(c, cam.x + kViewCentre, cam.y + 21,
             "Loyalty bonus: " + state::number_text(g.daily_reward_effect) + "%", HAlign::center,
             kTitleWhite);
}

void title(platform::World& world, const GameState& g, platform::Canvas& c) {
    auto& clock = world.game().services().clock();
    const Title t = scene_title(g, world.scene_index(), clock.hour(), clock.minute());
    if (t.text.empty() || banner_up(world)) return;
    const auto& cam = world.camera();
    outlined(c, cam.x + kViewCentre, cam.y + 5, t.text, HAlign::center, t.colour, FontId::fnt_main);
}

// The caption never changes: the live armor and hit points are on the screen-space bars.
void armor_caption(const platform::World& world, platform::Canvas& c) {
    const platform::Entity* icon = world.first_named(counter_kinds(world).armor);
    if (!icon) return;
    const char* lines[] = {"Miner's Shirt", "Lvl 1 (Common)", "Armor 0", "Hit points 0"};
    for (int i = 0; i < 4; ++i) {
        TextDraw d;
        d.font = FontId::fnt_small;
        d.x = icon->x + 34;
        d.y = icon->y + 10 * i;
        d.text = lines[i];
        // Outlined like every other caption: it stands over the scenery.
        platform::draw_text_outlined(c, d);
    }
}

}  // namespace

std::string hub_clock(int hour, int minute, double time_format) {
    if (time_format != 1) return fmt::format("{}:{:02d}", hour, minute);
    const int h = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}:{:02d}{}", h, minute, hour < 12 ? "am" : "pm");
}

std::string area_name(int scene) {
    const int i = scene - scenes::rm_mine_DAILY;
    if (i < 0 || i >= int(std::size(kAreaNames))) return "";
    return kAreaNames[i];
}

Title scene_title(const GameState& g, int scene, int hour, int minute) {
    if (scene == scenes::rm_main) {
        if (g.universe == 1) return {"ALTERNATIVE UNIVERSE", kTitleYellow};
        return {"The Village " + hub_clock(hour, minute, g.time), kTitleWhite};
    }
    if (const char* building = building_title(scene)) return {building, kTitleWhite};
    if (area_name(scene).empty()) return {};
    if (can_be_strange(scene) && g.strange_area == 1) return {"WEIRD PLACE", kTitleOrange};
    if (can_be_strange(scene) && g.strange_area_2 == 1) return {"WEIRDER PLACE", kTitleYellow};
    return {fmt::format("{} (Floor {:.0f})", area_name(scene), std::floor(g.cave_floor)),
            kTitleWhite};
}

void show_gem_icon(const platform::World& world, const GameState& g) {
    const platform::KindId icon = counter_kinds(world).enchant;
    show_every(world, icon, false);
    if (g.enchants > 0) show_every(world, icon, true);
}

void draw_hud_texts(platform::World& world, GameState& g, platform::Canvas& c) {
    show_gem_icon(world, g);
    currency_counters(world, g, c);
    g.wealth_level = g.money > 0 ? std::max(1.0, std::pow(g.money, 0.3333)) : 1;
    loyalty_line(world, g, c);
    title(world, g, c);
    armor_caption(world, c);
}

}  // namespace scene
