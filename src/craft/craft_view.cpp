/*
 * Draws the selected item of the crafting panel: its equipped look and figures in one entity, and
 * a preview or description of each part in the rows. Each draw asks ride_open first, then reads
 * the selected tab and branches: tabs 1 to 3 are tools, 4 is armor, 5 and 6 are amulet and tome.
 * Tools and equipment are described by tables of member pointers into GameState, so one function
 * serves several tabs. Painter places the pictures and text relative to the entity. Drawing also
 * writes names and descriptions back into GameState, so it must run even when the result goes to a
 * null canvas.
 */
#include "craft/craft_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/game.h"
#include "state/display_strings.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/name_tables.h"
#include "state/saved_indices.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace {

using G = GameState;
using platform::HAlign;
using state::number_text;
namespace names = state::names;

// Lines start right of and above the picture, each a fixed step under the one before.
constexpr double kTextDx = 20, kTextDy = -16, kLineStep = 10;
constexpr double kPieceGap = 4;  // between the pieces of the damage line
using namespace ui::text_colour;
constexpr int kDescOutline = 4210752;
// From rest, one growth to 1.2 takes seven draws to settle: 1.2 / 1.03^6 is still about 1.005, and
// the seventh division is clamped to the resting scale.
constexpr double kPulseGrow = 1.2, kPulseSettle = 1.03;
// The row previews the tier after the current one, so at level 10 it asks the name tables for 11.
constexpr int kLastArmorToBuy = 10;
constexpr const char* kSlotIcons[] = {"craft_amulet_slot_1", "craft_amulet_slot_2",
                                      "craft_amulet_slot_3"};

// One tool as the view and the rows show it.
struct Tool {
    // Levels of the three parts. The view shows the head's tier beside the damage, the wood's
    // beside the gain and the handle's beside the speed.
    double G::*head;
    double G::*wood;
    double G::*handle;
    std::string_view (*head_name)(int);
    // Where view_tool stores the head's name on each draw, before it reads it back for the title
    // line.
    std::string G::*head_name_field;
    const char* handle_strip;
    const char* head_strip;
    const char* resource;  // the word of "% more ores"
    double G::*premium_amount;
    double G::*damage;
    double G::*gain;
    double G::*speed;
    // The rows.
    const char* head_label;
    const char* damage_label;
    const char* head_underlay;
    // Read by the rows as the figures after the next purchase; nothing here computes them.
    double G::*damage_next;
    double G::*gain_next;
    double G::*speed_next;
    double handle_dx, handle_dy;  // where the handle row's picture stands from its anchor
};

// In tab order, since tool_of takes entry tab - 1. The initialisers are positional, so a field
// added to Tool needs its value at the same place in all three entries.
const Tool kTools[3] = {
    {&G::ukko_damage_level_dig,
     &G::ukko_material_dig,
     &G::ukko_speed_dig,
     names::material_name,
     &G::material_name,
     "spr_pickaxe_hilts_small",
     "spr_pickaxe_heads_small",
     "ores",
     &G::premium_oreamount_effect,
     &G::ukko_damage_effect_dig,
     &G::ukko_material_dig_effect,
     &G::ukko_speed_dig_effect,
     "head:",
     "Mining damage +",
     "spr_pickaxe_heads_hilt",
     &G::ukko_damage_effect_dig_next,
     &G::ukko_material_dig_effect_next,
     &G::ukko_speed_dig_effect_next,
     0,
     0},
    {&G::ukko_damage_level_lumber,
     &G::ukko_material_lumber,
     &G::ukko_speed_lumber,
     names::material_name_lumber,
     &G::material_name_lumber,
     "spr_pickaxe_hilts_small",
     "spr_axe_heads_small",
     "lumber",
     &G::premium_lumberamount_effect,
     &G::ukko_damage_effect_lumber,
     &G::ukko_material_lumber_effect,
     &G::ukko_speed_lumber_effect,
     "head:",
     "Lumberjacking damage +",
     "spr_pickaxe_hilts_small",
     &G::ukko_damage_effect_lumber_next,
     &G::ukko_material_lumber_effect_next,
     &G::ukko_speed_lumber_effect_next,
     0,
     0},
    {&G::ukko_damage_level_leather,
     &G::ukko_material_attack,
     &G::ukko_speed_attack,
     names::material_name_weapon,
     &G::material_name_weapon,
     "spr_weapon_hilts_small",
     "spr_weapon_heads_small",
     "leather",
     &G::premium_leatheramount_effect,
     &G::ukko_damage_effect_leather,
     &G::ukko_material_attack_effect,
     &G::ukko_speed_attack_effect,
     "blade:",
     "combat damage +",
     "spr_weapon_hilts_small",
     &G::ukko_damage_effect_leather_next,
     &G::ukko_material_attack_effect_next,
     &G::ukko_speed_attack_effect_next,
     16,
     -16},
};

