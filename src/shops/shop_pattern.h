#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/scene.h"
#include "shops/action_button.h"
#include "ui/buying.h"
#include "ui/panel.h"

struct GameState;

// Every catalogue screen of a building (the four shops, the town hall's book, the retirement
// office) is one panel that owns its table, its tab, its page and its selection; its icons,
// tabs, page arrows, selection frame, can-buy marker and action button only read the panel.
//
// A screen is defined by one ShopDef: its panel kind, picture and flag, its entries (texts and
// price), its tabs of pages of slots (the first slot of a page is selected on turning to it),
// the slot the info block hangs under, the currency each entry is paid in, the marker's test,
// the arrows' rule, the info block's lines, the price text, which entries repeat while held,
// what reprices after a purchase, the button's action rule, the names of its controls and
// where they stand. A screen derives its panel from ShopPanel, handing it its definition;
// what differs between screens stays in the definition, never in the pattern.
namespace shops {

// One catalogue entry; an empty text is an empty line.
struct ShopEntry {
    int number;
    std::string name, desc_1, desc_2, story_1, story_2;
    double cost;
};

// A line of the info block, `dy` below the anchor icon.
struct StatusLine {
    std::string text;
    int colour;
    double dy;
    platform::FontId font = platform::FontId::fnt_small;
};

// The purchase button's picture and the coin drawn beside its price.
struct ButtonArt {
    const char* button;
    const char* coin;
};

enum class ArrowRule {
    other_page,     // either arrow turns to the other of two pages
    step_and_wrap,  // left goes back, right forward, each wrapping round
    none,           // arrow taps change nothing
};

// A page of slots in pop-in order. A slot is an entry number; a slot without an entry has
// no icon but keeps its place. The slots stand on the places from `first_place` on (1-16).
struct Page {
    std::vector<int> slots;
    int first_place = 1;
    // Whether a tap on an icon of this page picks it.
    bool picks = true;
};
struct Tab {
    std::string title;  // written above the icons; none for a screen of one tab
    std::vector<Page> pages;
};
// A screen of one untitled tab.
std::vector<Tab> one_tab(const std::vector<std::vector<int>>& pages);
// The slots first..last.
std::vector<int> slot_range(int first, int last);

// The names a screen's controls are made under; nullptr where it has none.
struct Kinds {
    // An icon's name is this and its slot number.
    const char* icons = nullptr;
    const char* arrow_right = nullptr;
    const char* arrow_left = nullptr;
    const char* button = nullptr;
    const char* frame = nullptr;
    const char* marker = nullptr;
    // A tab button's name is this and its tab number; the tab frame sits on the shown one.
    const char* tabs = nullptr;
    const char* tab_frame = nullptr;
};

// The names of shop 1-4's controls; the gold shop's arrows and frame go without a number.
Kinds shop_kinds(int shop);

// Screen places shared by the shops: the band of the room they use and the grid of slots.
namespace place {
inline constexpr double panel_x = 12, panel_y = 210;
inline constexpr double panel_w = 336, panel_h = 238;
inline constexpr double slot_gap = 36;
inline constexpr double first_slot_x = 180 - 3.5 * slot_gap, first_slot_y = panel_y + 30;
inline constexpr int slots_per_row = 8;
inline constexpr double arrow_left_x = 24, arrow_right_x = 336,
                        arrow_y = first_slot_y + slot_gap / 2;
inline constexpr double button_x = 266, button_y = 423;
inline constexpr double marker_x = 160, marker_y = 423;
// Screen spot of place k (1-16) of a page whose first row stands at `top`.
inline double slot_x(int k) {
    return first_slot_x + slot_gap * ((k - 1) % slots_per_row);
}
inline double slot_y(int k, double top = first_slot_y) {
    return top + slot_gap * ((k - 1) / slots_per_row);
}
}  // namespace place

// Screen places of a screen's parts; the slots stand on the grid from `grid_top` down.
// The shops' own stand where `place` says.
struct Places {
    double panel_x = place::panel_x, panel_y = place::panel_y;
    double grid_top = place::first_slot_y;
    double button_x = place::button_x, button_y = place::button_y;
    double marker_x = place::marker_x, marker_y = place::marker_y;
    double tab_x = 0, tab_gap = 0, tab_y = 0;
};

struct ShopPanel;

struct ShopDef {
    int shop = 0;       // 1-4: whose level and cap arrays the entries read; 0: none
    const char* panel;  // the panel's kind
    const char* sprite = "spr_shop_tausta";
    double GameState::*flag;
    int scene;
    std::vector<Tab> tabs;
    // The field that says which tab is shown (1 on creation); nullptr: the first.
    double GameState::*shown_tab = nullptr;
    int anchor = 0;  // the slot whose icon the info block is measured from
    // The table, as the panel fills it on creation; nullptr: none.
    std::vector<ShopEntry> (*entries)() = nullptr;
    double& (*currency)(GameState& g, int entry) = nullptr;
    // Whether the can-buy marker stands for the entry at this price.
    bool (*marker_shows)(const GameState& g, int entry, double price) = nullptr;
    ArrowRule arrows = ArrowRule::step_and_wrap;
    // Whether the info block writes the entry's own texts (name, descriptions, story) before
    // the status lines; where not, the status lines are the whole block.
    bool own_texts = true;
    // The lines the info block adds under the entry's own texts.
    std::vector<StatusLine> (*status)(const GameState& g, const ShopEntry& e) = nullptr;
    std::string (*price_text)(double price) = nullptr;
    // What holding the button does on an entry; nullptr: only the release buys, and the hold
    // counter is never touched.
    scene::Repeat (*hold)(int entry) = nullptr;
    // Levels one purchase adds.
    double (*levels)(const GameState& g, int entry) = nullptr;
    // What a purchase does beyond paying and levelling, before the prices are worked out.
    void (*after_purchase)(GameState& g, int entry) = nullptr;
    scene::Reprice reprice = nullptr;
    // Prices that follow levels, written by the purchase button at the start of each of its
    // frames, before anything reads them; nullptr where the table's prices hold.
    void (*button_prices)(const GameState& g, std::vector<ShopEntry>& items) = nullptr;
    // The button's picture and coin where they follow the pick; nullptr: those of its setup.
    ButtonArt (*art)(int entry) = nullptr;
    // What the button says and how its scale answers.
    ActionRule action = kPurchase;
    // Icons of the shown page grow back every frame, not only while the pop-in runs.
    bool regrow = false;
    // Whether icons off the shown page and tab, or of a closed screen, are hidden: a page
    // then shows from the frame after it comes up. Otherwise they stay shown at scale 0 and a
    // page shows in the frame it comes up.
    bool hide_unshown = false;
    // What the screen writes on its board while open, right after drawing it.
    void (*board)(const ShopPanel& panel, platform::Canvas& c) = nullptr;
    Kinds kinds;
    Places places;
};

// Every building's panel waits 1000 pixels left of the view and slides in from scene x -400,
// 60 pixels a frame; its controls draw over it and its markers over those.
const PanelSlide& building_slide();
namespace layer {
inline constexpr double panel = -25, controls = -26, top = -27;
}
// Where a building's panel writes: its caption beside the top edge's middle, the pick's lines
// on the middle line; and how often its page arrows pulse.
namespace look {
inline constexpr double caption_dx = 167, caption_dy = -2;
inline constexpr double info_dx = 168;
inline constexpr int arrow_every = 30;
}  // namespace look

// "Page p/n" beside the top edge's middle of a building's panel.
void draw_page_caption(platform::Canvas& c, const hud_pinned& panel, int page, int pages);
// The page an arrow turns to, wrapping round at either end.
inline int page_after(int page, int pages) {
    return page < pages ? page + 1 : 1;
}
inline int page_before(int page, int pages) {
    return page > 1 ? page - 1 : pages;
}

// Level and cap of an entry of shop 1-4; 0 for anything else.
double level_of(const GameState& g, int shop, int entry);
double& level_ref(GameState& g, int shop, int entry);
double cap_of(const GameState& g, int shop, int entry);
bool at_cap(const GameState& g, int shop, int entry);

// "Unowned" in orange below the cap, "owned" in green at it, in the place of an empty second
// description line and one line lower otherwise.
std::vector<StatusLine> owned_line(const GameState& g, int shop, const ShopEntry& e);

// Prices with suffixes up to " oct"; from 10^30 the plain number.
std::string shop_price_text(double price);

// A button's shrink back to its placed scale after a pulse, by `step` a frame on each axis
// above it; a scale a rounding error off the placed one becomes the placed one.
void settle_scale(platform::Entity& e, double xplaced, double yplaced, double step);

// Where the info block's lines stand below the anchor icon.
namespace info_dy {
inline constexpr double title = -37, name = 60, desc_1 = 80, desc_2 = 90, story_1 = 100,
                        story_2 = 110;
}

struct ShopIcon;

// A screen's panel: the rules of the pattern, in the order the draw runs them.
struct ShopPanel : PanelBase {
    // The live table: screens whose texts or prices follow levels rewrite it in rewrite().
    std::vector<ShopEntry> items;
    int page = 1, pagemax = 1;
    PopIn popin;
    int item_selected = 0;
    std::string item_name, item_desc_line_1, item_desc_line_2, item_story_line_1, item_story_line_2;

