/*
 * Runs a shop from its ShopDef: the sliding panel with its tabs, pages and item texts, the icons
 * and arrows that ride on it, the can-buy marker and the purchase button. The panel's draw takes
 * the frame's steps in a fixed order and owns the page and the selected item; marker and button
 * find the panel in the world and read the selection from it. Levels, caps and the open flag live
 * in GameState, so a purchase shows wherever they are read next. The panel must be set up before
 * its lookups are used, since they read the ShopDef and the entry table stored then.
 */
#include "shops/shop_pattern.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "platform/kinds.h"
#include "state/display_strings.h"
#include "state/entries.h"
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
// A tapped icon at scale 1 goes to 1.2, then loses 0.1 a draw until it is back at about 1.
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

// The writable counterpart of level_of: the purchase passes this reference on so that the level is
// raised in the game state itself.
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

// A level above its cap counts as capped too. A shop outside 1-4 reads as level 0 of cap 0, so it
// is capped as well.
bool at_cap(const GameState& g, int shop, int entry) {
    return level_of(g, shop, entry) >= cap_of(g, shop, entry);
}

// The status takes the second description row when the item leaves it empty, and the first story
// row otherwise. Owned means at the cap: an item at level 2 of 3 still reads Unowned.
std::vector<StatusLine> owned_line(const GameState& g, int shop, const ShopEntry& e) {
    const double dy = e.desc_2.empty() ? info_dy::desc_2 : info_dy::story_1;
    if (at_cap(g, shop, e.number)) return {{"owned", kGreen, dy}};
    return {{"Unowned", kOrange, dy}};
}

std::string shop_price_text(double price) {
    // When shorten_number has no short form to give, the number is written out by number_text.
    return state::shorten_number(price, state::kShopSuffixRows).value_or(state::number_text(price));
}

void settle_scale(platform::Entity& e, double xplaced, double yplaced, double step) {
    // Steps of 0.1 and 0.6 are not exact in binary: a scale that lands a hair off its placed
    // one is at it, or the next frame would grow it again or shrink it past.
    constexpr double kHair = 1e-9;
    // Each call takes at most one step down. A scale below its placed one is not raised, except
    // across the last hair.
    const auto settle = [&](double& scale, double placed) {
        if (scale > placed) scale -= step;
        if (std::abs(scale - placed) < kHair) scale = placed;
    };
    settle(e.image_xscale, xplaced);
    settle(e.image_yscale, yplaced);
}

// ---- Tabs and pages ----------------------------------------------------------------------

std::vector<Tab> one_tab(const std::vector<std::vector<int>>& pages) {
    Tab tab;
    // Only the slots are given here; the other fields of Page keep their defaults.
    for (const std::vector<int>& slots : pages) tab.pages.push_back({slots});
    return {tab};
}

std::vector<int> slot_range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

Kinds shop_kinds(int shop) {
    // One row per shop, found by shop number minus one. The first name is a prefix to which the
    // slot number is added, so shop 2 and slot 35 give shop2_item_35, the same name the icon rows
    // build. A shop outside 1-4 gets an empty Kinds.
    static constexpr Kinds kShops[] = {
        {"shop1_item_", "shop_arrow_right", "shop_arrow_left", "shop1_purchase", "shop_kehys",
         "shop1_can_buy_arrow"},
        {"shop2_item_", "shop_arrow_right2", "shop_arrow_left2", "shop2_purchase", "shop_kehys2",
         "shop2_can_buy_arrow"},
        {"shop3_item_", "shop_arrow_right3", "shop_arrow_left3", "shop3_purchase", "shop_kehys3",
         "shop3_can_buy_arrow"},
        {"shop4_item_", "shop_arrow_right4", "shop_arrow_left4", "shop4_purchase", "shop_kehys4",
         "shop4_can_buy_arrow"},
    };
    return shop >= 1 && shop <= 4 ? kShops[shop - 1] : Kinds{};
}