// Null for any other tab, which lets the callers go on to try armor and equipment.
const Tool* tool_of(int tab) {
    return tab >= 1 && tab <= 3 ? &kTools[tab - 1] : nullptr;
}

// Two decimals, as every other figure on the panel, and below a tenth of a second as many as
// keep two figures that count, so a fast handle never reads "0.00".
std::string seconds_text(double s) {
    // An infinite or NaN speed leaves the number out, and the logarithm below never sees it.
    if (!std::isfinite(s)) return "";
    // The limit is 0.0995 rather than 0.1 because two decimals already round 0.0995 up to "0.10".
    if (s <= 0 || s >= 0.0995) return fmt::format("{:.2f}", s);
    // For 0.034 the logarithm is about -1.47, its floor -2, so 1 + 2 = 3 decimals give "0.034".
    // The cap of 12 keeps a tiny value from producing an endless line.
    const int decimals = std::min(12, 1 - int(std::floor(std::log10(s))));
    return fmt::format("{:.{}f}", s, decimals);
}

// Ten levels make one tier, so level 25 is shown as 2.5.
std::string tier_label(double level) {
    return number_text(level / 10);
}

// One kind of equipment in the amulet and tome tabs: the three parts of its selected slot.
struct Equipment {
    bool tome;
    std::optional<int> (*selected)(const GameState&);
    // The outer index is the part and the inner one the slot. Types, rarities, values, texts,
    // names and labels all share the same part order.
    std::array<state::Entries<state::kSlots> G::*, 3> types;
    std::array<state::Entries<state::kSlots> G::*, 3> rarities;
    // One value and one text per part, not per slot: they describe the selected slot only.
    std::array<double G::*, 3> values;
    std::array<std::string G::*, 3> texts;
    std::array<std::string_view (*)(int), 3> names;
    std::array<const char*, 3> labels;
    // Index into pet_effect_total_; a total above 1 turns the rows' effect lines green.
    int pet;
};

// The order chain, gem, enchant is relied on elsewhere: the title takes names[2] as the enchant,
// and the rows use their RowPart as the index.
const Equipment kAmulet = {
    false,
    state::selected_amulet_slot,
    {&G::amulet_chain_, &G::amulet_gem_, &G::amulet_enchant_},
    {&G::amulet_chain_rarity_, &G::amulet_gem_rarity_, &G::amulet_enchant_rarity_},
    {&G::amulet_chain_effect, &G::amulet_gem_effect, &G::amulet_enchant_effect},
    {&G::amulet_desc_chain, &G::amulet_desc_gem, &G::amulet_desc_enchant},
    {names::amulet_chain_name, names::amulet_gem_name, names::amulet_enchant_name},
    {"CHAIN: ", "GEM: ", "ENCHANT: "},
    pets::amulet_bonus,
};

const Equipment kTome = {
    true,
    state::selected_tome_slot,
    {&G::tome_chain_, &G::tome_gem_, &G::tome_enchant_},
    {&G::tome_chain_rarity_, &G::tome_gem_rarity_, &G::tome_enchant_rarity_},
    {&G::tome_chain_effect, &G::tome_gem_effect, &G::tome_enchant_effect},
    {&G::tome_desc_chain, &G::tome_desc_gem, &G::tome_desc_enchant},
    {names::tome_chain_name, names::tome_gem_name, names::tome_enchant_name},
    {"TITLE: ", "MATERIAL: ", "ENCHANT: "},
    pets::tome_bonus,
};

const Equipment* equipment_of(int tab) {
    return tab == 5 ? &kAmulet : tab == 6 ? &kTome : nullptr;
}

// The part types of the selected slot, as the effects count them: a part whose type or
// rarity names nothing, or a slot that is none, is empty.
std::array<int, 3> part_types(const GameState& g, const Equipment& e) {
    // Starts as three zeros, so a missing slot returns all parts empty without further work.
    std::array<int, 3> out{};
    const std::optional<int> slot = e.selected(g);
    if (!slot) return out;
    for (int i = 0; i < 3; ++i) {
        const auto type = state::part_type((g.*e.types[i])[*slot]);
        const auto rarity = state::part_rarity((g.*e.rarities[i])[*slot]);
        // Both lookups must succeed: a valid type with an invalid rarity still counts as 0.
        out[i] = type && rarity ? *type : 0;
    }
    return out;
}