    bool open() const override;
    void draw(platform::Canvas& c) override;
    const ShopDef& def() const { return *def_; }
    const ShopEntry* entry(int number) const;
    double item_cost(int number) const;
    // The shown tab, 1 for a screen of one tab.
    int tab() const;
    // The icon of a slot in this scene, or nullptr.
    PanelControl* slot_icon(int slot) const;
    ShopIcon* icon(int number) const;
    // Where a slot stands now, with or without an icon: it keeps its offset to the panel.
    struct Spot {
        double x, y;
    };
    Spot slot_spot(int slot) const;

  protected:
    void setup_shop(const ShopDef& def);
    // The frame's rewrite of entries whose texts or prices follow levels: before the
    // pattern's steps, and after them.
    virtual void rewrite() {}
    virtual void rewrite_last() {}

  private:
    const Tab& shown() const;
    const Page& shown_page() const;
    // The slot a turn to the shown page picks; 0 for a page without any.
    int first_slot() const;
    // The tab a tap on a tab button asks for (the highest under it), or 0.
    int tab_tapped() const;
    void open_tab(int tapped);
    void turn_page();
    void pin_icons();
    void pop_in(bool tab_tapped);
    void draw_info(platform::Canvas& c);
    void select_by_tap();
    void move_frame();
    // Where a slot stands: its page, tab and place; none for a slot on no page.
    struct Where {
        int tab, page, place;
    };
    std::optional<Where> where(int slot) const;
    void find_icons() const;
    void hold_kinds();
    platform::Entity* control(platform::KindId kind) const;
    platform::Entity* control_of_tab(int tab) const;

