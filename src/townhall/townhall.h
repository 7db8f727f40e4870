#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/entity.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shops/shop_pattern.h"
#include "ui/panel.h"

struct GameState;

// The town hall's collection book: a catalogue of five tabs, one for each kind of entry.
// Its panel holds the book's state (tab, page, selection, pop-in clock) and runs its rules
// in its draw; everything else only shows what it decides.

// What the book places keeps its placed position and scales; what rides on the book keeps
// its placed offset to it, and the book moves it.
struct ThPlaced : PanelControl {
    double xscaleorig = 1, yscaleorig = 1;
    // Where it was placed, not pinned to the view: the book moves what rides on it.
    void draw(platform::Canvas& c) override { draw_self(c); }

  protected:
    void record(const char* sprite, double depth, double speed);
};

// One icon per entry, under the name of its entry; only the panel moves, scales and shows it.
struct shopth_item : ThPlaced {
    struct Row {
        std::string kind;
        int entry;
    };
    const Row* row = nullptr;
    void create() override;
};

struct shop_tausta_th : shops::ShopPanel {
    void create() override;
    // The icon of an entry in this scene, or nullptr.
    shopth_item* icon(int entry) const;
};

// The tab buttons, one class under the five names.
struct th_menu : ThPlaced {
    int tab = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
};

// Sits on the shown tab's button.
struct th_kehys : ThPlaced {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The book's page arrows: the shops' arrows on the book, settling with a tolerance.
struct shop_arrow_rightth : shops::ShopArrow {
    void create() override;
};
struct shop_arrow_leftth : shops::ShopArrow {
    void create() override;
};

// The selection frame; the panel puts it on the selected icon.
struct shop_kehys_th : ThPlaced {
    void create() override;
};

// The book's can-buy marker: it sells nothing, so where placed the marker never stands.
// Nothing in the book places it.
struct shopth_can_buy_arrow : shops::OfferMarker {
    void create() override;

  private:
    bool shows() const override { return false; }
};

// "Activate": makes the selected, owned pet the active one.
struct shopth_purchase : shops::ActionButton {
    void create() override;

  private:
    const shop_tausta_th& panel() const;
    bool ready() const override;
    bool offered() const override;
    void act(Touch touch) override;
};

// Paints each visible entry's picture on its icon and darkens what is not yet earned.
struct draw_shopth_sprites : platform::Entity {
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    struct Group;
    void draw_group(platform::Canvas& c, const shop_tausta_th& panel, const Group& group);
    std::vector<platform::SpriteId> pictures_;  // by entry
    std::vector<double> fit_;                   // by entry: fits the picture to its icon
};

namespace townhall {

// The book as a catalogue: its tabs and pages, its lines, its controls and its Activate.
const shops::ShopDef& book();

// Where the book stands on the screen: on a shop's band and grid, its slots one tab title
// lower, its tabs and button along the bottom edge.
namespace place {
using shops::place::arrow_left_x;
using shops::place::arrow_right_x;
using shops::place::first_slot_x;
using shops::place::panel_x;
using shops::place::panel_y;
using shops::place::slot_gap;
using shops::place::slot_x;
inline constexpr double first_slot_y = 262;
inline constexpr double arrow_y = first_slot_y + slot_gap / 2;
inline constexpr double tab_x = 36, tab_gap = 40, tab_y = 423;
inline constexpr double button_x = 330, button_y = 423;
inline constexpr double icon_px = 32;  // the size an entry's picture is fitted to
inline double slot_y(int k) {
    return shops::place::slot_y(k, first_slot_y);
}
}  // namespace place

std::span<const shopth_item::Row> icon_rows();
// How often the kind of an ore, tree or enemy entry fell; 0 for the other tabs.
double collected(const GameState& s, int entry);
void register_townhall(platform::World& world);
// What the book places in a scene; empty outside the town hall.
std::vector<platform::Placement> townhall_placements(int scene);

}  // namespace townhall
