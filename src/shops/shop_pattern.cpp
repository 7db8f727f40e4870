#include "shops/shop_pattern.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace shops {

namespace {

using platform::HAlign;
using scene::outlined;

constexpr double kPanelDepth = layer::panel, kRiderDepth = layer::controls, kTopDepth = layer::top;
const PanelSlide kSlide{.parked = -1000, .step = 60, .start_x = -400};
constexpr double kCaptionDx = look::caption_dx, kCaptionDy = look::caption_dy;
constexpr double kInfoDx = look::info_dx;
using namespace ui::text_colour;
constexpr double kIconPulse = 1.2, kIconSettle = 0.1;
constexpr int kArrowEvery = look::arrow_every;
constexpr double kFrameSpeed = 0.4;

using scene::released_on;

// The shop panels there are; a scene holds one of them at most.
constexpr std::string_view kPanels[] = {"shop_tausta_1", "shop_tausta_2", "shop_tausta_3",
                                        "shop_tausta_4"};

}  // namespace

const PanelSlide& building_slide() {
    return kSlide;
}

void draw_page_caption(platform::Canvas& c, const hud_pinned& panel, int page, int pages) {
    outlined(c, panel.x + kCaptionDx, panel.y + kCaptionDy,
             "Page " + std::to_string(page) + "/" + std::to_string(pages), HAlign::center);
}

double level_of(const GameState& g, int shop, int entry) {
    switch (shop) {
        case 1:
            return g.shop1_item_level_[entry];
        case 2:
            return g.shop2_item_level_[entry];
        case 3:
            return g.shop3_item_level_[entry];
        case 4:
            return g.shop4_item_level_[entry];
        default:
            return 0;
    }
}

double& level_ref(GameState& g, int shop, int entry) {
    switch (shop) {
        case 1:
            return g.shop1_item_level_[entry];
        case 2:
            return g.shop2_item_level_[entry];
        case 3:
            return g.shop3_item_level_[entry];
        default:
            return g.shop4_item_level_[shop == 4 ? entry : -1];
    }
}

double cap_of(const GameState& g, int shop, int entry) {
    switch (shop) {
        case 1:
            return g.shop1_item_levelmax_[entry];
        case 2:
            return g.shop2_item_levelmax_[entry];
        case 3:
            return g.shop3_item_levelmax_[entry];
        case 4:
            return g.shop4_item_levelmax_[entry];
        default:
            return 0;
    }
}

bool at_cap(const GameState& g, int shop, int entry) {
    return level_of(g, shop, entry) >= cap_of(g, shop, entry);
}

std::vector<StatusLine> owned_line(const GameState& g, int shop, const ShopEntry& e) {
    const double dy = e.desc_2.empty() ? info_dy::desc_2 : info_dy::story_1;
    if (at_cap(g, shop, e.number)) return {{"owned", kGreen, dy}};
    return {{"Unowned", kOrange, dy}};
}

std::string shop_price_text(double price) {
    return state::shorten_number(price, state::kShopSuffixRows).value_or(state::number_text(price));
}

void settle_scale(platform::Entity& e, double xplaced, double yplaced, double step) {
    // Steps of 0.1 and 0.6 are not exact in binary: a scale that lands a hair off its placed
    // one is at it, or the next frame would grow it again or shrink it past.
    constexpr double kHair = 1e-9;
    const auto settle = [&](double& scale, double placed) {
        if (scale > placed) scale -= step;
        if (std::abs(scale - placed) < kHair) scale = placed;
    };
    settle(e.image_xscale, xplaced);
    settle(e.image_yscale, yplaced);
}

// ---- The panel --------------------------------------------------------------------------

void ShopPanel::setup_shop(const ShopDef& d) {
    def_ = &d;
    setup_panel("spr_shop_tausta", kPanelDepth, kSlide);
    g().*d.flag = 1;
    page = 1;
    pagemax = int(d.pages.size());
    popin.restart();
    item_selected = d.pages.empty() || d.pages[0].empty() ? 0 : d.pages[0][0];
    items = d.entries();
}

bool ShopPanel::open() const {
    return def_ && g().*def_->flag == 1;
}

