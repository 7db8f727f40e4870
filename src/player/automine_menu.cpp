/*
 * Shows a button that opens a side menu with the state of the brain implants and their
 * auto-mining. The button's step flips automine_menu_open in GameState and the entries read it in
 * open(), so neither holds a pointer to the other. kEntries drives registration, placement and the
 * entries' text. The auto-mining flags are only read here, not switched.
 */
#include "player/automine_menu.h"
#include "ui/cover.h"

#include "platform/game.h"
#include "player/field_buttons.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "ui/field_taps.h"
#include "ui/text_colours.h"

namespace {

constexpr double kDepth = -10;
constexpr double kSlide = 40;
constexpr double kOutOfReach = -2000;

using namespace ui::text_colour;

const player::AutomineEntryDef kEntries[] = {
    {"automineores", "spr_automine_ore", -281, "Miner's brain implant", item::shop1::miner_implant,
     item::shop3::miner_implant_2, &GameState::automineore, 0},
    {"autominelumber", "spr_automine_tree", -321, "Lumberjack's brain implant",
     item::shop1::lumberjack_implant, item::shop3::lumberjack_implant_2, &GameState::autominelumber,
     1},
    {"automineleather", "spr_automine_enemy", -361, "Hunter's brain implant",
     item::shop1::hunter_implant, item::shop3::hunter_implant_2, &GameState::automineleather, 2},
};

using item::owned;

}  // namespace

namespace player {

// Adds the levels from both shops over all rows, so a single implant at level 1 is enough.
bool any_implant(const GameState& g) {
    double sum = 0;
    for (const AutomineEntryDef& e : kEntries)
        sum += g.shop1_item_level_[e.implant] + g.shop3_item_level_[e.implant_2];
    return sum >= 1;
}

std::vector<platform::Placement> automine_placements() {
    namespace p = automine_place;
    std::vector<platform::Placement> out = {{"automine_MENU", p::menu_x, p::menu_y, 2, 2}};
    // Row i of kEntries goes to entry_y[i], so the table's order is the order on screen: ores at
    // 196, trees at 232, enemies at 268. A new row needs its own y and a higher loop bound.
    for (int i = 0; i < 3; ++i) out.push_back({kEntries[i].kind, p::entry_x, p::entry_y[i], 2, 2});
    return out;
}

void register_automine_menu(platform::World& world) {
    auto& k = world.kinds();
    k.add<automine_MENU>("automine_MENU");
    ui::stops_field_taps(world, "automine_MENU");
    // Entities keep a pointer to their row, so the table must outlive them.
    k.add_rows<automine_entry>(kEntries, &automine_entry::row);
    for (const AutomineEntryDef& e : kEntries) ui::stops_field_taps(world, e.kind);
}

}  // namespace player

// ---- The menu button -----------------------------------------------------------------------

void automine_MENU::create() {
    setup("spr_automine_menu", kDepth, 0);
    place();
}

// Runs again on each draw, so the test follows the implant levels without the button being made
// anew.
void automine_MENU::place() {
    pin();
    // Without an implant there is nothing to show: out of the scene and out of reach.
    if (!player::any_implant(g())) y = kOutOfReach;
}

void automine_MENU::step() {
    if (!ui::released_on(*this)) return;
    GameState& s = g();
    // Anything other than 1 counts as closed and becomes 1.
    s.automine_menu_open = s.automine_menu_open == 1 ? 0 : 1;
}

void automine_MENU::draw(platform::Canvas& c) {
    pulse();
    place();
    draw_self(c);
}

// ---- The entries ---------------------------------------------------------------------------

void automine_entry::create() {
    if (!row) return;
    setup_panel(row->sprite, kDepth, PanelSlide{row->closed, kSlide, std::nullopt});
}

bool automine_entry::open() const {
    const GameState& s = g();
    // A flag left at 1 does not open the entries while no implant is installed.
    return s.automine_menu_open == 1 && player::any_implant(s);
}

void automine_entry::draw(platform::Canvas& c) {
    if (!row) return;
    place();
    pulse();
    draw_self(c);
    const GameState& s = g();
    const platform::SpriteDef* d = game().sprites().get(sprite_index);
    const double w = d ? d->width * placed_scale : 0;
    // Uses the placed scale, so a pulsing picture does not shift the text. A sprite 16 wide with
    // origin 8, at x 24 and scale 2, gives left 8 and width 32.
    const double left = d ? x - d->origin_x * placed_scale : x;
    const player::ButtonLines l = player::lines_beside(left, w, y);
    l.line(c, 0, row->title);
    // The second implant is tested first, so it wins when both are installed.
    if (owned(s.shop3_item_level_[row->implant_2]))
        l.line(c, 1, "**MK II installed**", kYellow);
    else if (owned(s.shop1_item_level_[row->implant]))
        l.line(c, 1, "**installed**", kYellow);
    else
        l.line(c, 1, "**not installed**", kOrange);
    // On, but with nothing to do in this scene (the hub, the daily mine, a building): it says
    // so rather than "active" over a player who stands still.
    if (s.*row->flag == 1 && !player::mode_works_in(row->mode, world().scene_index()))
        l.line(c, 2, "**paused here**", kOrange);
    else if (s.*row->flag == 1)
        l.line(c, 2, "**active**", kGreen);
    else
        l.line(c, 2, "**inactive**", kOrange);
}
