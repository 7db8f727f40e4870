#include "townhall/townhall.h"
#include "ui/cover.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/th_catalogue.h"
#include "townhall/th_pages.h"
#include "ui/hud_input.h"
#include "ui/text_colours.h"

namespace {

using platform::FontId;
using namespace townhall;

constexpr double kRiderDepth = shops::layer::controls, kTopDepth = shops::layer::top;
using namespace ui::text_colour;
constexpr double kTabPulse = 1.2, kTabSettle = 0.1;
constexpr double kFramePulse = 1.2, kFrameSettle = 1.03;
// Scales that come back to their placed value through sums of fractional steps.
constexpr double kTolerance = 1e-6;
// The shops' bounce, read whatever the flag as the curtain closes too; its scale comes back
// through sums of fractional steps, so it is at its placed one within a tolerance.
constexpr shops::ActionRule kActivate{
    "Activate",
    true,
    {.swell = false, .press = 1.1, .settle = 0.1, .growth = 0.6, .tolerance = kTolerance}};

using scene::released_on;

// Counts and ranks as plain digits; a fraction only an edited save could hold shows as is.
std::string number_text(double v) {
    if (std::isfinite(v) && v == std::floor(v)) return fmt::format("{:.0f}", v);
    return fmt::format("{}", v);
}

}  // namespace

double townhall::collected(const GameState& s, int entry) {
    switch (tab_of(entry)) {
        case 3:
            return s.collected_ore_[entry - 200];
        case 4:
            return s.collected_tree_[entry - 300];
        case 5:
            return s.collected_enemy_[entry - 400];
        default:
            return 0;
    }
}

void ThPlaced::record(const char* sprite, double d, double speed) {
    if (sprite) sprite_index = game().sprites().find(sprite);
    depth = d;
    image_speed = speed;
    placed_x = x;
    placed_y = y;
    placed_scale = image_xscale;
    xscaleorig = image_xscale;
    yscaleorig = image_yscale;
}

void shopth_item::create() {
    record("spr_shop_item", kRiderDepth, 0);
}

// ---- The book ---------------------------------------------------------------------------

namespace {

std::vector<shops::ShopEntry> book_entries() {
    std::vector<shops::ShopEntry> out;
    out.reserve(kEntries);
    each_entry([&](int e) {
        out.push_back({e, entry_name(e), desc_line_1(e), desc_line_2(e), "", "", 0});
    });
    return out;
}

// Sixteen to a page; the lone entries of the last page stand side by side and cannot be
// picked.
std::vector<shops::Tab> book_tabs() {
    std::vector<shops::Tab> tabs;
    for (int t = 1; t <= kTabs; ++t) {
        shops::Tab tab{tab_title(t), {}};
        for (int p = 1; p <= page_count(t); ++p) {
            const int first = first_on_page(t, p);
            tab.pages.push_back(
                {shops::slot_range(first, last_on_page(t, p)), position_of(first), p < kLastPage});
        }
        tabs.push_back(std::move(tab));
    }
    return tabs;
}

// The entry's name once it is known, then what its tab counts: an achievement's rank and
// next reward, whether a pet is owned, how often an ore, tree or enemy fell.
std::vector<shops::StatusLine> book_lines(const GameState& s, const shops::ShopEntry& entry) {
    const int t = state::clamped_number(s.th_menu_selected, 1, kTabs);
    const int e = entry.number;
    const double level = s.shopth_item_level_[e];
    const double cap = s.shopth_item_levelmax_[e];
    const bool known = t == 1 || (t == 2 ? level >= 1 : collected(s, e) >= 1);
    std::vector<shops::StatusLine> out;
    const auto line = [&](double dy, std::string text, int colour = platform::c_white) {
        out.push_back({std::move(text), colour, dy});
    };
    out.push_back(
        {known ? entry.name : "???", platform::c_white, shops::info_dy::name, FontId::fnt_main});
    const bool maxed = level >= cap;
    switch (t) {
        case 1: {
            line(80, "Achievement rank: " + number_text(level) + "/" + number_text(cap));
            line(100, "Next Reward:", kGreen);
            if (maxed) {
                line(90, "MAXED!");
                line(110, "All rewards claimed!", kOrange);
                break;
            }
            // A rank no step follows (only an edited save holds one) names no target or
            // reward.
            const auto rank = state::entry_number(level, 0, 4);
            if (!rank) break;
            if (e <= kTieredLast) {
                const auto target = s.ach_value_.find(e, *rank + 1);
                if (target)
                    line(90, "next rank: " + entry.desc_1 + number_text(*target) + entry.desc_2);
            } else {
                line(90, "next rank: " + entry.desc_1);
            }
            line(110, ach_reward(e, *rank + 1));
            break;
        }
        case 2:
            if (maxed)
                line(90, "owned", kGreen);
            else
                line(90, "Unowned", kOrange);
            break;
        default: {
            static constexpr const char* kVerb[] = {"", "", "", "mined ", "chopped ", "defeated "};
            line(80, kVerb[t] + number_text(collected(s, e)) + " times");
            break;
        }
    }
    return out;
}

}  // namespace