const ShopEntry* ShopPanel::entry(int number) const {
    for (const ShopEntry& e : items)
        if (e.number == number) return &e;
    return nullptr;
}

double ShopPanel::item_cost(int number) const {
    const ShopEntry* e = entry(number);
    return e ? e->cost : 0;
}

ShopIcon* ShopPanel::icon(int number) const {
    ShopIcon* found = nullptr;
    world().each<ShopIcon>([&](ShopIcon& i) {
        if (!found && i.row && i.row->shop == def_->shop && i.row->entry == number) found = &i;
    });
    return found;
}

ShopPanel::Spot ShopPanel::slot_spot(int slot) const {
    if (const ShopIcon* i = icon(slot)) return {i->x, i->y};
    const int p = page_of(slot);
    if (p == 0) return {x, y};
    const std::vector<int>& slots = def_->pages[std::size_t(p - 1)];
    const int k = int(std::find(slots.begin(), slots.end(), slot) - slots.begin()) + 1;
    return {x + place::slot_x(k) - placed_x, y + place::slot_y(k) - placed_y};
}

int ShopPanel::page_of(int slot) const {
    for (std::size_t p = 0; p < def_->pages.size(); ++p)
        for (int s : def_->pages[p])
            if (s == slot) return int(p) + 1;
    return 0;
}

void ShopPanel::draw(platform::Canvas& c) {
    if (!def_) return;
    rewrite();
    PanelBase::draw(c);
    draw_page_caption(c, *this, page, pagemax);
    turn_page();
    pin_icons();
    pop_in();
    draw_info(c);
    select_by_tap();
    move_frame();
    rewrite_last();
}

void ShopPanel::turn_page() {
    const platform::Entity* left = world().first<shop_arrow_left>();
    const platform::Entity* right = world().first<shop_arrow_right>();
    const bool back = left && released_on(*left);
    const bool on = right && released_on(*right);
    if (!back && !on) return;
    switch (def_->arrows) {
        case ArrowRule::none:
            return;
        case ArrowRule::other_page:
            page = page == 1 ? 2 : 1;
            break;
        case ArrowRule::step_and_wrap:
            // Both arrows under one release: the left one's rule is read first.
            page = back ? page_before(page, pagemax) : page_after(page, pagemax);
            break;
    }
    popin.restart();
    item_selected = def_->pages[std::size_t(page - 1)].front();
}

void ShopPanel::pin_icons() {
    world().each<ShopIcon>([&](ShopIcon& i) {
        if (!i.row || i.row->shop != def_->shop) return;
        i.x = x + i.placed_x - placed_x;
        i.y = y + i.placed_y - placed_y;
    });
}

void ShopPanel::pop_in() {
    const ShopIcon* first = icon(def_->pages.front().front());
    const double target = first ? first->placed_scale : 1;
    const std::vector<int>& shown = def_->pages[std::size_t(page - 1)];
    world().each<ShopIcon>([&](ShopIcon& i) {
        if (i.row && i.row->shop == def_->shop && page_of(i.row->entry) != page) PopIn::collapse(i);
    });
    if (popin.tick())
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (ShopIcon* i = icon(shown[k])) popin.grow(*i, int(k) + 1, target);
    for (int slot : shown)
        if (ShopIcon* i = icon(slot)) i->visible = true;
}

void ShopPanel::draw_info(platform::Canvas& c) {
    const ShopEntry* e = entry(item_selected);
    static const ShopEntry kNone{0, "", "", "", "", "", 0};
    const ShopEntry& s = e ? *e : kNone;
    item_name = s.name;
    item_desc_line_1 = s.desc_1;
    item_desc_line_2 = s.desc_2;
    item_story_line_1 = s.story_1;
    item_story_line_2 = s.story_2;
    // A slot without an entry says nothing.
    if (!e) return;
    const double top = slot_spot(def_->anchor).y;
    const double cx = x + kInfoDx;
    const auto line = [&](double dy, const std::string& text, int colour,
                          platform::FontId font = platform::FontId::fnt_small) {
        outlined(c, cx, top + dy, text, HAlign::center, colour, font);
    };
    line(info_dy::name, item_name, platform::c_white, platform::FontId::fnt_main);
    line(info_dy::desc_1, item_desc_line_1, platform::c_white);
    line(info_dy::desc_2, item_desc_line_2, platform::c_white);
    line(info_dy::story_1, item_story_line_1, kSilver);
    line(info_dy::story_2, item_story_line_2, kSilver);
    for (const StatusLine& l : def_->status(g(), *e)) line(l.dy, l.text, l.colour);
}

