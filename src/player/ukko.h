#pragma once
#include "field/view_shake.h"
#include "platform/entity.h"
#include "platform/world.h"

struct node_base;

// The player character: walks the path grid to taps, works the node beside it, and takes
// the enemies' strikes through its armor.
struct ukko : platform::Entity, field::ViewShake {
    double hp_cur = 100, hp_max = 100;
    double armor = 0;
    double red = 255;
    int mining = 0, fight = 0, lumberjacking = 0;
    double target_x = 0, target_y = 0;
    platform::EntityId target = platform::kNoEntity;
    double range = 32;
    // The worked node's neighbours of its own kind, refilled at every hit.
    platform::EntityId targeto_n = platform::kNoEntity, targeto_s = platform::kNoEntity,
                       targeto_w = platform::kNoEntity, targeto_e = platform::kNoEntity;
    platform::EntityId targetl_n = platform::kNoEntity, targetl_s = platform::kNoEntity,
                       targetl_w = platform::kNoEntity, targetl_e = platform::kNoEntity;
    platform::EntityId targete_n = platform::kNoEntity, targete_s = platform::kNoEntity,
                       targete_w = platform::kNoEntity, targete_e = platform::kNoEntity;
    // The nodes in line beyond the worked node that the last laser reached, four a side.
    platform::EntityId targetlaserore_n1 = platform::kNoEntity,
                       targetlaserore_n2 = platform::kNoEntity,
                       targetlaserore_n3 = platform::kNoEntity,
                       targetlaserore_n4 = platform::kNoEntity;
    platform::EntityId targetlaserore_s1 = platform::kNoEntity,
                       targetlaserore_s2 = platform::kNoEntity,
                       targetlaserore_s3 = platform::kNoEntity,
                       targetlaserore_s4 = platform::kNoEntity;
    platform::EntityId targetlaserore_w1 = platform::kNoEntity,
                       targetlaserore_w2 = platform::kNoEntity,
                       targetlaserore_w3 = platform::kNoEntity,
                       targetlaserore_w4 = platform::kNoEntity;
    platform::EntityId targetlaserore_e1 = platform::kNoEntity,
                       targetlaserore_e2 = platform::kNoEntity,
                       targetlaserore_e3 = platform::kNoEntity,
                       targetlaserore_e4 = platform::kNoEntity;
    platform::EntityId targetlasertree_n1 = platform::kNoEntity,
                       targetlasertree_n2 = platform::kNoEntity,
                       targetlasertree_n3 = platform::kNoEntity,
                       targetlasertree_n4 = platform::kNoEntity;
    platform::EntityId targetlasertree_s1 = platform::kNoEntity,
                       targetlasertree_s2 = platform::kNoEntity,
                       targetlasertree_s3 = platform::kNoEntity,
                       targetlasertree_s4 = platform::kNoEntity;
    platform::EntityId targetlasertree_w1 = platform::kNoEntity,
                       targetlasertree_w2 = platform::kNoEntity,
                       targetlasertree_w3 = platform::kNoEntity,
                       targetlasertree_w4 = platform::kNoEntity;
    platform::EntityId targetlasertree_e1 = platform::kNoEntity,
                       targetlasertree_e2 = platform::kNoEntity,
                       targetlasertree_e3 = platform::kNoEntity,
                       targetlasertree_e4 = platform::kNoEntity;
    double berserkerdmg = 1;
    int berserkertimer = 0;
    double dragondmg = 1;
    int stairs_visited = 0;
    int dustcounter = 0;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(platform::Canvas& c) override;

    bool walking() const { return path.running() && path.position() > 0 && path.position() < 1; }

  private:
    void follow();  // moves the view with the player
    void upkeep();
    void shake();
    void field_tap(bool& tapped_field);
    void place_move_frame();
    void choose_image();
    void ground_tap();
    void node_tap();
    void place_target_frame();
    void work();
    void target_information();
    void take_stairs();
    void berserker();
    void implant_buttons();
    void steer();
    void auto_floors();
    void cull();
    // The shortest path to a side cell of the node cell centred on (cx, cy): north, south,
    // west, east on equal lengths; false when no side can be reached.
    bool best_side(double cx, double cy, platform::Path& best) const;

    template <class Node>
    Node* work_test(bool at_most);
    void hit(node_base& node, double damage, int kind);
    void splash(double damage, int kind);
    void laser(const node_base& node, double damage, int kind);
    node_base* node_at(int kind, double px, double py) const;
    double kind_multiplier(int kind) const;  // 0 ore, 1 tree, 2 enemy
    double overflow(double seconds_per_hit) const;
    bool walk_to(double gx, double gy, double speed, double max_length);

    bool released_ = false;
    bool touch_taken_ = false;  // this touch went down on a control that acts on the press
    double px_ = 0, py_ = 0;    // this frame's release point
    bool field_action_ = false;
    bool ever_walked_ = false;
    double camera_x_ = 0, camera_y_ = 0;
    bool descended_ = false;  // this closed curtain has already taken one descent
    bool goggles() const;
    int berserker_steps_ = 0;
};

namespace player {
void register_player(platform::World& world);
// Whether a touch release there lands on a board or button that stops field taps.
bool over_control(const platform::World& world, double x, double y);
// The controls that act on the press and may be gone by the release: their touch stays theirs.
bool acts_on_press(const platform::World& world, double x, double y);
// Whether an auto-mining mode (0 ores, 1 trees, 2 enemies) works its kind or heads for the
// stairs in a scene; in the hub, the daily mine and the buildings it waits.
bool mode_works_in(int mode, int scene);
}  // namespace player