// ---- The panel --------------------------------------------------------------------------

void ShopPanel::setup_shop(const ShopDef& d) {
    // Only the address is kept, so the ShopDef must outlive the panel.
    def_ = &d;
    setup_panel(d.sprite, kPanelDepth, kSlide);
    g().*d.flag = 1;
    // The stored tab goes back to 1 because the page count and the first selection below are taken
    // from the first tab.
    if (d.shown_tab) g().*d.shown_tab = 1;
    page = 1;
    pagemax = d.tabs.empty() ? 0 : int(d.tabs[0].pages.size());
    popin.restart();
    item_selected =
        pagemax == 0 || d.tabs[0].pages[0].slots.empty() ? 0 : d.tabs[0].pages[0].slots.front();
    // Icons are not looked up yet; that waits until one is first asked for, and needs this table
    // to tell which slots have an entry.
    items = d.entries ? d.entries() : std::vector<ShopEntry>{};
    hold_kinds();
}

bool ShopPanel::open() const {
    return def_ && g().*def_->flag == 1;
}

int ShopPanel::tab() const {
    if (!def_ || !def_->shown_tab || def_->tabs.empty()) return 1;
    // The stored number is clamped to the tabs there are, because shown() uses the result as an
    // index without a check of its own.
    return state::clamped_number(g().*def_->shown_tab, 1, int(def_->tabs.size()));
}

// Needs at least one tab: tab() answers 1 even for an empty list. The page steps in draw run only
// after that check.
const Tab& ShopPanel::shown() const {
    return def_->tabs[std::size_t(tab() - 1)];
}

const Page& ShopPanel::shown_page() const {
    // A tab changed behind the tabs' backs can leave the page past its last: nothing shows.
    static const Page kBeyond{{}, 1, false};
    const std::vector<Page>& pages = shown().pages;
    return page >= 1 && page <= int(pages.size()) ? pages[std::size_t(page - 1)] : kBeyond;
}

// 0 stands for no slot, when the page is empty or lies past the last one.
int ShopPanel::first_slot() const {
    const std::vector<int>& slots = shown_page().slots;
    return slots.empty() ? 0 : slots.front();
}

// The result points into items, so it must not be kept across a change to that vector.
const ShopEntry* ShopPanel::entry(int number) const {
    for (const ShopEntry& e : items)
        if (e.number == number) return &e;
    return nullptr;
}

// An unknown number costs 0, which would pass for free. Code that decides on a purchase therefore
// asks entry() as well.
double ShopPanel::item_cost(int number) const {
    const ShopEntry* e = entry(number);
    return e ? e->cost : 0;
}

// A control the shop does not name is held as KindId::none and comes back as null, so callers test
// the result instead of the ShopDef.
platform::Entity* ShopPanel::control(platform::KindId kind) const {
    return kind == platform::KindId::none ? nullptr : world().first_named(kind);
}

platform::Entity* ShopPanel::control_of_tab(int tab) const {
    return tab >= 1 && tab <= int(tab_kinds_.size()) ? control(tab_kinds_[std::size_t(tab - 1)])
                                                     : nullptr;
}

// The controls the draw asks for every frame, by id.
void ShopPanel::hold_kinds() {
    auto& kinds = world().kinds();
    const auto hold = [&kinds](const char* name) {
        return name ? kinds.hold(name) : platform::KindId::none;
    };
    arrow_left_ = hold(def_->kinds.arrow_left);
    arrow_right_ = hold(def_->kinds.arrow_right);
    frame_ = hold(def_->kinds.frame);
    // Emptied first, so that setting up again does not append a second set and shift the tab
    // numbers.
    tab_kinds_.clear();
    if (def_->kinds.tabs)
        for (int t = 1; t <= int(def_->tabs.size()); ++t)
            tab_kinds_.push_back(kinds.hold(def_->kinds.tabs + std::to_string(t)));
}

