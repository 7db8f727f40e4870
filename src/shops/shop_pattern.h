#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "shops/action_button.h"
#include "ui/buying.h"
#include "ui/panel.h"

struct GameState;

// Every shop is one panel that owns its item table, its page and its selection; its icons,
// page arrows, selection frame, can-buy marker and purchase button only read the panel.
//
// A shop is defined by one ShopDef: its panel kind and flag, its entries (texts and price),
// its pages of slots (the first slot of a page is selected on turning to it), the slot the
// info block hangs under, the currency each entry is paid in, the marker's test, the arrows'
// rule, the status lines, the price text, which entries repeat while held, what reprices
// after a purchase and the button's action rule. A shop derives its panel from ShopPanel, its
// marker from CanBuyMarker and its button from PurchaseButton, handing each its definition; what
// differs between shops stays in the definition, never in the pattern.
namespace shops {

// One catalogue entry; an empty text is an empty line.
struct ShopEntry {
    int number;
    std::string name, desc_1, desc_2, story_1, story_2;
    double cost;
};

struct StatusLine {
    std::string text;
    int colour;
    double dy;  // below the anchor icon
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

struct ShopDef {
    int shop;           // 1-4: whose level and cap arrays the entries read
    const char* panel;  // the panel's kind
    double GameState::*flag;
    int scene;
    // Slots in page order, which is also the order of the pop-in. A slot is an entry number;
    // a slot without an entry has no icon but keeps its place on the page.
    std::vector<std::vector<int>> pages;
    int anchor;  // the slot whose icon the info block is measured from
    // The table, as the panel fills it on creation.
    std::vector<ShopEntry> (*entries)();
    double& (*currency)(GameState& g, int entry);
    // Whether the can-buy marker stands for the entry at this price.
    bool (*marker_shows)(const GameState& g, int entry, double price);
    ArrowRule arrows;
    // The lines the info block adds under the entry's own texts.
    std::vector<StatusLine> (*status)(const GameState& g, const ShopEntry& e);
    std::string (*price_text)(double price);
    // What holding the button does on an entry; nullptr: only the release buys, and the hold
    // counter is never touched.
    scene::Repeat (*hold)(int entry);
    // Levels one purchase adds.
    double (*levels)(const GameState& g, int entry);
    // What a purchase does beyond paying and levelling, before the prices are worked out.
    void (*after_purchase)(GameState& g, int entry);
    scene::Reprice reprice;
    // Prices that follow levels, written by the purchase button at the start of each of its
    // frames, before anything reads them; nullptr where the table's prices hold.
    void (*button_prices)(const GameState& g, std::vector<ShopEntry>& items) = nullptr;
    // The button's picture and coin where they follow the pick; nullptr: those of its setup.
    ButtonArt (*art)(int entry) = nullptr;
    // What the button says and how its scale answers.
    ActionRule action = kPurchase;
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
inline constexpr double name = 60, desc_1 = 80, desc_2 = 90, story_1 = 100, story_2 = 110;
}

struct ShopIcon;

// A shop's panel: the rules of the pattern, in the order the draw runs them.
struct ShopPanel : PanelBase {
    // The live table: shops whose texts or prices follow levels rewrite it in rewrite().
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
    // The icon of an entry in this scene, or nullptr.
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
    void turn_page();
    void pin_icons();
    void pop_in();
    void draw_info(platform::Canvas& c);
    void select_by_tap();
    void move_frame();
    int page_of(int slot) const;

    const ShopDef* def_ = nullptr;
    std::vector<platform::EntityId> icons_;  // by page, then place; found once
    platform::EntityId frame_ = platform::kNoEntity;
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

// A shop scene's pattern entities, in creation order: the panel, the icons of every page
// (slots without an entry get none), the arrows, the button, the frame and the marker.
std::vector<platform::Placement> shop_placements(const ShopDef& def, const char* button,
                                                 const char* frame, const char* marker);
// The same for a shop whose page arrows go by names of their own.
std::vector<platform::Placement> shop_placements(const ShopDef& def, const char* button,
                                                 const char* frame, const char* marker,
                                                 const char* arrow_right, const char* arrow_left);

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