void ShopPanel::select_by_tap() {
    for (int slot : def_->pages[std::size_t(page - 1)])
        if (const ShopIcon* i = icon(slot); i && released_on(*i)) item_selected = slot;
}

void ShopPanel::move_frame() {
    platform::Entity* frame = world().first<shop_kehys>();
    if (!frame) return;
    const Spot pick = slot_spot(item_selected);
    frame->x = pick.x;
    frame->y = pick.y;
}

ShopPanel* shop_panel(const platform::World& world) {
    for (std::string_view k : kPanels)
        if (platform::Entity* e = world.first_named(k)) return dynamic_cast<ShopPanel*>(e);
    return nullptr;
}

// ---- Riders: icons and arrows -----------------------------------------------------------

void ShopRider::setup_rider(const char* sprite, double d, double speed, const char* panel) {
    panel_ = panel;
    placed_yscale = image_yscale;
    setup(sprite, d, speed);
    follow();
}

bool ShopRider::follow() {
    const hud_pinned* panel =
        panel_ ? dynamic_cast<const hud_pinned*>(world().first_named(panel_)) : shop_panel(world());
    if (!panel) return false;
    ride(*panel);
    return true;
}

void ShopIcon::create() {
    setup_rider("spr_shop_item", kRiderDepth, 0);
    if (!row) return;
    picture_ = game().sprites().find(picture_sheet(row->shop));
    check_ = game().sprites().find("spr_shop_check");
}

void ShopIcon::draw(platform::Canvas& c) {
    draw_self(c);
    if (released_on(*this)) {
        image_xscale *= kIconPulse;
        image_yscale *= kIconPulse;
    }
    // No clamp: the scale stops at the first step not above the placed one.
    if (image_xscale > placed_scale) image_xscale -= kIconSettle;
    if (image_yscale > placed_yscale) image_yscale -= kIconSettle;
    if (!row) return;
    draw_sprite(c, picture_, row->picture, x, y);
    // Only one-time items carry the mark: what can be bought again never shows it.
    const GameState& s = g();
    if (cap_of(s, row->shop, row->entry) == 1 && at_cap(s, row->shop, row->entry))
        draw_sprite(c, check_, 0, x, y);
}

void ShopArrow::setup_arrow(const char* sprite, const Pulse& pulse, const char* panel) {
    pulse_ = pulse;
    counter = 0;
    setup_rider(sprite, kRiderDepth, 0, panel);
}

void ShopArrow::step() {
    counter += 1;
    if (counter >= kArrowEvery) {
        image_xscale *= pulse_.swell;
        image_yscale *= pulse_.swell;
        counter = 0;
    }
    const auto settle = [&](double& scale, double placed) {
        if (scale > placed) scale -= pulse_.settle;
        if (scale <= placed + pulse_.snap) scale = placed;
    };
    settle(image_xscale, placed_scale);
    settle(image_yscale, placed_yscale);
    follow();
}

// ---- Frame, marker and button -----------------------------------------------------------

void CanBuyMarker::setup_marker(const ShopDef& d) {
    def_ = &d;
    setup_offer(d.flag, true);
}

bool CanBuyMarker::shows() const {
    const ShopPanel* panel = shop_panel(world());
    if (!panel) return false;
    const int e = panel->item_selected;
    return panel->entry(e) && def_->marker_shows(g(), e, panel->item_cost(e));
}

void PurchaseButton::setup_button(const ShopDef& d, const char* coin, const char* button) {
    def_ = &d;
    setup_action({d.flag, d.scene, d.action}, button, coin);
}

bool PurchaseButton::ready() const {
    return shop_panel(world()) != nullptr;
}

void PurchaseButton::before() {
    if (def_->button_prices) def_->button_prices(g(), shop_panel(world())->items);
}