// Every icon is made with the scene, before any draw asks for one.
void ShopPanel::find_icons() const {
    // Set before the early return, so a shop without icons is not searched again on every call.
    found_ = true;
    if (!def_ || !def_->kinds.icons) return;
    for (const Tab& t : def_->tabs)
        for (const Page& p : t.pages)
            for (int slot : p.slots) {
                // A slot without an entry has no icon and no kind to ask for.
                if (slot < 0 || !entry(slot)) continue;
                platform::Entity* e = world().first_named(def_->kinds.icons + std::to_string(slot));
                if (!e) continue;
                // The vector is indexed by slot number and gaps hold kNoEntity: after slots 1 to
                // 11 it has 12 elements, and slot 20 grows it to 21.
                if (std::size_t(slot) >= icons_.size())
                    icons_.resize(std::size_t(slot) + 1, platform::kNoEntity);
                icons_[std::size_t(slot)] = e->id();
            }
}

// The first call fills the table of ids. After that each call resolves the id anew, so no entity
// pointer is held between frames. The answer is null for a slot outside the table or an entity
// that is not a PanelControl.
PanelControl* ShopPanel::slot_icon(int slot) const {
    if (!found_) find_icons();
    if (slot < 0 || std::size_t(slot) >= icons_.size()) return nullptr;
    return dynamic_cast<PanelControl*>(world().find(icons_[std::size_t(slot)]));
}

ShopIcon* ShopPanel::icon(int number) const {
    return dynamic_cast<ShopIcon*>(slot_icon(number));
}

// Tab and page are counted from 1, and the place continues from the page's first_place: the third
// slot of a page that starts at place 1 is at place 3. A slot listed on several pages is reported
// at the first of them.
std::optional<ShopPanel::Where> ShopPanel::where(int slot) const {
    for (std::size_t t = 0; t < def_->tabs.size(); ++t) {
        const std::vector<Page>& pages = def_->tabs[t].pages;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::vector<int>& slots = pages[p].slots;
            const auto at = std::find(slots.begin(), slots.end(), slot);
            if (at != slots.end())
                return Where{int(t) + 1, int(p) + 1,
                             pages[p].first_place + int(at - slots.begin())};
        }
    }
    return std::nullopt;
}

// An icon's own position is used when there is one. Otherwise the spot is worked out from the grid
// and moved by as much as the panel has moved: with the panel placed at 100 and now at 40, a grid
// x of 250 becomes 190. A slot on no page gives the panel's own position.
ShopPanel::Spot ShopPanel::slot_spot(int slot) const {
    if (const PanelControl* i = slot_icon(slot)) return {i->x, i->y};
    const std::optional<Where> w = where(slot);
    if (!w) return {x, y};
    return {x + place::slot_x(w->place) - placed_x,
            y + place::slot_y(w->place, def_->places.grid_top) - placed_y};
}

void ShopPanel::draw(platform::Canvas& c) {
    if (!def_) return;
    // Runs ahead of all drawing, so what a shop changes here is already in this frame's texts. Its
    // partner rewrite_last closes the frame, with or without tabs.
    rewrite();
    const int tapped = tab_tapped();
    PanelBase::draw(c);
    if (def_->board && open()) def_->board(*this, c);
    if (!def_->tabs.empty()) {
        // Before the caption, so a tab tap's own frame names the new tab's first page.
        open_tab(tapped);
        draw_page_caption(c, *this, page, pagemax);
        // The caption is already drawn, so a turned page is named from the next frame on, while
        // the icons and texts below use the new page at once.
        turn_page();
        pin_icons();
        pop_in(tapped != 0);
        draw_info(c);
        // Comes after the texts and before the frame: on a tap the selection frame moves in this
        // draw, and the item's texts follow in the next.
        select_by_tap();
        move_frame();
    }
    rewrite_last();
}

