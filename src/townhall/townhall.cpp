#include "townhall/townhall.h"
#include "ui/cover.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "townhall/th_catalogue.h"
#include "townhall/th_pages.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace {

using platform::FontId;
using platform::HAlign;
using scene::outlined;
using namespace townhall;

constexpr double kPanelDepth = shops::layer::panel, kRiderDepth = shops::layer::controls,
                 kTopDepth = shops::layer::top;
constexpr double kInfoDx = shops::look::info_dx;
using namespace ui::text_colour;
constexpr double kTabPulse = 1.2, kTabSettle = 0.1;
constexpr double kFramePulse = 1.2, kFrameSettle = 1.03;
// Scales that come back to their placed value through sums of fractional steps.
constexpr double kTolerance = 1e-6;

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

// ---- The panel --------------------------------------------------------------------------

void shop_tausta_th::create() {
    setup_panel("spr_th_tausta", kPanelDepth, shops::building_slide());
    g().th_menu_selected = 1;
    g().craft_menu_open_shopth = 1;
    page = 1;
    for (int t = 1; t <= kTabs; ++t) pagemax_[std::size_t(t)] = page_count(t);
    popin.restart();
    item_selected = 1;
    item_name.clear();
}

bool shop_tausta_th::open() const {
    return g().craft_menu_open_shopth == 1;
}

int shop_tausta_th::tab() const {
    return state::clamped_number(g().th_menu_selected, 1, kTabs);
}

void shop_tausta_th::find_icons() {
    if (found_) return;
    found_ = true;
    world().each<shopth_item>([&](shopth_item& i) {
        if (i.row && icons_[std::size_t(i.row->entry)] == platform::kNoEntity)
            icons_[std::size_t(i.row->entry)] = i.id();
    });
}

shopth_item* shop_tausta_th::icon(int entry) const {
    if (entry < 0 || entry >= int(icons_.size())) return nullptr;
    return world().get<shopth_item>(icons_[std::size_t(entry)]);
}

int shop_tausta_th::tab_tapped() const {
    int tapped = 0;
    world().each<th_menu>([&](th_menu& m) {
        if (released_on(m) && m.tab > tapped) tapped = m.tab;
    });
    return tapped;
}

void shop_tausta_th::draw(platform::Canvas& c) {
    find_icons();
    const int tapped = tab_tapped();
    if (tapped) g().th_menu_selected = tapped;
    PanelBase::draw(c);
    xx = world().camera().x + placed_x;
    // Reset before the label, so a tab tap's own frame names the new tab's first page.
    reset_tab(tapped);
    draw_page_label(c);
    turn_page();
    repin();
    page_contents(tapped != 0);
    draw_info(c);
    select_by_tap();
    if (auto* frame = world().first<shop_kehys_th>())
        if (const shopth_item* pick = icon(item_selected)) {
            frame->x = pick->x;
            frame->y = pick->y;
        }
}

void shop_tausta_th::draw_page_label(platform::Canvas& c) {
    shops::draw_page_caption(c, *this, page, pagemax_[std::size_t(tab())]);
}

void shop_tausta_th::reset_tab(int tapped) {
    if (!tapped) return;
    popin.restart();
    page = 1;
    item_selected = first_on_page(tapped, 1);
}

void shop_tausta_th::turn_page() {
    const int t = tab();
    const int last = pagemax_[std::size_t(t)];
    if (const auto* right = world().first<shop_arrow_rightth>(); right && released_on(*right)) {
        popin.restart();
        page = shops::page_after(page, last);
        item_selected = first_on_page(t, page);
    }
    if (const auto* left = world().first<shop_arrow_leftth>(); left && released_on(*left)) {
        popin.restart();
        page = shops::page_before(page, last);
        item_selected = first_on_page(t, page);
    }
}

void shop_tausta_th::repin() {
    each_entry([&](int e) {
        if (shopth_item* i = icon(e)) i->rides(*this);
    });
    world().each<th_menu>([&](th_menu& m) { m.rides(*this); });
}

void shop_tausta_th::page_contents(bool tab_tap) {
    const shopth_item* target_icon = icon(201);
    const double scale = target_icon ? target_icon->xscaleorig : 1;
    popin.tick();
    const bool shown_open = open();
    const int t = tab();
    each_entry([&](int e) {
        shopth_item* i = icon(e);
        if (!i) return;
        if (tab_tap || page_of(e) != page) PopIn::collapse(*i);
        if (page_of(e) == page) popin.grow(*i, position_of(e), scale - kTolerance);
        i->visible = shown_open && tab_of(e) == t && page_of(e) == page;
    });
}

void shop_tausta_th::draw_info(platform::Canvas& c) {
    const GameState& s = g();
    const int t = tab();
    const int e = item_selected;
    const shopth_item* first = icon(1);
    const double top = first ? first->y : y;
    const double cx = x + kInfoDx;
    const auto line = [&](double dy, const std::string& text, int colour = platform::c_white,
                          FontId font = FontId::fnt_small) {
        outlined(c, cx, top + dy, text, HAlign::center, colour, font);
    };
    const double level = s.shopth_item_level_[e];
    const double cap = s.shopth_item_levelmax_[e];
    const bool known = t == 1 || (t == 2 ? level >= 1 : collected(s, e) >= 1);
    item_name = known ? entry_name(e) : "???";
    item_desc_line_1 = desc_line_1(e);
    item_desc_line_2 = desc_line_2(e);
    line(-37, tab_title(t), platform::c_white, FontId::fnt_main);
    line(60, item_name, platform::c_white, FontId::fnt_main);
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
                    line(90, "next rank: " + item_desc_line_1 + number_text(*target) +
                                 item_desc_line_2);
            } else {
                line(90, "next rank: " + item_desc_line_1);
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
}

void shop_tausta_th::select_by_tap() {
    if (!world().input().released || page >= kLastPage) return;
    const int t = tab();
    for (int e = first_on_page(t, page); e <= last_on_page(t, page); ++e)
        if (const shopth_item* i = icon(e); i && released_on(*i)) item_selected = e;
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