bool PurchaseButton::offered() const {
    const ShopPanel& panel = *shop_panel(world());
    return panel.entry(panel.item_selected) && !at_cap(g(), def_->shop, panel.item_selected);
}

std::optional<std::string> PurchaseButton::price() const {
    const ShopPanel& panel = *shop_panel(world());
    return def_->price_text(panel.item_cost(panel.item_selected));
}

void PurchaseButton::restyle() {
    if (!def_->art) return;
    const ButtonArt art = def_->art(shop_panel(world())->item_selected);
    sprite_index = game().sprites().find(art.button);
    coin_ = game().sprites().find(art.coin);
}

PurchaseButton::Touch PurchaseButton::touch() {
    // Shops without a hold rule buy on the release alone and leave the hold counter be.
    if (!def_->hold) return ActionButton::touch();
    const int e = shop_panel(world())->item_selected;
    return scene::buy_touch(world(), g(), kind_id(), scene::HoldToBuy{}, def_->hold(e));
}

void PurchaseButton::act(Touch) {
    ShopPanel& panel = *shop_panel(world());
    GameState& s = g();
    const int e = panel.item_selected;
    if (!panel.entry(e) || def_->currency(s, e) < panel.item_cost(e) ||
        world().scene_index() != def_->scene || at_cap(s, def_->shop, e))
        return;
    const auto& in = world().input();
    auto& rng = services().random();
    rng.fresh_seed();
    const int n = int(rng.irandom_range(5, 6));
    field::puffs<dust_2>(world(), n, in.x, in.y, kTopDepth - 1);
    if (const ShopIcon* i = panel.icon(e))
        field::puffs<dust_2>(world(), n, i->x - 4, i->y - 4, kTopDepth);
    scene::pay_and_level_up(s, def_->currency(s, e), panel.item_cost(e),
                            level_ref(s, def_->shop, e), def_->levels(s, e));
    if (def_->after_purchase) def_->after_purchase(s, e);
    if (def_->reprice) def_->reprice(s);
}

// ---- Placements -------------------------------------------------------------------------

std::vector<platform::Placement> shop_placements(const ShopDef& d, const char* button,
                                                 const char* frame, const char* marker) {
    return shop_placements(d, button, frame, marker, "shop_arrow_right", "shop_arrow_left");
}

std::vector<platform::Placement> shop_placements(const ShopDef& d, const char* button,
                                                 const char* frame, const char* marker,
                                                 const char* arrow_right, const char* arrow_left) {
    namespace p = place;
    std::vector<platform::Placement> out = {{d.panel, p::panel_x, p::panel_y}};
    const std::string prefix = "shop" + std::to_string(d.shop) + "_item_";
    const std::vector<ShopEntry> table = d.entries();
    const auto has_entry = [&table](int slot) {
        return std::any_of(table.begin(), table.end(),
                           [slot](const ShopEntry& e) { return e.number == slot; });
    };
    for (const std::vector<int>& page : d.pages)
        for (std::size_t k = 0; k < page.size(); ++k)
            if (has_entry(page[k]))
                out.push_back({prefix + std::to_string(page[k]), p::slot_x(int(k) + 1),
                               p::slot_y(int(k) + 1)});
    out.push_back({arrow_right, p::arrow_right_x, p::arrow_y});
    out.push_back({arrow_left, p::arrow_left_x, p::arrow_y});
    out.push_back({button, p::button_x, p::button_y});
    out.push_back({frame, p::slot_x(1), p::slot_y(1)});
    out.push_back({marker, p::marker_x, p::marker_y});
    return out;
}

}  // namespace shops

void shop_arrow_right::create() {
    setup_arrow("spr_shop_arrow_right", shops::kRightArrow);
}

void shop_arrow_left::create() {
    setup_arrow("spr_shop_arrow_left", shops::kLeftArrow);
}

void shop_kehys::create() {
    const double at_x = x, at_y = y;
    setup("spr_shop_kehys", shops::kTopDepth, shops::kFrameSpeed);
    // The panel puts it on the pick from its first draw; until then it stays where placed.
    x = at_x;
    y = at_y;
}

void shop_kehys::draw(platform::Canvas& c) {
    draw_self(c);
    pulse();
}
