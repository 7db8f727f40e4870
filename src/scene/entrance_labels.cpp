#include "scene/entrance_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "field/cell_index.h"
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/world.h"
#include "player/field_buttons.h"
#include "scene/credits.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/scene_ids.h"
#include "ui/cover.h"

namespace scene {

namespace {

using platform::FontId;
using platform::HAlign;
using platform::VAlign;

struct Label {
    const char* kind;
    const char* text;
    double LabelScales::*scale;
};

// In drawing order: where two overlap, the later lies on top.
const Label kHubLabels[] = {
    {"entrance_mine_1", "SILVER MINE", &LabelScales::mine1_text_scale},
    {"entrance_mine_2", "HAUNTED MINE", &LabelScales::mine2_text_scale},
    {"entrance_mine_3", "GLOWING MINE", &LabelScales::mine3_text_scale},
    {"entrance_mine_4", "VOLTAIC MINE", &LabelScales::mine4_text_scale},
    {"entrance_mine_5", "ARCTIC MINE", &LabelScales::mine5_text_scale},
    {"entrance_mine_6", "MOON BIOME", &LabelScales::mine6_text_scale},
    {"entrance_mine_7", "MARS BIOME", &LabelScales::mine7_text_scale},
    {"entrance_mine_8", "NEPTUNE BIOME", &LabelScales::mine8_text_scale},
    {"entrance_mine_9", "Abandoned Lab", &LabelScales::mine9_text_scale},
    {"entrance_mine_10", "The sunken city", &LabelScales::mine10_text_scale},
    {"entrance_mine_11", "The Dark Room", &LabelScales::mine11_text_scale},
    {"entrance_mine_12", "Forbidden Mine", &LabelScales::mine12_text_scale},
    {"entrance_mine_13", "Fungi Cave", &LabelScales::mine13_text_scale},
    {"entrance_mine_14", "Earth Core", &LabelScales::mine14_text_scale},
    {"entrance_portal", "Another universe", &LabelScales::portal_text_scale},
    {"entrance_DAILY", "DAILY MINE", &LabelScales::minedaily_text_scale},
    {"entrance_forest_1", "VENNARI FOREST", &LabelScales::forest1_text_scale},
    {"entrance_forest_2", "HAUNTED forest", &LabelScales::forest2_text_scale},
    {"entrance_forest_3", "Autumn forest", &LabelScales::forest3_text_scale},
    {"entrance_forest_4", "Enchanted forest", &LabelScales::forest4_text_scale},
    {"entrance_forest_5", "Howling forest", &LabelScales::forest5_text_scale},
    {"entrance_shop", "Willy's wares", &LabelScales::shop_text_scale},
    {"entrance_shop2", "Amir's Antique", &LabelScales::shop2_text_scale},
    {"entrance_shop3", "Adler's Relic Shop", &LabelScales::shop3_text_scale},
    {"entrance_shop4", "Bob's Lab Supplies", &LabelScales::shop4_text_scale},
    {"entrance_retire", "Rusty's Retirement Inc.", &LabelScales::retire_text_scale},
    {"entrance_townhall", "Mayor's House", &LabelScales::townhall_text_scale},
    {"entrance_researchcenter", "forbidden area", &LabelScales::research_area_textscale},
};

const Label kExitLabel = {"entrance_exit_shops", "Exit", &LabelScales::exit_text_scale};

constexpr double kGrow = 0.2, kShrink = 0.3, kHidden = 0.1;
constexpr double kRise = 8;  // the text's bottom edge above the entity's origin
constexpr double kBackdropHeight = 20;
constexpr double kScreenMargin = 2;
// A label by the top of the hub keeps its backdrop below the boost and bonus buttons'
// captions, which end where the field's clear band starts; before they show, below the
// lowest line of counters, which ends half a line below its icon's row.
constexpr double kUnderHud = hud_place::band_top + kBackdropHeight;
constexpr double kUnderCounters = hud_place::icon_row_y[3] + 10 + kBackdropHeight;
constexpr double kAboveArmor = player::button_place::armor_y - kScreenMargin;
constexpr double kDoorSize = 32, kBesideDoor = 4;

constexpr double kCell = 32;
constexpr int kMostLifts = 2;

// Does an ore, tree or enemy stand in a name's place (its backdrop) with its bottom edge at
// y? Nodes stand one to a cell, so the cells the place touches are asked.
bool over_a_node(const platform::World& world, double x, double y, double w) {
    const double x1 = x - w / 2, x2 = x + w / 2, y1 = y - kBackdropHeight;
    for (double cy = std::floor(y1 / kCell) * kCell; cy < y; cy += kCell)
        for (double cx = std::floor(x1 / kCell) * kCell; cx < x2; cx += kCell)
            if (field::cell_taken(world, field::CellKinds::nodes, cx, cy)) return true;
    return false;
}

// The town hall's door leads out as well, but only the shops and the retirement office name it.
bool has_exit_label(int scene) {
    return scene >= scenes::rm_shop1 && scene <= scenes::rm_retire;
}

void draw_label(platform::Canvas& c, const Label& l, double w, double scale, double x, double y) {
    if (scale == 1) {
        c.rect(x - w / 2, y - kBackdropHeight, x + w / 2, y, platform::c_black, 0.5, false);
    }
    platform::TextDraw t;
    t.font = FontId::fnt_main;
    t.x = x;
    t.y = y;
    t.text = l.text;
    t.halign = HAlign::center;
    t.valign = VAlign::bottom;
    t.xscale = t.yscale = scale;
    platform::draw_text_outlined(c, t);
}

// The labelled entrances' ids, held once per game; the hub's in the order of their table.
struct LabelKinds {
    bool held = false;
    std::array<platform::KindId, std::size(kHubLabels)> hub{};
    platform::KindId exit{}, player{};
};

const LabelKinds& label_kinds(const platform::World& world) {
    auto& k = world.game().extension<LabelKinds>();
    if (k.held) return k;
    auto& kinds = world.game().world().kinds();
    for (size_t i = 0; i < k.hub.size(); ++i) k.hub[i] = kinds.hold(kHubLabels[i].kind);
    k.exit = kinds.hold(kExitLabel.kind);
    k.player = kinds.hold("ukko");
    k.held = true;
    return k;
}

void run_label(const platform::World& world, const platform::Entity& player, const Label& l,
               platform::KindId kind, LabelScales& scales, platform::Canvas& c) {
    const platform::Entity* e = world.first_named(kind);
    if (!e) return;
    double& scale = scales.*l.scale;
    step_label_scale(scale, std::hypot(player.x - e->x, player.y - e->y));
    if (scale <= kHidden) return;
    // Half a cell right of the origin, drifting away from the player sideways.
    double x = e->x + (e->x - player.x) / 10 + 16;
    // Kept whole on the screen: an entrance by the scene's edge would cut its name off.
    const double w = c.measure(FontId::fnt_main, l.text).w;
    const platform::Camera& view = world.camera();
    x = std::clamp(x, view.x + w / 2 + kScreenMargin, view.x + view.w - w / 2 - kScreenMargin);
    // Clear of the nodes: a door entered from below its gate or guardian would write its
    // name over them, so the name rises a cell at a time above what stands in its place.
    double y = e->y - kRise;
    for (int lift = 0; lift < kMostLifts && over_a_node(world, x, y, w); ++lift) y -= kCell;
    // Under the boost and bonus buttons' captions once the tutorial has brought them in;
    // before that under the counters, clear of the tutorial's panel below them.
    const bool boosts = tutorial_shows(world.game().state(), "AD");
    y = std::max(y, view.y + (boosts ? kUnderHud : kUnderCounters));
    // Above the armor caption, so a door near the dock never writes its name over it.
    y = std::min(y, view.y + kAboveArmor);
    // The buildings' door stands just above the dock and under the boards: its name goes
    // beside it, on the player's side.
    if (&l == &kExitLabel) {
        x = e->x - w / 2 - kBesideDoor;
        y = e->y + kDoorSize - kBesideDoor;
    }
    // A name gives way to a board over its place, as the intro credits do.
    if (ui::board_over(world, {x - w / 2, y - kBackdropHeight, w, kBackdropHeight})) return;
    draw_label(c, l, w, scale, x, y);
}

}  // namespace

void step_label_scale(double& scale, double distance) {
    if (distance <= kLabelReach) {
        if (scale < 1)
            scale += kGrow;
        else
            scale = 1;
    } else {
        if (scale > 0)
            scale -= kShrink;
        else if (scale < 0)
            scale = 0;
    }
}

void draw_entrance_labels(const platform::World& world, LabelScales& scales, platform::Canvas& c) {
    const LabelKinds& k = label_kinds(world);
    const platform::Entity* player = world.first_named(k.player);
    if (!player) return;
    // The intro credits run over the hub's field; the names wait until they are done.
    if (const intro_texts* credits = world.first<intro_texts>(); credits && credits->counter >= 1)
        return;
    const int scene = world.scene_index();
    if (scene == scenes::rm_main) {
        for (size_t i = 0; i < k.hub.size(); ++i)
            run_label(world, *player, kHubLabels[i], k.hub[i], scales, c);
    } else if (has_exit_label(scene)) {
        run_label(world, *player, kExitLabel, k.exit, scales, c);
    }
}

}  // namespace scene