int ShopPanel::tab_tapped() const {
    if (tab_kinds_.empty() || !def_->shown_tab) return 0;
    int tapped = 0;
    // Counts down and stops at the first hit, so where two tabs lie under one release the higher
    // number wins.
    for (int t = int(def_->tabs.size()); t >= 1 && !tapped; --t)
        if (const platform::Entity* b = control_of_tab(t); b && released_on(*b)) tapped = t;
    return tapped;
}

void ShopPanel::open_tab(int tapped) {
    if (tapped) {
        // The tab and the page must both be set before first_slot, which reads them to find the
        // new selection.
        g().*def_->shown_tab = tapped;
        popin.restart();
        page = 1;
        item_selected = first_slot();
    }
    // Counted anew on every draw, tapped or not, because the stored tab can also change without a
    // tap here.
    pagemax = int(shown().pages.size());
}

void ShopPanel::turn_page() {
    const platform::Entity* left = control(arrow_left_);
    const platform::Entity* right = control(arrow_right_);
    const bool back = left && released_on(*left);
    const bool on = right && released_on(*right);
    if (!back && !on) return;
    switch (def_->arrows) {
        // Returns before the restart below, so a tap on an arrow leaves icons and selection alone.
        case ArrowRule::none:
            return;
        case ArrowRule::other_page:
            // Meant for two pages: 1 goes to 2, and any other page goes to 1, whichever arrow was
            // released.
            page = page == 1 ? 2 : 1;
            break;
        case ArrowRule::step_and_wrap:
            // Both arrows under one release: the left one's rule is read first.
            page = back ? page_before(page, pagemax) : page_after(page, pagemax);
            break;
    }
    popin.restart();
    item_selected = first_slot();
}

// Icons and tabs keep their placed offset to the panel.
void ShopPanel::pin_icons() {
    if (!found_) find_icons();
    // The offset comes from the placed positions, not from the last frame, so no error builds up
    // while the panel slides. With the panel placed at 100 and now at -50, an icon placed at 130
    // goes to -20.
    const auto pin = [this](platform::Entity* e) {
        auto* i = dynamic_cast<PanelControl*>(e);
        if (!i) return;
        i->x = x + i->placed_x - placed_x;
        i->y = y + i->placed_y - placed_y;
    };
    for (platform::EntityId id : icons_) pin(world().find(id));
    for (int t = 1; t <= int(def_->tabs.size()); ++t) pin(control_of_tab(t));
}

void ShopPanel::pop_in(bool tab_tapped) {
    const Page& first_page = def_->tabs.front().pages.front();
    const PanelControl* first =
        first_page.slots.empty() ? nullptr : slot_icon(first_page.slots.front());
    // One target serves all icons: the placed scale of the very first slot, or 1 when that slot
    // has no icon.
    const double target = first ? first->placed_scale : 1;
    // Ticked once per draw, ahead of the loops, so that all icons grow by the same count.
    const bool counting = popin.tick();
    const bool shown_open = open();
    const int t = tab();
    // Icons on the shown page of any tab grow; the others are held at 0.
    for (std::size_t ti = 0; ti < def_->tabs.size(); ++ti) {
        const std::vector<Page>& pages = def_->tabs[ti].pages;
        for (std::size_t pi = 0; pi < pages.size(); ++pi) {
            // Only the page number is compared, not the tab, so the same page of other tabs grows
            // along unseen or seen, depending on hide_unshown below.
            const bool on = int(pi) + 1 == page;
            for (std::size_t k = 0; k < pages[pi].slots.size(); ++k) {
                PanelControl* i = slot_icon(pages[pi].slots[k]);
                if (!i) continue;
                // A tab tap collapses the shown page too, so its icons grow from nothing again
                // instead of standing at full size.
                if (tab_tapped || !on) PopIn::collapse(*i);
                // Growth normally ends with the count; a shop with regrow keeps calling it
                // afterwards.
                if (on && (counting || def_->regrow))
                    popin.grow(*i, pages[pi].first_place + int(k), target);
                // With hide_unshown, visibility is decided in full on each draw from the open
                // flag, page and tab. Without it an icon is only ever switched on here, and other
                // pages stay out of sight by their collapsed scale.
                if (def_->hide_unshown)
                    i->visible = shown_open && on && int(ti) + 1 == t;
                else if (on)
                    i->visible = true;
            }
        }
    }
}

