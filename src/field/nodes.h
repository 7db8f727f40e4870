#pragma once
#include <functional>

#include "field/node_record.h"
#include "platform/entity.h"
#include "platform/world.h"

// The ores, trees and enemies of the field: stacks of units that the player breaks.

// An invisible record on a node's cell holding its kind id, for the direction arrows.
struct arrow_marker : platform::Entity {
    int ore_id = 0, tree_id = 0, enemy_id = 0;
    void create() override { visible = false; }
};

// What the three node kinds share: the record, the hit state and the drawing.
struct node_base : platform::Entity {
    field::NodeRecord rec;
    int raritynoppa = 0;
    // Drawing state.
    double scalex = 4, scaley = 4;
    double hp = 0, am = 0;
    double red = 255;
    // Hit state.
    double dmg_banked = 0;
    double extra_nodes_destroyed = 0;
    double remaining_damage = 0;
    int smokecounter = 0;
    int hp_timer_cur = 0, hp_timer_max = 30;  // guardians' refill
    platform::EntityId nearest = platform::kNoEntity;

    field::Family family() const { return family_; }
    int kind_id() const;
    bool legendary() const { return rec.mod_id == 3; }
    double cell_cx() const { return x + 16; }
    double cell_cy() const { return y + 16; }

    void step() override;
    void draw(platform::Canvas& c) override;
    // Fills the record from the catalogue for the kind id now in `rec`.
    void fill_record();
    // Makes the node another kind of its family, as the daily mine's floors do: the catalogue
    // runs again for the new id; the node keeps its cell marker with the kind of its creation.
    void retype(int kind);
    // Removes the node and its marker and frees its cell.
    void remove_node();

  protected:
    explicit node_base(field::Family f) : family_(f) {}
    void begin(int placeholder_picture);
    void finish();  // the steps after the catalogue

  private:
    void overkill();
    void guardian_refill();
    double reward() const;
    void break_unit();
    void show_break_popups(double r);
    void pay(double r, double units);
    void stack_gone();
    void feed_pet();
    void modifier_smoke();
    bool enclosed() const;

    field::Family family_;
    platform::SpriteId picture_ = platform::kNoSprite;
};

struct ore_1 : node_base {
    ore_1() : node_base(field::Family::ore) {}
    void create() override;
};

struct tree_1 : node_base {
    tree_1() : node_base(field::Family::tree) {}
    void create() override;
};

struct enemy : node_base {
    enemy() : node_base(field::Family::enemy) {}
    void create() override;

  private:
    bool removed_by_gate();
    void guardian_ids();
    void other_universe_ids();
};

namespace field {

void register_nodes(platform::World& world);

// What nodes tell other subsystems that are not always there.
struct NodeEvents {
    std::function<void(platform::World&)> tome_slot_unlocked;
};

}  // namespace field