// Draws the pictures and lines of one entity: lines are counted from 0 at the top.
class Painter {
  public:
    // Keeps references only, so a Painter must not outlive the draw call that made it.
    Painter(const platform::Entity& e, platform::Canvas& c) : e_(e), c_(c) {}

    // A strip not in the catalogue draws nothing.
    void picture(const char* strip, int frame, double dx = 0, double dy = 0) {
        const platform::SpriteId id = e_.game().sprites().find(strip);
        if (id != platform::kNoSprite) e_.draw_sprite(c_, id, frame, e_.x + dx, e_.y + dy);
    }

    double line_y(int line) const { return e_.y + kTextDy + kLineStep * line; }
    double left() const { return e_.x + kTextDx; }

    void line(int line, std::string text, int colour = platform::c_white) {
        scene::outlined(c_, left(), line_y(line), std::move(text), HAlign::left, colour);
    }

    // A piece of a line at x; gives the x right after it.
    double piece(double x, int line, std::string text, int colour = platform::c_white) {
        // Measured before the text is moved into the draw call; afterwards the string could be
        // empty and the next piece would land on top of this one.
        const double w = c_.measure(platform::FontId::fnt_small, text).w;
        scene::outlined(c_, x, line_y(line), std::move(text), HAlign::left, colour);
        return x + w;
    }

    // Outlined in a colour of its own instead of black.
    void line_outlined_in(int line, const std::string& text, int outline) {
        platform::TextDraw d;
        d.font = platform::FontId::fnt_small;
        d.text = text;
        d.colour = outline;
        // Four copies, each one unit off to a side, form the outline. The white text has to come
        // last or the copies would cover it.
        static constexpr double kAround[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& o : kAround) {
            d.x = left() + o[0];
            d.y = line_y(line) + o[1];
            c_.text(d);
        }
        d.x = left();
        d.y = line_y(line);
        d.colour = platform::c_white;
        c_.text(d);
    }

    // Later pictures cover earlier ones, so the enchant lies behind the chain and the gem is on
    // top. The part's type is the frame, 0 for an empty part.
    void amulet(const std::array<int, 3>& t) {
        picture("spr_amulet_enchant", t[2]);
        picture("spr_amulet_chain", t[0]);
        picture("spr_amulet_gems", t[1]);
    }

    void tome(const std::array<int, 3>& t) {
        picture("spr_tome_content", t[0]);
        picture("spr_tome_enchant", t[2]);
        picture("spr_tome_content", t[0]);
    }

  private:
    const platform::Entity& e_;
    platform::Canvas& c_;
};

void view_tool(Painter& p, GameState& g, const Tool& t) {
    const int handle = names::tool_tier(g.*t.handle);
    const int head = names::tool_tier(g.*t.head);
    // One field shared by all three tools: it holds the handle name of whichever tool was drawn
    // last.
    g.leather_name = names::leather_name(handle);
    g.*t.head_name_field = t.head_name(head);

    p.picture(t.handle_strip, names::tool_frame(g.*t.handle));
    p.picture(t.head_strip, names::tool_frame(g.*t.head));

    p.line(0, g.leather_name + g.*t.head_name_field);

    double x = p.piece(p.left(), 1, "Damage " + number_text(g.*t.damage)) + kPieceGap;
    // Only this branch moves x on, so without a universal damage level the tier closes up to the
    // damage figure.
    if (g.universal_damage_level > 0)
        x = p.piece(x, 1, "+" + number_text(g.total_universal_damage_effect), kGreen) + kPieceGap;
    p.piece(x, 1, "(tier " + tier_label(g.*t.head) + ")");

    // Three separate sources are added into one green figure, which is left out when the sum is
    // not above 0.
    const double bonus = g.legacy_amount_effect + g.*t.premium_amount + g.daily_reward_effect;
    x = p.piece(p.left(), 2, "gain " + number_text(g.*t.gain));
    if (bonus > 0) x = p.piece(x, 2, "+" + number_text(bonus), kGreen);
    p.piece(x, 2, std::string("% more ") + t.resource + " (tier " + tier_label(g.*t.wood) + ")");

    const std::string seconds = seconds_text(g.*t.speed);
    const double after = p.piece(p.left(), 3, "Speed ");
    p.piece(after, 3, seconds + "s (tier " + tier_label(g.*t.handle) + ")");
    // Drawn at the same x as the white seconds, which it covers exactly; the white piece is still
    // needed to place the tier after it.
    if (g.ad_timer > 0) p.piece(after, 3, seconds, kGreen);
}