void ShopPanel::draw_info(platform::Canvas& c) {
    const ShopEntry* e = entry(item_selected);
    static const ShopEntry kNone{0, "", "", "", "", "", 0};
    const ShopEntry& s = e ? *e : kNone;
    // Copied before the early return, so that a slot without an entry blanks the fields instead of
    // leaving the previous item's texts in them. They are filled even when own_texts is off.
    item_name = s.name;
    item_desc_line_1 = s.desc_1;
    item_desc_line_2 = s.desc_2;
    item_story_line_1 = s.story_1;
    item_story_line_2 = s.story_2;
    // A slot without an entry says nothing.
    if (!e) return;
    // All rows are measured from the anchor slot, so the text block slides along with the panel.
    const double top = slot_spot(def_->anchor).y;
    const double cx = x + kInfoDx;
    const auto line = [&](double dy, const std::string& text, int colour,
                          platform::FontId font = platform::FontId::fnt_small) {
        outlined(c, cx, top + dy, text, HAlign::center, colour, font);
    };
    if (const std::string& title = shown().title; !title.empty())
        line(info_dy::title, title, platform::c_white, platform::FontId::fnt_main);
    if (def_->own_texts) {
        line(info_dy::name, item_name, platform::c_white, platform::FontId::fnt_main);
        line(info_dy::desc_1, item_desc_line_1, platform::c_white);
        line(info_dy::desc_2, item_desc_line_2, platform::c_white);
        line(info_dy::story_1, item_story_line_1, kSilver);
        line(info_dy::story_2, item_story_line_2, kSilver);
    }
    // Status rows are drawn last and bring their own offset, colour and font.
    if (def_->status)
        for (const StatusLine& l : def_->status(g(), *e)) line(l.dy, l.text, l.colour, l.font);
}

void ShopPanel::select_by_tap() {
    const Page& p = shown_page();
    if (!p.picks) return;
    // There is no break: if one release covers two icons, the later slot in the list is selected.
    for (int slot : p.slots)
        if (const PanelControl* i = slot_icon(slot); i && released_on(*i)) item_selected = slot;
}

void ShopPanel::move_frame() {
    platform::Entity* frame = control(frame_);
    if (!frame) return;
    // Works for slots without an icon as well, since slot_spot falls back to the grid.
    const Spot pick = slot_spot(item_selected);
    frame->x = pick.x;
    frame->y = pick.y;
}

ShopPanel* shop_panel(const platform::World& world) {
    // Returns at the first name that has an entity. The result is null when there is none, or when
    // that entity is not a ShopPanel.
    for (std::string_view k : kPanels)
        if (platform::Entity* e = world.first_named(k)) return dynamic_cast<ShopPanel*>(e);
    return nullptr;
}

// ---- Riders: icons and arrows -----------------------------------------------------------

void ShopRider::setup_rider(const char* sprite, double d, double speed, const char* panel) {
    panel_ = panel;
    // Remembered before any swelling starts, because icons and arrows shrink back to this value.
    placed_yscale = image_yscale;
    setup(sprite, d, speed);
    // Placed on the panel at once, so the rider does not wait for its first step to be in
    // position.
    follow();
}

// With a panel name the rider follows that entity, otherwise whichever shop panel the scene holds.
// Without a panel it stays where it is and the answer is false.
bool ShopRider::follow() {
    const hud_pinned* panel =
        panel_ ? dynamic_cast<const hud_pinned*>(world().first_named(panel_)) : shop_panel(world());
    if (!panel) return false;
    ride(*panel);
    return true;
}