const shops::ShopDef& townhall::book() {
    static const shops::ShopDef kDef = [] {
        shops::ShopDef d;
        d.panel = "shop_tausta_th";
        d.sprite = "spr_th_tausta";
        d.flag = &GameState::craft_menu_open_shopth;
        d.scene = scenes::rm_townhall;
        d.tabs = book_tabs();
        d.shown_tab = &GameState::th_menu_selected;
        d.anchor = 1;
        d.entries = book_entries;
        d.arrows = shops::ArrowRule::step_and_wrap;
        d.own_texts = false;
        d.status = book_lines;
        d.action = kActivate;
        // Nothing else shrinks its icons, so the page's grow back at once.
        d.regrow = true;
        // Icons of the other tabs stand on the same places at full size.
        d.hide_unshown = true;
        d.kinds = {.icons = "shopth_item_",
                   .arrow_right = "shop_arrow_rightth",
                   .arrow_left = "shop_arrow_leftth",
                   .button = "shopth_purchase",
                   .frame = "shop_kehys_th",
                   .tabs = "th_menu",
                   .tab_frame = "th_kehys"};
        d.places = {.panel_x = place::panel_x,
                    .panel_y = place::panel_y,
                    .grid_top = place::first_slot_y,
                    .button_x = place::button_x,
                    .button_y = place::button_y,
                    .tab_x = place::tab_x,
                    .tab_gap = place::tab_gap,
                    .tab_y = place::tab_y};
        return d;
    }();
    return kDef;
}

void shop_tausta_th::create() {
    setup_shop(townhall::book());
}

shopth_item* shop_tausta_th::icon(int entry) const {
    return dynamic_cast<shopth_item*>(slot_icon(entry));
}

// ---- Tabs, frames and arrows -------------------------------------------------------------

void th_menu::create() {
    record("spr_th_menu", kRiderDepth, 0);
    image_index = tab - 1;
}

void th_menu::draw(platform::Canvas& c) {
    draw_self(c);
    if (released_on(*this)) {
        image_xscale *= kTabPulse;
        image_yscale *= kTabPulse;
    }
    // No lower clamp: the pulse ends on the first step not above the placed scale.
    if (image_xscale > xscaleorig + kTolerance) image_xscale -= kTabSettle;
    if (image_yscale > yscaleorig + kTolerance) image_yscale -= kTabSettle;
}

void th_kehys::create() {
    record("spr_th_kehys", kTopDepth, 0.4);
}

void th_kehys::draw(platform::Canvas& c) {
    const int shown = state::clamped_number(g().th_menu_selected, 1, kTabs);
    world().each<th_menu>([&](th_menu& m) {
        if (m.tab == shown) {
            x = m.x;
            y = m.y;
        }
    });
    draw_self(c);
    if (released_on(*this)) {
        image_xscale *= kFramePulse;
        image_yscale *= kFramePulse;
    }
    image_xscale = image_xscale > xscaleorig ? image_xscale / kFrameSettle : xscaleorig;
    image_yscale = image_yscale > yscaleorig ? image_yscale / kFrameSettle : yscaleorig;
}

// Their scales come back to the placed one through sums of fractional steps.
void shop_arrow_rightth::create() {
    setup_arrow("spr_shop_arrow_right",
                {shops::kRightArrow.swell, shops::kRightArrow.settle, kTolerance},
                "shop_tausta_th");
}

void shop_arrow_leftth::create() {
    setup_arrow("spr_shop_arrow_left",
                {shops::kLeftArrow.swell, shops::kLeftArrow.settle, kTolerance}, "shop_tausta_th");
}

void shop_kehys_th::create() {
    record("spr_shop_kehys", kTopDepth - 1, 0.4);
}

void shopth_can_buy_arrow::create() {
    setup_offer(&GameState::craft_menu_open_shopth, false);
}