void view_armor(Painter& p, GameState& g) {
    // A level that gives no tier leaves the name empty and draws no icon, while the "Grants" line
    // still shows the stored numbers.
    const std::optional<int> tier = state::entry_number(g.armor_level, 1, kLastArmorToBuy);
    g.armor_name = tier ? names::armor_name(*tier) : std::string_view();
    // The icon frames count from 0, so tier 3 is frame 2.
    if (tier) p.picture("spr_armor_icons", *tier - 1);
    p.line(0, g.armor_name);
    p.line(1, "Grants " + number_text(g.armor_effect) + " armor (tier " +
                  number_text(g.armor_level) + ")");
}

void view_equipment(Painter& p, const GameState& g, const Equipment& e) {
    const std::array<int, 3> t = part_types(g, e);
    if (e.tome)
        p.tome(t);
    else
        p.amulet(t);
    const std::string_view enchant = e.names[2](t[2]);
    p.line(0, std::string(enchant) + (e.tome ? " ancient tome" : " Heirloom amulet"), kYellow);
    // With all three parts empty there are no effects to list, so one fixed line replaces the
    // three.
    if (t[0] + t[1] + t[2] == 0) {
        p.line(1, e.tome ? "THIS ANCIENT TOME SEEMS BLANK" : "A VALUABLE FAMILY HEIRLOOM");
        return;
    }
    for (int i = 0; i < 3; ++i) p.line(1 + i, number_text(g.*e.values[i]) + g.*e.texts[i]);
}

// Shows one part as it would be after buying multibuy more levels. The name, frame and tier come
// from that raised level, the effect from the matching "next" field.
void row_tool(Painter& p, const GameState& g, const Tool& t, craft::RowPart part) {
    using craft::RowPart;
    const double level = part == RowPart::head   ? g.*t.head
                         : part == RowPart::wood ? g.*t.wood
                                                 : g.*t.handle;
    // At level 25 with a multibuy of 10 this is 35, so the row reads tier 3.5.
    const double n = level + g.multibuy;
    const int tier = names::tool_tier(n);
    const int frame = names::tool_frame(n);
    switch (part) {
        case RowPart::head:
            // The underlay goes first so that the head is drawn over it.
            p.picture(t.head_underlay, 0);
            p.picture(t.head_strip, frame);
            p.line(0, t.head_label + std::string(t.head_name(tier)));
            p.line(2, t.damage_label + number_text(g.*t.damage_next));
            break;
        case RowPart::wood:
            p.picture("spr_pickaxe_woods", frame);
            p.line(0, "Wood:" + std::string(names::wood_name(tier)));
            p.line(2, "gain +" + number_text(g.*t.gain_next) + "% more " + t.resource);
            break;
        case RowPart::handle:
            p.picture(t.handle_strip, frame, t.handle_dx, t.handle_dy);
            p.line(0, "Handle:" + std::string(names::leather_name(tier)));
            p.line(2, "Speed " + seconds_text(g.*t.speed_next) + "s");
            break;
    }
    p.line(1, "Tier " + tier_label(n));
}

// Previews the next tier, and keeps its two description lines in the state as well as drawing
// them.
void row_armor(Painter& p, GameState& g) {
    const std::optional<int> tier = state::entry_number(g.armor_level, 1, kLastArmorToBuy);
    g.armor_desc_1 = tier ? names::armor_desc_1(*tier + 1) : std::string_view();
    g.armor_desc_2 = tier ? names::armor_desc_2(*tier + 1) : std::string_view();
    // This is the next tier's icon: from tier 3 the next is 4, whose frame, counted from 0, is 3.
    if (tier) p.picture("spr_armor_icons", *tier);
    p.line(0, std::string(tier ? names::armor_name(*tier + 1) : std::string_view()));
    p.line(1, "Grants " + number_text(g.armor_effect_next) + " armor (tier " +
                  number_text(g.armor_level + 1) + ")");
    p.line_outlined_in(2, g.armor_desc_1, kDescOutline);
    p.line_outlined_in(3, g.armor_desc_2, kDescOutline);
}