void ShopIcon::create() {
    setup_rider("spr_shop_item", kRiderDepth, 0);
    // An icon without a row has no picture to look up; draw leaves off at the same test and shows
    // the bare tile.
    if (!row) return;
    picture_ = game().sprites().find(picture_sheet(row->shop));
    check_ = game().sprites().find("spr_shop_check");
}

void ShopIcon::draw(platform::Canvas& c) {
    draw_self(c);
    // The tile is drawn before the scale changes, so a tap shows from the next draw. The shrink
    // below runs in the same draw: from scale 1 the first size seen is about 1.1, not 1.2.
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
    // The count starts at zero, so the first swell comes only after a full kArrowEvery steps.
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
    // Unlike an icon, an arrow lands exactly on its placed scale: anything at or below placed plus
    // snap is set to it, even from below. With a settle of 0.02 and a snap of 0.01, a scale of
    // 1.025 drops to 1.005 and is set to 1.
    const auto settle = [&](double& scale, double placed) {
        if (scale > placed) scale -= pulse_.settle;
        if (scale <= placed + pulse_.snap) scale = placed;
    };
    settle(image_xscale, placed_scale);
    settle(image_yscale, placed_yscale);
    // Repeated on every step because the panel moves while it slides in or out.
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
    // The entry test comes first, so the shop's rule is not asked about a slot that has no entry
    // and would report a cost of 0.
    return panel->entry(e) && def_->marker_shows(g(), e, panel->item_cost(e));
}

void PurchaseButton::setup_button(const ShopDef& d, const char* coin, const char* button) {
    def_ = &d;
    setup_action({d.flag, d.scene, d.action}, button, coin);
}

// The methods below use the panel without a null test, so they must run only after this has
// answered true.
bool PurchaseButton::ready() const {
    return shop_panel(world()) != nullptr;
}

void PurchaseButton::before() {
    if (def_->button_prices) def_->button_prices(g(), shop_panel(world())->items);
}

// Says only that there is something left to buy; whether the player can pay is checked in act.
bool PurchaseButton::offered() const {
    const ShopPanel& panel = *shop_panel(world());
    return panel.entry(panel.item_selected) && !at_cap(g(), def_->shop, panel.item_selected);
}

std::optional<std::string> PurchaseButton::price() const {
    const ShopPanel& panel = *shop_panel(world());
    return def_->price_text(panel.item_cost(panel.item_selected));
}

void PurchaseButton::restyle() {
    // A shop without this rule keeps the sprites from setup_button. With it, button and coin
    // follow the selected item, as needed where items are paid in different currencies.
    if (!def_->art) return;
    const ButtonArt art = def_->art(shop_panel(world())->item_selected);
    sprite_index = game().sprites().find(art.button);
    coin_ = game().sprites().find(art.coin);
}

PurchaseButton::Touch PurchaseButton::touch() {
    // Shops without a hold rule buy on the release alone and leave the hold counter be.
    if (!def_->hold) return ActionButton::touch();
    const int e = shop_panel(world())->item_selected;
    // The shop's hold rule decides per selected item whether holding the button repeats the
    // purchase.
    return scene::buy_touch(world(), g(), kind_id(), scene::HoldToBuy{}, def_->hold(e));
}

