#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <typeindex>

#include "platform/async_event.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/path.h"
#include "platform/sprite.h"

struct GameState;  // the game's one state record; the platform only passes it through

namespace platform {

class World;
class Game;
class Services;

enum class KindId : uint32_t;  // see kinds.h

using EntityId = uint64_t;
inline constexpr EntityId kNoEntity = 0;
inline constexpr int kTimers = 12;

// Base of every entity kind. Handlers are empty by default; draw() draws the entity's sprite.
class Entity {
  public:
    virtual ~Entity() = default;

    virtual void create() {}
    virtual void step() {}
    virtual void draw(Canvas& c) { draw_self(c); }
    virtual void draw_gui(Canvas&) { no_gui_ = true; }
    virtual void alarm(int) {}
    virtual void async(const AsyncEvent&) {}

    // Position and look.
    double x = 0, y = 0;
    double xstart = 0, ystart = 0;
    double xprevious = 0, yprevious = 0;
    double depth = 0;
    SpriteId sprite_index = kNoSprite;
    SpriteId mask_index = kNoSprite;  // shape source; the sprite when none
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    int image_blend = c_white;
    double image_alpha = 1;
    bool visible = true;
    bool persistent = false;
    // Motion: degrees counter-clockwise from east, y down; applied after every step.
    double direction = 0;
    double speed = 0;
    PathFollower path;

    EntityId id() const { return id_; }
    uint64_t order() const { return order_; }  // creation order, also across kinds
    bool alive() const { return !destroyed_; }
    bool active() const { return active_ && !destroyed_; }
    // The name the entity was made under ("" when made by a class that has none), its id,
    // and its class, which may serve several names.
    const std::string& kind_name() const;
    KindId kind_id() const { return kind_id_; }
    std::type_index kind() const { return kind_; }

    // The entity's shape in scene pixels: its sprite's box at its scale and angle.
    Box bbox() const;
    void destroy();

    // Frame timers: armed with n, a timer fires in the timer phase of the n-th frame after
    // the one that armed it. Arming again replaces the count; -1 disarms.
    void set_alarm(int i, int frames) {
        if (i < 0 || i >= kTimers) return;
        alarms_[i] = frames;
        if (frames > 0) armed_ = true;
    }
    int alarm_left(int i) const { return i >= 0 && i < kTimers ? alarms_[i] : -1; }

    void draw_self(Canvas& c) const;
    void draw_sprite(Canvas& c, SpriteId s, double frame, double px, double py) const;

    World& world() const { return *world_; }
    Game& game() const;
    Services& services() const;
    GameState& g() const;

    int frame_count() const;  // frames in the current sprite (1 when none)

  private:
    friend class World;
    World* world_ = nullptr;
    EntityId id_ = kNoEntity;
    uint64_t order_ = 0;
    std::type_index kind_ = typeid(Entity);
    KindId kind_id_{};
    std::array<int, kTimers> alarms_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    bool armed_ = false;  // some timer may be counting: most entities have none
    bool destroyed_ = false;
    bool active_ = true;
    std::size_t slot_ = 0;    // the class's list in the world
    double drawn_depth_ = 0;  // the depth its place in the drawing order was found by
    bool in_draw_order_ = false;
    bool no_gui_ = false;  // its class draws nothing in screen space: that pass skips it
};

}  // namespace platform