void row_equipment(Painter& p, const GameState& g, const Equipment& e, craft::RowPart part) {
    const std::array<int, 3> t = part_types(g, e);
    // Works because RowPart's head, wood and handle number 0, 1 and 2, the order of the Equipment
    // arrays. Reordering the enum would swap the rows' texts.
    const int i = int(part);
    switch (part) {
        case craft::RowPart::head:
            p.picture(e.tome ? "spr_tome_content" : "spr_amulet_chain", t[0]);
            break;
        case craft::RowPart::wood:
            p.picture(e.tome ? "spr_tome_cover" : "spr_amulet_gems", t[1], -2, -8);
            break;
        // The third row shows the whole item put together, not the enchant by itself.
        case craft::RowPart::handle:
            if (e.tome)
                p.tome(t);
            else
                p.amulet(t);
            break;
    }
    p.line(0, e.labels[i] + std::string(e.names[i](t[i])));
    const bool strengthened = g.pet_effect_total_[e.pet] > 1;
    p.line(1, number_text(g.*e.values[i]) + g.*e.texts[i],
           strengthened ? kGreen : platform::c_white);
}

}  // namespace

namespace craft {

// All three conditions are needed: the tutorial entity exists, its menu is open, and it has levels
// left to show.
bool tutorial_over_panel(const platform::World& world) {
    const GameState& g = world.game().state();
    return world.first_named("tutorial_tausta") && g.tutorial_menu_open == 1 &&
           g.tutorial_level < g.tutorial_level_max;
}

}  // namespace craft

void craft_current_weapon::create() {
    setup("spr_craft_current_weapon", -14, 0);
    // Starts on the current tab, so the first release after creation does not count as a switch.
    menu_selected = craft::selected_tab(g());
}

void craft_current_weapon::pulse_on_tab_switch() {
    const int tab = craft::selected_tab(g());
    // A change is noticed only on a frame with a release; a tab changed in any other way keeps
    // differing from menu_selected and pulses at the next release.
    if (world().input().released && tab != menu_selected) {
        menu_selected = tab;
        // Multiplies the current scale, so a second switch before the first has settled grows the
        // picture further.
        image_xscale *= kPulseGrow;
        image_yscale *= kPulseGrow;
        if (tab == 5 || tab == 6) {
            for (const char* name : kSlotIcons) {
                if (platform::Entity* icon = world().first_named(name)) {
                    icon->image_xscale *= kPulseGrow;
                    icon->image_yscale *= kPulseGrow;
                }
            }
        }
    }
    // Back to rest at the same pace from either side, whoever changed the scale.
    if (image_xscale > placed_scale) {
        // The clamp stops the last step from passing the resting scale, which would otherwise make
        // it swing between the two branches.
        image_xscale = std::max(placed_scale, image_xscale / kPulseSettle);
        image_yscale = std::max(placed_scale, image_yscale / kPulseSettle);
    } else if (image_xscale < placed_scale) {
        image_xscale = std::min(placed_scale, image_xscale * kPulseSettle);
        image_yscale = std::min(placed_scale, image_yscale * kPulseSettle);
    }
}

void craft_current_weapon::draw(platform::Canvas& c) {
    // While this is false nothing below runs: no pulse, and no names written to the state.
    if (!ride_open()) return;
    pulse_on_tab_switch();
    GameState& s = g();
    const int tab = craft::selected_tab(s);
    // The names are kept up to date even while the tutorial hides them.
    const bool shown = !craft::tutorial_over_panel(world());
    platform::NullCanvas hidden(c.sprites(), game().fonts());
    platform::Canvas& on = shown ? c : static_cast<platform::Canvas&>(hidden);
    draw_self(on);
    Painter p(*this, on);
    if (const Tool* t = tool_of(tab)) {
        view_tool(p, s, *t);
    } else if (tab == 4) {
        view_armor(p, s);
    } else if (const Equipment* e = equipment_of(tab)) {
        view_equipment(p, s, *e);
    }
}

void craft_next::create() {
    setup("", -14, 0);  // no picture of its own: only its parts' pictures and lines
}

void craft_next::draw(platform::Canvas& c) {
    if (!ride_open()) return;
    GameState& s = g();
    const int tab = craft::selected_tab(s);
    // As in the equipped view, hiding only swaps the canvas, so the armor's description fields are
    // still refreshed.
    const bool shown = !craft::tutorial_over_panel(world());
    platform::NullCanvas hidden(c.sprites(), game().fonts());
    platform::Canvas& on = shown ? c : static_cast<platform::Canvas&>(hidden);
    Painter p(*this, on);
    if (const Tool* t = tool_of(tab)) {
        row_tool(p, s, *t, part);
    } else if (tab == 4) {
        // Armor has a single part, so the other two rows stay blank on its tab.
        if (part == craft::RowPart::head) row_armor(p, s);
    } else if (const Equipment* e = equipment_of(tab)) {
        row_equipment(p, s, *e, part);
    }
}