void PurchaseButton::act(Touch) {
    ShopPanel& panel = *shop_panel(world());
    GameState& s = g();
    const int e = panel.item_selected;
    // All conditions are tested again at the moment of buying, since a held button can come here
    // repeatedly while funds fall and the level rises. Funds equal to the cost are enough: 40 buys
    // an item at 40.
    if (!panel.entry(e) || def_->currency(s, e) < panel.item_cost(e) ||
        world().scene_index() != def_->scene || at_cap(s, def_->shop, e))
        return;
    const auto& in = world().input();
    auto& rng = services().random();
    rng.fresh_seed();
    // One roll serves both bursts, at the pointer and at the icon, so they have the same number of
    // puffs.
    const int n = int(rng.irandom_range(5, 6));
    field::puffs<dust_2>(world(), n, in.x, in.y, kTopDepth - 1);
    // An item can be bought without an icon on the panel; then only the burst at the pointer
    // appears.
    if (const ShopIcon* i = panel.icon(e))
        field::puffs<dust_2>(world(), n, i->x - 4, i->y - 4, kTopDepth);
    scene::pay_and_level_up(s, def_->currency(s, e), panel.item_cost(e),
                            level_ref(s, def_->shop, e), def_->levels(s, e));
    // Both hooks come after the payment, so they see the new level. Repricing is last, so that it
    // also takes in whatever after_purchase changed.
    if (def_->after_purchase) def_->after_purchase(s, e);
    if (def_->reprice) def_->reprice(s);
}

// ---- Placements -------------------------------------------------------------------------

std::vector<platform::Placement> placements(const ShopDef& d) {
    const Places& p = d.places;
    std::vector<platform::Placement> out = {{d.panel, p.panel_x, p.panel_y}};
    const auto add = [&out](const char* kind, double at_x, double at_y) {
        // A null name means the shop has no such control, and nothing is placed for it.
        if (kind) out.push_back({kind, at_x, at_y});
    };
    // Built from the ShopDef here because the layout is worked out without a panel whose items
    // could be read.
    const std::vector<ShopEntry> table = d.entries ? d.entries() : std::vector<ShopEntry>{};
    const auto has_entry = [&table](int slot) {
        return std::any_of(table.begin(), table.end(),
                           [slot](const ShopEntry& e) { return e.number == slot; });
    };
    if (d.kinds.icons)
        for (const Tab& tab : d.tabs)
            for (const Page& page : tab.pages)
                for (std::size_t k = 0; k < page.slots.size(); ++k) {
                    // The slot is skipped but its place is not given away: with slots 1, 2, 3 from
                    // place 1 and no entry for 2, slot 3 still stands at place 3. find_icons
                    // applies the same test, so it asks only for icons placed here.
                    if (!has_entry(page.slots[k])) continue;
                    const int at = page.first_place + int(k);
                    out.push_back({d.kinds.icons + std::to_string(page.slots[k]), place::slot_x(at),
                                   place::slot_y(at, p.grid_top)});
                }
    if (d.kinds.tabs)
        for (int t = 1; t <= int(d.tabs.size()); ++t)
            out.push_back(
                {d.kinds.tabs + std::to_string(t), p.tab_x + p.tab_gap * (t - 1), p.tab_y});
    // Shares the first tab's position, since a shop opens on tab 1.
    add(d.kinds.tab_frame, p.tab_x, p.tab_y);
    const double arrow_y = p.grid_top + place::slot_gap / 2;
    add(d.kinds.arrow_right, place::arrow_right_x, arrow_y);
    add(d.kinds.arrow_left, place::arrow_left_x, arrow_y);
    add(d.kinds.button, p.button_x, p.button_y);
    // Starts on the first place of the grid; once the panel draws, move_frame puts it on the
    // selected slot.
    add(d.kinds.frame, place::slot_x(1), place::slot_y(1, p.grid_top));
    add(d.kinds.marker, p.marker_x, p.marker_y);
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
    // Saved before setup and put back after it, so the placed position holds whatever setup does
    // to x and y.
    const double at_x = x, at_y = y;
    setup("spr_shop_kehys", shops::kTopDepth, shops::kFrameSpeed);
    // The panel puts it on the pick from its first draw; until then it stays where placed.
    x = at_x;
    y = at_y;
}

void shop_kehys::draw(platform::Canvas& c) {
    // Drawn before the pulse, so a change made by the pulse shows from the next draw.
    draw_self(c);
    pulse();
}