    const ShopDef* def_ = nullptr;
    platform::KindId arrow_left_{}, arrow_right_{}, frame_{};
    std::vector<platform::KindId> tab_kinds_;  // by tab
    // Icons by slot number, found on first use.
    mutable std::vector<platform::EntityId> icons_;
    mutable bool found_ = false;
};

// The shop panel of this scene, or nullptr.
ShopPanel* shop_panel(const platform::World& world);

// What keeps its placed offset to the shop's panel, or to the panel of the kind it names.
struct ShopRider : PanelControl {
    double placed_yscale = 1;

  protected:
    void setup_rider(const char* sprite, double depth, double speed, const char* panel = nullptr);
    // Re-pins to the panel; false while the scene holds none.
    bool follow();

  private:
    const char* panel_ = nullptr;
};

// An icon: one kind under every name of every shop, each bound to its entry.
struct ShopIcon : ShopRider {
    struct Row {
        std::string kind;
        int shop;
        int entry;
        int picture;  // frame of its shop's picture sheet
    };
    const Row* row = nullptr;

    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    platform::SpriteId picture_ = platform::kNoSprite, check_ = platform::kNoSprite;
};

// Every icon of the four shops.
std::span<const ShopIcon::Row> icon_rows();
// The sheet of pictures of a shop's entries.
const char* picture_sheet(int shop);

// The page arrows swell by themselves and read no taps: the panel reads those.
struct ShopArrow : ShopRider {
    // How an arrow swells and settles back: `swell` times every arrow_every frames, back by
    // `settle` a frame; a scale within `snap` above the placed one becomes the placed one.
    struct Pulse {
        double swell, settle, snap = 0;
    };
    int counter = 0;
    void step() override;
    // Where its update pinned it, whatever the flag: off screen with a parked panel.
    void draw(platform::Canvas& c) override { draw_self(c); }

  protected:
    void setup_arrow(const char* sprite, const Pulse& pulse, const char* panel = nullptr);

  private:
    Pulse pulse_{1, 0};
};

// The two arrows every shop's pulse: the left one swells more and settles faster.
inline constexpr ShopArrow::Pulse kRightArrow{1.2, 0.02}, kLeftArrow{1.3, 0.03};

// Stands at its placed scene spot while the pick can be bought, else at x -2000; drawn only
// while the shop is open. It decides after drawing, so it answers a frame late.
struct CanBuyMarker : OfferMarker {
  protected:
    void setup_marker(const ShopDef& def);

  private:
    bool shows() const override;
    const ShopDef* def_ = nullptr;
};

// The purchase button: offered while the pick is below its cap, it buys on a release or,
// where the shop says so, while held.
struct PurchaseButton : ActionButton {
  protected:
    void setup_button(const ShopDef& def, const char* coin,
                      const char* button = "spr_shop_purchase");

  private:
    bool ready() const override;
    void before() override;
    bool offered() const override;
    std::optional<std::string> price() const override;
    void restyle() override;
    Touch touch() override;
    void act(Touch touch) override;

    const ShopDef* def_ = nullptr;
};

// A screen's pattern entities, in creation order: the panel, the icons of every tab and page
// (slots without an entry get none), the tabs and their frame, the arrows, the button, the
// selection frame and the marker, each where it has a name.
std::vector<platform::Placement> placements(const ShopDef& def);

}  // namespace shops

// The kinds every shop shares by name.
struct shop_arrow_right : shops::ShopArrow {
    void create() override;
};
struct shop_arrow_left : shops::ShopArrow {
    void create() override;
};

// The selection frame; the panel moves it onto the pick.
struct shop_kehys : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};
